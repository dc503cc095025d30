// The printed pages, as the core's worksheet gives them: for each version its
// heading, the line for the pupil's name where the version has none, and its
// numbered questions, each with room for the answer, at most a page's worth
// a page; then the key, every version's numbered answers on pages of their
// own. The same elements are the preview on the screen, drawn smaller, and
// what prints.
//
// A class of 40 makes thousands of elements at every change of a field, so
// each kind is built once and cloned, its texts filled in.
import { element } from './dom.js';

const QuestionsPerPage = 20;

// Clones a built element and puts the texts into its leaves, in order.
function filled(model, ...texts) {
  const made = model.cloneNode(true);
  const leaves = made.children.length ? made.children : [made];
  texts.forEach((text, index) => (leaves[index].textContent = text));
  return made;
}

function models(texts) {
  const span = (className) => element('span', { className });
  return {
    page: element('article', { className: 'sheet-page version-page' }),
    heading: element('h3', { className: 'sheet-heading' }),
    nameLine: element('p', { className: 'name-line' }, texts.nameLine),
    questions: element('ol', { className: 'questions' }),
    question: element(
      'li',
      { className: 'question' },
      span('question-number'),
      span('question-text'),
      element('span', { className: 'answer-room' }, element('span', { className: 'answer-label' }, texts.answerLabel)),
    ),
    keyPage: element('article', { className: 'sheet-page key-page' }, element('h3', { className: 'key-heading' }, texts.keyHeading)),
    keyVersion: element('section', { className: 'key-version' }, element('h4', { className: 'key-version-heading' })),
    keyAnswers: element('ol', { className: 'key-answers' }),
    keyAnswer: element('li', { className: 'key-answer' }, span('key-number'), ' ', span('key-text')),
  };
}

function versionPages(version, model) {
  const pages = [];
  for (let first = 0; first < version.questions.length; first += QuestionsPerPage) {
    const page = model.page.cloneNode();
    page.append(filled(model.heading, version.heading));
    if (first === 0 && !version.name) page.append(model.nameLine.cloneNode(true));
    const list = model.questions.cloneNode();
    for (const question of version.questions.slice(first, first + QuestionsPerPage)) {
      list.append(filled(model.question, question.number, question.question));
    }
    page.append(list);
    pages.push(page);
  }
  return pages;
}

function keyPage(versions, model) {
  const page = model.keyPage.cloneNode(true);
  for (const version of versions) {
    const answers = model.keyAnswers.cloneNode();
    for (const question of version.questions) answers.append(filled(model.keyAnswer, question.number, question.answer));
    const section = filled(model.keyVersion, version.heading);
    section.append(answers);
    page.append(section);
  }
  return page;
}

// Gives a drawing of worksheets into a container: each call puts the
// worksheet's pages in place of what it held; none for no worksheet.
export function pageDrawer(container, texts) {
  const model = models(texts);
  return (worksheet) => {
    if (!worksheet) return container.replaceChildren();
    container.replaceChildren(
      ...worksheet.versions.flatMap((version) => versionPages(version, model)),
      keyPage(worksheet.versions, model),
    );
  };
}
