// Key sheets and messages: a key pasted in and copied out, a typed text with its skip or
// cancel choice, undo, and the tape copied and downloaded.
import { readFileSync } from 'node:fs';
import { cli, cliRun, expect, test } from './fixtures';

test.use({ permissions: ['clipboard-read', 'clipboard-write'] });

const clipboard = (page: import('@playwright/test').Page) => page.evaluate(() => navigator.clipboard.readText());

test('a generated key pasted in is copied out as the window writes it, and strikes as t406-cli', async ({ hands, page }) => {
  for (const seed of [1, 2]) {
    const line = cli(['--keygen', '1', '--seed', String(seed)]).trim();
    const keyString = line.split('\t')[1];
    expect(keyString).toMatch(/^6K .* = [A-Z0-9]{5}$/);
    await hands.pasteKey(line, 1);
    await hands.menu('Copy Key');
    expect(await clipboard(page)).toBe(keyString);
    await hands.setModes({ mode: 'encipher' });
    await hands.pressCaps('MEET AT NOON');
    expect(await hands.tape()).toBe(cliRun(['--key', line, 'MEET AT NOON']).tape);
    await hands.menu('Copy Key at Current Positions');
    expect(await clipboard(page)).toBe(cli(['--key', line, '--print-key', '--pos', cliRun(['--key', line, 'MEET AT NOON']).positions.join(',')]).trim());
    await page.locator('#btnInit10A').click();
  }
});

test('a key that is wrong is refused with its reason, and the machine stays', async ({ hands, page }) => {
  await hands.menu('Paste Key…');
  await page.getByRole('textbox', { name: 'Key string, JSON record or key list' }).fill('6K АА1АА');
  await page.getByRole('button', { name: 'Apply' }).click();
  await expect(page.getByRole('alert')).toHaveText(/^The key was not applied: .*expected the series, ten reels and the positions/);
  await page.getByRole('button', { name: 'Cancel' }).click();
  await hands.setModes({ mode: 'encipher' });
  await hands.pressCaps('HELLO');
  expect(await hands.tape()).toBe('JNKZX ');
});

test('a JSON record of t406-cli is a key too, and Back to Key Start starts its message afresh', async ({ hands, page }) => {
  const record = cli(['--json', '--keygen', '1', '--seed', '9']).trim();
  await hands.pasteKey(record, 1);
  const start = cliRun(['--key', record, '']).positions;
  expect(await hands.positions()).toEqual(start);
  await hands.setModes({ mode: 'encipher' });
  // Eight letters leave a group open: counters carried over would show in the second tape.
  const text = 'HELLOWOR';
  await hands.pressCaps(text);
  const expected = cliRun(['--key', record, text]);
  expect(expected.tape).toMatch(/^\S{5} \S{3}$/);
  expect(await hands.tape()).toBe(expected.tape);
  expect(await hands.positions()).toEqual(expected.positions);
  const countersAfter: [string, string] = [String(expected.group_count).padStart(3, '0'), String(expected.letter_count)];
  expect(await hands.counters()).toEqual(countersAfter);

  await hands.menu('Back to Key Start');
  expect(await hands.tape()).toBe('');
  expect(await hands.counters()).toEqual(['000', '0']);
  expect(await hands.positions()).toEqual(start);
  await hands.menu('Undo Back to Key Start');
  expect(await hands.tape()).toBe(expected.tape);
  expect(await hands.counters()).toEqual(countersAfter);
  expect(await hands.positions()).toEqual(expected.positions);

  await hands.menu('Back to Key Start');
  await page.locator('#Memo1').click();
  await hands.pressCaps(text);
  expect(await hands.tape()).toBe(expected.tape);
  expect(await hands.counters()).toEqual(countersAfter);
  expect(await hands.positions()).toEqual(expected.positions);
});

test('a typed text asks before skipping what it cannot strike, and cancel types nothing', async ({ hands, page }) => {
  await hands.setModes({ mode: 'encipher' });
  const text = 'HELLO, WORLD 2';
  const question = page.locator('dialog[open] .message');
  for (const answer of ['Cancel', 'Skip All']) {
    await hands.menu('Type Text…');
    await page.getByRole('textbox', { name: 'Text to type' }).fill(text);
    await page.getByRole('button', { name: 'Type', exact: true }).click();
    await expect(question).toContainText('1 character of the text names no key cap; the first is "," (U+002C) at line 1, column 6');
    await page.getByRole('button', { name: answer }).click();
    if (answer === 'Cancel') {
      await expect(page.locator('dialog[open]')).toHaveCount(0);
      expect(await hands.tape()).toBe('');
      continue;
    }
    await expect(question).toHaveText('1 key of the text is dead in "Encipher" with "30 letters"; the first is the cap 2 (Й), ' +
      'typed as "2" (U+0032) at line 1, column 14.\n\nSkip them all and type the rest, or cancel and type nothing?');
    await page.getByRole('button', { name: answer }).click();
  }
  await expect(page.locator('#Memo1')).toHaveText(cliRun(['--skip-dead', 'HELLO WORLD 2']).tape);
});

