// The page's message boxes and text boxes, as modal <dialog> elements: a key pressed in
// one strikes nothing.
import { element } from './dom';

function modal(title: string): { dialog: HTMLDialogElement; body: HTMLElement; buttons: HTMLElement } {
  const dialog = element('dialog', 'box', { 'aria-label': title });
  const body = element('div', 'box-body');
  const buttons = element('div', 'box-buttons');
  dialog.append(element('h2', '', {}, title), body, buttons);
  (document.querySelector('main') ?? document.body).append(dialog);
  dialog.addEventListener('close', () => dialog.remove());
  return { dialog, body, buttons };
}

function button(text: string, act: () => void): HTMLButtonElement {
  const made = element('button', '', { type: 'button' }, text);
  made.addEventListener('click', act);
  return made;
}

/// A message with one OK button.
export function showMessage(title: string, text: string): Promise<void> {
  return new Promise((resolve) => {
    const { dialog, body, buttons } = modal(title);
    body.append(element('p', 'message', {}, text));
    const ok = button('OK', () => dialog.close());
    buttons.append(ok);
    dialog.addEventListener('close', () => resolve());
    dialog.showModal();
    ok.focus();
  });
}

/// A question that goes on (the button named `yes`) or cancels.
export function ask(title: string, text: string, yes: string): Promise<boolean> {
  return new Promise((resolve) => {
    const { dialog, body, buttons } = modal(title);
    let answer = false;
    body.append(element('p', 'message', {}, text));
    const go = button(yes, () => { answer = true; dialog.close(); });
    buttons.append(go, button('Cancel', () => dialog.close()));
    dialog.addEventListener('close', () => resolve(answer));
    dialog.showModal();
    go.focus();
  });
}

/// A text to paste or type in; null when cancelled. `check` returns what is wrong with
/// the text, or "" to close with it.
export function askText(title: string, label: string, act: string, check: (text: string) => string,
  multiLine = true): Promise<string | null> {
  return new Promise((resolve) => {
    const { dialog, body, buttons } = modal(title);
    let answer: string | null = null;
    const field = multiLine ? element('textarea', 'text-field', { 'aria-label': label, rows: '6', spellcheck: 'false' })
      : element('input', 'text-field', { 'aria-label': label, type: 'text', spellcheck: 'false' });
    if (!multiLine) field.addEventListener('keydown', (event) => { if ((event as KeyboardEvent).key === 'Enter') go.click(); });
    const error = element('p', 'error', { role: 'alert' });
    body.append(element('label', '', {}, label), field, error);
    const go = button(act, () => {
      const wrong = check(field.value);
      if (wrong) { error.textContent = wrong; field.focus(); return; }
      answer = field.value;
      dialog.close();
    });
    buttons.append(go, button('Cancel', () => dialog.close()));
    dialog.addEventListener('close', () => resolve(answer));
    dialog.showModal();
    field.focus();
  });
}

/// A text to read and copy: selected, so that Ctrl+C takes it.
export function showText(title: string, label: string, text: string): Promise<void> {
  return new Promise((resolve) => {
    const { dialog, body, buttons } = modal(title);
    const field = element('textarea', 'text-field', { 'aria-label': label, rows: '4', readonly: 'true' });
    field.value = text;
    body.append(element('label', '', {}, label), field);
    buttons.append(button('Close', () => dialog.close()));
    dialog.addEventListener('close', () => resolve());
    dialog.showModal();
    field.focus();
    field.select();
  });
}
