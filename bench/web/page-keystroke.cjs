// The page's keystroke in headless chromium, for bench/web: from a PC key's release to
// the tape drawn (the stroke struck, the tape's text appended and laid out, the reels
// and counters shown). node page-keystroke.cjs <web folder> <page folder> <keys>.
// Prints the median and the 95th percentile of the batches, in seconds a stroke.
const { execFileSync } = require('node:child_process');
const { createRequire } = require('node:module');
const { join } = require('node:path');
const { pathToFileURL } = require('node:url');

const [webDir, pageDir, countText] = process.argv.slice(2);
const { chromium } = createRequire(join(webDir, 'package.json'))('@playwright/test');

(async () => {
  const browser = await chromium.launch({
    executablePath: process.env.T406_CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const page = await browser.newPage();
  await page.goto(pathToFileURL(join(pageDir, 't406.html')).href);
  await page.locator('#rgDeCodeMode label').nth(2).click();
  const times = await page.evaluate(async (count) => {
    const tape = document.getElementById('Memo1');
    const codes = ['KeyH', 'KeyE', 'KeyL', 'KeyO', 'KeyW', 'KeyR', 'KeyD', 'Space'];
    // The browser's clock is coarse (a tenth of a millisecond): strokes are timed in
    // batches between two frames, each batch's time shared among its strokes.
    const batch = 32;
    const spent = [];
    for (let done = 0; done < count; done += batch) {
      await new Promise((next) => requestAnimationFrame(next));
      const start = performance.now();
      for (let i = 0; i < batch; ++i) {
        const code = codes[(done + i) % codes.length];
        window.dispatchEvent(new KeyboardEvent('keydown', { code, key: code, bubbles: true }));
        window.dispatchEvent(new KeyboardEvent('keyup', { code, key: code, bubbles: true }));
        // The tape's layout, as the next frame draws it.
        void tape.getBoundingClientRect().height;
      }
      spent.push((performance.now() - start) / batch);
    }
    return spent;
  }, Number(countText));
  await browser.close();
  times.sort((a, b) => a - b);
  console.log(times[Math.floor(times.length / 2)] / 1000, times[Math.floor(times.length * 0.95)] / 1000);
})();
