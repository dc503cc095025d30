// The printed pages, as the core's worksheet gives them: for each version its
// heading, in the corner of its first page the code that opens the version
// on a pupil's device for marking (and, where the page is served from a web
// address, its QR code), the line for the pupil's name where the version
// has none, and its
// numbered questions, each with room for the answer and a figure question
// with its figure beside it, on as many pages as the core pages it into,
// each page after the first headed as continued; then the key, every
// version's numbered answers on pages of their own, each headed, as many as
// the printer needs, each answer with its working under it where the teacher
// asks for it. The same elements are the
// preview on the screen, drawn smaller, and what prints.
//
// A class of 40 is some 7,000 elements, redrawn at every change of a field.
// So each kind is built once and cloned, and a page once built is kept: the
// next drawing that has a page of the same shape in its place (as a new
// sheet number or title gives every page) only puts the new texts into it.
// A worksheet may come a few versions at a time, those in sight first: until
// the rest come, the pages last drawn in their places stay there, busy.
import { qrSvg } from '../check/qr-svg.js';
import { element } from './dom.js';

// What a key page leaves spare under its last version, in CSS pixels (1 mm),
// against rounding between the screen's layout and the printer's.
const KeySpare = 96 / 25.4;
// How long the fields rest before the key is paged again, in ms.
const KeySettleDelay = 200;

// Puts a text into an element that holds only text, changing its text node
// in place when it has one.
function setText(holder, text) {
  const node = holder.firstChild;
  if (!node) holder.textContent = text;
  else if (node.data !== text) node.data = text;
}

function models(texts) {
  const span = (className) => element('span', { className });
  // A row of the key: a version's heading over its answers.
  const keyRow = (className) =>
    element(
      'tr',
      { className },
      element('td', {}, element('h4', { className: 'key-version-heading' }), element('ol', { className: 'key-answers' })),
    );
  return {
    page: element('article', { className: 'sheet-page version-page' }, element('h3', { className: 'sheet-heading' })),
    // The marking page's code, and its QR code where there is one; floated
    // right of the heading and the name line.
    corner: element(
      'div',
      { className: 'check-corner' },
      element('p', { className: 'check-code' }, element('span', {}, texts.check.printedCodeLabel), element('span', { className: 'check-code-text' })),
    ),
    qr: element('span', { className: 'check-qr', 'aria-hidden': 'true' }),
    // The name line's words, each with the space before it, so that each
    // can be given room to write in.
    nameLine: element(
      'p',
      { className: 'name-line' },
      ...texts.nameLine.match(/\s*\S+/gu).map((word) => element('span', {}, word)),
    ),
    questions: element('ol', { className: 'questions' }),
    question: element(
      'li',
      { className: 'question' },
      span('question-number'),
      span('question-text'),
      element('span', { className: 'answer-room' }, element('span', { className: 'answer-label' }, texts.answerLabel)),
    ),
    // The figure, an SVG text from the core, stands between the question and
    // the room for its answer; a screen reader hears it as the core tells it
    // in words, its name put in when the question's texts are.
    figureQuestion: element(
      'li',
      { className: 'question figure-question' },
      span('question-number'),
      span('question-text'),
      element('span', { className: 'figure', role: 'img', 'aria-label': texts.figurePlace }),
      element('span', { className: 'answer-room' }, element('span', { className: 'answer-label' }, texts.answerLabel)),
    ),
    // The key's heading heads a table, whose head the printer repeats on
    // every page the key runs over; each version's answers are a row.
    keyPage: element(
      'article',
      { className: 'sheet-page key-page' },
      element(
        'table',
        { className: 'key-table' },
        element('thead', {}, element('tr', {}, element('th', { className: 'key-heading' }, texts.keyHeading))),
        element('tbody', {}),
      ),
    ),
    keyVersion: keyRow('key-version'),
    keyAnswer: element('li', { className: 'key-answer' }, span('key-number'), ' ', span('key-text')),
    // With the working, a version's answers run two to a row, each with its
    // working's lines under it; its rows after the first may begin a key
    // page, and are headed there as continued.
    keyVersionWorking: keyRow('key-version with-working'),
    keyVersionMore: keyRow('key-version-more with-working'),
    keyAnswerWorking: element(
      'li',
      { className: 'key-answer' },
      span('key-number'),
      ' ',
      span('key-text'),
      span('key-working'),
    ),
    workingLine: span('key-working-line'),
  };
}

