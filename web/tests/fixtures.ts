// What the page's tests share: the served page, the tool to compare with, and the hands
// that work the page by mouse and by PC keys.
import { test as base, expect, type Page } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
// @ts-expect-error: a plain JavaScript module
import { startServer } from '../serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const pageDir = resolve(process.env.T406_PAGE_DIR ?? join(here, '../../build/wasm/web/page'));

/// The t406-cli the page is compared with: T406_CLI, else the newest one built here.
export function cliPath(): string {
  if (process.env.T406_CLI) return process.env.T406_CLI;
  const builds = join(here, '../../build');
  const found = readdirSync(builds).map((dir) => join(builds, dir, 'cli/t406-cli')).filter((path) => existsSync(path))
    .sort((a, b) => statSync(b).mtimeMs - statSync(a).mtimeMs);
  if (found.length === 0) throw new Error('no t406-cli built: build a native preset or set T406_CLI');
  return found[0];
}

export interface CliRun { tape: string; group_count: number; letter_count: number; positions: number[] }

export function cli(args: string[]): string {
  return execFileSync(cliPath(), args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

export function cliRun(args: string[]): CliRun {
  return JSON.parse(cli(['--json', ...args])) as CliRun;
}

/// The selectors' words in t406-cli and their items on the page.
export interface Modes { mode?: string; chars?: string; special?: string; print?: string; groups?: string }
const selectorItems: Record<keyof Modes, [string, string[]]> = {
  mode: ['rgDeCodeMode', ['plain', 'decipher', 'encipher']],
  chars: ['rgMode30_10', ['letters', 'numerals']],
  special: ['rgSpecialMode', ['rus', 'lat']],
  print: ['rgPrintingMode', ['letters', 'mixed', 'numbers']],
  groups: ['rgGroups5Mode', ['off', 'on']],
};

export function modeArgs(modes: Modes): string[] {
  return Object.entries(modes).flatMap(([name, word]) => [`--${name}`, word as string]);
}

export class Hands {
  constructor(readonly page: Page) {}

  async open(url: string): Promise<void> {
    await this.page.goto(url);
    await expect(this.page.locator('#UpDownButton1')).toBeVisible();
  }

  async setModes(modes: Modes): Promise<void> {
    for (const [name, word] of Object.entries(modes) as [keyof Modes, string][]) {
      const [id, words] = selectorItems[name];
      await this.page.locator(`#${id} label`).nth(words.indexOf(word)).click();
    }
  }

  /// The cap whose large legend is the character (the space bar for a blank).
  capId(character: string): string {
    return character === ' ' ? 'sbtn_space' : `sbtn_${character.toUpperCase()}`;
  }

  // A dead cap is clicked as any other: it is there to be pressed, and strikes nothing.
  async clickCaps(text: string): Promise<void> {
    for (const character of text) await this.page.locator(`#${this.capId(character)}`).click({ force: true });
  }

  /// Strikes by PC keys: each cap's physical key, as the page's cap table names it.
  async pressCaps(text: string): Promise<void> {
    const codes = await this.page.evaluate((ids) => ids.map((id) => document.getElementById(id)?.dataset.code ?? ''),
      [...text].map((character) => this.capId(character)));
    for (const code of codes) await this.page.keyboard.press(code);
  }

  tape(): Promise<string> { return this.page.locator('#Memo1').innerText(); }

  async counters(): Promise<[string, string]> {
    return [await this.page.locator('#lblCount').innerText(), await this.page.locator('#lblCount5').innerText()];
  }

  async positions(): Promise<number[]> {
    const values: number[] = [];
    for (let n = 1; n <= 10; ++n) values.push(Number(await this.page.locator(`#UpDownButton${n}`).getAttribute('aria-valuenow')));
    return values;
  }

  async menu(entry: string, on = '#Memo1'): Promise<void> {
    await this.page.locator(on).click({ button: 'right', position: { x: 20, y: 20 } });
    await this.page.getByRole('menuitem', { name: entry, exact: true }).click();
  }

  /// Pastes a key in; from a key list, the key of that number.
  async pasteKey(key: string, number?: number): Promise<void> {
    await this.menu('Paste Key…');
    await this.page.getByRole('textbox', { name: 'Key string, JSON record or key list' }).fill(key);
    await this.page.getByRole('button', { name: 'Apply' }).click();
    if (number !== undefined) {
      await this.page.getByRole('textbox', { name: /^Number of the key/ }).fill(String(number));
      await this.page.getByRole('button', { name: 'Apply' }).click();
    }
    // Gone, not only closed: the page shows the key when the dialog's close event has run.
    await expect(this.page.locator('dialog')).toHaveCount(0);
  }
}

export const test = base.extend<{ hands: Hands }, { site: string }>({
  site: [async ({}, use) => {
    const { server, address } = await startServer(join(pageDir, 'site'));
    await use(address);
    server.close();
  }, { scope: 'worker' }],
  hands: async ({ page, site }, use) => {
    const hands = new Hands(page);
    await hands.open(site);
    await use(hands);
  },
});

export { expect };
