// axe-core in the page: the rules it finds broken, and the names a screen
// reader speaks for controls.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

const axeSource = await readFile(
  createRequire(new URL('../package.json', import.meta.url)).resolve('axe-core/axe.min.js'),
  'utf8',
);

export async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof axe === 'object'))) await page.evaluate(new Function(axeSource));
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
