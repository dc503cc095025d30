// One opening of the worksheet view from its address, a class of 40 with
// figures, in a fresh browser context, until every page of the preview is
// drawn: the time from navigation start and the main thread's CPU time until
// then. In the single file this counts unpacking the worksheet from its
// template, which the site fetches instead.
import { mainThreadCpuTo } from './web_start_once.mjs';

export const SheetAddress = '#print?title=&counts=5,5,4,4,4,4,4,4,3,3&order=mixed&versions=40&number=4821';

// Runs in the page before its own scripts: looks every frame for the preview
// with all its versions drawn and the fonts in, and marks that moment.
function watchPreview() {
  const drawn = () =>
    document.querySelectorAll('#Preview .key-version').length > 0 &&
    !document.querySelector('#Preview [aria-busy]') &&
    document.fonts.status === 'loaded';
  const look = () => {
    if (!drawn()) return requestAnimationFrame(look);
    globalThis.sheetDrawn = performance.now();
    performance.mark('sheet-drawn');
  };
  requestAnimationFrame(look);
}

export async function openWorksheetOnce(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    await page.evaluateOnNewDocument(watchPreview);
    await page.tracing.start({ categories: ['toplevel', 'blink.user_timing'] });
    await page.goto(url + SheetAddress, { waitUntil: 'load' });
    await page.waitForFunction(() => globalThis.sheetDrawn !== undefined, { timeout: 30_000 });
    const { traceEvents } = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
    return { drawn: await page.evaluate(() => globalThis.sheetDrawn), cpu: mainThreadCpuTo(traceEvents, 'sheet-drawn') };
  } finally {
    await context.close();
  }
}
