// Makes the README's picture of the page anew: node web/screenshot.cjs <out.png>.
// The single file from the wasm build, in headless chromium: Encipher chosen,
// "HELLO WORLD" typed, reel 10 showing its settings.
const { execFileSync } = require('node:child_process');
const { join } = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('@playwright/test');

const out = process.argv[2] ?? join(__dirname, '../docs/web-page.png');
const page = join(__dirname, '../build/wasm/web/page/t406.html');

(async () => {
  const browser = await chromium.launch({
    executablePath: process.env.T406_CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const tab = await browser.newPage({ viewport: { width: 795, height: 720 } });
  await tab.goto(pathToFileURL(page).href);
  await tab.locator('#rgDeCodeMode label').nth(2).click();
  for (const code of ['KeyH', 'KeyE', 'KeyL', 'KeyL', 'KeyO', 'Space', 'KeyW', 'KeyO', 'KeyR', 'KeyL', 'KeyD']) {
    await tab.keyboard.press(code);
  }
  await tab.locator('#CipherReelView10').click({ button: 'right' });
  await tab.locator('#rgDeCodeMode input').nth(2).focus();
  await tab.screenshot({ path: out });
  await browser.close();
})();
