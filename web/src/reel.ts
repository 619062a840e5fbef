// One reel as the window shows it: seven letter windows around its position (the centre
// one highlighted, the type letter red), a pin marker beside each window whose pin is set,
// and the up/down arrows; a right click or the Menu key (Shift+F10) switches to its
// settings face (type, maze type, maze side, rim shift, maze shift) and back.
import { element, place } from './dom';
import type { Facts, PageMachine, ReelState } from './module';

const settingNames = ['type', 'maze type', 'maze side', 'rim shift', 'maze shift'];
const settingHints = ['Rotor Type (A,...,K)', 'Wiring Maze Type (A,...,K)', 'Wiring Maze Side (1,2)',
  'Outer Rim Shift (A,...)', 'Wiring Maze Shift (A,...)'];
const contacts = 30;

export class ReelView {
  readonly root: HTMLElement;
  private readonly windows: HTMLElement[] = [];
  private readonly pins: HTMLElement[] = [];
  private readonly spin: HTMLElement;
  private readonly boxes: HTMLSelectElement[] = [];
  private readonly positionFace: HTMLElement;
  private readonly settingsFace: HTMLElement;
  private showingSettings = false;
  private state!: ReelState;

  constructor(private readonly n: number, private readonly facts: Facts, private readonly machine: PageMachine) {
    this.root = place(element('div', 'reel', { role: 'group', 'aria-label': `Reel ${n}`, id: `CipherReelView${n}` }),
      facts.reels[n - 1]);
    this.positionFace = element('div', 'reel-face position-face');
    this.settingsFace = element('div', 'reel-face settings-face');
    this.spin = this.makeSpin();
    this.makeWindows();
    this.makeBoxes();
    this.root.append(this.positionFace, this.settingsFace);
    this.root.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      event.stopPropagation();
      this.switchFace();
    });
    this.root.addEventListener('keydown', (event) => {
      if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
        event.preventDefault();
        event.stopPropagation();
        this.switchFace();
      }
    });
    this.showFace();
    this.refresh();
  }

  private makeWindows(): void {
    const row = Math.floor(this.facts.reels[this.n - 1].h / this.face.rows);
    for (let r = 0; r < this.face.rows; ++r) {
      const marker = place(element('div', 'pin', { 'aria-hidden': 'true' }), {
        x: this.face.pinLeft, y: r * row + Math.floor((row - this.face.pinHeight) / 2), w: this.face.pinWidth, h: this.face.pinHeight });
      this.pins.push(marker);
      this.positionFace.append(marker);
    }
    for (let r = 0; r < this.face.rows; ++r) {
      const centre = r === (this.face.rows >> 1);
      const window = place(element('div', centre ? 'letter centre' : 'letter', {
        title: 'Click Right Mouse Button for Rotor Settings', 'aria-hidden': 'true' }),
      { x: 0, y: r * row, w: this.face.windowWidth, h: row });
      this.windows.push(window);
      this.positionFace.append(window);
    }
  }

  private makeSpin(): HTMLElement {
    const at = this.facts.reels[this.n - 1];
    const spin = place(element('div', 'updown', {
      role: 'spinbutton', tabindex: '0', 'aria-label': `Reel ${this.n} position`,
      'aria-valuemin': '0', 'aria-valuemax': String(contacts - 1), id: `UpDownButton${this.n}` }),
    { x: this.face.upDownLeft, y: 0, w: at.w - (this.face.upDownLeft + this.face.upDownMargin) - this.face.bevel * 2, h: at.h - this.face.upDownMargin - this.face.bevel * 2 });
    const up = element('div', 'arrow up', { 'aria-hidden': 'true' });
    const down = element('div', 'arrow down', { 'aria-hidden': 'true' });
    // The top arrow turns the reel up: 0 wraps to 29.
    up.addEventListener('click', () => this.turn(-1));
    down.addEventListener('click', () => this.turn(1));
    spin.append(up, down);
    spin.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowUp') this.turn(-1);
      else if (event.key === 'ArrowDown') this.turn(1);
      else return;
      event.preventDefault();
    });
    this.positionFace.append(spin);
    return spin;
  }

  private makeBoxes(): void {
    const letters = this.facts.letters;
    const choices = [letters.slice(0, 10), letters.slice(0, 10), ['1', '2'], letters, letters];
    choices.forEach((items, s) => {
      const box = element('select', s === 2 ? 'setting side' : 'setting', {
        'aria-label': `Reel ${this.n} ${settingNames[s]}`, title: settingHints[s] });
      items.forEach((text) => box.append(element('option', '', {}, text)));
      box.addEventListener('change', () => {
        this.machine.setReelSetting(this.n, s, s === 2 ? box.selectedIndex + 1 : box.selectedIndex);
        this.refresh();
      });
      // A closed box never changes its setting by the mouse wheel.
      box.addEventListener('wheel', (event) => { if (document.activeElement !== box) event.preventDefault(); });
      this.boxes.push(box);
      this.settingsFace.append(box);
    });
  }

  private turn(by: number): void {
    this.machine.turnReel(this.n, (this.state.position + by + contacts) % contacts);
    this.refresh();
  }

  switchFace(): void {
    const focusInside = this.root.contains(document.activeElement);
    this.showingSettings = !this.showingSettings;
    this.showFace();
    if (focusInside) (this.showingSettings ? this.boxes[0] : this.spin).focus();
  }

  get settingsShown(): boolean { return this.showingSettings; }

  private showFace(): void {
    this.positionFace.hidden = this.showingSettings;
    this.settingsFace.hidden = !this.showingSettings;
    this.root.classList.toggle('showing-settings', this.showingSettings);
  }

  /// Reads the reel from the machine and shows it.
  refresh(): void {
    this.state = JSON.parse(this.machine.reel(this.n)) as ReelState;
    const { position, type, pins } = this.state;
    const letters = this.facts.letters;
    for (let r = 0; r < this.face.rows; ++r) {
      const letter = (position + (this.face.rows >> 1) - r + contacts) % contacts;
      this.windows[r].textContent = letters[letter];
      this.windows[r].classList.toggle('type-letter', letter === type);
      this.pins[r].classList.toggle('set', pins[letter] !== 0);
    }
    this.spin.setAttribute('aria-valuenow', String(position));
    this.spin.setAttribute('aria-valuetext', letters[position]);
    // What the centre window shows besides its letter, as the window describes it.
    const marks = [position === type ? 'type letter' : '', pins[position] !== 0 ? 'pin' : ''].filter((mark) => mark);
    this.spin.setAttribute('aria-description', marks.join(', '));
    const values = [this.state.type, this.state.maze, this.state.side - 1, this.state.rim, this.state.shift];
    values.forEach((value, s) => { this.boxes[s].selectedIndex = value; });
    const unequal = this.state.rim !== this.state.shift;
    this.boxes[3].classList.toggle('unequal', unequal);
    this.boxes[4].classList.toggle('unequal', unequal);
  }

  get position(): number { return this.state.position; }

  private get face(): Facts['reelFace'] { return this.facts.reelFace; }
}
