// The machine's page as the window lays it out: reels, selectors, Rotor Phase, tape,
// counters and keyboard; the PC keys strike the caps by physical key, at their release.
import { Keyboard } from './caps';
import { ask, askText, showMessage, showText } from './dialogs';
import { element, place } from './dom';
import { virtualKeyOfCode } from './keymap';
import { closeMenu, menuOpen, openMenu, type MenuGroups } from './menu';
import { Selector, type Facts, type KeySheet, type PageMachine, type T406Module, type TextReading } from './module';
import { ReelView } from './reel';
import { makeSelector } from './selectors';
import { Tape } from './tape';

const title = 'Tolvan T406-8B';

export class MachinePage {
  readonly root: HTMLElement;
  private readonly reels: ReelView[] = [];
  private readonly keyboard: Keyboard;
  private readonly tape: Tape;
  private readonly groupCounter: HTMLButtonElement;
  private readonly letterCounter: HTMLButtonElement;
  private readonly held = new Map<string, number>();

  private byLetter = false;

  constructor(private readonly facts: Facts, private readonly module: T406Module, private readonly machine: PageMachine) {
    this.root = element('main', 'page-control', { 'aria-label': title });
    for (const [name, colour] of Object.entries(facts.colours)) this.root.style.setProperty(`--${name}`, colour);
    const tab = element('div', 'tab', { role: 'heading', 'aria-level': '1' }, facts.pageCaption);
    const sheet = element('div', 'sheet', { id: 'TabSheet3' });
    const box = facts.pageControl;
    sheet.style.width = `${box.w - 8}px`;
    sheet.style.height = `${box.h - 29}px`;
    this.root.append(tab, sheet);

    for (const number of facts.reelNumbers) {
      sheet.append(place(element('div', 'reel-number', { id: number.name, 'aria-hidden': 'true' }, number.caption), number.place));
    }
    for (let n = 1; n <= facts.reels.length; ++n) {
      const reel = new ReelView(n, facts, machine);
      this.reels.push(reel);
      sheet.append(reel.root);
    }
    this.tape = new Tape(facts.tape);
    sheet.append(this.tape.root);
    const rotorPhase = place(element('button', 'push', { id: facts.rotorPhase.name, type: 'button' }, facts.rotorPhase.caption),
      facts.rotorPhase.place);
    rotorPhase.addEventListener('click', () => this.rotorPhase());
    sheet.append(rotorPhase);
    facts.selectors.forEach((fact, index) => {
      sheet.append(makeSelector(fact, index, (item) => this.chooseMode(index as Selector, item)));
    });
    sheet.append(place(element('div', 'shape1', { id: 'Shape1', 'aria-hidden': 'true' }), facts.shape1));
    this.groupCounter = this.makeCounter(facts.groupCounter.name, 'Group counter', facts.groupCounter.place);
    this.letterCounter = this.makeCounter(facts.letterCounter.name, 'Letter counter', facts.letterCounter.place);
    sheet.querySelector('#Shape1')!.addEventListener('pointerdown', () => this.resetCounters());
    sheet.append(this.groupCounter, this.letterCounter);
    this.keyboard = new Keyboard(facts, machine, (key) => this.strike(key));
    sheet.append(this.keyboard.root);

    this.tape.root.addEventListener('contextmenu', (event) => this.showMenu(event, true));
    sheet.addEventListener('contextmenu', (event) => this.showMenu(event, false));
    this.listenToKeys();
    this.showCounters();
    this.keyboard.showPcKeys(false);
  }

  private makeCounter(id: string, name: string, at: { x: number; y: number; w: number; h: number }): HTMLButtonElement {
    const counter = place(element('button', 'counter', { id, type: 'button', 'aria-label': name, title: this.facts.counterHint }), at) as HTMLButtonElement;
    counter.addEventListener('pointerdown', (event) => { event.preventDefault(); this.resetCounters(); });
    counter.addEventListener('click', (event) => { if (event.detail === 0) this.resetCounters(); });
    return counter;
  }

  // ---- acts of the operator

  strike(key: number): void {
    if (!this.machine.isLive(key)) return;
    this.tape.append(this.machine.strike(key));
    this.showCounters();
    for (const reel of this.reels) reel.refresh();
  }

  private chooseMode(which: Selector, item: number): void {
    this.machine.setSelector(which, item);
    this.keyboard.updateEnabling();
    this.keyboard.showPcKeys(this.byLetter);
  }

