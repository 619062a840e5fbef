// The page's context menu, on a right click on the tape or the page, or the Menu key
// (Shift+F10); the arrow keys move in it, Enter chooses, Escape closes.
import { element } from './dom';

export interface MenuEntry { text: string; act: () => void; enabled?: boolean }
export type MenuGroups = MenuEntry[][];

let open: HTMLElement | null = null;

export function closeMenu(): void {
  open?.remove();
  open = null;
}

export function openMenu(groups: MenuGroups, x: number, y: number, returnFocus: HTMLElement | null): void {
  closeMenu();
  const menu = element('div', 'menu', { role: 'menu', 'aria-label': 'Menu' });
  const items: HTMLElement[] = [];
  groups.forEach((group, g) => {
    if (g > 0) menu.append(element('div', 'separator', { role: 'separator' }));
    for (const entry of group) {
      const enabled = entry.enabled !== false;
      const item = element('div', 'menu-item', { role: 'menuitem', tabindex: '-1', 'aria-disabled': String(!enabled) }, entry.text);
      // Each entry acts once, after its menu has closed.
      const choose = () => {
        if (!enabled) return;
        closeMenu();
        returnFocus?.focus();
        entry.act();
      };
      item.addEventListener('click', choose);
      item.addEventListener('keyup', (event) => { if (event.key === 'Enter' || event.key === ' ') choose(); });
      items.push(item);
      menu.append(item);
    }
  });
  menu.addEventListener('keydown', (event) => {
    const live = items.filter((item) => item.getAttribute('aria-disabled') !== 'true');
    const at = live.indexOf(document.activeElement as HTMLElement);
    if (event.key === 'ArrowDown') live[(at + 1) % live.length]?.focus();
    else if (event.key === 'ArrowUp') live[(at - 1 + live.length) % live.length]?.focus();
    else if (event.key === 'Escape' || event.key === 'Tab') { closeMenu(); returnFocus?.focus(); }
    else if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    event.stopPropagation();
  });
  menu.addEventListener('keyup', (event) => event.stopPropagation());
  menu.addEventListener('focusout', (event) => {
    if (!menu.contains(event.relatedTarget as Node)) setTimeout(() => { if (open === menu && !menu.contains(document.activeElement)) closeMenu(); });
  });
  (document.querySelector('main') ?? document.body).append(menu);
  // Inside the window where it fits; a window too small for it shows its start.
  menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - menu.offsetWidth - 4))}px`;
  menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - menu.offsetHeight - 4))}px`;
  open = menu;
  items.find((item) => item.getAttribute('aria-disabled') !== 'true')?.focus();
}

export function menuOpen(): boolean { return open !== null; }
