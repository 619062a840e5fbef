// Starts the page: loads the machine's module and lays out its page.
import createT406 from 't406-module';
import type { Facts } from './module';
import { MachinePage } from './page';

async function start(): Promise<void> {
  const module = await createT406();
  const facts = JSON.parse(module.facts()) as Facts;
  const page = new MachinePage(facts, module, new module.PageMachine());
  // The window's caption; a browser's title shows its run of blanks as one.
  document.title = `Tolvan T406-8B        version: ${facts.version}`;
  document.getElementById('loading')?.remove();
  document.body.prepend(page.root);
  document.getElementById('UpDownButton1')?.focus();
}

start().catch((error: unknown) => {
  const loading = document.getElementById('loading');
  if (loading) loading.textContent = `The machine could not start: ${String(error)}`;
});
