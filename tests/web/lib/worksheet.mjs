// The worksheet view as the checks drive it: opening it, setting its fields
// as typing does, reading its preview back, and the drill core itself, loaded
// here in Node.js, to say what the page must show and copy.
import { pathToFileURL } from 'node:url';
import { isDeepStrictEqual } from 'node:util';
import { sleep, waitUntil } from './wait.mjs';

let core;

// The compiled worksheet core the page is built from.
export async function sheetCore() {
  const path = process.env.DRILL_SHEET_MODULE;
  if (!path) throw new Error("DRILL_SHEET_MODULE is not set: it names the compiled core's worksheet module");
  if (!core) {
    const { default: createDrillCore } = await import(pathToFileURL(path).href);
    core = await createDrillCore();
  }
  return core;
}

// Runs in the page: whether the worksheet view shows in place of the drill.
export const worksheetShown = () => {
  const view = document.getElementById('Worksheet');
  return Boolean(view && !view.hidden && document.getElementById('Form1').hidden);
};

// Waits for the worksheet view, drawn in its fonts.
export async function worksheetReady(page) {
  await page.waitFor(() => document.readyState === 'complete');
  await page.waitFor(worksheetShown);
  await page.evaluate(() => document.fonts.ready.then(() => true));
}

// Reloads the page, as the browser's reload button does, and waits for the
// new document (asking the old one fails while it goes).
export async function reload(page) {
  await page.evaluate(() => {
    window.beforeReload = true;
    setTimeout(() => location.reload());
  });
  await waitUntil('the page to reload', 10, () =>
    page.evaluate(() => !window.beforeReload && document.readyState === 'complete').catch(() => false),
  );
}

// The settings' count field ids, one for each theme the core names, in the
// order its settings list them: the bank's themes, then the figures'.
const { themeNames, figureThemeNames } = (await sheetCore()).worksheetTexts();
export const CountIds = [...themeNames, ...figureThemeNames].map((_, theme) => `Count${theme + 1}`);

// Runs in the page: gives fields values as typing would, each with the input
// event typing sends.
export function fill(values) {
  for (const [id, value] of Object.entries(values)) {
    const field = document.getElementById(id);
    field.value = value;
    field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText' }));
  }
}

// Runs in the page: the settings as the fields hold them, in the core's terms.
export function readFields() {
  const value = (id) => document.getElementById(id).value;
  return {
    title: value('SheetTitle'),
    counts: [...document.querySelectorAll('fieldset.counts input')].map((count) => count.value),
    order: document.getElementById('OrderMixed').checked ? 'mixed' : 'theme',
    versionCount: value('VersionCount'),
    names: value('Names'),
    sheetNumber: value('SheetNumber'),
    working: document.getElementById('WithWorking').checked,
  };
}

// Runs in the page: the preview's pages as texts, in their order. On a key
// page each version's answers, each with the lines of its working where the
// key gives it; a version the page goes on with is headed as continued.
export function readPreview() {
  const text = (node, selector) => node.querySelector(selector)?.textContent ?? null;
  const answerOf = (answer) => {
    const lines = [...answer.querySelectorAll('.key-working-line')].map((line) => line.textContent);
    const shown = `${text(answer, '.key-number')} ${text(answer, '.key-text')}`;
    return answer.querySelector('.key-working') ? { answer: shown, working: lines } : shown;
  };
  const keyVersions = (page) => {
    const versions = [];
    for (const row of page.querySelectorAll('.key-version, .key-version-more')) {
      const heading = row.querySelector('.key-version-heading');
      const answers = [...row.querySelectorAll('.key-answer')].map(answerOf);
      if (row.classList.contains('key-version') || !versions.length) {
        versions.push({ heading: heading.checkVisibility() ? heading.textContent : null, answers });
      } else {
        versions.at(-1).answers.push(...answers);
      }
    }
    return versions;
  };
  return [...document.querySelectorAll('#Preview .sheet-page')].map((page) =>
    page.classList.contains('key-page')
      ? { key: text(page, '.key-heading'), versions: keyVersions(page) }
      : {
          heading: text(page, '.sheet-heading'),
          nameLine: text(page, '.name-line'),
          questions: [...page.querySelectorAll('li.question')].map((question) => {
            const number = text(question, '.question-number');
            const figure = question.querySelector('.figure svg');
            if (!figure) return [number, text(question, '.question-text')];
            const labels = [...figure.querySelectorAll('text')].map((label) => label.textContent);
            const drawing = [...figure.querySelectorAll('polygon, line, path')].map((shape) =>
              [shape.localName, ...['points', 'x1', 'y1', 'x2', 'y2', 'd'].flatMap((name) => shape.getAttribute(name) ?? [])].join(' '),
            );
            return [number, text(question, '.question-text'), drawing, labels];
          }),
        },
  );
}

