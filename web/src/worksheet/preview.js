// The printed pages, as the core's worksheet gives them: for each version its
// heading, the line for the pupil's name where the version has none, and its
// numbered questions, each with room for the answer, at most a page's worth
// a page; then the key, every version's numbered answers on pages of their
// own. The same elements are the preview on the screen, drawn smaller, and
// what prints.
//
// A class of 40 is some 7,000 elements, redrawn at every change of a field.
// So each kind is built once and cloned, and a page once built is kept: the
// next drawing that has a page of the same shape in its place (as a new
// sheet number or title gives every page) only puts the new texts into it.
import { element } from './dom.js';

const QuestionsPerPage = 20;

// Puts a text into an element that holds only text, changing its text node
// in place when it has one.
function setText(holder, text) {
  const node = holder.firstChild;
  if (!node) holder.textContent = text;
  else if (node.data !== text) node.data = text;
}

function models(texts) {
  const span = (className) => element('span', { className });
  return {
    page: element('article', { className: 'sheet-page version-page' }, element('h3', { className: 'sheet-heading' })),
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
    keyVersion: element(
      'tr',
      { className: 'key-version' },
      element(
        'td',
        {},
        element('h4', { className: 'key-version-heading' }),
        element('ol', { className: 'key-answers' }),
      ),
    ),
    keyAnswer: element('li', { className: 'key-answer' }, span('key-number'), ' ', span('key-text')),
  };
}

// A list's items, as many as wanted, each made by `make` where the list had
// too few; the texts then go into them.
function fillList(list, wanted, make, fill) {
  while (list.children.length > wanted) list.lastChild.remove();
  while (list.children.length < wanted) list.append(make());
  for (let index = 0; index < wanted; index++) fill(list.children[index], index);
}

// A version page of a shape: how many questions it has, and whether it has the name line.
const shapeOf = (count, nameLine) => `${count}${nameLine ? 'n' : ''}`;

function buildVersionPage(model, count, nameLine) {
  const page = model.page.cloneNode(true);
  if (nameLine) page.append(model.nameLine.cloneNode(true));
  const list = model.questions.cloneNode();
  for (let index = 0; index < count; index++) list.append(model.question.cloneNode(true));
  page.append(list);
  return { page, shape: shapeOf(count, nameLine) };
}

function fillVersionPage(page, heading, questions) {
  setText(page.firstChild, heading);
  const items = page.lastChild.children;
  questions.forEach((question, index) => {
    const [number, text] = items[index].children;
    setText(number, question.number);
    setText(text, question.question);
  });
}

// Gives a drawing of worksheets into a container: each call puts the
// worksheet's pages in place of what it held; none for no worksheet.
export function pageDrawer(container, texts) {
  const model = models(texts);
  // The version pages built so far, by place, each with its shape; and the key.
  const built = [];
  const key = model.keyPage.cloneNode(true);
  const keyRows = key.querySelector('tbody');

  function versionPages(versions) {
    const pages = [];
    for (const version of versions) {
      for (let first = 0; first < version.questions.length; first += QuestionsPerPage) {
        const questions = version.questions.slice(first, first + QuestionsPerPage);
        const nameLine = first === 0 && !version.name;
        const place = pages.length;
        if (built[place]?.shape !== shapeOf(questions.length, nameLine)) {
          built[place] = buildVersionPage(model, questions.length, nameLine);
        }
        fillVersionPage(built[place].page, version.heading, questions);
        pages.push(built[place].page);
      }
    }
    return pages;
  }

  // Each version's answers on the key, in a section built once for its place.
  const keySections = [];
  function fillKey(versions) {
    versions.forEach((version, place) => {
      keySections[place] ??= model.keyVersion.cloneNode(true);
      const [heading, answers] = keySections[place].firstChild.children;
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
    const shown = keySections.slice(0, versions.length);
    if (keyRows.childElementCount !== shown.length || shown.some((row, index) => keyRows.children[index] !== row)) {
      keyRows.replaceChildren(...shown);
    }
  }

  return (worksheet) => {
    if (!worksheet) return container.replaceChildren();
    const pages = versionPages(worksheet.versions);
    fillKey(worksheet.versions);
    pages.push(key);
    const shown = container.children;
    if (shown.length !== pages.length || pages.some((page, index) => shown[index] !== page)) {
      container.replaceChildren(...pages);
    }
  };
}
