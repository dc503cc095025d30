// axe-core in the page: the rules it finds broken, and the names a screen
// reader speaks for controls and pictures.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

const axeSource = await readFile(
  createRequire(new URL('../package.json', import.meta.url)).resolve('axe-core/axe.min.js'),
  'utf8',
);

async function withAxe(page) {
  if (!(await page.evaluate(() => typeof axe === 'object'))) await page.evaluate(new Function(axeSource));
}

export async function axeViolations(page) {
  await withAxe(page);
  return page.evaluate(async () =>
    (await axe.run(document)).violations.map((rule) => {
      const where = rule.nodes.map((node) => node.target.join(' ')).join(', ');
      return `${rule.id} (${rule.impact}): ${rule.help} at ${where}`;
    }),
  );
}

// Runs in the page, once axeViolations has put axe there: each control's
// accessible name, as axe computes it.
export function axeNames(ids) {
  axe.setup(document);
  try {
    return Object.fromEntries(
      ids.map((id) => [id, axe.commons.text.accessibleTextVirtual(axe.utils.getNodeFromTree(document.getElementById(id)))]),
    );
  } finally {
    axe.teardown();
  }
}

// The accessible name of each element the selector finds, in order: as axe
// computes it in every engine, and in Chromium also from the browser's own
// accessibility tree (null elsewhere, whose drivers give no computed names).
export async function namesOf(page, selector) {
  await withAxe(page);
  const axeNames = await page.evaluate((wanted) => {
    axe.setup(document);
    try {
      return [...document.querySelectorAll(wanted)].map((element) =>
        axe.commons.text.accessibleTextVirtual(axe.utils.getNodeFromTree(element)),
      );
    } finally {
      axe.teardown();
    }
  }, selector);
  if (page.engine !== 'chromium') return { axe: axeNames, browser: null };
  // Chromium leaves out of its tree what content-visibility keeps unrendered
  // out of sight: each element is brought into sight, and rendered, first;
  // then everything is scrolled back to where it was.
  await page.evaluate((wanted) => {
    const scrolled = [];
    for (let at = document.querySelector(wanted); at; at = at.parentElement) scrolled.push([at, at.scrollLeft, at.scrollTop]);
    window.scrolledBeforeNames = { scrolled, x: scrollX, y: scrollY };
  }, selector);
  const { root } = await page.cdp('DOM.getDocument', { depth: 0 });
  const { nodeIds } = await page.cdp('DOM.querySelectorAll', { nodeId: root.nodeId, selector });
  const browser = [];
  for (const [at, nodeId] of nodeIds.entries()) {
    await page.evaluate(
      ([wanted, index]) =>
        new Promise((done) => {
          document.querySelectorAll(wanted)[index].scrollIntoView({ block: 'center' });
          requestAnimationFrame(() => requestAnimationFrame(() => done(true)));
        }),
      [selector, at],
    );
    const { nodes } = await page.cdp('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    browser.push(nodes[0].ignored ? { hidden: true } : { role: nodes[0].role?.value, name: nodes[0].name?.value ?? '' });
  }
  await page.evaluate(
    () =>
      new Promise((done) => {
        const { scrolled, x, y } = window.scrolledBeforeNames;
        for (const [element, left, top] of scrolled) element.scrollTo(left, top);
        scrollTo(x, y);
        requestAnimationFrame(() => requestAnimationFrame(() => done(true)));
      }),
  );
  return { axe: axeNames, browser };
}

// Whether Chromium's tree gives each of them as a picture of that name.
export const picturesNamed = (browser, names) =>
  browser.length === names.length &&
  browser.every(({ role, name }, at) => ['image', 'img'].includes(role) && name === names[at]);
