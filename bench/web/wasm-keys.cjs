// The session's keystrokes in the page's WebAssembly module under node, for bench/web:
//   node --no-experimental-fetch wasm-keys.cjs <t406-node.cjs> <keys a run> <way> <runs>
// way "module": one call strikes the run's keys inside the module (the same KeyRun as the
// native side); "calls": one JavaScript call a key, the page's strike(), whose tape text
// is kept as the page appends it. Two runs warm up first; then prints the seconds of each
// of <runs> runs, one a line.
const [modulePath, countText, way, runsText] = process.argv.slice(2);
const count = Number(countText);
const runs = Number(runsText);

require(modulePath)().then((module) => {
  const caps = JSON.parse(module.facts()).caps;
  const run = way === 'module'
    ? () => module.keyRun(count)
    : () => {
      const page = new module.PageMachine();
      page.setSelector(2, 2); // "Encipher", as KeyRun's session starts
      // The keys in KeyRun's order: every seventh cap, the dead ones passed over.
      const live = caps.map((_, key) => page.isLive(key));
      let tape = 0;
      let key = 0;
      for (let i = 0; i < count; ++i) {
        do key = (key + 7) % caps.length; while (!live[key]);
        tape += page.strike(key).length;
      }
      page.delete();
      return tape;
    };
  for (let i = 0; i < 2; ++i) run();
  for (let i = 0; i < runs; ++i) {
    const start = performance.now();
    run();
    console.log((performance.now() - start) / 1000);
  }
});
