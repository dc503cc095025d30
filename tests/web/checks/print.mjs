// The worksheet on paper. The worksheet view is printed to PDF as its print
// button would print it (the print style sheet, A4 portrait) and the PDF read
// back with poppler-utils: every page A4; each version on its own pages, as
// the core breaks them (a page holds 20 questions in words, a figure question
// the room of four), headed as the core heads it, the later ones as continued,
// with the name line where no name is given; its questions numbered in the
// core's order, each number followed by its question (a figure's, its
// theme's), each figure drawn as
// vectors with its labels; then the key on pages of its own,
// each headed by 「解答」, each version's numbers followed by their answers;
// as many pages as the preview shows; nothing of the view's controls; every
// font embedded. Each version's first page carries, in its corner, the code
// that opens it on the pupils' marking page, and, printed from the site, its
// QR code, drawn as vectors, which decodes to the version's address on the
// pupils' page; that address opens the questions printed. With the working asked for, each answer's working is
// printed on its answer's page, and a version the key breaks is headed
// again as continued. The expected sheets are the core's own, made under Node.js
// from the same settings. Each PDF is kept beside the check's other
// artifacts, and its first version's pages, its key's first and its last
// rendered to PNG to be looked at (every page where the check fails). WebKit prints only if its
// driver has WebDriver's Print Page.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../lib/serve.mjs';
import { checkFragment, checkShows, readCheckSheet } from '../lib/check.mjs';
import { readPdf, renderPages } from '../lib/pdf.mjs';
import { readQrCode } from '../lib/qr.mjs';
import { questionsTextOf, sheetCore } from '../lib/worksheet.mjs';

const A4 = { width: 595.28, height: 841.89 };
const SizeTolerance = 1;
// The view's controls and links, which paper never shows.
const ControlTexts = [
  'openLink',
  'backLink',
  'countsLegend',
  'versionCountLabel',
  'sheetNumberLabel',
  'newNumberButton',
  'printButton',
  'copyQuestionsButton',
  'copyAnswersButton',
];

// Three sets of settings: twelve versions by count, of 22 questions in mixed
// order, so two pages each and a key that runs over a page, from the site; two
// named versions of 14 by theme, one name with markup in it, from the single
// file; a class of 40 versions of 20, whose key runs over several pages; two
// versions with figures of each figure theme, which run on to further pages;
// a class of 40 versions of 10 figures of every figure theme and 10
// questions in words, its key with the working. The names are typed into the page; they never go into the
// address.
const Sheets = [
  {
    label: 'versions',
    deliverable: 'site',
    settings: {
      title: '小テスト　第２回',
      counts: [4, 3, 3, 3, 3, 3, 3],
      order: 'mixed',
      number: 4821,
      versions: 12,
    },
    names: '',
  },
  {
    label: 'names',
    deliverable: 'single',
    settings: {
      title: '多角形の内角・外角',
      counts: [2, 2, 2, 2, 2, 2, 2],
      order: 'theme',
      number: 77,
      versions: 1,
    },
    names: '山田　花子\n\n佐藤 <b>一郎</b>\n',
  },
  {
    label: 'class',
    deliverable: 'site',
    settings: {
      title: '多角形の内角・外角',
      counts: [3, 3, 3, 3, 3, 3, 2],
      order: 'mixed',
      number: 2026,
      versions: 40,
    },
    names: '',
  },
  {
    label: 'figures',
    deliverable: 'single',
    settings: {
      title: '図の角',
      counts: [1, 0, 0, 1, 0, 0, 0, 2, 1, 1, 2, 2, 2],
      order: 'theme',
      number: 808,
      versions: 2,
    },
    names: '',
  },
  {
    label: 'working',
    deliverable: 'site',
    settings: {
      title: '解き方つき',
      counts: [2, 1, 1, 2, 1, 1, 2, 2, 2, 1, 2, 2, 1],
      order: 'mixed',
      number: 1834,
      versions: 40,
      working: true,
    },
    names: '',
  },
];

const fragment = ({ title, counts, order, number, versions, working }) =>
  `#print?title=${encodeURIComponent(title)}&counts=${counts.join(',')}&order=${order}` +
  `&versions=${versions}&number=${number}${working ? '&working=1' : ''}`;

// The settings as the core's makeWorksheet takes them.
const coreSettings = ({ title, counts, order, number, versions }, names) => ({
  title,
  counts: counts.map(String),
  order,
  sheetNumber: String(number),
  versionCount: String(versions),
  names,
});

