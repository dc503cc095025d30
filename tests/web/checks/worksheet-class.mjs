// A class of 40 with figures: a change of a field draws the pages in sight
// within the input event, and the other versions after it, a slice at a
// time, the preview busy until all are in and then the core's sheets; a
// field changed while they come starts them over for the new settings; the
// print button, pressed at once, prints every version of the new settings.
import { openSite } from '../lib/site.mjs';
import { CountIds, fill, previewMatchesCore, sheetCore, worksheetReady } from '../lib/worksheet.mjs';

// Runs in the page: each version page's heading, and whether the preview is
// busy; after the sheet number, where given, is changed as typing changes
// it, and the print button pressed, where asked, as printing sees them.
function renumber(number, thenPrint) {
  const state = () => ({
    headings: [...document.querySelectorAll('#Preview .version-page .sheet-heading')].map((heading) => heading.textContent),
    busy: document.querySelector('#Preview .sheet-pages').getAttribute('aria-busy') === 'true',
  });
  if (number === null) return state();
  let printed = null;
  window.print = () => (printed = state());
  const field = document.getElementById('SheetNumber');
  field.value = number;
  field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText' }));
  if (!thenPrint) return state();
  document.getElementById('PrintButton').click();
  return printed;
}

export default async function worksheetClass(ctx) {
  const { assert, note } = ctx;
  const page = await openSite(ctx);
  await page.click('#PrintLink');
  await worksheetReady(page);
  // Thirty figures a version, five of each figure theme.
  const { themeNames } = (await sheetCore()).worksheetTexts();
  const counts = CountIds.map((_, theme) => (theme < themeNames.length ? '0' : '5'));
  await page.evaluate(fill, {
    SheetTitle: '',
    ...Object.fromEntries(CountIds.map((id, theme) => [id, counts[theme]])),
    VersionCount: '40',
    SheetNumber: '500',
  });
  const made = await previewMatchesCore(page, assert, 'a class of 40 with figures');
  const pagesPerVersion = made.versions[0].pageStarts.length;
  // The preview's first pages in sight, as a teacher changing a field sees them.
  await page.evaluate(() => {
    document.getElementById('Preview').scrollIntoView();
    return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 50))));
  });

  const atOnce = await page.evaluate(renumber, '501', false);
  assert.equal(atOnce.headings[0], '501-A', 'the page in sight shows the new number within the event');
  const renumbered = atOnce.headings.filter((heading) => heading.startsWith('501-')).length;
  assert.ok(
    renumbered < 40 * pagesPerVersion,
    `the versions out of sight come after the event (${renumbered} of ${40 * pagesPerVersion} pages at once)`,
  );
  assert.equal(atOnce.busy, true, 'the preview is busy while they come');
  note(`a new number: ${renumbered} of ${40 * pagesPerVersion} version pages drawn within the input event`);

  // Another number as soon as a slice of the first has come, looked for at
  // every frame (on a fast machine they may all have come by then).
  const midway = await page.evaluate(
    (number, drawnAtOnce) =>
      new Promise((done) => {
        const look = () => {
          const headings = [...document.querySelectorAll('#Preview .version-page .sheet-heading')];
          const renumbered = headings.filter((heading) => heading.textContent.startsWith('501-')).length;
          if (renumbered <= drawnAtOnce && renumbered < headings.length) return requestAnimationFrame(look);
          const field = document.getElementById('SheetNumber');
          field.value = number;
          field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText' }));
          done(renumbered < headings.length);
        };
        look();
      }),
    '502',
    renumbered,
  );
  await previewMatchesCore(page, assert, 'a number typed while the versions came');
  assert.equal((await page.evaluate(renumber, null, false)).busy, false, 'the preview is no longer busy');
  // The same number again deals the same sheets: once they are in, nothing is busy.
  await page.evaluate(renumber, '502', false);
  await page.waitFor(() => !document.querySelector('#Preview [aria-busy]'));

  // Printing at once after a change prints every version of it.
  const printed = await page.evaluate(renumber, '503', true);
  const { continuedMark } = (await sheetCore()).worksheetTexts();
  const wanted = made.versions.flatMap((version) =>
    version.pageStarts.map((first) => version.mark.replace('500-', '503-') + (first === 0 ? '' : continuedMark)),
  );
  assert.deepEqual(printed.headings, wanted, 'printing at once prints all 40 versions of the new number');
  assert.equal(printed.busy, false, 'nothing is busy as it prints');
  note(`a number typed ${midway ? 'while the versions came' : 'once they had all come'}, and printing at once, give every version of the last number`);
}
