// 結果の集計 for a class of 40 on a sheet of 40 questions, 30 in words and 10
// figures, mixed, as `BM_TallyClass` measures it natively: in 4 versions and
// in 40, a quarter of each pupil's answers right, half wrong, a quarter left
// out, each result between chat lines.
// - the core under Node.js: reading the paste, marking every answer again
//   and tallying, as the page asks it (`tallyResults`), the JSON included;
// - the page in headless Chromium: from the click on 「集計する」 (at a
//   frame's start, as input comes) until the tables and the chart are
//   painted, on a fresh page of the sheet's address each run.
//   node bench/web_results.mjs WEB_BUILD_DIR [REPEATS]
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../tests/web/lib/serve.mjs';
import { launchChromium } from './web_chromium.mjs';
import { benchArguments, cpuBetween, spread } from './web_measures.mjs';

const { buildDir, repeats } = benchArguments('web_results.mjs');
const Pupils = 40;
const sheetOf = (versions) => ({
  title: '小テスト',
  counts: ['5', '5', '4', '4', '4', '4', '4', '4', '3', '3'],
  order: 'mixed',
  versionCount: String(versions),
  sheetNumber: '4821',
  names: '',
});

function classPaste(core, sheet) {
  const made = core.makeWorksheet(sheet);
  let paste = '';
  for (let pupil = 0; pupil < Pupils; pupil++) {
    const version = pupil % made.versions.length;
    const typed = made.versions[version].questions.map(({ answer }, at) =>
      (at + pupil) % 4 === 0 ? answer : (at + pupil) % 4 === 3 ? '' : '1',
    );
    const name = `生徒${pupil + 1}`;
    paste += `${name} 15:0${pupil % 10}\n${core.versionResult(sheet, version, name, typed)}\n`;
  }
  return paste;
}

// Runs in the page: pastes, then clicks 「集計する」 at the start of a frame
// and times until that frame is painted, marking the trace at both ends.
function tallyOnce(paste) {
  document.getElementById('ResultsPaste').value = paste;
  return new Promise((done) =>
    requestAnimationFrame(() => {
      performance.mark('tally/start');
      const start = performance.now();
      document.getElementById('TallyResults').click();
      const tallied = performance.now() - start;
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        performance.mark('tally/painted');
        done({ tallied, painted: performance.now() - start, rows: document.querySelectorAll('#PupilResults tbody tr').length });
      };
      channel.port2.postMessage(null);
    }),
  );
}

const { default: createWorksheetCore } = await import(pathToFileURL(resolve(buildDir, 'web/worksheet-core.mjs')).href);
const core = await createWorksheetCore();
const server = await serve(resolve(buildDir, 'site'));
const browser = await launchChromium();
try {
  console.log(`Node.js ${process.version}; headless ${await browser.version()}; ${repeats} runs of each after a warm-up.`);
  for (const versions of [4, 40]) {
    const sheet = sheetOf(versions);
    const paste = classPaste(core, sheet);
    const times = [];
    for (let run = -1; run < repeats; run++) {
      const start = performance.now();
      const tally = core.tallyResults(sheet, paste, '1234');
      if (tally.rows.length !== Pupils) throw new Error(`tallied ${tally.rows.length} pupils, not ${Pupils}`);
      if (run >= 0) times.push(performance.now() - start);
    }
    console.log(`\n## ${Pupils} results of 40 questions, ${versions} versions (${paste.length} characters pasted)`);
    console.log(`the core under Node.js, read, marked and tallied: ${spread(times)}`);

    const query = `title=${encodeURIComponent(sheet.title)}&counts=${sheet.counts.join(',')}&order=mixed&versions=${versions}&number=4821`;
    const samples = [];
    for (let run = -1; run < repeats; run++) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 1280, height: 900 });
      await page.goto(`${server.url}#results?${query}`);
      await page.waitForFunction(() => document.getElementById('TallyResults') && !document.getElementById('Results').hidden, { timeout: 10_000 });
      await page.evaluate(() => document.fonts.ready.then(() => true));
      await page.tracing.start({ categories: ['toplevel', 'blink.user_timing'] });
      const sample = await page.evaluate(tallyOnce, paste);
      const { traceEvents } = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
      if (sample.rows !== Pupils) throw new Error(`the page shows ${sample.rows} pupils, not ${Pupils}`);
      if (run >= 0) samples.push({ ...sample, cpu: cpuBetween(traceEvents, 'tally/start', 'tally/painted') });
      await context.close();
    }
    console.log(`the page, wall: tallied ${spread(samples.map((s) => s.tallied))}, painted ${spread(samples.map((s) => s.painted))}`);
    console.log(`the page, main thread's CPU until painted: ${spread(samples.map((s) => s.cpu))}`);
  }
} finally {
  await browser.close();
  await server.close();
}
