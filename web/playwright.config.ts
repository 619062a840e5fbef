// The page's browser tests, in the chromium installed on this machine (no browser is
// downloaded): T406_CHROMIUM names another one.
import { defineConfig } from '@playwright/test';
import { execFileSync } from 'node:child_process';

function chromium(): string {
  if (process.env.T406_CHROMIUM) return process.env.T406_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* try the next */ }
  }
  throw new Error('no chromium on PATH: install it (scripts/bootstrap) or set T406_CHROMIUM');
}

export default defineConfig({
  testDir: './tests',
  testMatch: '*.test.ts',
  timeout: 60_000,
  workers: 4,
  reporter: [['line']],
  outputDir: process.env.T406_TEST_OUTPUT ?? '../build/web-test-results',
  use: {
    browserName: 'chromium',
    launchOptions: {
      executablePath: chromium(),
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'],
    },
  },
});
