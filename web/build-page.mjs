// Builds the page from the machine's module: a folder of static files (index.html,
// app.js, style.css, t406.wasm, icon.svg) and one self-contained t406.html with the module inlined,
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

/// Bundles the page around the module's glue. With the WebAssembly named, its bytes go
/// into the bundle and reach the glue as wasmBinary, so that it fetches nothing (the single
/// file's policy has no connect-src for a data: URL).
async function bundle(gluePath, inlineWasmPath) {
  const inlined = {
    name: 'inlined-module',
    setup(build) {
      build.onResolve({ filter: /^t406-module$/ }, () => ({ path: 't406-module', namespace: 'inlined' }));
      build.onLoad({ filter: /.*/, namespace: 'inlined' }, () => ({
        contents: `import create from ${JSON.stringify(gluePath)};\n` +
          `import wasmBinary from ${JSON.stringify(inlineWasmPath)};\n` +
          'export default () => create({ wasmBinary });\n',
        resolveDir: here,
        loader: 'js',
      }));
    },
  };
  const result = await build({
    entryPoints: [join(here, 'src/main.ts')],
    bundle: true,
    format: 'esm',
    target: 'es2022',
    minify: true,
    write: false,
    legalComments: 'none',
    ...(inlineWasmPath ? { plugins: [inlined], loader: { '.wasm': 'binary' } } : { alias: { 't406-module': gluePath } }),
    logLevel: 'warning',
  });
  return result.outputFiles[0].text;
}

const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const template = readFileSync(join(here, 'index.html'), 'utf8');
const style = readFileSync(join(here, 'style.css'), 'utf8');
const icon = readFileSync(join(here, 'icon.svg'));
const fill = (values) => template.replace(/@(CSP|ICON|STYLE|SCRIPT)@/g, (_, name) => values[name]);

const site = join(outDir, 'site');
mkdirSync(site, { recursive: true });
writeFileSync(join(site, 'app.js'), await bundle(join(moduleDir, 't406.mjs')));
copyFileSync(join(moduleDir, 't406.wasm'), join(site, 't406.wasm'));
writeFileSync(join(site, 'style.css'), style);
writeFileSync(join(site, 'icon.svg'), icon);
writeFileSync(join(site, 'index.html'), fill({
  CSP: sitePolicy,
  ICON: 'icon.svg',
  STYLE: '<link rel="stylesheet" href="style.css">',
  SCRIPT: '<script type="module" src="app.js"></script>',
}));

const inline = await bundle(join(moduleDir, 't406.mjs'), join(moduleDir, 't406.wasm'));
if (/<\/script|<!--/i.test(inline) || /<\/style/i.test(style)) {
  console.error('build-page: the script or style cannot be inlined as it is');
  process.exit(1);
}
const singlePolicy = `default-src 'none'; script-src ${sha256(inline)} 'wasm-unsafe-eval'; style-src ${sha256(style)}; ` +
  "img-src data:; base-uri 'none'; form-action 'none'";
writeFileSync(join(outDir, 't406.html'), fill({
  CSP: singlePolicy,
  ICON: `data:image/svg+xml;base64,${icon.toString('base64')}`,
  STYLE: `<style>${style}</style>`,
  SCRIPT: `<script type="module">${inline}</script>`,
}));
