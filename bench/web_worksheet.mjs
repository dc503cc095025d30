// The worksheet for a class of 40, as 40 versions of 40 questions in words,
// as 40 versions of 10 figures of each polygon theme, and as 40 versions of
// 5 of every figure theme (1,200 figures each).
// For each, first the core's cost of making them under Node.js, per call;
// then, in headless Chromium on the built site, the time from a change of a
// field to the first frame painted, with the pages in sight showing the new
// settings, and to the preview redrawn with all 40 versions, and the longest
// task in between, for which typing would have waited.
//   node bench/web_worksheet.mjs WEB_BUILD_DIR [REPEATS]
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../tests/web/lib/serve.mjs';
import { launchChromium } from './web_chromium.mjs';
import { benchArguments, cpuBetween, firstFrameAfter, longestTaskBetween, median, ms, spread } from './web_measures.mjs';

const Compositions = [
  { name: 'questions in words', counts: [6, 6, 6, 5, 6, 6, 5, 0, 0, 0, 0, 0, 0] },
  { name: 'figures', counts: [0, 0, 0, 0, 0, 0, 0, 10, 10, 10, 0, 0, 0] },
  { name: 'figures of every theme', counts: [0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5] },
];
const Versions = 40;
const Batches = 5;
const BatchMs = 500;

const { buildDir, repeats } = benchArguments('web_worksheet.mjs');

// Milliseconds per call, wall and CPU (the process's), median of the batches
// after a warm-up of one batch's length.
async function coreCost(modulePath, counts) {
  const { default: createWorksheetCore } = await import(pathToFileURL(modulePath).href);
  const core = await createWorksheetCore();
  const settings = (sheetNumber) => ({
    title: core.worksheetTexts().defaultTitle,
    counts: counts.map(String),
    order: 'mixed',
    sheetNumber: String(sheetNumber),
    versionCount: String(Versions),
    names: '',
  });
  let sheetNumber = 0;
  const call = () => {
    const sheets = core.makeWorksheet(settings((sheetNumber++ % 9999) + 1));
    const questions = counts.reduce((sum, count) => sum + count, 0);
    if (!sheets.ok || sheets.versions.length !== Versions || sheets.versions.some((v) => v.questions.length !== questions)) {
      throw new Error(`the core did not make ${Versions} versions of ${questions} questions: ${JSON.stringify(sheets.problems)}`);
    }
  };
  const batch = (calls) => {
    const cpuStart = process.cpuUsage();
    const start = performance.now();
    for (let i = 0; i < calls; i++) call();
    const wall = performance.now() - start;
    const { user, system } = process.cpuUsage(cpuStart);
    return { wall: wall / calls, cpu: (user + system) / 1000 / calls };
  };
  let calls = 0;
  for (const start = performance.now(); performance.now() - start < BatchMs; calls++) call();
  const batches = Array.from({ length: Batches }, () => batch(calls));
  return {
    calls,
    wall: median(batches.map((b) => b.wall)),
    cpu: median(batches.map((b) => b.cpu)),
  };
}

// Runs in the page: sets the field, dispatches its input event as typing
// would, checks that the first frame after it shows the new settings in the
// pages in sight (the trace gives when that frame was committed), and times
// until the preview shows all the sheets of the new settings: in the DOM,
// laid out (the layout forced the moment they are in the DOM) and painted (a
// task after the next frame's rendering). Times in ms from the dispatch.
// Marks the moments as label/start, label/laid-out and label/painted for the
// trace.
function changeField(label, id, value, versions, number) {
  const shown = () => {
    const keys = document.querySelectorAll('#Preview .key-version');
    const pages = document.querySelectorAll('#Preview .version-page');
    return keys.length === versions && pages.length > 0 && pages[pages.length - 1].textContent.includes(`${number}-`);
  };
  const lastPage = () => [...document.querySelectorAll('#Preview .sheet-page')].at(-1);
  const afterPaint = () =>
    new Promise((done) =>
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => done(performance.now());
        channel.port2.postMessage(null);
      }),
    );
  // The version pages in the window's sight, each to show the new number.
  const staleInSight = () =>
    [...document.querySelectorAll('#Preview .version-page')].filter((page) => {
      const { top, bottom } = page.getBoundingClientRect();
      return bottom > 0 && top < innerHeight && !page.textContent.includes(`${number}-`);
    }).length;
  return new Promise((done, fail) => {
    const field = document.getElementById(id);
    performance.mark(`${label}/start`);
    const start = performance.now();
    field.value = value;
    field.dispatchEvent(new Event('input', { bubbles: true }));
    // Looked at once that frame is out, so as not to lay the page out before it.
    afterPaint().then(() => {
      const stale = staleInSight();
      if (stale) fail(new Error(`${stale} pages in sight did not show ${id} = ${value} in the first frame`));
    });
    const finish = async () => {
      const inDom = performance.now() - start;
      lastPage().getBoundingClientRect();
      const laidOut = performance.now() - start;
      performance.mark(`${label}/laid-out`);
      const painted = (await afterPaint()) - start;
      performance.mark(`${label}/painted`);
      done({ inDom, laidOut, painted });
    };
    if (shown()) {
      finish();
      return;
    }
    const deadline = start + 10_000;
    const poll = () => {
      if (shown()) finish();
      else if (performance.now() > deadline) fail(new Error(`the preview never showed ${id} = ${value}`));
      else requestAnimationFrame(poll);
    };
    requestAnimationFrame(poll);
  });
}