// A list's items, as many as wanted, each made by `make` where the list had
// too few; the texts then go into them.
function fillList(list, wanted, make, fill) {
  while (list.children.length > wanted) list.lastChild.remove();
  while (list.children.length < wanted) list.append(make());
  for (let index = 0; index < wanted; index++) fill(list.children[index], index);
}

// A version page of a shape: which of its questions have a figure, whether
// it has the name line, and whether its corner has the code (c) and the QR code (r).
const shapeOf = (questions, nameLine, corner) =>
  `${questions.map((question) => (question.figure ? 'f' : 'q')).join('')}${nameLine ? 'n' : ''}` +
  `${corner ? 'c' : ''}${corner?.address ? 'r' : ''}`;

function buildVersionPage(model, questions, nameLine, corner) {
  const page = model.page.cloneNode(true);
  if (corner) {
    const holder = model.corner.cloneNode(true);
    if (corner.address) holder.prepend(model.qr.cloneNode());
    page.prepend(holder);
  }
  if (nameLine) page.append(model.nameLine.cloneNode(true));
  const list = model.questions.cloneNode();
  for (const question of questions) list.append((question.figure ? model.figureQuestion : model.question).cloneNode(true));
  page.append(list);
  return { page, shape: shapeOf(questions, nameLine, corner) };
}

// The drawing each holder shows (a figure's SVG text, or the address a QR
// code encodes), to redraw only those that changed.
const shownDrawings = new WeakMap();

// A drawing: what it shows, and its SVG text, made when it is drawn.
const figureDrawing = (figure) => ({ shows: figure, svg: () => figure });
const qrDrawing = (address) => ({ shows: address, svg: () => qrSvg(address) });

function drawInto(holder, drawing) {
  holder.innerHTML = drawing.svg();
  shownDrawings.set(holder, drawing.shows);
}

// Puts the texts into the page, and its drawings that changed: at once where
// the page is in sight, else into `waiting`.
function fillVersionPage(page, heading, questions, corner, inSight, waiting) {
  const place = (holder, drawing) => {
    if (shownDrawings.get(holder) === drawing.shows) return waiting.delete(holder);
    if (inSight) drawInto(holder, drawing);
    else waiting.set(holder, drawing);
  };
  setText(page.querySelector('.sheet-heading'), heading);
  if (corner) {
    setText(page.querySelector('.check-code-text'), corner.code);
    if (corner.address) place(page.querySelector('.check-qr'), qrDrawing(corner.address));
  }
  const items = page.lastChild.children;
  questions.forEach((question, index) => {
    const [number, text, holder] = items[index].children;
    setText(number, question.number);
    setText(text, question.question);
    if (!question.figure) return;
    // At once, drawn or not: the name is the figure that prints here.
    if (holder.getAttribute('aria-label') !== question.description) holder.setAttribute('aria-label', question.description);
    place(holder, figureDrawing(question.figure));
  });
}

