// The single file's drill starts before the browser parses the worksheet's
// packed bytes: its one script is a classic script that makes the drill as
// the parser reaches it, placed just before the template holding them. A
// probe put into a copy of the file right after that script (and allowed by
// the page's policy by its hash, as the page's own script is) sees, as the
// parser reaches it, the pose button enabled and no template yet.
import { createHash } from 'node:crypto';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const Probe =
  "window.probed = { poseEnabled: document.getElementById('Command2')?.disabled === false, template: !!document.getElementById('WorksheetFiles') };";
const hashOf = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

export default async function startup(ctx) {
  const { assert, note } = ctx;
  const html = await readFile(ctx.singleFile, 'utf8');
  const scripts = [...html.matchAll(/<script\b[^>]*>[\s\S]*?<\/script>/g)];
  assert.equal(scripts.length, 1, 'the single file has one script');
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
    assert.deepEqual(
      seen,
      { poseEnabled: true, template: false },
      'as the parser passes the script: the drill ready, the template not yet parsed',
    );
    note("the drill is ready before the parser reaches the worksheet's bytes");
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}
