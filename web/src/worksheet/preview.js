// The printed pages, as the core's worksheet gives them: for each version its
// heading, the line for the pupil's name where the version has none, and its
// numbered questions, each with room for the answer, at most a page's worth
// a page; then the key, every version's numbered answers on pages of their
// own. The same elements are the preview on the screen, drawn smaller, and
// what prints.
import { element } from './dom.js';

const QuestionsPerPage = 20;

function versionPages(version, texts) {
  const pages = [];
  for (let first = 0; first < version.questions.length; first += QuestionsPerPage) {
    const page = element(
      'article',
      { className: 'sheet-page version-page' },
      element('h3', { className: 'sheet-heading' }, version.heading),
    );
    if (first === 0 && !version.name) page.append(element('p', { className: 'name-line' }, texts.nameLine));
    page.append(
      element(
        'ol',
        { className: 'questions' },
        ...version.questions.slice(first, first + QuestionsPerPage).map((question) =>
          element(
            'li',
            { className: 'question' },
            element('span', { className: 'question-number' }, question.number),
            element('span', { className: 'question-text' }, question.question),
            element('span', { className: 'answer-room' }, element('span', { className: 'answer-label' }, texts.answerLabel)),
          ),
        ),
      ),
    );
    pages.push(page);
  }
  return pages;
}

function keyPage(versions, texts) {
  return element(
    'article',
    { className: 'sheet-page key-page' },
    element('h3', { className: 'key-heading' }, texts.keyHeading),
    ...versions.map((version) =>
      element(
        'section',
        { className: 'key-version' },
        element('h4', { className: 'key-version-heading' }, version.heading),
        element(
          'ol',
          { className: 'key-answers' },
          ...version.questions.map((question) =>
            element(
              'li',
              { className: 'key-answer' },
              element('span', { className: 'key-number' }, question.number),
              ' ',
              element('span', { className: 'key-text' }, question.answer),
            ),
          ),
        ),
      ),
    ),
  );
}

// Puts the worksheet's pages in place of what the container held; none for no worksheet.
export function drawPages(container, worksheet, texts) {
  if (!worksheet) {
    container.replaceChildren();
    return;
  }
  container.replaceChildren(
    ...worksheet.versions.flatMap((version) => versionPages(version, texts)),
    keyPage(worksheet.versions, texts),
  );
}
