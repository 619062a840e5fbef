// The page against t406-cli: the same keys in the same modes and key give the same tape,
// counters and reel positions, whether struck with the mouse or the PC keys.
import { cli, cliRun, expect, modeArgs, test, type Modes } from './fixtures';

interface Case { name: string; modes: Modes; text: string; by: 'mouse' | 'keys'; seed?: number }

// The light-cyan caps' letters: the keys that are live in "10 numerals".
const numeralLetters = 'EZUIQFGHNA';

const cases: Case[] = [
  { name: 'encipher at the start settings by mouse', modes: { mode: 'encipher' }, text: 'HELLO WORLD', by: 'mouse' },
  { name: 'encipher at the start settings by keys', modes: { mode: 'encipher' }, text: 'HELLO WORLD', by: 'keys' },
  { name: 'decipher a generated key, mixed print', modes: { mode: 'decipher', print: 'mixed' }, text: 'QWERTASDFGZXCVBYUIOP', by: 'keys', seed: 11 },
  { name: 'encipher LAT, groups off', modes: { mode: 'encipher', special: 'lat', groups: 'off' }, text: 'THE QUICK BROWN FOX', by: 'keys', seed: 5 },
  { name: 'encipher numerals, numbers print', modes: { mode: 'encipher', chars: 'numerals', print: 'numbers' }, text: numeralLetters.repeat(3), by: 'mouse', seed: 3 },
  { name: 'decipher numerals', modes: { mode: 'decipher', chars: 'numerals' }, text: numeralLetters + numeralLetters, by: 'keys', seed: 8 },
  { name: 'plain text, every cap by keys', modes: { mode: 'plain' }, text: 'QWERTZUIOP7SDFGHJKL5YXCVBNMA8 2', by: 'keys' },
  { name: 'plain text, mixed print with shift caps', modes: { mode: 'plain', print: 'mixed' }, text: 'AB7CD5EF', by: 'mouse' },
];

for (const c of cases) {
  test(`the page and t406-cli agree: ${c.name}`, async ({ hands }) => {
    const args = modeArgs(c.modes);
    if (c.seed !== undefined) {
      const line = cli(['--keygen', '1', '--seed', String(c.seed)]).trim();
      await hands.pasteKey(line, 1);
      args.push('--key', line);
    }
    await hands.setModes(c.modes);
    if (c.by === 'mouse') await hands.clickCaps(c.text);
    else await hands.pressCaps(c.text);
    const expected = cliRun([...args, c.text]);
    expect(expected.tape.length).toBeGreaterThan(0);
    expect(await hands.tape()).toBe(expected.tape);
    expect(await hands.counters()).toEqual([String(expected.group_count).padStart(3, '0'), String(expected.letter_count)]);
    expect(await hands.positions()).toEqual(expected.positions);
  });
}

test('HELLO WORLD enciphers to JNKZX E8L5U A and deciphers back', async ({ hands, page }) => {
  await hands.setModes({ mode: 'encipher' });
  await hands.pressCaps('HELLO WORLD');
  expect(await hands.tape()).toBe('JNKZX E8L5U A');
  await page.locator('#btnInit10A').click();
  expect(await hands.tape()).toBe('');
  await hands.setModes({ mode: 'decipher' });
  await hands.pressCaps('JNKZXE8L5UA');
  expect(await hands.tape()).toBe(cliRun(['--mode', 'decipher', 'JNKZXE8L5UA']).tape);
  expect(await hands.tape()).toBe('HELLO WORLD');
});

test('a dead cap strikes nothing, by mouse or key', async ({ hands, page }) => {
  await hands.setModes({ mode: 'encipher' });
  await expect(page.locator('#sbtn_2')).toHaveAttribute('aria-disabled', 'true');
  await hands.clickCaps('2');
  await hands.pressCaps('2');
  expect(await hands.tape()).toBe('');
  expect(await hands.positions()).toEqual(Array(10).fill(0));
  await hands.setModes({ chars: 'numerals' });
  await hands.pressCaps('W');
  expect(await hands.tape()).toBe('');
  await hands.pressCaps('E');
  expect(await hands.tape()).toBe(cliRun(['--chars', 'numerals', 'E']).tape);
});

