// The single file's start. Its drill starts before the browser parses the
// worksheet's packed bytes: its one script is a classic script that makes the
// drill as the parser reaches it, placed just before the template holding
// them. A probe put into a copy of the file right after that script (and
// allowed by the page's policy by its hash, as the page's own script is)
// sees, as the parser reaches it, the pose button enabled and no template
// yet. And the file, written in ASCII alone with its other characters as
// references and escapes, reads as the site does: the same title, texts,
// names and fonts.
import { createHash } from 'node:crypto';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../lib/serve.mjs';
import { formReady } from '../lib/site.mjs';

const Probe =
  "window.probed = { poseEnabled: document.getElementById('Command2')?.disabled === false, template: !!document.getElementById('WorksheetFiles') };";
const hashOf = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

// Runs in the page: what the drill's view shows and says, element by element.
const readForm = () => [
  document.title,
  ...[...document.querySelectorAll('body *')]
    .filter((element) => !element.closest('template, script'))
    .map((element) => [
      element.id,
      element.childElementCount ? '' : element.textContent,
      element.getAttribute('aria-label'),
      element.getAttribute('alt'),
      getComputedStyle(element).fontFamily,
    ]),
];

async function probedStart(ctx) {
  const html = await readFile(ctx.singleFile, 'utf8');
  const scripts = [...html.matchAll(/<script\b[^>]*>[\s\S]*?<\/script>/g)];
  ctx.assert.equal(scripts.length, 1, 'the single file has one script');
  const [{ 0: script, index }] = scripts;
  const end = index + script.length;
  const probed = (html.slice(0, end) + `<script>${Probe}</script>` + html.slice(end)).replace(
    'script-src ',
    `script-src ${hashOf(Probe)} `,
  );
  const dir = await mkdtemp(join(tmpdir(), 'drill-startup-'));
  try {
    const copy = join(dir, 'polygon-angle-drill.html');
    await writeFile(copy, probed);
    const page = await ctx.openPage();
    await page.goto(pathToFileURL(copy).href);
    const seen = await page.waitFor(() => window.probed);
    ctx.assert.deepEqual(
      seen,
      { poseEnabled: true, template: false },
      'as the parser passes the script: the drill ready, the template not yet parsed',
    );
    await page.close();
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

export default async function startup(ctx) {
  const { assert, note } = ctx;
  await probedStart(ctx);
  note("the single file's drill is ready before the parser reaches the worksheet's bytes");

  const single = await ctx.openPage();
  await single.goto(pathToFileURL(ctx.singleFile).href);
  await formReady(single);
  const server = await serve(ctx.site.dir);
  try {
    const site = await ctx.openPage();
    await site.goto(server.url);
    await formReady(site);
    assert.deepEqual(await single.evaluate(readForm), await site.evaluate(readForm), 'the single file reads as the site');
  } finally {
    await server.close();
  }
  note('the single file, in ASCII, shows the same texts, names and fonts as the site');
}
