// The page for keyboard and screen-reader users: no accessibility violations, names,
// roles and values as the window gives them, and every act reached by keys alone.
import AxeBuilder from '@axe-core/playwright';
import { cli, cliRun, expect, test } from './fixtures';

test('axe finds no violations on the page, with a settings face, a menu and a dialog open', async ({ hands, page }) => {
  const check = async () => expect((await new AxeBuilder({ page }).analyze()).violations).toEqual([]);
  await check();
  await page.locator('#CipherReelView2').click({ button: 'right' });
  await hands.setModes({ mode: 'encipher', chars: 'numerals' });
  await check();
  await page.locator('#Memo1').click({ button: 'right' });
  await check();
  await page.getByRole('menuitem', { name: 'Paste Key…' }).click();
  await check();
});

test('controls carry the names, roles and values of the window', async ({ hands, page }) => {
  expect(hands).toBeTruthy();
  const reel = page.getByRole('spinbutton', { name: 'Reel 1 position' });
  await expect(reel).toHaveAttribute('aria-valuetext', 'А');
  await expect(page.getByRole('group', { name: 'Reel 10' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'H, Р, 7' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Space' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Group counter' })).toHaveText('000');
  // The window's caption; the title reads its run of blanks as one.
  expect(await page.title()).toBe(`Tolvan T406-8B version: ${cli(['--version']).match(/\d+\.\d+\.\d+/)![0]}`);
  await expect(page.getByRole('radio', { name: 'Plain text' })).toBeChecked();
  await expect(page.getByRole('radio', { name: 'ON' })).toBeChecked();
  await expect(page.getByRole('textbox', { name: 'Printer tape', exact: true })).toHaveAttribute('aria-readonly', 'true');
  await page.getByRole('radio', { name: 'Encipher' }).check();
  await expect(page.getByRole('button', { name: '2, Й' })).toHaveAttribute('aria-disabled', 'true');
});

test('keys alone set a reel, its settings, the modes, type, and undo through the menu', async ({ hands, page }) => {
  const reel1 = page.locator('#UpDownButton1');
  await expect(reel1).toBeFocused();
  // Reel 1 stands at its type letter А.
  await expect(reel1).toHaveAttribute('aria-description', /^type letter(, pin)?$/);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await expect(reel1).toHaveAttribute('aria-valuetext', 'В');
  await expect(reel1).not.toHaveAttribute('aria-description', /type letter/);
  await page.keyboard.press('Tab');
  await expect(page.locator('#UpDownButton2')).toBeFocused();
  await page.keyboard.press('Shift+F10');
  const type = page.getByRole('combobox', { name: 'Reel 2 type' });
  await expect(type).toBeFocused();
  await page.keyboard.press('ArrowDown');
  await expect(type).toHaveValue('В');
  await page.keyboard.press('Shift+F10');
  await expect(page.locator('#UpDownButton2')).toBeFocused();
  // Tab on to the tape, Rotor Phase, the Printing Mode and the Special Mode, then Ciphering Mode.
  for (let i = 0; i < 8 + 5; ++i) await page.keyboard.press('Tab');
  await expect(page.getByRole('radio', { name: 'Plain text' })).toBeFocused();
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await expect(page.getByRole('radio', { name: 'Encipher' })).toBeChecked();
  await hands.pressCaps('HELLO WORLD');
  const expected = cliRun(['--reel', '2:2,1,1,0,0', '--pos', '2,0,0,0,0,0,0,0,0,0', 'HELLO WORLD']);
  expect(await hands.tape()).toBe(expected.tape);
  await page.locator('#Memo1').focus();
  await page.keyboard.press('Shift+F10');
  await expect(page.getByRole('menu')).toBeVisible();
  // Copy is unavailable with nothing selected: the menu starts on Select All.
  for (let i = 0; i < 2; ++i) await page.keyboard.press('ArrowDown');
  await expect(page.getByRole('menuitem', { name: 'Undo Keystroke' })).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(page.getByRole('menu')).toHaveCount(0);
  expect(await hands.tape()).toBe(expected.tape.slice(0, -1));
  await page.keyboard.press('Tab');
  await expect(page.locator('#btnInit10A')).toBeFocused();
  await page.keyboard.press('Enter');
  expect(await hands.tape()).toBe('');
  await expect(reel1).toHaveAttribute('aria-valuenow', '0');
  // A key by Ctrl+O, the counters reset from the keyboard.
  await page.keyboard.press('Control+KeyO');
  await page.keyboard.type(cli(['--keygen', '1', '--seed', '3']).split('\t')[1].trim());
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await expect(page.locator('dialog[open]')).toHaveCount(0);
  await hands.pressCaps('ABCDEF');
  expect(await hands.counters()).not.toEqual(['000', '0']);
  // From the tape: Rotor Phase, the five selectors, then the group counter.
  await page.locator('#Memo1').focus();
  for (let i = 0; i < 7; ++i) await page.keyboard.press('Tab');
  await expect(page.getByRole('button', { name: 'Group counter' })).toBeFocused();
  await page.keyboard.press('Enter');
  expect(await hands.counters()).toEqual(['000', '0']);
});