test('undo takes back the last keystroke, then a Rotor Phase with its tape', async ({ hands, page }) => {
  await hands.setModes({ mode: 'encipher' });
  await hands.pressCaps('HELLO');
  await page.locator('#btnInit10A').click();
  expect(await hands.tape()).toBe('');
  await hands.menu('Undo Rotor Phase');
  expect(await hands.tape()).toBe('JNKZX ');
  await page.keyboard.press('Control+KeyZ');
  expect(await hands.tape()).toBe('JNKZ');
  const expected = cliRun(['HELL']);
  expect(await hands.positions()).toEqual(expected.positions);
  expect(await hands.counters()).toEqual(['000', String(expected.letter_count)]);
});

test('Clear Tape empties the tape and leaves reels and counters; undo brings it back', async ({ hands, page }) => {
  await hands.setModes({ mode: 'encipher' });
  await hands.pressCaps('HELLO WORLD');
  const before = [await hands.positions(), await hands.counters()];
  await hands.menu('Clear Tape');
  expect(await hands.tape()).toBe('');
  expect([await hands.positions(), await hands.counters()]).toEqual(before);
  await hands.pressCaps('X');
  await page.keyboard.press('Control+KeyZ');
  await hands.menu('Undo Clear Tape');
  expect(await hands.tape()).toBe('JNKZX E8L5U A');
});

test('the tape is copied and downloaded as it reads', async ({ hands, page }) => {
  await hands.setModes({ mode: 'encipher' });
  await hands.pressCaps('HELLO WORLD');
  await hands.menu('Copy Tape');
  expect(await clipboard(page)).toBe('JNKZX E8L5U A');
  const download = page.waitForEvent('download');
  await hands.menu('Download Tape');
  const file = await (await download).path();
  expect(readFileSync(file, 'utf8')).toBe('JNKZX E8L5U A');
});

test('a click on a counter resets both counters, the tape stays', async ({ hands, page }) => {
  await hands.setModes({ mode: 'encipher' });
  await hands.pressCaps('ABCDEFG');
  const expected = cliRun(['ABCDEFG']);
  expect(await hands.counters()).toEqual([String(expected.group_count).padStart(3, '0'), String(expected.letter_count)]);
  expect(expected.letter_count).toBeGreaterThan(0);
  await page.locator('#lblCount5').click();
  expect(await hands.counters()).toEqual(['000', '0']);
  await hands.pressCaps('AB');
  await page.locator('#lblCount').click();
  expect(await hands.counters()).toEqual(['000', '0']);
  expect(await hands.tape()).toBe(cliRun(['ABCDEFGAB']).tape);
});

test('a key chosen from a pasted list by its number strikes as t406-cli with that key', async ({ hands, page }) => {
  const list = cli(['--keygen', '12', '--seed', '4']);
  const line = list.split('\n')[6];
  expect(line.startsWith('07\t')).toBe(true);
  await hands.menu('Paste Key…');
  await page.getByRole('textbox', { name: 'Key string, JSON record or key list' }).fill(list);
  await page.getByRole('button', { name: 'Apply' }).click();
  const number = page.getByRole('textbox', { name: 'Number of the key (01 to 12)' });
  await number.fill('13');
  await page.getByRole('button', { name: 'Apply' }).click();
  await expect(page.getByRole('alert')).toHaveText(/holds no key 13/);
  await number.fill('7');
  await page.getByRole('button', { name: 'Apply' }).click();
  await expect(page.locator('dialog[open]')).toHaveCount(0);
  await hands.setModes({ mode: 'encipher' });
  await hands.pressCaps('SEVEN');
  expect(await hands.tape()).toBe(cliRun(['--key', line, 'SEVEN']).tape);
});

test('a seeded key list is the one t406-cli --keygen makes', async ({ hands, page }) => {
  await hands.menu('Key List…');
  await page.getByRole('textbox', { name: /^Number of keys/ }).fill('5 42');
  await page.getByRole('button', { name: 'Make' }).click();
  await expect(page.getByRole('textbox', { name: 'Key list' })).toHaveValue(cli(['--keygen', '5', '--seed', '42']));
});

test('PC keys by letter strike the cap the typed character names', async ({ hands, page }) => {
  await hands.setModes({ mode: 'plain' });
  await hands.menu('PC Keys by Letter');
  // The key at Y's place types Y on a US layout: by letter it strikes the cap Y.
  await page.keyboard.press('KeyY');
  await page.keyboard.press('KeyZ');
  expect(await hands.tape()).toBe('YZ');
  await hands.menu('✓ PC Keys by Letter');
  await page.keyboard.press('KeyY');
  expect(await hands.tape()).toBe('YZZ');
});