test('a held key strikes once, at its release; with Ctrl it strikes nothing', async ({ hands, page }) => {
  await hands.setModes({ mode: 'plain' });
  await page.keyboard.down('KeyH');
  for (let i = 0; i < 5; ++i) await page.keyboard.down('KeyH');
  expect(await hands.tape()).toBe('');
  await expect(page.locator('#sbtn_H')).toHaveClass(/down/);
  await page.keyboard.up('KeyH');
  expect(await hands.tape()).toBe('H');
  await page.keyboard.press('Control+KeyJ');
  await page.keyboard.press('Shift+KeyJ');
  expect(await hands.tape()).toBe('HJ');
});

test('a cap left before the button is released strikes nothing', async ({ hands, page }) => {
  await hands.setModes({ mode: 'plain' });
  const cap = page.locator('#sbtn_H');
  const box = (await cap.boundingBox())!;
  await page.mouse.move(box.x + 10, box.y + 10);
  await page.mouse.down();
  await page.mouse.move(box.x - 30, box.y + 10);
  await page.mouse.up();
  expect(await hands.tape()).toBe('');
});

test('arrows and settings faces set a reel as t406-cli does', async ({ hands, page }) => {
  const reel = page.locator('#UpDownButton3');
  await reel.locator('.arrow.up').click();
  await expect(reel).toHaveAttribute('aria-valuetext', 'Й');
  await reel.locator('.arrow.down').click();
  await reel.locator('.arrow.down').click();
  await reel.locator('.arrow.down').click();
  await expect(reel).toHaveAttribute('aria-valuenow', '2');
  await expect(reel).toHaveAttribute('aria-valuetext', 'В');
  await page.locator('#CipherReelView5').click({ button: 'right' });
  await page.getByRole('combobox', { name: 'Reel 5 type' }).selectOption({ index: 9 });
  await page.getByRole('combobox', { name: 'Reel 5 maze side' }).selectOption('2');
  await page.getByRole('combobox', { name: 'Reel 5 rim shift' }).selectOption({ index: 4 });
  await expect(page.getByRole('combobox', { name: 'Reel 5 rim shift' })).toHaveClass(/unequal/);
  await page.locator('#CipherReelView5').click({ button: 'right' });
  await expect(page.locator('#UpDownButton5')).toBeVisible();
  await hands.setModes({ mode: 'encipher' });
  await hands.pressCaps('ATTACK AT DAWN');
  const expected = cliRun(['--reel', '5:9,4,2,4,0', '--pos', '0,0,2,0,0,0,0,0,0,0', 'ATTACK AT DAWN']);
  expect(await hands.tape()).toBe(expected.tape);
  expect(await hands.positions()).toEqual(expected.positions);
});

// The PC keys by place, as the window reads them: the keys of a US keyboard's letter
// rows strike the caps at the same places (the Y and Z keys swapped, as on the machine).
const keysByPlace: [string, string][] = [
  ['KeyQ', '2'], ['KeyW', 'W'], ['KeyY', 'Z'], ['KeyP', 'P'], ['BracketLeft', 'Q'],
  ['KeyA', '7'], ['Semicolon', '5'], ['KeyZ', 'Y'], ['KeyM', 'M'], ['Comma', 'A'], ['Period', '8'], ['Space', ' '],
];

test('each PC key strikes the cap at its place, whatever it types', async ({ hands, page }) => {
  await hands.setModes({ mode: 'plain' });
  for (const [code] of keysByPlace) await page.keyboard.press(code);
  expect(await hands.tape()).toBe(cliRun(['--mode', 'plain', keysByPlace.map(([, cap]) => cap).join('')]).tape);
  await page.keyboard.press('Digit1');
  await page.keyboard.press('Numpad5');
  await page.keyboard.press('Quote');
  expect(await hands.tape()).toBe(cliRun(['--mode', 'plain', keysByPlace.map(([, cap]) => cap).join('')]).tape);
});
