// A key made by t406-cli --keygen, pasted into the page, gives the tool's tape, counters
// and positions for the same keys in every mode: each of the 72 choices of the five
// selectors, on a fresh page each. Keys that are dead in a mode strike nothing on the
// page, and the tool skips them (--skip-dead).
import { cli, cliRun, expect, modeArgs, test, type Modes } from './fixtures';

const text = 'HELLO WORLD QUIZ JUMPS FAB VEX';

function everyMode(mode: string): Modes[] {
  const all: Modes[] = [];
  for (const chars of ['letters', 'numerals'])
    for (const special of ['rus', 'lat'])
      for (const print of ['letters', 'mixed', 'numbers'])
        for (const groups of ['off', 'on']) all.push({ mode, chars, special, print, groups });
  return all;
}

for (const mode of ['plain', 'decipher', 'encipher']) {
  test(`a generated key gives t406-cli's tape in every mode with ${mode}`, async ({ hands, page, site }) => {
    test.setTimeout(180_000);
    const line = cli(['--keygen', '1', '--seed', String(mode.length)]).trim();
    for (const modes of everyMode(mode)) {
      await hands.open(site);
      await hands.pasteKey(line, 1);
      await hands.setModes(modes);
      await hands.pressCaps(text);
      const expected = cliRun(['--skip-dead', '--key', line, ...modeArgs(modes), text]);
      const where = JSON.stringify(modes);
      expect(await hands.tape(), where).toBe(expected.tape);
      expect(await hands.counters(), where).toEqual([String(expected.group_count).padStart(3, '0'), String(expected.letter_count)]);
      expect(await hands.positions(), where).toEqual(expected.positions);
    }
    expect(page.url()).toBe(site);
  });
}