// A figure's drawing as the preview reads it: each polygon, line and arc,
// in order, by its shape and its coordinates; read from the core's SVG.
export function figureDrawing(figure) {
  return [...figure.matchAll(/<(polygon|line|path) ([^>]*)\/>/g)].map(([, shape, attributes]) => {
    const given = Object.fromEntries([...attributes.matchAll(/([\w-]+)="([^"]*)"/g)].map(([, name, value]) => [name, value]));
    return [shape, ...['points', 'x1', 'y1', 'x2', 'y2', 'd'].flatMap((name) => given[name] ?? [])].join(' ');
  });
}

// A question as the preview shows it: its number and text, and for a figure
// question the figure's drawing and labels, read from the core's SVG.
export function shownQuestion({ number, question, figure }) {
  if (!figure) return [number, question];
  const labels = [...figure.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map(([, label]) => label);
  return [number, question, figureDrawing(figure), labels];
}

// The questions' text the core writes for a word processor, from the
// versions as the worksheet's door hands them: each under its heading, a
// figure's place marked. Where they agree, the door gave each question the
// text the core's own sheet has.
export const questionsTextOf = (worksheet, texts) =>
  worksheet.versions
    .map(
      (version) =>
        `${version.heading}\n` +
        version.questions.map((question) => `${question.number} ${question.question}${question.figure ? texts.figurePlace : ''}\n`).join(''),
    )
    .join('\n');

// The pages the preview must show for a worksheet the core made: each version
// on the pages the core breaks it into, the later ones headed as continued,
// the name line on its first page where it has no name; then the key, each
// page headed, the versions in order, each answer with its working where
// the key gives it.
export function expectedPages(worksheet, texts, withWorking = false) {
  const pages = [];
  for (const version of worksheet.versions) {
    version.pageStarts.forEach((first, index) => {
      pages.push({
        heading: first === 0 ? version.heading : version.heading + texts.continuedMark,
        nameLine: first === 0 && !version.name ? texts.nameLine : null,
        questions: version.questions.slice(first, version.pageStarts[index + 1]).map(shownQuestion),
      });
    });
  }
  const key = worksheet.versions.map((version) => ({
    heading: version.heading,
    answers: version.questions.map((question) => {
      const shown = `${question.number} ${question.answer}`;
      return withWorking ? { answer: shown, working: question.working } : shown;
    }),
  }));
  return { pages, key };
}

// Waits until the preview shows what the core makes of the fields' settings;
// gives the worksheet. The key is checked as one list of versions over its
// pages, which the page's height breaks, each page headed.
export async function previewMatchesCore(page, assert, where) {
  const fields = await page.evaluate(readFields);
  const made = (await sheetCore()).makeWorksheet(fields);
  assert.ok(made.ok, `${where}: the core makes a worksheet of the fields: ${JSON.stringify(made.problems)}`);
  const texts = (await sheetCore()).worksheetTexts();
  assert.equal(questionsTextOf(made, texts), made.questionsText, `${where}: each question's text the core's own sheet gives it`);
  const expected = expectedPages(made, texts, fields.working);
  // The versions out of sight come after a change, figures on pages out of
  // sight are drawn, and the key paged into its rows, all by the time the
  // pages are no longer busy.
  const settled = await page
    .waitFor(
      (wanted) => document.querySelectorAll('#Preview .key-version').length === wanted.versions &&
        document.querySelectorAll('#Preview .version-page').length === wanted.pages &&
        !document.querySelector('#Preview [aria-busy]'),
      { versions: expected.key.length, pages: expected.pages.length },
    )
    .then(
      () => 'once no longer busy',
      () => 'still busy or not all its pages in',
    );
  const shown = await page.evaluate(readPreview);
  const keyPages = shown.filter((each) => 'key' in each);
  const sheetPages = shown.slice(0, shown.length - keyPages.length);
  if (!isDeepStrictEqual(sheetPages, expected.pages)) {
    // Which pages differ, and whether they are still wrong a moment later,
    // tell a view that drew the wrong sheets from one that drew them late.
    const differing = (pages) =>
      pages.flatMap((each, at) => (isDeepStrictEqual(each, expected.pages[at]) ? [] : [each.heading ?? `page ${at + 1}`]));
    await sleep(2000);
    const later = (await page.evaluate(readPreview)).filter((each) => !('key' in each));
    const laterDiffer = differing(later);
    assert.deepEqual(
      sheetPages,
      expected.pages,
      `${where}: the preview shows the core's sheets; read ${settled}, the pages of ${differing(sheetPages).join(', ')} ` +
        `differ; ${laterDiffer.length ? `2 s later, those of ${laterDiffer.join(', ')}` : '2 s later, none'}`,
    );
  }
  assert.ok(keyPages.length > 0 && shown.slice(-keyPages.length).every((each) => 'key' in each), `${where}: the key comes last`);
  assert.deepEqual(keyPages.map((each) => each.key), keyPages.map(() => texts.keyHeading), `${where}: every key page is headed`);
  // A version the key goes on with on a later page is headed there as continued.
  const keyShown = [];
  for (const version of keyPages.flatMap((each) => each.versions)) {
    const last = keyShown.at(-1);
    if (last && version.heading === last.heading + texts.continuedMark) last.answers.push(...version.answers);
    else keyShown.push(version);
  }
  assert.deepEqual(keyShown, expected.key, `${where}: the key shows the core's answers`);
  assert.ok(keyPages.every((each) => each.versions.length > 0), `${where}: no key page is empty`);
  return made;
}
