// The page as assistive technology reads it, before and after a pose, as the
// site and as the single file: axe-core's default rules find no violation, the
// page is in Japanese, and the controls have the names a screen reader speaks,
// the desktop window's. Names are axe's computation in every engine and, in
// Chromium, also the browser's own accessibility tree (the DevTools protocol);
// the other engines' drivers offer no computed names.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { serve } from '../lib/serve.mjs';
import { formReady } from '../lib/site.mjs';

// The desktop window's accessible names of its pictures, and the words that
// say what its two boxes hold (their names are their texts there).
const Pictures = {
  Image2: '☆Zukanova☆ 多角形の内角・外角 計算ドリル作成',
  Image1: '制作 Zukanova 開発チーム',
};
const Boxes = { Label1: '問題', Label2: '答え' };

const axeSource = await readFile(
  createRequire(new URL('../package.json', import.meta.url)).resolve('axe-core/axe.min.js'),
  'utf8',
);

// Names and descriptions as axe computes them, with its virtual tree set up.
function axeNames(ids) {
  axe.setup(document);
  try {
    const describe = (element) =>
      [
        element.getAttribute('aria-description'),
        ...(element.getAttribute('aria-describedby') ?? '')
          .split(/\s+/)
          .filter(Boolean)
          .map((id) => document.getElementById(id)?.textContent),
        element.title,
      ]
        .filter(Boolean)
        .join(' ')
        .trim();
    return Object.fromEntries(
      ids.map((id) => {
        const element = document.getElementById(id);
        const node = axe.utils.getNodeFromTree(element);
        return [
          id,
          {
            hidden: !axe.commons.dom.isVisibleToScreenReaders(node),
            name: axe.commons.text.accessibleTextVirtual(node),
            description: describe(element),
          },
        ];
      }),
    );
  } finally {
    axe.teardown();
  }
}

// Names and descriptions from Chromium's accessibility tree.
async function chromiumNames(page, ids) {
  const { root } = await page.cdp('DOM.getDocument', { depth: 0 });
  const names = {};
  for (const id of ids) {
    const { nodeId } = await page.cdp('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
    const { nodes } = await page.cdp('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    const node = nodes[0];
    names[id] = { hidden: node.ignored, name: node.name?.value ?? '', description: node.description?.value ?? '' };
  }
  return names;
}

function expectNames(names, buttons, assert, where) {
  const hidden = Object.keys(names).filter((id) => names[id].hidden);
  assert.deepEqual(hidden, [], `${where}: hidden from screen readers`);
  for (const [id, caption] of Object.entries(buttons)) assert.equal(names[id].name, caption, `${where}: ${id}'s name`);
  for (const [id, name] of Object.entries(Pictures)) assert.equal(names[id].name, name, `${where}: ${id}'s name`);
  for (const [id, word] of Object.entries(Boxes)) {
    const { name, description } = names[id];
    const seen = `named ${JSON.stringify(name)} and described ${JSON.stringify(description)}`;
    assert.ok(name === word || description === word, `${where}: ${id} is named or described "${word}", not ${seen}`);
  }
}

async function readAsAssistiveTechnology(page, ctx, where) {
  const { assert } = ctx;
  if (!(await page.evaluate(() => typeof axe === 'object'))) await page.evaluate(new Function(axeSource));
  const found = await page.evaluate(async () =>
    (await axe.run(document)).violations.map((rule) => {
      const where = rule.nodes.map((node) => node.target.join(' ')).join(', ');
      return `${rule.id} (${rule.impact}; ${rule.tags.join(' ')}): ${rule.help} at ${where}`;
    }),
  );
  assert.deepEqual(found, [], `${where}: axe finds no violation`);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja', `${where}: the page is in Japanese`);

  // Named by their captions; the checks run before any click on the mode button.
  const buttons = Object.fromEntries(
    ctx.reference.controls
      .filter((control) => control.kind === 'button')
      .map((control) => [control.name, control.caption]),
  );
  const ids = [...Object.keys(buttons), ...Object.keys(Pictures), ...Object.keys(Boxes)];
  expectNames(await page.evaluate(axeNames, ids), buttons, assert, `${where}, axe`);
  if (page.engine === 'chromium') expectNames(await chromiumNames(page, ids), buttons, assert, `${where}, Chromium`);
}

export default async function (ctx) {
  const server = await serve(ctx.site.dir);
  try {
    const page = await ctx.openPage();
    for (const [where, url] of [
      ['site', server.url],
      ['single file', pathToFileURL(ctx.singleFile).href],
    ]) {
      await page.goto(url);
      await formReady(page);
      await readAsAssistiveTechnology(page, ctx, `${where} at start`);
      await page.click('#Command2');
      await page.waitFor(() => document.getElementById('Label1').textContent);
      await readAsAssistiveTechnology(page, ctx, `${where} after a pose`);
    }
    if (ctx.engine !== 'chromium') {
      ctx.note(`names as axe computes them: ${ctx.engine}'s driver gives no computed names`);
    }
  } finally {
    await server.close();
  }
}