// Gives a drawing of worksheets into a container: each draw puts the
// worksheet's pages in place of what it held; none for no worksheet.
export function pageDrawer(container, texts) {
  const model = models(texts);
  // The version pages built so far, by place, each with its shape.
  const built = [];

  // A new sheet number changes every figure of a class, 1,200 SVG texts to
  // parse, and every QR code, 40 to make: the drawings of the pages in sight
  // are drawn at once, the others as they come into sight or when the fields
  // have rested (and before printing), as the key is paged.
  const waitingDrawings = new Map();
  const pagesInSight = new WeakSet();
  function drawWaitingFigures(page) {
    for (const holder of page.querySelectorAll('.figure, .check-qr')) {
      if (!waitingDrawings.has(holder)) continue;
      drawInto(holder, waitingDrawings.get(holder));
      waitingDrawings.delete(holder);
    }
  }
  const sight = new IntersectionObserver((entries) => {
    for (const { target, isIntersecting } of entries) {
      if (!isIntersecting) pagesInSight.delete(target);
      else {
        pagesInSight.add(target);
        drawWaitingFigures(target);
      }
    }
  });

  // The pages of the versions from `from` on, placed after `placed` pages.
  function versionPages(versions, from, placed, cornerOf) {
    const pages = [];
    versions.slice(from).forEach((version, index) => {
      const at = from + index;
      version.pageStarts.forEach((first, index) => {
        const questions = version.questions.slice(first, version.pageStarts[index + 1]);
        const nameLine = first === 0 && !version.name;
        const corner = first === 0 ? cornerOf(version, at) : undefined;
        const place = placed + pages.length;
        if (built[place]?.shape !== shapeOf(questions, nameLine, corner)) {
          built[place] = buildVersionPage(model, questions, nameLine, corner);
          sight.observe(built[place].page);
        }
        const { page } = built[place];
        const heading = first === 0 ? version.heading : version.heading + texts.continuedMark;
        fillVersionPage(page, heading, questions, corner, pagesInSight.has(page), waitingDrawings);
        pages.push(page);
      });
    });
    return pages;
  }

  // Each version's answers on the key, in a row built once for its place;
  // with the working, in rows of two answers, built once for their place.
  const keyRows = [];
  const workingRows = [];
  const AnswersPerRow = 2;
  function fillKey(versions, withWorking) {
    if (withWorking) return fillKeyWithWorking(versions);
    versions.forEach((version, place) => {
      keyRows[place] ??= model.keyVersion.cloneNode(true);
      const [heading, answers] = keyRows[place].firstChild.children;
      setText(heading, version.heading);
      fillList(
        answers,
        version.questions.length,
        () => model.keyAnswer.cloneNode(true),
        (item, index) => {
          const question = version.questions[index];
          setText(item.firstChild, question.number);
          setText(item.lastChild, question.answer);
        },
      );
    });
    return keyRows.slice(0, versions.length);
  }
  function fillKeyWithWorking(versions) {
    const rows = [];
    versions.forEach((version, place) => {
      const built = (workingRows[place] ??= []);
      for (let first = 0, part = 0; first < version.questions.length; first += AnswersPerRow, part++) {
        built[part] ??= (part === 0 ? model.keyVersionWorking : model.keyVersionMore).cloneNode(true);
        const [heading, answers] = built[part].firstChild.children;
        setText(heading, part === 0 ? version.heading : version.heading + texts.continuedMark);
        const questions = version.questions.slice(first, first + AnswersPerRow);
        fillList(
          answers,
          questions.length,
          () => model.keyAnswerWorking.cloneNode(true),
          (item, index) => {
            const { number, answer, working } = questions[index];
            const [numberHolder, answerHolder, workingHolder] = item.children;
            setText(numberHolder, number);
            setText(answerHolder, answer);
            fillList(
              workingHolder,
              working.length,
              () => model.workingLine.cloneNode(),
              (line, at) => setText(line, working[at]),
            );
          },
        );
        rows.push(built[part]);
      }
    });
    return rows;
  }

  // A row that goes on from an earlier one shows its heading where it
  // begins a key page.
  const resumes = (row) => row.classList.contains('key-version-more');

  // The key's pages, each headed and holding the rows `split` puts on it.
  const keyPages = [];
  const keyPage = (index) => (keyPages[index] ??= model.keyPage.cloneNode(true));
  function layKey(rows, split) {
    const pages = split.map((first, index) => {
      const page = keyPage(index);
      const body = page.querySelector('tbody');
      const wanted = rows.slice(first, split[index + 1] ?? rows.length);
      if (body.childElementCount !== wanted.length || wanted.some((row, at) => body.children[at] !== row)) {
        body.replaceChildren(...wanted);
      }
      wanted.forEach((row, at) => row.classList.toggle('key-resumed', at === 0 && resumes(row)));
      return page;
    });
    return pages;
  }

  // Where each key page starts, as the printer breaks it: as many whole
  // versions a page as its height holds under the heading. The rows are
  // measured where they stand, on the pages of the last drawing, at the
  // page's own width, so their heights are the printed ones. Unmeasured
  // (while the view is hidden) the key stays as it was, to be paged again.
  let keyTexts = null;
  let keySplit = [0];
  const textsOf = (versions, withWorking) =>
    versions
      .map((version) =>
        [version.heading, ...version.questions.map((q) => (withWorking ? [q.answer, ...q.working].join('\v') : q.answer))].join('\n'),
      )
      .join('\f');
  function splitKey(rows, texts) {
    if (texts === keyTexts) return keySplit;
    const first = keyPage(0);
    if (!first.getClientRects().length) return null;
    const style = getComputedStyle(first);
    const room =
      parseFloat(style.minHeight) - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom) -
      first.querySelector('thead').offsetHeight - KeySpare;
    // Rows are measured without the heading a continued row shows at the
    // top of a page, which is added where one goes there.
    for (const row of rows) row.classList.remove('key-resumed');
    const resumedHeading = rows[0]?.querySelector('.key-version-heading').offsetHeight ?? 0;
    const split = [0];
    let used = 0;
    for (const [index, row] of rows.entries()) {
      const height = row.offsetHeight;
      if (used > 0 && used + height > room) {
        split.push(index);
        used = 0;
      }
      if (used === 0 && resumes(row)) used += resumedHeading;
      used += height;
    }
    keyTexts = texts;
    keySplit = split;
    return split;
  }

  // Puts the pages in the container, moving none of those already in place:
  // versions drawn a few at a time add their pages after those shown.
  function show(pages) {
    const shown = container.children;
    let kept = 0;
    while (kept < pages.length && shown[kept] === pages[kept]) kept++;
    while (shown.length > kept) container.lastChild.remove();
    container.append(...pages.slice(kept));
  }

  // Measuring the key lays out all of it, more than a frame for a class of
  // 40: a change of a field draws the key as last paged, and the key is
  // paged again once the fields have rested a moment (or at once, before
  // printing), when the figures out of sight are drawn too. Until then the
  // pages are marked busy.
  let drawn = null;
  let drawnWorking = false;
  let drawnPages = [];
  let drawnVersions = 0;
  let drawnRows = [];
  let settling = null;
  function settle() {
    clearTimeout(settling);
    settling = null;
    // Not before every version is in: the last of them settles.
    if (drawn && !drawn.complete) return;
    for (const [holder, drawing] of waitingDrawings) drawInto(holder, drawing);
    waitingDrawings.clear();
    if (!drawn) return container.removeAttribute('aria-busy');
    const split = splitKey(drawnRows, textsOf(drawn.versions, drawnWorking));
    if (!split) return;
    show([...drawnPages, ...layKey(drawnRows, split)]);
    container.removeAttribute('aria-busy');
  }
  function settleSoon() {
    clearTimeout(settling);
    container.setAttribute('aria-busy', 'true');
    settling = setTimeout(settle, KeySettleDelay);
  }

  // `cornerOf(version, at)` gives a version's code, and the address its QR
  // code encodes, if any. Drawn again with more of its versions, a worksheet
  // has only those put in.
  function draw(worksheet, withWorking = false, cornerOf = () => undefined) {
    if (worksheet !== drawn || withWorking !== drawnWorking || !worksheet) {
      // What waited for the last drawing waits again if still wanted.
      waitingDrawings.clear();
      drawnPages = [];
      drawnVersions = 0;
    }
    drawn = worksheet;
    drawnWorking = withWorking;
    if (!worksheet) {
      container.replaceChildren();
      return settle();
    }
    drawnPages.push(...versionPages(worksheet.versions, drawnVersions, drawnPages.length, cornerOf));
    drawnVersions = worksheet.versions.length;
    if (!worksheet.complete) {
      show([...drawnPages, ...[...container.children].slice(drawnPages.length)]);
      clearTimeout(settling);
      settling = null;
      container.setAttribute('aria-busy', 'true');
      return;
    }
    drawnRows = fillKey(worksheet.versions, withWorking);
    const placed = keySplit.filter((first) => first < drawnRows.length);
    show([...drawnPages, ...layKey(drawnRows, placed.length ? placed : [0])]);
    if (textsOf(worksheet.versions, withWorking) !== keyTexts || waitingDrawings.size) settleSoon();
    else if (settling === null) container.removeAttribute('aria-busy');
  }
  return {
    draw,
    // How many of the pages must be drawn at once for those in sight: all
    // where the key is in sight, since it holds every version.
    pagesWanted() {
      let wanted = 1;
      [...container.children].forEach((page, place) => {
        if (!pagesInSight.has(page)) return;
        wanted = page.classList.contains('key-page') ? Infinity : Math.max(wanted, place + 1);
      });
      return wanted;
    },
    // Pages the key again, as the view first shows or a face of the font
    // arrives and the rows take their final heights.
    repage() {
      keyTexts = null;
      settleSoon();
    },
    // Pages the key now, as printing needs it.
    settle,
  };
}
