// The form on other screens: a phone, a page zoomed to 200 % (a viewport of
// half the CSS size, nothing else changed) and a large monitor. On each the
// whole form is inside the viewport with no horizontal scrolling, as large as
// the screen allows (at least 80 % of the scale that would fill the limiting
// dimension), every control on its design rectangle at that scale, and every
// question in the desktop's lines.
import { join } from 'node:path';
import { describeForm, openSite } from '../lib/site.mjs';
import { measureLines, wrapMismatches } from '../lib/text-lines.mjs';
import { resizeViewport } from '../lib/viewport.mjs';

const Screens = [
  { name: 'phone', width: 375, height: 667 },
  { name: 'zoom-200', width: 640, height: 384 },
  { name: 'large', width: 1920, height: 1080 },
];

export default async function screens(ctx) {
  const { engine, reference, assert, artifacts, note } = ctx;
  const page = await openSite(ctx);
  const design = reference.size;

  for (const screen of Screens) {
    await resizeViewport(page, screen.width, screen.height);
    const shown = await page.evaluate(describeForm, design.width);
    const scroll = await page.evaluate(() => [document.documentElement.scrollWidth, scrollX, scrollY]);
    await page.screenshot(join(artifacts, `screens-${screen.name}-${engine}.png`));
    const where = `${screen.name} ${screen.width} × ${screen.height}`;
    const { x, y, width, height } = shown.form;

    assert.ok(
      x >= -0.5 && y >= -0.5 && x + width <= screen.width + 0.5 && y + height <= screen.height + 0.5,
      `${where}: the form at ${[x, y, width, height].map((value) => value.toFixed(1))} is inside the viewport`,
    );
    assert.ok(scroll[0] <= screen.width, `${where}: no horizontal scroll (${scroll[0]} px wide)`);
    const filling = Math.min(screen.width / design.width, screen.height / design.height);
    assert.ok(
      shown.scale >= 0.8 * filling,
      `${where}: scale ${shown.scale.toFixed(3)} fills less than 80 % of ${filling.toFixed(3)}`,
    );
    for (const [index, expected] of reference.controls.entries()) {
      const control = shown.controls[index];
      for (const side of ['x', 'y', 'width', 'height']) {
        assert.ok(
          Math.abs(control.rect[side] - expected.rect[side]) < 0.5 / shown.scale,
          `${where}: ${expected.name} at ${JSON.stringify(control.rect)}`,
        );
      }
    }
    const measured = await page.evaluate(
      measureLines,
      'Label1',
      reference.entries.map((entry) => entry.questionLine),
    );
    assert.deepEqual(wrapMismatches(reference.entries, measured), [], `${where}: questions as the desktop breaks them`);
    note(
      `${where}: form ${width.toFixed(0)} × ${height.toFixed(0)} at scale ${shown.scale.toFixed(3)} ` +
        `(${((100 * shown.scale) / filling).toFixed(0)} % of filling), inside, questions in the desktop's lines`,
    );
  }
}
