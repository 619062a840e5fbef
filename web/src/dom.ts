// Small helpers for building the page out of plain elements.
import type { Place } from './module';

export function element<K extends keyof HTMLElementTagNameMap>(
  tag: K, className = '', attributes: Record<string, string> = {}, text = ''): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (className) made.className = className;
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  if (text) made.textContent = text;
  return made;
}

/// Puts an element at a place of its parent, in CSS pixels (the window's pixels).
export function place(target: HTMLElement, at: Place): HTMLElement {
  target.style.left = `${at.x}px`;
  target.style.top = `${at.y}px`;
  target.style.width = `${at.w}px`;
  target.style.height = `${at.h}px`;
  return target;
}
