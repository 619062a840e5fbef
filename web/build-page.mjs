// Builds the page from the machine's module: a folder of static files (index.html,
// app.js, style.css, t406.wasm) and one self-contained t406.html with the module inlined,
// which opens from disk. Both carry a Content Security Policy that lets in only their own
// scripts and WebAssembly.
//   node build-page.mjs <module folder> <output folder>
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const here = dirname(fileURLToPath(import.meta.url));
const [moduleDir, outDir] = process.argv.slice(2);
if (!moduleDir || !outDir) {
  console.error('usage: node build-page.mjs <module folder> <output folder>');
  process.exit(2);
}

/// The policy of the folder's page; scripts/web sends the same as a header.
export const sitePolicy = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
  "connect-src 'self'; img-src 'self'; base-uri 'none'; form-action 'none'";

async function bundle(modulePath) {
  const result = await build({
    entryPoints: [join(here, 'src/main.ts')],
    bundle: true,
    format: 'esm',
    target: 'es2022',
    minify: true,
    write: false,
    legalComments: 'none',
    alias: { 't406-module': modulePath },
    logLevel: 'warning',
  });
  return result.outputFiles[0].text;
}

const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const template = readFileSync(join(here, 'index.html'), 'utf8');
const style = readFileSync(join(here, 'style.css'), 'utf8');
const fill = (values) => template.replace(/@(CSP|STYLE|SCRIPT)@/g, (_, name) => values[name]);

const site = join(outDir, 'site');
mkdirSync(site, { recursive: true });
writeFileSync(join(site, 'app.js'), await bundle(join(moduleDir, 't406.mjs')));
copyFileSync(join(moduleDir, 't406.wasm'), join(site, 't406.wasm'));
writeFileSync(join(site, 'style.css'), style);
writeFileSync(join(site, 'index.html'), fill({
  CSP: sitePolicy,
  STYLE: '<link rel="stylesheet" href="style.css">',
  SCRIPT: '<script type="module" src="app.js"></script>',
}));

const inline = await bundle(join(moduleDir, 't406-inline.mjs'));
if (/<\/script|<!--/i.test(inline) || /<\/style/i.test(style)) {
  console.error('build-page: the script or style cannot be inlined as it is');
  process.exit(1);
}
const singlePolicy = `default-src 'none'; script-src ${sha256(inline)} 'wasm-unsafe-eval'; style-src ${sha256(style)}; ` +
  "base-uri 'none'; form-action 'none'";
writeFileSync(join(outDir, 't406.html'), fill({
  CSP: singlePolicy,
  STYLE: `<style>${style}</style>`,
  SCRIPT: `<script type="module">${inline}</script>`,
}));
