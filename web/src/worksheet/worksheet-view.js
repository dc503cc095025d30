// The worksheet view: the settings beside the preview of the pages they make
// (above them on a narrow screen), and the buttons that print the pages or
// copy their questions or answers. Every change of a field asks the core for
// the worksheet again; while any field breaks a rule there is no worksheet,
// so nothing prints or copies, and the fields keep what was typed.
//
// A class of 40 with figures takes the core longer than a frame to deal: a
// change deals and draws at once the versions whose pages are in sight, and
// the rest a few at a time in later tasks, between which typing goes on.
import { afterPaint } from '../after-paint.js';
import { sheetCore } from './sheet-core.js';
import '@generated/drill-gothic-worksheet.css';
import { addressOf, checkAddressOf, readAddress, resultsAddressOf, versionOf } from './address.js';
import { element } from './dom.js';
import { pageDrawer } from './preview.js';
import { buildSettingsForm } from './settings-form.js';
import { drawSheetNumber } from './sheet-number.js';
import './worksheet.css';

// An A4 page's width in CSS pixels, for scaling the preview to its column.
const PageWidth = (210 * 96) / 25.4;
// How long each later task deals versions for, in ms: well within a frame.
const DealingSlice = 12;

// What the view opens with, where the address gives nothing: two questions of
// each of the bank's themes, no figures, one version.
const DefaultCount = '2';
const DefaultFigures = '0';
const DefaultVersions = '1';

