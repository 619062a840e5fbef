// The session's keystrokes in the page's WebAssembly module under node, for bench/web:
//   node --no-experimental-fetch wasm-keys.cjs <t406-node.cjs> <keys a run> <way>
// way "module": one call strikes the run's keys inside the module; "calls": one
// JavaScript call a key, through the page's strike(), as the page makes them.
// Prints the seconds one run takes, the best of several.
const [modulePath, countText, way] = process.argv.slice(2);
const count = Number(countText);

require(modulePath)().then((module) => {
  const caps = JSON.parse(module.facts()).caps.map((cap) => cap.tag);
  const run = way === 'module'
    ? () => module.keyRun(count)
    : () => {
      const page = new module.PageMachine();
      page.setSelector(2, 2);
      let key = 0;
      for (let i = 0; i < count; ++i) {
        do key = (key + 7) % caps.length; while (!page.isLive(key));
        page.strike(key);
      }
      page.delete();
    };
  for (let i = 0; i < 5; ++i) run();
  let best = Infinity;
  const until = performance.now() + 1500;
  while (performance.now() < until) {
    const start = performance.now();
    run();
    best = Math.min(best, (performance.now() - start) / 1000);
  }
  console.log(best);
});
