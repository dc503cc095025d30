// Headless Chromium (Debian's) through puppeteer-core, taken from the web
// tests' packages so the benchmarks need no packages of their own.
import { createRequire } from 'node:module';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

// The network is closed: nothing in the browser may try to reach it.
const Flags = [
  '--no-sandbox',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  '--disable-features=Translate,MediaRouter,OptimizationHints',
  '--lang=ja',
];

export async function launchChromium() {
  return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: Flags });
}
