// The five mode selectors as radio groups with their captions.
import { element, place } from './dom';
import type { SelectorFact } from './module';

export function makeSelector(fact: SelectorFact, index: number, chosen: (item: number) => void): HTMLFieldSetElement {
  const group = place(element('fieldset', 'selector', { id: fact.name }), fact.place) as HTMLFieldSetElement;
  group.append(element('legend', '', {}, fact.caption));
  const items = element('div', 'items');
  items.style.gridTemplateColumns = `repeat(${fact.columns}, 1fr)`;
  fact.items.forEach((text, item) => {
    const label = element('label', 'item');
    const radio = element('input', '', { type: 'radio', name: `selector${index}`, value: String(item) });
    radio.checked = item === fact.itemIndex;
    radio.addEventListener('change', () => { if (radio.checked) chosen(item); });
    label.append(radio, document.createTextNode(text));
    items.append(label);
  });
  group.append(items);
  return group;
}
