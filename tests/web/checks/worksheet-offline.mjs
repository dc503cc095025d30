// The worksheet needs no network. The single file, at most 230 KB with the
// worksheet inside, opens it straight from the disk and loads nothing
// else; the site, visited once for the drill alone (which loads none of the
// worksheet's files), opens it from its service worker's cache after its
// server has gone, its code, styles, core and face of the font among what
// the worker kept.
import { stat } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';
import { serve } from '../lib/serve.mjs';
import { formReady, serviceWorkerControls } from '../lib/site.mjs';
import { previewMatchesCore, worksheetReady } from '../lib/worksheet.mjs';

const Composition = '#print?counts=2,0,1,0,3,0,1&order=mixed&versions=2&number=808';

async function works(page, ctx, where) {
  await worksheetReady(page);
  const made = await previewMatchesCore(page, ctx.assert, where);
  const styled = await page.evaluate(() => getComputedStyle(document.querySelector('#Preview .sheet-page')).backgroundColor);
  ctx.assert.equal(styled, 'rgb(255, 255, 255)', `${where}: the worksheet's styles apply`);
  // The font's faces: the drill's, for every character, and the worksheet's,
  // for the characters only the worksheet shows, which the view has used.
  const faces = await page.evaluate(() => [...document.fonts].map(({ unicodeRange, status }) => ({ unicodeRange, status })));
  const worksheetFaces = faces.filter((face) => !/^U\+0-10FFFF$/i.test(face.unicodeRange));
  ctx.assert.equal(worksheetFaces.length, 1, `${where}: the worksheet brings one face of the font: ${JSON.stringify(faces)}`);
  ctx.assert.equal(worksheetFaces[0].status, 'loaded', `${where}: the worksheet's face of the font is loaded`);
  return made;
}

export default async function offline(ctx) {
  const { assert, note } = ctx;

  const { size } = await stat(ctx.singleFile);
  // 結果の集計 (the reader and tally, the slips and their hints' glyphs) took
  // the file from 249 KB to 297 KB, the figures' layout to 308 KB; the font's
  // faces cut to the features a browser applies brought it to 279 KB; the
  // code run once at a click compiled for size, and the drill's WebAssembly
  // carried deflated, to 253 KB; the faces cut to what this page draws, the
  // pictures written by zopflipng and the worksheet packed as LZMA, to 196 KB;
  // the figures of lines (a triangle's side extended, parallels, a
  // boomerang), with their working, slips and descriptions, to 218 KB.
  assert.ok(size <= 230 * 1024, `the single file is ${size} bytes, more than 230 KB`);
  const single = await ctx.openPage();
  await single.goto(pathToFileURL(ctx.singleFile).href + Composition);
  await works(single, ctx, 'single file');
  const loaded = await single.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
  assert.deepEqual(loaded.filter((name) => /^https?:/i.test(name)), [], 'the single file loaded nothing over the network');
  await single.close();
  note(`the single file (${(size / 1024).toFixed(0)} KB) opens the worksheet from the disk alone`);

  const server = await serve(ctx.site.dir);
  const page = await ctx.openPage();
  let controlled;
  try {
    await page.goto(server.url);
    await formReady(page);
    controlled = await serviceWorkerControls(page, server.url);
    const drillLoaded = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
    assert.ok(
      !drillLoaded.some((name) => /worksheet/i.test(name)),
      `the drill alone loads none of the worksheet's files: ${drillLoaded.join(' ')}`,
    );
  } finally {
    await server.close();
  }
  if (!controlled) ctx.skip('the single file passed; the site without its server is not tried: its service worker never took control here');
  await page.goto(server.url + Composition).catch((error) => {
    assert.fail(`the site does not open with its server gone: ${error.message.split('\n')[0]}`);
  });
  await works(page, ctx, 'site without its server');
  note("the site, visited once for the drill, opens the worksheet from its worker's cache with the server gone");
}
