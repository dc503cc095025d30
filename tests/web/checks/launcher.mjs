// The desktop packages open the worksheet view through a launcher page beside
// the single file: a Start-menu shortcut or a desktop entry can name a file
// but not the address fragment that opens the view. Opened from the disk, in a
// folder named as a teacher might name it, the launcher leads to the single
// file's worksheet view.
import { copyFile, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { pollFor } from '../lib/wait.mjs';

const Launcher = fileURLToPath(new URL('../../../desktop/polygon-angle-drill-print.html', import.meta.url));

// The single file is the whole drill, its figures and fonts inlined: loading it
// on a busy machine takes seconds.
const ShowSeconds = 30;

// Runs in the page: its address, and whether the worksheet view shows instead of the drill.
const where = () => {
  const shown = (id) => document.getElementById(id)?.getClientRects().length > 0;
  return { address: location.href, worksheet: shown('Worksheet') && !shown('Form1') };
};

export default async function launcher(ctx) {
  const { assert } = ctx;
  const folder = await mkdtemp(join(tmpdir(), 'プリント '));
  try {
    const single = join(folder, 'polygon-angle-drill.html');
    const launcherCopy = join(folder, 'polygon-angle-drill-print.html');
    await copyFile(ctx.singleFile, single);
    await copyFile(Launcher, launcherCopy);
    const page = await ctx.openPage();
    await page.goto(pathToFileURL(launcherCopy).href);
    // The launcher may still be leaving as the driver returns: asked between
    // two pages, the browser has no document to answer from.
    let seen = {};
    await pollFor(ShowSeconds, async () => {
      seen = await page.evaluate(where).catch((error) => ({ between: error.message }));
      return seen.worksheet;
    });
    const address = decodeURIComponent(seen.address ?? '');
    const wanted = `${decodeURIComponent(pathToFileURL(single).href)}#print`;
    assert.ok(address.startsWith(wanted), `the launcher led to ${JSON.stringify(seen)}, not ${wanted}`);
    assert.ok(seen.worksheet, `at ${address} the worksheet view did not show within ${ShowSeconds} s`);
    ctx.note(`the launcher led to ${address}`);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}
