// The page keeps to its own files: through a load, poses and copies it asks for
// nothing but the site's files and contacts no other host, its
// Content-Security-Policy is enforced (a script from another origin, an inline
// script and eval are all refused and reported), and it logs no error.
import { mkdtemp, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../lib/serve.mjs';
import { formReady } from '../lib/site.mjs';
import { pollFor } from '../lib/wait.mjs';

// Every path the site can be asked for: its files, and its folders for their index.html.
async function sitePaths(dir) {
  const files = (await readdir(dir, { recursive: true, withFileTypes: true })).filter((entry) => entry.isFile());
  const paths = new Set(['/']);
  for (const file of files) {
    const path = '/' + join(file.parentPath, file.name).slice(dir.length + 1).split(sep).join('/');
    paths.add(path);
    if (path.endsWith('/index.html')) paths.add(path.slice(0, -'index.html'.length));
  }
  return paths;
}

// Records from now on the page's policy violations, and those of its load
// where the engine keeps reports (Chromium's buffered ReportingObserver); and
// its errors: console errors, uncaught exceptions and rejections, and failed
// loads. The load's console errors are the driver's to tell.
function watchPage() {
  window.seen = { violations: [], errors: [] };
  const violated = ({ effectiveDirective, blockedURL, blockedURI }) =>
    window.seen.violations.push(`${effectiveDirective} blocked ${blockedURL ?? blockedURI}`);
  document.addEventListener('securitypolicyviolation', violated);
  const observer = new ReportingObserver((reports) => reports.forEach((report) => violated(report.body)), {
    types: ['csp-violation'],
    buffered: true,
  });
  observer.observe();
  observer.takeRecords().forEach((report) => violated(report.body));
  const logError = console.error;
  console.error = (...parts) => {
    window.seen.errors.push(parts.join(' '));
    logError.apply(console, parts);
  };
  const failed = (event) => window.seen.errors.push(event.message || `${event.target.outerHTML} failed`);
  addEventListener('error', failed, true);
  addEventListener('unhandledrejection', (event) => window.seen.errors.push(`unhandled rejection: ${event.reason}`));
}

async function poseAndCopy(page) {
  for (const button of ['#Command2', '#Command3', '#Command1', '#Command3']) {
    await page.click(button);
    await page.waitFor(() => document.getElementById('Label1').textContent !== '');
  }
  // The copy's promise settles in a later task; let any report of it arrive.
  await page.evaluate(() => new Promise((settled) => setTimeout(settled, 300)));
}

// Tries what the policy must refuse, from a task of the page's own: code that
// the driver runs directly is exempt from the policy in some engines.
function tryForbidden(foreignScript) {
  const append = (setUp) => {
    const script = document.createElement('script');
    setUp(script);
    document.head.append(script);
  };
  return new Promise((done) =>
    setTimeout(() => {
      append((script) => (script.src = foreignScript));
      append((script) => (script.textContent = 'window.inlineScriptRan = true;'));
      let evaluated;
      try {
        evaluated = eval('"evaluated"');
      } catch (error) {
        evaluated = error.name;
      }
      // Time for the foreign script to arrive and run, were it let through.
      setTimeout(() => {
        done({ foreignRan: window.foreignScriptRan === true, inlineRan: window.inlineScriptRan === true, evaluated });
      }, 1000);
    }, 0),
  );
}

const logged = (page, text) =>
  pollFor(5, async () => (await page.consoleErrors()).some((line) => line.includes(text)));

async function enforcesPolicy(page, url, { assert, consoleWatched }, where) {
  const probeDir = await mkdtemp(join(tmpdir(), 'csp-probe-'));
  await writeFile(join(probeDir, 'probe.js'), 'window.foreignScriptRan = true;\n');
  const foreign = await serve(probeDir);
  try {
    await page.goto(url);
    assert.equal(
      await page.evaluate(() => document.querySelectorAll('meta[http-equiv="Content-Security-Policy" i]').length),
      1,
      `${where}: one Content-Security-Policy`,
    );
    await page.evaluate(watchPage);
    const probe = `${foreign.url}probe.js`;
    const tried = await page.evaluate(tryForbidden, probe);
    assert.deepEqual(
      tried,
      { foreignRan: false, inlineRan: false, evaluated: 'EvalError' },
      `${where}: the policy refuses a script of another origin, an inline script and eval`,
    );
    assert.deepEqual(foreign.requests, [], `${where}: nothing reached the other origin`);
    const expected = [`blocked ${probe}`, 'blocked inline', 'blocked eval'];
    const reported = await page
      .waitFor(
        (wanted) => wanted.every((blocked) => window.seen.violations.some((line) => line.endsWith(blocked))),
        expected,
      )
      .catch(() => false);
    assert.ok(reported, `${where}: reported ${expected}; seen ${await page.evaluate(() => window.seen.violations)}`);
    // Engines log a refusal as a console error: proof that the console, which
    // must stay empty through a load, is watched in this engine.
    if (consoleWatched) {
      assert.ok(await logged(page, probe), `${where}: the refused script shows among the console errors`);
    }
  } finally {
    await foreign.close();
    await rm(probeDir, { recursive: true, force: true });
  }
}

export default async function (ctx) {
  const { assert } = ctx;
  const own = await sitePaths(ctx.site.dir);
  const server = await serve(ctx.site.dir);
  try {
    const page = await ctx.openPage();
    await page.goto(server.url);
    await formReady(page);
    await page.evaluate(watchPage);
    await poseAndCopy(page);

    const seen = await page.evaluate(() => window.seen);
    assert.deepEqual(seen, { violations: [], errors: [] }, 'no policy violation and no error in poses and copies');
    const consoleErrors = await page
      .consoleErrors()
      .catch((error) => ctx.note(`the load's console is watched in the other engines only: ${error.message}`));
    if (consoleErrors) assert.deepEqual(consoleErrors, [], 'no console error in load, poses, copies');
    const consoleWatched = Boolean(consoleErrors);
    const loaded = await page.evaluate(() =>
      performance.getEntriesByType('resource').map((entry) => entry.name),
    );
    const origin = new URL(server.url).origin;
    // A data: or blob: address is the page's own content; it contacts no host.
    const strangers = loaded.filter((name) => {
      const url = new URL(name);
      return !['data:', 'blob:'].includes(url.protocol) && (url.origin !== origin || !own.has(url.pathname));
    });
    assert.deepEqual(strangers, [], "every resource the page loaded is one of the site's files");

    await enforcesPolicy(page, server.url, { assert, consoleWatched }, 'site');
    await enforcesPolicy(page, pathToFileURL(ctx.singleFile).href, { assert, consoleWatched }, 'single file');
    ctx.note(`${loaded.length} resources loaded, all the site's own`);
  } finally {
    await server.close();
  }
}
