// The page's transfer size: every file of the folder gzipped, and the single file
// gzipped; fails when either is above the limit in bytes.
//   node transfer-size.mjs <page folder> <limit>
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const [pageDir, limitText] = process.argv.slice(2);
const limit = Number(limitText);
const gzipped = (file) => gzipSync(readFileSync(file), { level: 9 }).length;
const site = join(pageDir, 'site');
const folder = readdirSync(site).reduce((sum, name) => sum + gzipped(join(site, name)), 0);
const single = gzipped(join(pageDir, 't406.html'));
console.log(`folder: ${folder} bytes gzipped; single file: ${single} bytes gzipped; limit ${limit}`);
if (!(folder > 0 && single > 0 && folder <= limit && single <= limit)) process.exit(1);
