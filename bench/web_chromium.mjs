// Headless Chromium (Debian's) through puppeteer-core, taken from the web
// tests' packages so the benchmarks need no packages of their own.
import { createRequire } from 'node:module';
import { ClosedNetworkFlags } from '../tests/web/lib/chromium-flags.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const Flags = [...ClosedNetworkFlags, '--lang=ja'];

export async function launchChromium() {
  return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: Flags });
}
