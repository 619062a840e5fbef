// The 31 key caps with their four legends, drawn in SVG so that they stay sharp at any
// zoom. A cap strikes when the left button is released on it; a dead cap strikes nothing.
import { element, place } from './dom';
import { codeOfVirtualKey } from './keymap';
import type { CapFact, Facts, PageMachine } from './module';

const svgNs = 'http://www.w3.org/2000/svg';

function svgText(x: number, y: number, text: string, ink: string, size = 13, anchor = 'middle'): SVGTextElement {
  const made = document.createElementNS(svgNs, 'text');
  made.setAttribute('x', String(x));
  made.setAttribute('y', String(y));
  made.setAttribute('fill', ink);
  made.setAttribute('font-size', String(size));
  made.setAttribute('text-anchor', anchor);
  made.textContent = text;
  return made;
}

/// The cap's name as a screen reader reads it: the lower right legend (a small character
/// apart from the large one), the lower left, then the upper left.
export function capAccessibleName(cap: CapFact): string {
  if (cap.face === 'spaceBar') return 'Space';
  const lowerRight = cap.lowerRightSmall ? `${cap.lowerRightSmall} ${cap.lowerRight}` : cap.lowerRight;
  return [lowerRight, cap.lowerLeft, cap.upperLeft].filter((part) => part !== '').join(', ');
}

function capPicture(cap: CapFact, colours: Record<string, string>): SVGSVGElement {
  const svg = document.createElementNS(svgNs, 'svg');
  const { w, h } = cap.place;
  svg.setAttribute('viewBox', `0 0 ${w} ${h}`);
  svg.setAttribute('aria-hidden', 'true');
  svg.setAttribute('class', 'cap-picture');
  if (cap.face === 'spaceBar') {
    const bar = document.createElementNS(svgNs, 'rect');
    Object.entries({ x: '3', y: '3', width: String(w - 6), height: String(h - 6), rx: '8', fill: colours.spaceBar })
      .forEach(([k, v]) => bar.setAttribute(k, v));
    svg.append(bar);
    return svg;
  }
  const face = document.createElementNS(svgNs, 'rect');
  Object.entries({ x: '2', y: '2', width: String(w - 4), height: String(h - 4),
    fill: cap.face === 'lightCyan' ? colours.lightCyanFace : colours.whiteFace })
    .forEach(([k, v]) => face.setAttribute(k, v));
  svg.append(face);
  const left = cap.blackLegends ? colours.shiftKeyLegend : colours.leftLegend;
  const right = cap.blackLegends ? colours.shiftKeyLegend : colours.rightLegend;
  const upper = h * 0.25 + 6;
  const lower = h * 0.75 + 3;
  if (cap.upper === 'spanning') svg.append(svgText(w / 2, upper, cap.upperLeft, colours.shiftKeyLegend));
  else if (cap.upper === 'slantedN') {
    const n = svgText(w * 0.3, upper, 'N', left);
    n.setAttribute('font-style', 'italic');
    svg.append(n);
  } else svg.append(svgText(w * 0.3, upper, cap.upperLeft, left));
  svg.append(svgText(w * 0.7, upper, cap.upperRight, right));
  svg.append(svgText(w * 0.3, lower, cap.lowerLeft, left));
  if (cap.lowerRightSmall) {
    svg.append(svgText(w * 0.7 - 2, lower, cap.lowerRightSmall, right, 9, 'end'));
    svg.append(svgText(w * 0.7 - 1, lower, cap.lowerRight, right, 13, 'start'));
  } else svg.append(svgText(w * 0.7, lower, cap.lowerRight, right));
  return svg;
}

export class Keyboard {
  readonly root: HTMLElement;
  private readonly caps = new Map<number, HTMLButtonElement>();

  constructor(private readonly facts: Facts, private readonly machine: PageMachine,
              private readonly strike: (key: number) => void) {
    this.root = element('div', 'keyboard', { role: 'group', 'aria-label': 'Keyboard', id: 'KeyboardPanel' });
    for (const cap of facts.caps) this.root.append(this.makeCap(cap));
    this.updateEnabling();
  }

  private makeCap(cap: CapFact): HTMLButtonElement {
    // Caps are struck by the mouse and by the PC keys; the Tab key passes them by, as it
    // passes the window's.
    const button = element('button', `cap ${cap.face}`, {
      type: 'button', tabindex: '-1', id: cap.name, 'aria-label': capAccessibleName(cap) });
    place(button, cap.place);
    button.dataset.code = codeOfVirtualKey(cap.vk) ?? '';
    button.append(capPicture(cap, this.facts.colours));
    let pressed = false;
    button.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || !this.isLive(cap.tag)) return;
      pressed = true;
      button.classList.add('down');
      button.setPointerCapture(event.pointerId);
      event.preventDefault();
    });
    button.addEventListener('pointerup', (event) => {
      if (!pressed) return;
      pressed = false;
      button.classList.remove('down');
      const bounds = button.getBoundingClientRect();
      const over = event.clientX >= bounds.left && event.clientX < bounds.right &&
        event.clientY >= bounds.top && event.clientY < bounds.bottom;
      if (over) this.strike(cap.tag);
    });
    button.addEventListener('pointercancel', () => { pressed = false; button.classList.remove('down'); });
    // A screen reader's or keyboard's press (Enter on a cap that has focus) strikes once.
    button.addEventListener('click', (event) => {
      if (event.detail === 0 && this.isLive(cap.tag)) this.strike(cap.tag);
    });
    this.caps.set(cap.tag, button);
    return button;
  }

  isLive(key: number): boolean { return this.machine.isLive(key); }

  /// Shows which caps are live in the current modes.
  updateEnabling(): void {
    for (const [key, button] of this.caps) {
      const live = this.machine.isLive(key);
      button.setAttribute('aria-disabled', String(!live));
      button.classList.toggle('dead', !live);
    }
  }

  /// The pressed look of a cap while its PC key is held.
  showHeld(key: number, held: boolean): void { this.caps.get(key)?.classList.toggle('down', held); }

  capOfVirtualKey(vk: number): CapFact | undefined { return this.facts.caps.find((cap) => cap.vk === vk); }

  /// Each cap's tooltip names the PC key that strikes it in the map chosen.
  showPcKeys(byLetter: boolean): void {
    for (const [key, button] of this.caps) {
      const pcKey = this.machine.pcKeyOfCap(key, byLetter);
      button.title = pcKey ? `PC key: ${pcKey}` : '';
    }
  }
}