// The core's own worksheet for the settings, as the page asks for it, and
// each version's code.
async function coreWorksheet(settings, names) {
  const core = await sheetCore();
  const sheets = core.makeWorksheet(coreSettings(settings, names));
  if (!sheets.ok) throw new Error(`the core refuses the check's settings: ${JSON.stringify(sheets.problems)}`);
  const texts = core.worksheetTexts();
  if (questionsTextOf(sheets, texts) !== sheets.questionsText) {
    throw new Error("the worksheet's door gives a question a text other than the core's sheet gives it");
  }
  return {
    texts,
    versions: sheets.versions,
    codes: core.checkCodes(coreSettings(settings, names)),
    working: settings.working ?? false,
  };
}

// Where a version's QR code stands on its first page: in the top right
// corner of the printed area (A4, margins of 15 and 18 mm), with room around.
const QrCorner = { left: 130, top: 5, width: 80, height: 55 };

// Each version's first page: its code printed; from the site its QR code,
// which gives the version's address on the pupils' page (read back for every
// version of a sheet of a dozen, and for the first, a middle and the last of
// a class of 40, each read taking a moment). The addresses of the first and
// last versions are opened there, to show the questions printed.
async function checkCorners(ctx, page, path, pdf, expected, sheet, url) {
  const { assert, note } = ctx;
  const { texts, versions, codes } = expected;
  const fromSite = sheet.deliverable === 'site';
  // The page writes every theme's count, an address of the bank's seven alone too.
  const themes = texts.themeNames.length + texts.figureThemeNames.length;
  const counts = Array.from({ length: themes }, (_, theme) => String(sheet.settings.counts[theme] ?? 0));
  const settings = { ...coreSettings(sheet.settings, ''), counts };
  let first = 0;
  const decoded = versions.map((version, at) => {
    const text = squeeze(pdf.pages[first].text);
    assert.ok(text.includes(squeeze(texts.check.printedCodeLabel)) && text.includes(codes[at]), `${version.mark}: its code ${codes[at]} is printed`);
    const page = first + 1;
    first += version.pageStarts.length;
    if (versions.length > 12 && ![0, 19, versions.length - 1].includes(at)) return null;
    const qr = readQrCode(path, page, QrCorner);
    const address = url + checkFragment(settings, version.mark.slice(version.mark.lastIndexOf('-') + 1));
    if (!fromSite) return assert.equal(qr, null, `${version.mark}: a page opened from a file prints no QR code`);
    assert.equal(qr, address, `${version.mark}: its QR code gives its address on the pupils' page`);
    return qr;
  });
  if (!fromSite) return;
  const read = decoded.filter(Boolean).length;
  for (const at of [0, versions.length - 1]) {
    await page.goto(decoded[at]);
    await checkShows(page, 'sheet');
    const shown = await page.evaluate(readCheckSheet);
    assert.equal(shown.heading, versions[at].heading, `the QR code of ${versions[at].mark} opens it`);
    assert.deepEqual(
      shown.questions.map(({ number, question }) => number + question),
      versions[at].questions.map(({ number, question }) => number + question),
      `the QR code of ${versions[at].mark} opens the questions printed`,
    );
  }
  // The code as printed on the last version opens it on the pupils' page: 14
  // characters, or 19 for a sheet with figures of a later theme.
  const printed = /[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-(?:[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{3}|[2-9A-HJKMNP-Z]{2})/.exec(
    pdf.pages[first - versions.at(-1).pageStarts.length].text,
  )?.[0];
  await page.goto(`${url}#check`);
  await checkShows(page, 'code');
  await page.evaluate((code) => {
    document.getElementById('CheckCode').value = code;
    document.getElementById('CheckCode').form.requestSubmit();
  }, printed);
  await checkShows(page, 'sheet');
  assert.equal((await page.evaluate(readCheckSheet)).heading, versions.at(-1).mark, `the code printed, ${printed}, opens its version`);
  note(`${sheet.label}: ${versions.length} codes printed; ${read} QR codes read back, each the address of its version`);
}

// The pages rendered to look at when a sheet passes (the PDF beside them holds
// them all; every page is rendered when it fails): the first version's, the
// key's first and the last.
function pagesToLookAt({ versions }, pdf) {
  const pageCounts = versions.map((version) => version.pageStarts.length);
  const firstVersion = Array.from({ length: pageCounts[0] }, (_, index) => index + 1);
  const keyFirst = pageCounts.reduce((sum, count) => sum + count, 0) + 1;
  return [...firstVersion, keyFirst, pdf.pages.length];
}

// A figure's labels, in the order its SVG writes them.
const figureLabels = (figure) => [...figure.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map(([, label]) => label);

// Layout spreads a line with spaces and breaks long ones: text is compared
// with all its white space taken out.
const squeeze = (text) => text.replace(/\s+/g, '');

// Where an item is found in a text from an index on, and where it ends; an
// item given as { spread } may have other text between its characters (a
// figure's labels laid out between the lines of its question).
function locate(text, item, from) {
  if (typeof item === 'string') {
    const at = text.indexOf(squeeze(item), from);
    return at < 0 ? null : [at, at + squeeze(item).length];
  }
  const characters = [...squeeze(item.spread)];
  const start = text.indexOf(characters[0], from);
  if (start < 0) return null;
  let end = start + characters[0].length;
  for (const character of characters.slice(1)) {
    const at = text.indexOf(character, end);
    if (at < 0) return null;
    end = at + character.length;
  }
  return [start, end];
}

// Finds the items in order in the page texts: returns, for each, the index of
// the page it starts on, or throws naming the first one missing.
function findInOrder(pageTexts, items, what) {
  const joined = pageTexts.map(squeeze);
  let page = 0;
  let from = 0;
  return items.map((item) => {
    for (;;) {
      const found = page < joined.length ? locate(joined[page], item, from) : null;
      if (found) {
        from = found[1];
        return page;
      }
      if (++page >= joined.length) {
        throw new Error(`${what}: "${item.spread ?? item}" is not printed where expected, in order, in:\n${pageTexts.join('\f')}`);
      }
      from = 0;
    }
  });
}

// Opens the worksheet view of the settings, with the names typed in.
async function openSheets(page, url, sheet) {
  await page.goto(url + fragment(sheet.settings));
  await page.waitFor(() => document.getElementById('Worksheet')?.checkVisibility());
  if (sheet.names) {
    await page.evaluate((names) => {
      const field = document.getElementById('Names');
      field.value = names;
      field.dispatchEvent(new Event('input', { bubbles: true }));
    }, sheet.names);
  }
}

// The preview is drawn once its key lists as many versions as the core made,
// and paged once its font is in and the pages are no longer busy; gives its
// page count.
async function previewDrawn(page, versionCount) {
  await page.waitFor(
    (count) => document.querySelectorAll('#Preview .key-page .key-version').length === count,
    versionCount,
  );
  await page.evaluate(() => document.fonts.ready.then(() => true));
  // The key is paged a moment after the last change, the pages busy till then.
  await page.waitFor(() => !document.querySelector('#Preview [aria-busy]'));
  return page.evaluate(() => document.querySelectorAll('#Preview .sheet-page').length);
}

function checkPages(ctx, pdf, expected, label) {
  const { assert } = ctx;
  const { texts, versions, working } = expected;
  for (const [index, size] of pdf.pages.entries()) {
    assert.ok(
      Math.abs(size.width - A4.width) <= SizeTolerance && Math.abs(size.height - A4.height) <= SizeTolerance,
      `${label}: page ${index + 1} is ${size.width} × ${size.height} pt, not A4 (${A4.width} × ${A4.height})`,
    );
  }

  // The versions' pages, in order, then the key.
  let next = 0;
  for (const version of versions) {
    const pageCount = version.pageStarts.length;
    const pages = pdf.pages.slice(next, next + pageCount).map((page) => page.text);
    const who = `${label}: version ${version.mark}${version.name ? ` (${version.name})` : ''}`;
    assert.equal(pages.length, pageCount, `${who}: the PDF ends before its ${pageCount} pages`);
    // The code in the first page's corner may stand a little above the heading.
    const body = squeeze(pages[0]).replace(squeeze(texts.check.printedCodeLabel), '').replace(expected.codes[versions.indexOf(version)], '');
    assert.ok(body.startsWith(squeeze(version.heading)), `${who}: its first page is headed\n${pages[0]}`);
    pages.slice(1).forEach((text, index) =>
      assert.ok(
        squeeze(text).startsWith(squeeze(version.heading + texts.continuedMark)),
        `${who}: its page ${index + 2} is headed as continued\n${text}`,
      ),
    );
    const nameLine = squeeze(pages[0]).includes(squeeze(texts.nameLine));
    assert.equal(nameLine, !version.name, `${who}: the name line is printed only where no name is given`);
    // Each question on the page the core puts it on, its figure's labels printed there as text.
    const onPage = findInOrder(
      pages,
      version.questions.map(({ number, question, figure }) => (figure ? { spread: number + question } : number + question)),
      `${who}'s questions`,
    );
    const expectedPage = version.questions.map((_, index) => version.pageStarts.findLastIndex((first) => first <= index));
    assert.deepEqual(onPage, expectedPage, `${who}: each question on the page the core breaks it onto`);
    version.questions.forEach(({ number, figure }, index) => {
      for (const label of figure ? figureLabels(figure) : []) {
        assert.ok(squeeze(pages[onPage[index]]).includes(label), `${who} ${number}: its figure's label ${label} is printed`);
      }
    });
    for (const text of pages) assert.ok(!text.includes(texts.keyHeading), `${who}: a page of questions shows the key`);
    next += pageCount;
  }

  const keyPages = pdf.pages.slice(next).map((page) => page.text);
  assert.ok(keyPages.length > 0, `${label}: no page after the versions' for the key`);
  keyPages.forEach((text, index) =>
    assert.ok(
      squeeze(text).startsWith(squeeze(texts.keyHeading)),
      `${label}: page ${index + 1} of the key begins with its heading\n${text}`,
    ),
  );
  let wrapped = 0;
  for (const version of versions) {
    const onPage = findInOrder(
      keyPages,
      [version.heading, ...version.questions.map(({ number, answer }) => number + answer)],
      `${label}: the key of version ${version.mark}`,
    );
    if (!working) continue;
    // Each line of the working on its answer's page: whole, or where the
    // line wraps beside the other column's, its characters in order.
    version.questions.forEach(({ number, working: lines }, index) => {
      const printed = squeeze(keyPages[onPage[index + 1]]);
      for (const line of lines) {
        if (printed.includes(squeeze(line))) continue;
        wrapped += 1;
        assert.ok(locate(printed, { spread: line }, 0), `${label}: ${version.mark} ${number}: 「${line}」 printed with its answer`);
      }
    });
    if (onPage.at(-1) > onPage[0]) {
      assert.ok(
        squeeze(keyPages[onPage.at(-1)]).includes(squeeze(version.heading + texts.continuedMark)),
        `${label}: ${version.mark}'s key goes on to another page, headed as continued`,
      );
    }
  }
  if (working) ctx.note(`${label}: every line of working printed with its answer, ${wrapped} of them wrapped`);
  for (const key of ControlTexts) {
    assert.ok(texts[key], `the core's worksheet texts give ${key}`);
    const shown = pdf.pages.findIndex((page) => squeeze(page.text).includes(squeeze(texts[key])));
    assert.equal(shown, -1, `${label}: page ${shown + 1} prints the view's "${texts[key]}"`);
  }
  ctx.note(`${label}: ${pdf.pages.length} A4 pages, ${next} of questions for ${versions.length} versions, ` +
    `${keyPages.length} of key`);

  // Figures are drawn as vectors: nothing on paper is a picture.
  assert.deepEqual(pdf.images, [], `${label}: the PDF holds raster images`);

  const unembedded = pdf.fonts.filter((font) => font.emb !== 'yes');
  assert.ok(pdf.fonts.length > 0, `${label}: pdffonts finds no font`);
  assert.deepEqual(unembedded.map((font) => font.line), [], `${label}: every font is embedded`);
}

export default async function (ctx) {
  const server = await serve(ctx.site.dir);
  try {
    const urls = { site: server.url, single: pathToFileURL(ctx.singleFile).href };
    const page = await ctx.openPage();
    for (const sheet of Sheets) {
      const path = join(ctx.artifacts, `print-${ctx.engine}-${sheet.label}.pdf`);
      const expected = await coreWorksheet(sheet.settings, sheet.names);
      await openSheets(page, urls[sheet.deliverable], sheet);
      const previewPages = await previewDrawn(page, expected.versions.length);
      try {
        await page.pdf(path);
      } catch (error) {
        if (ctx.engine === 'webkit' && /unknown command/i.test(`${error.name} ${error.message}`)) {
          ctx.skip(`WebKitGTK's WebDriver has no Print Page command: ${error.message}`);
        }
        throw error;
      }
      const pdf = readPdf(path);
      let passed = false;
      try {
        checkPages(ctx, pdf, expected, `${sheet.label} (${sheet.deliverable})`);
        ctx.assert.equal(
          pdf.pages.length,
          previewPages,
          `${sheet.label}: the printer uses the ${previewPages} pages the preview shows`,
        );
        await checkCorners(ctx, page, path, pdf, expected, sheet, urls[sheet.deliverable]);
        passed = true;
      } finally {
        renderPages(path, path.replace(/\.pdf$/, ''), { pages: passed ? pagesToLookAt(expected, pdf) : null });
      }
    }
  } finally {
    await server.close();
  }
}
