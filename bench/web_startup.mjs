// Start-up of the browser edition against a bare page (bench/web_bare_pages.mjs)
// in headless Chromium: the single file from file:// and the site over HTTP,
// each page in alternation with its bare page, the one that goes first swapped
// every pair, after a warm-up start of each.
//   node bench/web_startup.mjs WEB_BUILD_DIR [RUNS]
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../tests/web/lib/serve.mjs';
import { makeBarePages } from './web_bare_pages.mjs';
import { launchChromium } from './web_chromium.mjs';
import { startOnce } from './web_start_once.mjs';

const Measures = {
  ready: 'pose button ready (ms from navigation start)',
  cpu: "main thread's CPU time until then (ms)",
  paint: 'first contentful paint (ms)',
  load: 'load event (ms)',
};

async function pair(browser, urls, runs) {
  for (const url of [urls.page, urls.bare]) await startOnce(browser, url, { check: true });
  const samples = { page: [], bare: [] };
  for (let run = 0; run < runs; run++) {
    const order = run % 2 ? ['bare', 'page'] : ['page', 'bare'];
    for (const which of order) samples[which].push(await startOnce(browser, urls[which], { check: false }));
  }
  return samples;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => value.toFixed(1);
const spread = (values) => `${ms(median(values))} (${ms(Math.min(...values))}–${ms(Math.max(...values))})`;

function report(title, samples) {
  console.log(`\n${title}`);
  console.log(
    '| | drill page, median (min–max) | bare page, median (min–max) | ratio of medians | median of pair ratios |',
  );
  console.log('|---|---|---|---|---|');
  for (const [key, name] of Object.entries(Measures)) {
    const page = samples.page.map((times) => times[key]);
    const bare = samples.bare.map((times) => times[key]);
    const pairRatios = page.map((time, run) => time / bare[run]);
    const ratio = (median(page) / median(bare)).toFixed(3);
    console.log(`| ${name} | ${spread(page)} | ${spread(bare)} | ${ratio} | ${median(pairRatios).toFixed(3)} |`);
  }
}

const [buildDir, runsArgument = '30'] = process.argv.slice(2);
if (!buildDir) throw new Error('usage: node bench/web_startup.mjs WEB_BUILD_DIR [RUNS]');
const runs = Number(runsArgument);
if (!Number.isInteger(runs) || runs < 1) throw new Error(`not a number of runs: ${runsArgument}`);

const built = { site: resolve(buildDir, 'site'), single: resolve(buildDir, 'polygon-angle-drill.html') };
const bare = makeBarePages(built);
const servers = [];
let browser;
try {
  browser = await launchChromium();
  console.log(`Headless ${await browser.version()}: ${runs} starts of each page after a warm-up, in a fresh`);
  console.log('browser context each. Pose button ready: the page has made the drill and enabled Command2.');
  const file = (path) => pathToFileURL(path).href;
  report('Single file (file://)', await pair(browser, { page: file(built.single), bare: file(bare.single) }, runs));
  for (const dir of [built.site, bare.site]) servers.push(await serve(dir));
  report('Site (http://127.0.0.1)', await pair(browser, { page: servers[0].url, bare: servers[1].url }, runs));
} finally {
  await browser?.close();
  for (const server of servers) await server.close();
  bare.remove();
}
