// The browser edition's site as a teacher first meets it, a question posed:
// served on 127.0.0.1, opened in headless Chromium in a 520 × 380 viewport,
// the pose button clicked, the viewport saved as a PNG.
//   node scripts/screenshots.d/page.mjs SITE_DIR OUT.png
import { launchChromium } from '../../bench/web_chromium.mjs';
import { serve } from '../../tests/web/lib/serve.mjs';

const [siteDir, out] = process.argv.slice(2);
if (!siteDir || !out) throw new Error('usage: node scripts/screenshots.d/page.mjs SITE_DIR OUT.png');

const server = await serve(siteDir);
let browser;
try {
  browser = await launchChromium();
  const page = await browser.newPage();
  await page.setViewport({ width: 520, height: 380, deviceScaleFactor: 1 });
  await page.goto(server.url, { waitUntil: 'load' });
  // Ready once the fonts are in and the drill has enabled its buttons.
  await page.evaluate(() => document.fonts.ready.then(() => true));
  await page.waitForFunction(() => !document.querySelector('#Form1 button:disabled'));
  await page.click('#Command2');
  await page.waitForFunction(() => document.getElementById('Label1').textContent !== '');
  await page.mouse.move(0, 0);
  await page.screenshot({ path: out, type: 'png' });
} finally {
  await browser?.close();
  await server.close();
}
