// The edition needs no network. The single file works straight from the disk
// with no server anywhere, loads nothing but itself and holds no address of
// another host outside licence text; the site, once visited, works from its
// service worker's cache after its server has gone.
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../lib/serve.mjs';
import { formReady, serviceWorkerControls } from '../lib/site.mjs';

// Block and HTML comments, and line comments (not the slashes of an address).
const Comment = /\/\*[\s\S]*?\*\/|<!--[\s\S]*?-->|(?<!:)\/\/[^\n]*/g;
const Licence = /licen[cs]e|copyright|spdx/i;
// A namespace name identifies a vocabulary; nothing is ever fetched from it.
const NamespaceName = /\bxmlns(:\w+)?\s*=\s*["'][^"']*["']/g;
const Address = /https?:\/\/[^\s"'`<>)\\]+/gi;

// The addresses a text holds outside licence comments and namespace names.
function addresses(text) {
  const blank = (match) => ' '.repeat(match.length);
  const kept = text
    .replace(Comment, (comment) => (Licence.test(comment) ? blank(comment) : comment))
    .replace(NamespaceName, blank);
  return [...new Set(kept.match(Address) ?? [])];
}

// Works: a pose shows one of the bank's questions, and the mode button steps.
async function works(page, ctx, where) {
  const { assert, reference } = ctx;
  const questions = new Set(reference.entries.map((entry) => entry.questionLine));
  const first = reference.controls.find((control) => control.name === 'Command1').caption;
  await page.click('#Command2');
  const question = await page.waitFor(() => document.getElementById('Label1').textContent);
  assert.ok(questions.has(question), `${where}: a pose shows a question of the bank, not ${JSON.stringify(question)}`);
  await page.click('#Command1');
  const caption = await page.waitFor(
    (was) => document.getElementById('Command1').textContent !== was && document.getElementById('Command1').textContent,
    first,
  );
  assert.equal(caption, 'モード【2】(最大7)', `${where}: the mode button steps from ${first}`);
}

async function singleFileAlone(ctx) {
  const { assert } = ctx;
  const page = await ctx.openPage();
  const url = pathToFileURL(ctx.singleFile).href;
  await page.goto(url);
  await formReady(page);
  await works(page, ctx, 'single file');
  const seen = await page.evaluate(() => ({
    resources: performance.getEntriesByType('resource').map((entry) => entry.name),
    markup: document.documentElement.outerHTML,
  }));
  assert.deepEqual(
    seen.resources.filter((name) => /^https?:/i.test(name)),
    [],
    'the single file loaded nothing over the network',
  );
  assert.deepEqual(addresses(seen.markup), [], 'the single file as the browser holds it names no other host');
  const onDisk = await readFile(ctx.singleFile, 'utf8');
  assert.deepEqual(addresses(onDisk), [], 'the single file on disk names no other host');
  await page.close();
}

// Whether this engine runs service workers here at all: a bare worker of our
// own, so that a page whose worker never takes control is told apart from an
// engine that allows none under automation.
async function serviceWorkersRun(ctx) {
  const dir = await mkdtemp(join(tmpdir(), 'sw-probe-'));
  await writeFile(join(dir, 'index.html'), '<!doctype html><title>probe</title>\n');
  await writeFile(join(dir, 'sw.js'), "self.addEventListener('fetch', () => {});\n");
  const server = await serve(dir);
  const page = await ctx.openPage();
  try {
    await page.goto(server.url);
    return await page.evaluate(async () => {
      if (!('serviceWorker' in navigator)) return 'navigator.serviceWorker is missing';
      const registered = navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready);
      const late = new Promise((fail) => setTimeout(() => fail(new Error('not ready within 10 s')), 10000));
      return Promise.race([registered, late]).then(
        () => null,
        (error) => `registering a service worker fails: ${error}`,
      );
    });
  } finally {
    await page.close();
    await server.close();
    await rm(dir, { recursive: true, force: true });
  }
}

async function siteWithoutServer(ctx) {
  const { assert } = ctx;
  const server = await serve(ctx.site.dir);
  const page = await ctx.openPage();
  let controlled;
  try {
    await page.goto(server.url);
    await formReady(page);
    controlled = await serviceWorkerControls(page, server.url);
  } finally {
    await server.close();
  }
  if (!controlled) {
    const refusal = await serviceWorkersRun(ctx);
    if (refusal) {
      ctx.skip(`the single file passed; the site without its server is not tried: ${refusal} under automation`);
    }
    assert.fail("the site's service worker never controlled the page, though this engine runs service workers");
  }
  const down = await fetch(server.url).then(
    () => 'answering',
    () => 'down',
  );
  assert.equal(down, 'down', 'the server is gone');
  await page.goto(server.url).catch((error) => {
    assert.fail(`the site does not open with its server gone: ${error.message.split('\n')[0]}`);
  });
  const opened = await page.evaluate(() => Boolean(document.getElementById('Form1')));
  assert.ok(opened, 'the site opens with its server gone');
  await formReady(page);
  await works(page, ctx, 'site without its server');
  ctx.note('the site works from its service worker with its server gone');
}

export default async function (ctx) {
  await singleFileAlone(ctx);
  await siteWithoutServer(ctx);
}