  /// The PC keys strike by place (the key at the cap's place on a US keyboard) or by the
  /// letter they type.
  private switchKeyMap(): void {
    this.byLetter = !this.byLetter;
    this.keyboard.showPcKeys(this.byLetter);
  }

  /// The cap a PC key strikes in the map chosen, or none.
  private capOfKeyEvent(event: KeyboardEvent): number | undefined {
    if (this.byLetter) {
      const typed = [...event.key];
      if (typed.length !== 1) return undefined;
      const key = this.machine.capByLetter(typed[0].codePointAt(0)!);
      return key >= 0 ? key : undefined;
    }
    const vk = virtualKeyOfCode.get(event.code);
    return vk === undefined ? undefined : this.keyboard.capOfVirtualKey(vk)?.tag;
  }

  private rotorPhase(): void {
    this.machine.rotorPhase();
    this.showAll();
  }

  private resetCounters(): void {
    this.machine.resetCounters();
    this.showCounters();
  }

  private undo(): void {
    if (this.machine.undo()) this.showAll();
  }

  private showAll(): void {
    this.tape.show(this.machine.tape());
    this.showCounters();
    for (const reel of this.reels) reel.refresh();
  }

  private showCounters(): void {
    const group = this.machine.groupCount();
    const letter = this.machine.letterCount();
    this.groupCounter.textContent = group;
    this.letterCounter.textContent = letter;
    this.groupCounter.setAttribute('aria-description', `${group}; a click resets the counters`);
    this.letterCounter.setAttribute('aria-description', `${letter}; a click resets the counters`);
  }

  // ---- keys, the key's start, texts

  /// A key string, a JSON record or a key list pasted in; from a list the operator
  /// chooses a key by its number.
  private async pasteKey(): Promise<void> {
    let list = '';
    const text = await askText('Paste Key', 'Key string, JSON record or key list', 'Apply', (text) => {
      const sheet = JSON.parse(this.module.readKeySheet(text)) as KeySheet;
      if (sheet.error) return `The key was not applied: ${sheet.error}.`;
      if (sheet.isList) { list = text; return ''; }
      const wrong = this.machine.applySheetKey(text, 0);
      return wrong ? `The key was not applied: ${wrong}.` : '';
    });
    if (text === null) return;
    if (list) await this.chooseFromList(list);
    this.showAll();
  }

  private async chooseFromList(list: string): Promise<void> {
    const sheet = JSON.parse(this.module.readKeySheet(list)) as KeySheet;
    await askText('Choose Key', `Number of the key (${sheet.numbersText})`, 'Apply', (number) => {
      const wrong = /^\s*\d{1,9}\s*$/.test(number) ? this.machine.applySheetKey(list, Number(number))
        : `a key's number is a whole number: ${sheet.numbersText}`;
      return wrong ? `The key was not applied: ${wrong}.` : '';
    }, false);
  }

  private async keyList(): Promise<void> {
    let made = '';
    await askText('Key List', 'Number of keys, then a seed if the list is to be made again (a seeded list is not secret)',
      'Make', (text) => {
        const [count, seed = ''] = text.trim().split(/\s+/);
        if (!/^\d{1,6}$/.test(count ?? '') || Number(count) < 1 || Number(count) > 100000) return 'The number of keys is 1 to 100000.';
        if (seed && !/^\d{1,20}$/.test(seed)) return 'A seed is a whole number 0 to 18446744073709551615.';
        made = this.module.keyList(Number(count), seed, 0);
        return made ? '' : 'A seed is a whole number 0 to 18446744073709551615.';
      }, false);
    if (made) await showText('Key List', 'Key list', made);
  }

  private backToKeyStart(): void {
    this.machine.backToKeyStart();
    this.showAll();
  }

  private clearTape(): void {
    this.machine.clearTape();
    this.showAll();
  }

  private async typeText(): Promise<void> {
    const text = await askText('Type Text', 'Text to type', 'Type', () => '');
    if (text === null) return;
    const reading = JSON.parse(this.machine.readText(text)) as TextReading;
    if (reading.error) {
      await showMessage(title, reading.error);
      return;
    }
    if (reading.noCapQuestion && !(await ask(title, reading.noCapQuestion, 'Skip All'))) return;
    if (reading.deadQuestion && !(await ask(title, reading.deadQuestion, 'Skip All'))) return;
    this.machine.typeText(text);
    this.showAll();
  }

