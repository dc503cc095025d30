// The page is the desktop window: the same eleven controls in the same order,
// each on its design rectangle with its background and caption, the window's
// caption as the page's title, and both pictures loaded and drawn whole.
import { join } from 'node:path';
import { describeForm, openSite } from '../lib/site.mjs';

// Half a CSS pixel, in design pixels: finer than any rectangle's error that a
// user could see, coarser than the browsers' layout units.
const tolerance = (scale) => 0.5 / scale;

export default async function layout(ctx) {
  const { engine, reference, assert, artifacts, note } = ctx;
  const page = await openSite(ctx);
  const shown = await page.evaluate(describeForm, reference.size.width);
  await page.screenshot(join(artifacts, `layout-${engine}.png`));

  assert.equal(shown.title, reference.caption, 'the window caption is the page title');
  assert.equal(shown.form.background, reference.background, 'the form background');
  assert.ok(
    Math.abs(shown.form.height / shown.scale - reference.size.height) < tolerance(shown.scale),
    `the form is ${shown.form.width} × ${shown.form.height}, not in the design's proportion`,
  );
  assert.deepEqual(
    shown.controls.map((control) => control.name),
    reference.controls.map((control) => control.name),
    "the form's direct children are the eleven controls, in the window's order",
  );
  note(`${shown.controls.length} controls at scale ${shown.scale.toFixed(3)}; title "${shown.title}"`);

  const Tags = { button: ['button'], picture: ['img'] };
  for (const [index, expected] of reference.controls.entries()) {
    const control = shown.controls[index];
    const where = `${expected.name}: ${JSON.stringify(control.rect)} against ${JSON.stringify(expected.rect)}`;
    for (const side of ['x', 'y', 'width', 'height']) {
      assert.ok(Math.abs(control.rect[side] - expected.rect[side]) < tolerance(shown.scale), where);
    }
    if (Tags[expected.kind]) {
      assert.ok(Tags[expected.kind].includes(control.tag), `${expected.name} is a ${control.tag}`);
    } else {
      assert.ok(!['button', 'img', 'input'].includes(control.tag), `${expected.name} is a ${control.tag}`);
    }
    assert.equal(control.caption, expected.caption, `${expected.name}'s caption`);
    if (expected.background) assert.equal(control.background, expected.background, `${expected.name}'s background`);
    if (expected.alignment) {
      const alignment = control.textAlign === 'start' ? 'left' : control.textAlign;
      assert.equal(alignment, expected.alignment, `${expected.name}'s alignment`);
    }
    if (expected.kind === 'picture') {
      assert.ok(control.picture.complete && control.picture.naturalWidth > 0, `${expected.name} is loaded`);
    }
  }
  note('every rectangle, caption, background and alignment as the desktop window has it; both pictures loaded');
}
