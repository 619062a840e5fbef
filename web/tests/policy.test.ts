// Nothing leaves the page, and its Content Security Policy lets in only its own scripts
// and WebAssembly: the header scripts/web sends and the page's own meta element.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { cliRun, expect, pageDir, test } from './fixtures';

const required = "script-src 'self' 'wasm-unsafe-eval'";

test('the policy is sent and set, and eval and inline scripts are refused', async ({ page, site }) => {
  const violations: string[] = [];
  await page.exposeFunction('reportViolation', (directive: string) => violations.push(directive));
  await page.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) =>
      (window as unknown as { reportViolation: (d: string) => void }).reportViolation(event.violatedDirective));
  });
  const response = (await page.goto(site))!;
  expect(response.headers()['content-security-policy']).toContain(required);
  expect(response.headers()['content-security-policy']).not.toMatch(/(^|\s)'unsafe-(eval|inline)'/);
  await expect(page.locator('meta[http-equiv="Content-Security-Policy"]')).toHaveAttribute('content', new RegExp(required));
  await expect(page.locator('#UpDownButton1')).toBeVisible();
  expect(violations).toEqual([]);
  // The module and its glue ran under the policy without a violation: embind made its
  // functions without eval or new Function. An inline script is refused.
  await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true';
    document.body.append(script);
  });
  expect(await page.evaluate(() => (window as unknown as { inlineRan?: boolean }).inlineRan)).toBeUndefined();
  await expect.poll(() => violations.length).toBeGreaterThanOrEqual(2);
});

// The browser's console stays quiet while the page loads: no request refused by the
// policy, no script error, whether served or opened from disk; and the page's icon is
// there and allowed by its policy.
for (const form of ['served', 'from disk'] as const) {
  test(`the page ${form} loads without a console error or warning, and shows its icon`, async ({ page, site }) => {
    const said: string[] = [];
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') {
        said.push(`${message.type()}: ${message.text().slice(0, 240)}`);
      }
    });
    page.on('pageerror', (error) => said.push(`page error: ${error.message}`));
    const url = form === 'served' ? site : pathToFileURL(join(pageDir, 't406.html')).href;
    await page.goto(url, { waitUntil: 'networkidle' });
    await expect(page.locator('#UpDownButton1')).toBeVisible();
    await page.locator('#sbtn_H').click();
    await expect(page.locator('#Memo1')).toHaveText(cliRun(['--mode', 'plain', 'H']).tape);
    const iconWidth = await page.evaluate(async () => {
      const picture = new Image();
      picture.src = document.querySelector<HTMLLinkElement>('link[rel="icon"]')?.href ?? '';
      await picture.decode();
      return picture.naturalWidth;
    });
    expect(iconWidth).toBe(32);
    expect(said).toEqual([]);
  });
}

test('the page asks only its own files and keeps no cookie or storage', async ({ page, site, hands }) => {
  const asked: string[] = [];
  page.on('request', (request) => asked.push(request.url()));
  await hands.open(site);
  await hands.setModes({ mode: 'encipher' });
  await hands.pressCaps('HELLO');
  expect(asked.length).toBeGreaterThan(0);
  for (const url of asked) expect(url.startsWith(site)).toBe(true);
  expect(await page.context().cookies()).toEqual([]);
  expect(await page.evaluate(() => localStorage.length + sessionStorage.length)).toBe(0);
});

test('the server answers only GET and HEAD of its own files', async ({ request, site }) => {
  const status = async (path: string, method = 'GET') => (await request.fetch(site + path, { method })).status();
  expect(await status('')).toBe(200);
  expect(await status('t406.wasm', 'HEAD')).toBe(200);
  expect(await status('app.js', 'POST')).toBe(405);
  expect(await status('%2e%2e/%2e%2e/CMakeCache.txt')).toBe(404);
  expect(await status('%E0%A4%A')).toBe(400);
  expect(await status('nothing.js')).toBe(404);
  const wasm = await request.get(site + 't406.wasm');
  expect(wasm.headers()['content-type']).toBe('application/wasm');
  expect(wasm.headers()['content-security-policy']).toContain(required);
});