const settle = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));

async function previewCost(site, counts) {
  const server = await serve(site);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.setViewport({ width: 1280, height: 900 });
    const first = 1000;
    await page.goto(`${server.url}#print?counts=${counts.join(',')}&order=mixed&versions=1&number=${first}`);
    await page
      .waitForFunction(() => document.querySelectorAll('#Preview .key-version').length === 1, { timeout: 10_000 })
      .catch((error) => {
        throw new Error(`the worksheet view never drew its preview: ${errors.join('; ') || error.message}`);
      });
    await page.evaluate(() => document.fonts.ready.then(() => true));

    let changes = 0;
    const change = async (...args) => {
      const label = `change-${changes++}`;
      const times = await page.evaluate(changeField, label, ...args);
      await page.evaluate(settle);
      return { label, ...times };
    };
    const versionCount = [];
    const sheetNumber = [];
    let number = first;
    // Scrolled to the preview's top, where the teacher changing a field sees it.
    await page.evaluate(() => document.getElementById('Preview').scrollIntoView());
    await page.tracing.start({ categories: ['toplevel', 'blink.user_timing', 'devtools.timeline'] });
    // One warm-up of each, not counted.
    for (let run = -1; run < repeats; run++) {
      await change('VersionCount', '1', 1, number);
      const grown = await change('VersionCount', String(Versions), Versions, number);
      number += 1;
      const renumbered = await change('SheetNumber', String(number), Versions, number);
      if (run >= 0) {
        versionCount.push(grown);
        sheetNumber.push(renumbered);
      }
    }
    const { traceEvents } = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
    for (const sample of [...versionCount, ...sheetNumber]) {
      sample.cpuLaidOut = cpuBetween(traceEvents, `${sample.label}/start`, `${sample.label}/laid-out`);
      sample.cpuPainted = cpuBetween(traceEvents, `${sample.label}/start`, `${sample.label}/painted`);
      const firstFrame = firstFrameAfter(traceEvents, `${sample.label}/start`);
      sample.inSight = firstFrame.wall;
      sample.cpuInSight = firstFrame.cpu;
      sample.longestTask = longestTaskBetween(traceEvents, `${sample.label}/start`, `${sample.label}/painted`);
    }
    return { browser: await browser.version(), versionCount, sheetNumber, errors };
  } finally {
    await browser.close();
    await server.close();
  }
}

const built = resolve(buildDir);
const modulePath = resolve(built, 'web/worksheet-core.mjs');
console.log(`Node.js ${process.version}, ${modulePath}`);
// Measures one composition and prints its figures.
async function measure(name, counts) {
  const questions = counts.reduce((sum, count) => sum + count, 0);
  console.log(`\n## ${Versions} versions of ${name}`);
  const core = await coreCost(modulePath, counts);
  console.log(`\nmakeWorksheet, ${Versions} versions of ${questions} questions (counts ${counts.join(',')}, mixed),`);
  console.log(`per call, median of ${Batches} batches of ${core.calls} calls (about ${BatchMs} ms each):`);
  console.log(`wall time ${ms(core.wall)}, CPU time ${ms(core.cpu)}`);

  const preview = await previewCost(resolve(built, 'site'), counts);
  console.log(`\nHeadless ${preview.browser}, the site, viewport 1280 × 900;`);
  console.log(`${repeats} changes of each after a warm-up.`);
  console.log('From the input event to the first frame painted, the pages in sight showing the change, and');
  console.log('the main thread\'s CPU time until then;');
  console.log('to the preview with all 40 versions: in the DOM, laid out, and painted; the main thread\'s CPU');
  console.log('time until laid out and until painted; the longest task until then. Median (min–max):');
  console.log('| change | in sight, painted | CPU, in sight | all in the DOM | all laid out | all painted | CPU, all laid out | CPU, all painted | longest task |');
  console.log('|---|---|---|---|---|---|---|---|---|');
  for (const [change, samples] of [
    [`版の数 1 → ${Versions}`, preview.versionCount],
    [`プリント番号, ${Versions} versions shown`, preview.sheetNumber],
  ]) {
    const column = (key) => spread(samples.map((times) => times[key]));
    const columns = ['inSight', 'cpuInSight', 'inDom', 'laidOut', 'painted', 'cpuLaidOut', 'cpuPainted', 'longestTask'].map(column);
    console.log(`| ${change} | ${columns.join(' | ')} |`);
  }
  if (preview.errors.length) throw new Error(`the page reported errors: ${preview.errors.join('; ')}`);
}

for (const { name, counts } of Compositions) await measure(name, counts);

