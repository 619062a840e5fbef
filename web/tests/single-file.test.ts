// The one self-contained HTML file, opened from disk: no server, no other file.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { cliRun, expect, Hands, pageDir, test } from './fixtures';

test('t406.html from disk enciphers HELLO WORLD and deciphers it back', async ({ page }) => {
  const asked: string[] = [];
  page.on('request', (request) => asked.push(request.url()));
  const hands = new Hands(page);
  const url = pathToFileURL(join(pageDir, 't406.html')).href;
  await hands.open(url);
  await hands.setModes({ mode: 'encipher' });
  await hands.pressCaps('HELLO WORLD');
  expect(await hands.tape()).toBe('JNKZX E8L5U A');
  await page.locator('#btnInit10A').click();
  await hands.setModes({ mode: 'decipher' });
  await hands.clickCaps('JNKZXE8L5UA');
  expect(await hands.tape()).toBe(cliRun(['--mode', 'decipher', 'JNKZXE8L5UA']).tape);
  expect(await hands.tape()).toBe('HELLO WORLD');
  expect(asked).toEqual([url]);
});