  private async copy(text: string, what: string): Promise<void> {
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      await showText(`Copy ${what}`, what, text);
    }
  }

  private downloadTape(): void {
    const link = element('a', '', { download: 'tape.txt' });
    const url = URL.createObjectURL(new Blob([this.tape.content], { type: 'text/plain;charset=utf-8' }));
    link.href = url;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  private menuGroups(onTape: boolean): MenuGroups {
    const undo = this.machine.undoLabel();
    const tapeGroups: MenuGroups = [
      [{ text: 'Copy', act: () => void this.copy(window.getSelection()?.toString() ?? '', 'Selection'),
        enabled: (window.getSelection()?.toString() ?? '') !== '' },
      { text: 'Select All', act: () => this.tape.selectAll() }],
      [{ text: 'Type Text…', act: () => void this.typeText() },
        { text: undo || 'Undo', act: () => this.undo(), enabled: undo !== '' },
        { text: 'Copy Tape', act: () => void this.copy(this.tape.content, 'Tape') },
        { text: 'Download Tape', act: () => this.downloadTape() },
        { text: 'Clear Tape', act: () => this.clearTape() }],
    ];
    const keyGroup = [
      { text: 'Copy Key', act: () => void this.copy(this.machine.keyAtStart(), 'Key') },
      { text: 'Copy Key at Current Positions', act: () => void this.copy(this.machine.keyNow(), 'Key') },
      { text: 'Paste Key…', act: () => void this.pasteKey() },
      { text: 'Back to Key Start', act: () => this.backToKeyStart() },
      { text: 'Key List…', act: () => void this.keyList() },
    ];
    const mapGroup = [{ text: this.byLetter ? '✓ PC Keys by Letter' : 'PC Keys by Letter', act: () => this.switchKeyMap() }];
    return onTape ? [...tapeGroups, keyGroup, mapGroup] : [keyGroup, mapGroup];
  }

  private showMenu(event: MouseEvent, onTape: boolean): void {
    event.preventDefault();
    event.stopPropagation();
    openMenu(this.menuGroups(onTape), event.clientX, event.clientY, document.activeElement as HTMLElement | null);
  }

  private menuByKey(): void {
    const focus = document.activeElement as HTMLElement | null;
    const onTape = focus === this.tape.root;
    const at = (focus && this.root.contains(focus) ? focus : this.root).getBoundingClientRect();
    openMenu(this.menuGroups(onTape), at.left + 8, at.top + 8, focus);
  }

  private command(event: KeyboardEvent): boolean {
    const key = event.key.toLowerCase();
    const acts: Record<string, () => void> = {
      z: () => this.undo(),
      a: () => this.tape.selectAll(),
      v: () => void this.typeText(),
      o: () => void this.pasteKey(),
      s: () => this.downloadTape(),
    };
    const act = acts[key];
    if (!act || !(event.ctrlKey || event.metaKey) || event.altKey) return false;
    act();
    return true;
  }

  private listenToKeys(): void {
    // Keys that a dialog, a menu, a text field or an open list receives strike nothing.
    const ownedElsewhere = (event: KeyboardEvent) => {
      const target = event.target as HTMLElement;
      return menuOpen() || document.querySelector('dialog[open]') !== null ||
        target.closest('textarea, select, input[type="text"]') !== null;
    };
    window.addEventListener('keydown', (event) => {
      if (ownedElsewhere(event)) return;
      if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
        event.preventDefault();
        this.menuByKey();
        return;
      }
      if (event.ctrlKey || event.altKey || event.metaKey) {
        if (this.command(event)) event.preventDefault();
        return;
      }
      // A held key repeats its press: only the first press and the release count.
      if (this.held.has(event.code)) { event.preventDefault(); return; }
      const key = this.capOfKeyEvent(event);
      if (key === undefined) return;
      event.preventDefault();
      if (event.repeat) return;
      this.held.set(event.code, key);
      if (this.keyboard.isLive(key)) this.keyboard.showHeld(key, true);
    });
    window.addEventListener('keyup', (event) => {
      const key = this.held.get(event.code);
      if (key === undefined) return;
      this.held.delete(event.code);
      event.preventDefault();
      this.keyboard.showHeld(key, false);
      if (!ownedElsewhere(event) && this.keyboard.isLive(key)) this.strike(key);
    });
    // A key held while the page loses the keyboard strikes nothing at its release.
    window.addEventListener('blur', () => {
      for (const key of this.held.values()) this.keyboard.showHeld(key, false);
      this.held.clear();
    });
    document.addEventListener('pointerdown', (event) => {
      if (!(event.target as HTMLElement).closest('.menu')) closeMenu();
    });
  }
}