// The worksheet's core makes the sheets; copyPlainText, copyTextAndHtml and
// beep are the page's clipboard and its answer to a refusal.
export async function createWorksheetView({ copyPlainText, copyTextAndHtml, beep }) {
  const core = await sheetCore();
  const texts = core.worksheetTexts();
  const settings = buildSettingsForm(texts);
  const heading = element('h2', { id: 'WorksheetHeading', tabIndex: -1 }, texts.viewHeading);
  const button = (id, caption) => element('button', { type: 'button', id }, caption);
  const printButton = button('PrintButton', texts.printButton);
  const copyQuestions = button('CopyQuestions', texts.copyQuestionsButton);
  const copyAnswers = button('CopyAnswers', texts.copyAnswersButton);
  const copyCheckLink = button('CopyCheckLink', texts.check.copyLinkButton);
  const tallyResults = button('TallyResultsLink', texts.results.openFromSheet);
  const status = element('p', { id: 'SheetStatus', role: 'status' });
  const pages = element('div', { className: 'sheet-pages' });
  const fit = element('div', { className: 'sheet-fit' }, pages);
  const noSheet = element('p', { className: 'preview-note', hidden: true }, texts.fixFirst);
  const preview = element('section', { id: 'Preview', tabIndex: 0, 'aria-label': texts.previewLabel }, noSheet, fit);
  const drawer = pageDrawer(pages, texts);
  const root = element(
    'main',
    { id: 'Worksheet', hidden: true, 'aria-labelledby': heading.id },
    element('div', { className: 'sheet-bar' }, heading, element('a', { id: 'DrillLink', href: '#' }, texts.backLink)),
    element(
      'div',
      { className: 'sheet-body' },
      element(
        'div',
        { className: 'sheet-controls' },
        settings.root,
        element('div', { className: 'sheet-actions' }, printButton, copyQuestions, copyAnswers, copyCheckLink, tallyResults),
        status,
      ),
      preview,
    ),
  );
  document.body.append(root);

  // The worksheet the fields make, or null while a field breaks a rule.
  let worksheet = null;
  let firstProblem = null;
  let opened = false;

  // The pupils' marking page of these sheets is this page's own address
  // under #check, where the page has one a pupil's device can open.
  const servedFromWeb = /^https?:$/.test(location.protocol);
  const pageAddress = () => location.origin + location.pathname;

  // What stops the dealing of the versions still to come, a slice at a
  // time, and how to draw them.
  let stopDealing = () => {};
  let drawMore = null;

  function update() {
    stopDealing();
    const typed = settings.read();
    const made = core.makeWorksheet(typed, 1);
    const inSight = drawer.pagesWanted();
    const pagesOf = () => made.versions.reduce((pages, version) => pages + version.pageStarts.length, 0);
    while (made.ok && !made.complete && pagesOf() < inSight) made.dealMore(1);
    worksheet = made.ok ? made : null;
    firstProblem = settings.showProblems(made.ok ? {} : made.problems);
    const read = { ...typed, ...made.read };
    // Each version's first page carries its code, and from the web its QR code.
    const codes = worksheet ? core.checkCodes(typed) : [];
    const cornerOf = (version, at) => ({
      code: codes[at],
      address: servedFromWeb ? pageAddress() + checkAddressOf(read, versionOf(version.mark)) : null,
    });
    drawMore = () => drawer.draw(worksheet, typed.working, cornerOf);
    drawMore();
    noSheet.hidden = Boolean(worksheet);
    addressSoon(addressOf(read));
    // The rest once the pages in sight are painted.
    if (worksheet && !worksheet.complete) stopDealing = afterPaint(dealOn);
  }

  function dealOn() {
    const until = performance.now() + DealingSlice;
    do worksheet.dealMore(1);
    while (!worksheet.complete && performance.now() < until);
    drawMore();
    if (worksheet.complete) return;
    const next = setTimeout(dealOn);
    stopDealing = () => clearTimeout(next);
  }

  // Every version dealt and drawn, as printing needs.
  function dealAll() {
    if (!worksheet || worksheet.complete) return;
    stopDealing();
    worksheet.dealMore(worksheet.versionCount);
    drawMore();
  }

  // The address follows the settings. WebKit refuses more than 100 changes
  // of it in a short while (a teacher typing a title can ask for that many):
  // it is written only when it changes, and when refused, written again a
  // moment later with the settings as they are then. It is written once the
  // frame that shows the change is out: changing it takes Chromium some
  // milliseconds.
  let wantedAddress = null;
  let retry = null;
  let stopAddress = () => {};
  function addressSoon(address) {
    wantedAddress = address;
    stopAddress();
    stopAddress = afterPaint(() => {
      // Not once the teacher has gone back to the drill.
      if (!root.hidden) writeAddress(wantedAddress);
    });
  }
  function writeAddress(address) {
    wantedAddress = address;
    if (retry !== null || address === location.hash) return;
    try {
      history.replaceState(history.state, '', address);
    } catch {
      retry = setTimeout(() => {
        retry = null;
        // Not once the teacher has gone back to the drill.
        if (!root.hidden) writeAddress(wantedAddress);
      }, 1000);
    }
  }

  const say = (text) => (status.textContent = text);

  // Nothing to print or copy: says which fields to mend and goes to the first.
  function refuse() {
    say(texts.fixFirst);
    firstProblem?.focus();
  }

  settings.root.addEventListener('input', () => {
    say('');
    update();
  });
  settings.newNumber.addEventListener('click', () => {
    settings.setSheetNumber(drawSheetNumber(texts.limits));
    say('');
    update();
  });
  printButton.addEventListener('click', () => {
    say('');
    if (!worksheet) return refuse();
    dealAll();
    drawer.settle();
    print();
  });
  // Printed from the browser's own menu too, the key paged as it prints.
  addEventListener('beforeprint', () => {
    dealAll();
    drawer.settle();
  });
  // Each copy starts in the click itself, as the clipboard requires; a
  // refusal beeps and says so, and only a copy made says it was. Questions
  // with figures go as HTML too, each figure an image; where the browser
  // takes the text alone, the status says the figures go with printing.
  const copied = (made, message) => {
    if (made === 'text') return say(texts.questionsCopiedWithoutFigures);
    if (made) return say(message);
    beep();
    say(texts.copyRefused);
  };
  const hasFigures = () => worksheet.versions.some((version) => version.questions.some((question) => question.figure));
  copyQuestions.addEventListener('click', () => {
    say('');
    if (!worksheet) return refuse();
    const made = hasFigures()
      ? copyTextAndHtml(worksheet.questionsText, worksheet.questionsHtml)
      : copyPlainText(worksheet.questionsText);
    made.then((result) => copied(result, texts.questionsCopied));
  });
  // The answers go as the key prints them: with their working where it gives it.
  copyAnswers.addEventListener('click', () => {
    say('');
    if (!worksheet) return refuse();
    const [text, message] = settings.read().working
      ? [worksheet.answersWithWorkingText, texts.answersWithWorkingCopied]
      : [worksheet.answersText, texts.answersCopied];
    copyPlainText(text).then((result) => copied(result, message));
  });

  // The link pupils open to mark their own version: no version in it (each
  // pupil picks theirs), no names. A page opened from a file has no address
  // another device can open: the codes printed on each version serve instead.
  copyCheckLink.addEventListener('click', () => {
    say('');
    if (!worksheet) return refuse();
    if (!servedFromWeb) return say(texts.check.linkFromFile);
    const link = pageAddress() + checkAddressOf({ ...settings.read(), ...worksheet.read });
    copyPlainText(link).then((result) => copied(result, texts.check.linkCopied));
  });

  // The class's results of these sheets, on the teacher's page: the same
  // settings and title, never the names.
  tallyResults.addEventListener('click', () => {
    say('');
    if (!worksheet) return refuse();
    location.hash = resultsAddressOf({ ...settings.read(), ...worksheet.read });
  });

  // The preview shows whole pages across its column's width: the pages keep
  // their size and are drawn smaller (a transform, which no minimum font size
  // undoes), in a frame of the size they are drawn at.
  const fitPages = () => {
    const width = preview.clientWidth - parseFloat(getComputedStyle(preview).paddingLeft) * 2;
    const scale = Math.min(1, width / PageWidth);
    fit.style.setProperty('--sheet-scale', String(scale));
    fit.style.setProperty('--sheet-height', `${pages.offsetHeight * scale}px`);
  };
  const resized = new ResizeObserver(fitPages);
  resized.observe(preview);
  resized.observe(pages);
  // The key is paged by its rows' heights, which the view shown and its
  // font's faces settle.
  new ResizeObserver(([{ contentRect }]) => contentRect.height && drawer.repage()).observe(preview);
  document.fonts.addEventListener('loadingdone', () => drawer.repage());

  return {
    root,
    focus: () => heading.focus(),

    // Takes the settings the address gives. The first time, what it lacks is
    // the default, with a sheet number drawn at random; later, what it lacks
    // stays as the fields have it.
    followAddress(hash) {
      const current = opened
        ? settings.read()
        : {
            title: texts.defaultTitle,
            counts: [...texts.themeNames.map(() => DefaultCount), ...texts.figureThemeNames.map(() => DefaultFigures)],
            order: 'theme',
            versionCount: DefaultVersions,
            names: '',
            sheetNumber: drawSheetNumber(texts.limits),
            working: false,
          };
      opened = true;
      const given = readAddress(hash, texts.themeNames.length + texts.figureThemeNames.length);
      settings.write({ ...current, ...given });
      update();
    },
  };
}
