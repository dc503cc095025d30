// Start-up of the browser edition against a bare page (bench/web_bare_pages.mjs)
// in headless Chromium, and against another build of the page if one is given
// (say, the drill before a change): the single file from file:// and the site
// over HTTP, the pages started in turn, the one that goes first rotated every
// round, after a warm-up start of each. Against the other build, too, the
// single file's worksheet opened from its address (bench/web_open_worksheet.mjs).
//   node bench/web_startup.mjs WEB_BUILD_DIR [RUNS] [BASELINE_DIR]
// A build folder holds site/ and polygon-angle-drill.html.
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../tests/web/lib/serve.mjs';
import { makeBarePages } from './web_bare_pages.mjs';
import { launchChromium } from './web_chromium.mjs';
import { openWorksheetOnce } from './web_open_worksheet.mjs';
import { startOnce } from './web_start_once.mjs';

const Measures = {
  ready: 'pose button ready (ms from navigation start)',
  cpu: "main thread's CPU time until then (ms)",
  paint: 'first contentful paint (ms)',
  load: 'load event (ms)',
};

const WorksheetMeasures = {
  drawn: 'every page drawn (ms from navigation start)',
  cpu: "main thread's CPU time until then (ms)",
};

const Names = { page: 'drill page', baseline: 'baseline drill page', bare: 'bare page' };

const startFirst = (browser, url) => startOnce(browser, url, { check: true });
const startAgain = (browser, url) => startOnce(browser, url, { check: false });

// urls: { which: url }; returns { which: [times of each opening] }, each
// opened once first (`warmUp`), then `runs` times (`open`).
async function rounds(browser, urls, runs, warmUp = startFirst, open = startAgain) {
  const pages = Object.keys(urls);
  for (const which of pages) await warmUp(browser, urls[which]);
  const samples = Object.fromEntries(pages.map((which) => [which, []]));
  for (let run = 0; run < runs; run++) {
    const order = pages.map((_, index) => pages[(run + index) % pages.length]);
    for (const which of order) samples[which].push(await open(browser, urls[which]));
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

// The drill page against each other page: the ratio of the medians, and the
// median of the ratios of starts made in the same round.
function report(title, samples, measures = Measures) {
  const others = Object.keys(samples).filter((which) => which !== 'page');
  const pages = ['page', ...others];
  console.log(`\n${title}`);
  const ratioHeads = others.map((which) => `÷ ${Names[which]}: of medians, median of round ratios`);
  const pageHeads = pages.map((which) => `${Names[which]}, median (min–max)`);
  console.log(`| | ${pageHeads.join(' | ')} | ${ratioHeads.join(' | ')} |`);
  console.log(`|---|${pages.map(() => '---|').join('')}${others.map(() => '---|').join('')}`);
  for (const [key, name] of Object.entries(measures)) {
    const times = Object.fromEntries(pages.map((which) => [which, samples[which].map((start) => start[key])]));
    const ratios = others.map((which) => {
      const ofMedians = median(times.page) / median(times[which]);
      const ofRounds = median(times.page.map((time, run) => time / times[which][run]));
      return `${ofMedians.toFixed(3)}, ${ofRounds.toFixed(3)}`;
    });
    console.log(`| ${name} | ${pages.map((which) => spread(times[which])).join(' | ')} | ${ratios.join(' | ')} |`);
  }
}

const [buildDir, runsArgument = '30', baselineDir] = process.argv.slice(2);
if (!buildDir) throw new Error('usage: node bench/web_startup.mjs WEB_BUILD_DIR [RUNS] [BASELINE_DIR]');
const runs = Number(runsArgument);
if (!Number.isInteger(runs) || runs < 1) throw new Error(`not a number of runs: ${runsArgument}`);

const builtIn = (dir) => ({ site: resolve(dir, 'site'), single: resolve(dir, 'polygon-angle-drill.html') });
const built = builtIn(buildDir);
const baseline = baselineDir && builtIn(baselineDir);
const bare = makeBarePages(built);
const servers = [];
let browser;
try {
  browser = await launchChromium();
  console.log(`Headless ${await browser.version()}: ${runs} starts of each page after a warm-up, in a fresh`);
  console.log('browser context each. Pose button ready: the page has made the drill and enabled Command2.');
  if (baseline) console.log(`Baseline: the drill page built in ${resolve(baselineDir)}.`);
  const file = (path) => pathToFileURL(path).href;
  const singles = {
    page: file(built.single),
    ...(baseline && { baseline: file(baseline.single) }),
    bare: file(bare.single),
  };
  report('Single file (file://)', await rounds(browser, singles, runs));
  if (baseline) {
    const sheets = { page: singles.page, baseline: singles.baseline };
    const opened = await rounds(browser, sheets, runs, openWorksheetOnce, openWorksheetOnce);
    report("Single file's worksheet, 40 versions with figures, opened from its address", opened, WorksheetMeasures);
  }
  const sites = { page: built.site, ...(baseline && { baseline: baseline.site }), bare: bare.site };
  const siteUrls = {};
  for (const [which, dir] of Object.entries(sites)) {
    const server = await serve(dir);
    servers.push(server);
    siteUrls[which] = server.url;
  }
  report('Site (http://127.0.0.1)', await rounds(browser, siteUrls, runs));
} finally {
  await browser?.close();
  for (const server of servers) await server.close();
  bare.remove();
}
