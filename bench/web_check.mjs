// The pupils' marking page, 答え合わせ, in headless Chromium on the built
// site, for a class of 40 with 40 questions a version:
// - marking: a fresh page's first marking, from the click on 「答え合わせ」 to the marks, the answers and the
//   working painted (the click at a frame's start, as input comes, so that
//   the time is the page's work and not a wait for the next frame), for a version of 40 questions in words and one of 28 in
//   words and 12 figures, half the answers right, the rest wrong or empty;
// - opening: the time from navigation until the page is ready to answer
//   (questions and fonts in, fields there), and the teacher's results page
//   of the same sheet until ready to paste, against the worksheet view
//   opened from the same sheet's address until its preview is drawn.
//   node bench/web_check.mjs WEB_BUILD_DIR [REPEATS]
import { resolve } from 'node:path';
import { serve } from '../tests/web/lib/serve.mjs';
import { launchChromium } from './web_chromium.mjs';
import { benchArguments, cpuBetween, median, spread } from './web_measures.mjs';

const Compositions = [
  { name: '40 questions in words', counts: [6, 6, 6, 5, 6, 6, 5, 0, 0, 0] },
  { name: '28 questions in words and 12 figures', counts: [4, 4, 4, 4, 4, 4, 4, 4, 4, 4] },
];
const Versions = 40;

const { buildDir, repeats } = benchArguments('web_check.mjs');

const query = (counts) => `counts=${counts.join(',')}&order=mixed&versions=${Versions}&number=4821`;

// Runs in the page: types the answers (the empty ones left empty), then clicks 「答え合わせ」 at the start
// of a frame, as an input event comes, and times until that frame is
// painted (a task after its rendering), in ms, marking the trace at both ends.
function markOnce(label, answers) {
  const inputs = [...document.querySelectorAll('#CheckSheet .check-input')];
  inputs.forEach((input, at) => (input.value = answers[at] ?? ''));
  return new Promise((done) =>
    requestAnimationFrame(() => {
      performance.mark(`${label}/start`);
      const start = performance.now();
      document.getElementById('MarkAnswers').click();
      const marked = performance.now() - start;
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        performance.mark(`${label}/painted`);
        done({ marked, painted: performance.now() - start });
      };
      channel.port2.postMessage(null);
    }),
  );
}

// Runs in the page: the ms from navigation until `ready` holds, looked at every frame.
function readyAt(what) {
  const ready = {
    check: () =>
      document.querySelectorAll('#CheckSheet .check-input').length > 0 &&
      !document.getElementById('CheckSheet').hidden &&
      document.fonts.status === 'loaded',
    worksheet: () =>
      document.querySelectorAll('#Preview .key-version').length > 0 &&
      !document.querySelector('#Preview [aria-busy]') &&
      document.fonts.status === 'loaded',
    results: () =>
      Boolean(document.getElementById('TallyResults')) &&
      !document.getElementById('Results').hidden &&
      document.fonts.status === 'loaded',
  }[what];
  return new Promise((done) => {
    const look = () => (ready() ? done(performance.now()) : requestAnimationFrame(look));
    look();
  });
}

// A fresh page of the version, in a context of its own (so that nothing is
// kept from an earlier run), ready to answer.
async function freshPage(browser, url, counts) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(`${url}#check?${query(counts)}&version=B`);
  await page.waitForFunction(() => document.querySelectorAll('#CheckSheet .check-input').length > 0, { timeout: 10_000 });
  await page.evaluate(() => document.fonts.ready.then(() => true));
  return { page, close: () => context.close() };
}

// Each run marks a fresh page, as a pupil marks the version the first time,
// and then again, as after another try.
async function markingCost(browser, url, counts) {
  // The key's answers, as the page shows them under each wrong one.
  const first = await freshPage(browser, url, counts);
  await first.page.evaluate(markOnce, 'key', []);
  const key = await first.page.evaluate(() =>
    [...document.querySelectorAll('#CheckSheet .check-question')].map(
      (item) => item.querySelector('.check-right-answer')?.textContent.replace(/^[^：]*：/, '') ?? '',
    ),
  );
  await first.close();
  // Half right, a quarter wrong, a quarter empty, changing from run to run.
  const answers = (run) => key.map((answer, at) => ((at + run) % 4 < 2 ? answer : (at + run) % 4 === 2 ? '9999' : ''));
  const samples = { first: [], again: [] };
  for (let run = -1; run < repeats; run++) {
    const { page, close } = await freshPage(browser, url, counts);
    await page.tracing.start({ categories: ['toplevel', 'blink.user_timing'] });
    const first = await page.evaluate(markOnce, 'first', answers(run + 1));
    const again = await page.evaluate(markOnce, 'again', answers(run + 2));
    const { traceEvents } = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
    if (run >= 0) {
      samples.first.push({ ...first, cpu: cpuBetween(traceEvents, 'first/start', 'first/painted') });
      samples.again.push({ ...again, cpu: cpuBetween(traceEvents, 'again/start', 'again/painted') });
    }
    await close();
  }
  return { questions: key.length, samples };
}

// Each page opened afresh, alternately, in a context of its own, so neither
// finds the other's compiled code in memory.
async function openingCost(browser, url, counts) {
  const times = { check: [], results: [], worksheet: [] };
  for (let run = -1; run < repeats; run++) {
    for (const what of ['worksheet', 'check', 'results']) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 1280, height: 900 });
      const fragment = {
        check: `#check?${query(counts)}&version=B`,
        results: `#results?title=&${query(counts)}`,
        worksheet: `#print?title=&${query(counts)}`,
      }[what];
      await page.goto(url + fragment, { waitUntil: 'domcontentloaded' });
      const ready = await page.evaluate(readyAt, what);
      if (run >= 0) times[what].push(ready);
      await context.close();
    }
  }
  return times;
}

const server = await serve(resolve(buildDir, 'site'));
const browser = await launchChromium();
try {
  console.log(`Headless ${await browser.version()}, the site, viewport 1280 × 900; ${repeats} runs of each after a warm-up.`);
  for (const { name, counts } of Compositions) {
    const { questions, samples } = await markingCost(browser, server.url, counts);
    console.log(`\n## Marking a version of ${name} (${questions} questions), from the click to painted`);
    for (const [when, taken] of Object.entries(samples)) {
      console.log(`${when}: wall: marked ${spread(taken.map((s) => s.marked))}, painted ${spread(taken.map((s) => s.painted))}`);
      console.log(`${when}: main thread's CPU until painted: ${spread(taken.map((s) => s.cpu))}`);
    }
  }
  const { counts } = Compositions[1];
  const opening = await openingCost(browser, server.url, counts);
  const worksheet = median(opening.worksheet);
  console.log(`\n## Opening from its address, ${Versions} versions of ${Compositions[1].name}, until ready`);
  console.log(`the worksheet view:           ${spread(opening.worksheet)}`);
  console.log(`the pupils' page (version B): ${spread(opening.check)}, ratio of the medians ${(median(opening.check) / worksheet).toFixed(2)}`);
  console.log(`the results page:             ${spread(opening.results)}, ratio of the medians ${(median(opening.results) / worksheet).toFixed(2)}`);
} finally {
  await browser.close();
  await server.close();
}
