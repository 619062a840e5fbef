// The printer tape: read-only text that only grows at its end, so a stroke appends to
// one text node instead of rebuilding the tape.
import { element, place } from './dom';
import type { Place } from './module';

export class Tape {
  readonly root: HTMLElement;
  private readonly text: Text;

  constructor(at: Place) {
    this.root = place(element('div', 'tape', {
      id: 'Memo1', role: 'textbox', 'aria-label': 'Printer tape', 'aria-readonly': 'true', 'aria-multiline': 'true', tabindex: '0' }), at);
    this.text = document.createTextNode('');
    this.root.append(this.text);
  }

  append(text: string): void {
    if (!text) return;
    this.text.appendData(text);
    this.root.scrollTop = this.root.scrollHeight;
  }

  show(text: string): void {
    this.text.data = text;
    this.root.scrollTop = this.root.scrollHeight;
  }

  get content(): string { return this.text.data; }

  selectAll(): void {
    const range = document.createRange();
    range.selectNodeContents(this.root);
    const selection = window.getSelection();
    selection?.removeAllRanges();
    selection?.addRange(range);
  }
}
