// Runs one check in one engine: node run.mjs <check> <engine>.
// A check is checks/<name>.mjs, whose default export takes the context below,
// opens its pages through it and asserts; every page it opened is closed after
// it. With DRILL_WEB_BROWSER naming the file of the run's browser of the engine
// (lib/run-browser.mjs), its pages open in fresh contexts of that browser;
// without, in browsers of their own. Exit status: 0 passed, 1 failed, 77
// skipped (with the reason printed).
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ENGINES, openBrowser } from './lib/browser.mjs';
import { readRunBrowser, whyGone } from './lib/run-browser.mjs';

const SkipCode = 77;

class Skip extends Error {}

function required(variable, what) {
  const value = process.env[variable];
  if (!value) throw new Error(`${variable} is not set: it names ${what}`);
  return resolve(value);
}

const [name, engine] = process.argv.slice(2);
if (!name || !ENGINES.includes(engine)) {
  console.error(`usage: node run.mjs <check> <${ENGINES.join('|')}>`);
  process.exit(2);
}

const here = dirname(fileURLToPath(import.meta.url));
const artifacts = resolve(process.env.DRILL_WEB_ARTIFACTS ?? 'artifacts');
mkdirSync(artifacts, { recursive: true });
const pages = [];
let reference;
const runBrowserFile = process.env.DRILL_WEB_BROWSER && resolve(process.env.DRILL_WEB_BROWSER);
let runBrowser;

const ctx = {
  engine,
  assert,
  artifacts,
  async openPage(options) {
    if (runBrowserFile && !runBrowser) {
      const gone = whyGone(runBrowserFile);
      if (gone) throw new Error(gone);
      runBrowser = { file: runBrowserFile, ...readRunBrowser(runBrowserFile) };
    }
    const page = await openBrowser(engine, options, runBrowser);
    pages.push(page);
    return page;
  },
  get site() {
    return { dir: required('DRILL_WEB_SITE', 'the built site folder') };
  },
  get singleFile() {
    return required('DRILL_WEB_SINGLE', 'the single-file page');
  },
  get reference() {
    reference ??= JSON.parse(
      readFileSync(required('DRILL_FORM_REFERENCE', "the desktop window's JSON description"), 'utf8'),
    );
    return reference;
  },
  // One line of what the check has established, printed as it goes.
  note(text) {
    console.log(`  ${text}`);
  },
  // Ends the check as skipped in this engine, saying why.
  skip(reason) {
    throw new Skip(reason);
  },
};

const label = `web.${name}.${engine}`;
let status = 0;
try {
  const { default: check } = await import(join(here, 'checks', `${name}.mjs`));
  console.log(`${label}:`);
  await check(ctx);
  console.log(`${label}: passed`);
} catch (error) {
  if (error instanceof Skip) {
    console.log(`${label}: skipped: ${error.message}`);
    status = SkipCode;
  } else {
    console.log(`${label}: FAILED`);
    console.log(error?.stack ?? error);
    const gone = runBrowserFile && whyGone(runBrowserFile);
    if (gone && !String(error?.message).includes(gone)) console.log(`${label}: ${gone}`);
    status = 1;
  }
} finally {
  for (const page of pages) await page.close().catch(() => {});
}
process.exit(status);
