// One version of a worksheet as the pupil answers it: its heading, the
// pupil's name (which goes only into the copied result), its questions as
// printed, each with an answer field, and the buttons that mark them all,
// empty the wrong ones for another try, and copy the result. The core marks
// each answer and writes the score and the result; the page only shows them.
// What the pupil typed is only ever shown as text.
import { afterPaint } from '../after-paint.js';
import { element } from '../worksheet/dom.js';
import { loadAnswers, saveAnswers } from './answers-store.js';

const MarkTexts = (texts) => ({ right: texts.rightMark, wrong: texts.wrongMark, unanswered: texts.unansweredMark });

function workingList(lines) {
  return element('ul', { className: 'check-working' }, ...lines.map((line) => element('li', {}, line)));
}

function questionItem(question, index, texts) {
  const id = `Answer${index + 1}`;
  const input = element('input', {
    type: 'text',
    id,
    className: 'check-input',
    inputMode: 'numeric',
    autocomplete: 'off',
    autocapitalize: 'off',
    spellcheck: false,
    enterKeyHint: 'done',
  });
  const label = element('label', { htmlFor: id, className: 'check-answer-label' }, question.number + texts.answerFieldSuffix);
  // The mark, 「○」, 「×」 or 「未回答」, is heard with its field.
  const mark = element('span', { id: `Mark${index + 1}`, className: 'check-mark' });
  input.setAttribute('aria-describedby', mark.id);
  // Under a wrong answer what was typed, the right answer and its working;
  // under a right one its working, folded. Built and laid out with the
  // question and shown when marked, so that marking 40 answers builds and
  // shapes no text.
  const typed = element('span', { className: 'check-typed-text' });
  // What the wrong answer tells, where it shows a usual slip.
  const slip = element('p', { className: 'check-slip' });
  const wrong = element(
    'div',
    { className: 'check-wrong' },
    slip,
    element('p', { className: 'check-typed' }, texts.yourAnswerLead, typed),
    element('p', { className: 'check-right-answer' }, texts.rightAnswerLead, question.answer),
    element('p', { className: 'check-working-heading' }, texts.workingHeading),
    workingList(question.working),
  );
  const right = element(
    'details',
    { className: 'check-right' },
    element('summary', {}, texts.showWorking),
    workingList(question.working),
  );
  const feedback = element('div', { className: 'check-feedback' }, wrong, right);
  const figure = question.figure
    ? element('div', { className: 'figure', role: 'img', 'aria-label': question.description })
    : null;
  if (figure) figure.innerHTML = question.figure;
  const item = element(
    'li',
    { className: 'check-question' },
    element(
      'p',
      { className: 'check-question-line' },
      element('span', { className: 'question-number' }, question.number),
      element('span', { className: 'question-text' }, question.question),
    ),
    ...(figure ? [figure] : []),
    element('div', { className: 'check-answer' }, label, input, mark),
    feedback,
  );
  return { item, input, mark, typed, slip, wrong, right };
}

// Builds the answering of `version` into `holder`; `sheet` is the settings
// that make it and its index among their versions, by which the core marks
// it; `address` is the version's own, under which its answers are kept.
export function buildCheckSheet({ holder, sheet, version, address, core, texts, copyPlainText, beep }) {
  const check = texts.check;
  const markText = MarkTexts(check);
  const heading = element('h3', { id: 'CheckSheetHeading', className: 'check-sheet-heading' }, version.heading);
  const nameField = element('input', { type: 'text', id: 'PupilName', autocomplete: 'off', maxLength: texts.limits.maxNameLength });
  const score = element('p', { id: 'CheckScore', className: 'check-score', tabIndex: -1 });
  const items = version.questions.map((question, index) => questionItem(question, index, check));
  const questions = element('ol', { className: 'check-questions' }, ...items.map(({ item }) => item));
  const button = (id, caption) => element('button', { type: 'button', id }, caption);
  const markButton = button('MarkAnswers', check.markButton);
  const retryButton = button('RetryWrong', check.retryButton);
  const copyButton = button('CopyResult', check.copyResultButton);
  const status = element('p', { id: 'CheckStatus', role: 'status' });
  holder.replaceChildren(
    heading,
    element(
      'div',
      { className: 'field check-name' },
      element('label', { htmlFor: nameField.id }, check.nameLabel),
      nameField,
    ),
    score,
    questions,
    element('div', { className: 'sheet-actions check-actions' }, markButton, retryButton, copyButton),
    status,
  );

  // Each question laid out once, in sight or not, and its height kept: from
  // then on those out of sight are left until scrolled near. The first field
  // takes the focus only then: WebKit, focused in a question that then starts
  // to be left out of sight, keeps the caret where it is as the pupil types,
  // until it finds that question in sight.
  const laidOut = new Promise((done) =>
    afterPaint(() => {
      questions.classList.add('laid-out');
      done();
    }),
  );

  // The marks of the last marking, by question; none before the first.
  let marks = null;
  const say = (text) => (status.textContent = text);
  const keep = () =>
    saveAnswers(address, { answers: items.map(({ input }) => input.value), name: nameField.value, marked: Boolean(marks) });

  // What shows under a question marked so (nothing for null, not marked),
  // with the slip its wrong answer shows, if any.
  function showFeedback(item, mark, slip = '') {
    item.typed.textContent = mark === 'wrong' ? item.input.value : '';
    item.slip.textContent = mark === 'wrong' ? slip : '';
    item.wrong.classList.toggle('shown', mark === 'wrong');
    item.right.classList.toggle('shown', mark === 'right');
  }

  function showMark(at, mark) {
    const { mark: holder } = items[at];
    holder.textContent = mark ? markText[mark] : '';
    if (mark) holder.dataset.mark = mark;
    else delete holder.dataset.mark;
  }

  const typedAnswers = () => items.map(({ input }) => input.value);

  function markAll() {
    const marked = core.markVersion(sheet.settings, sheet.version, typedAnswers());
    marks = marked.map(({ mark }) => mark);
    marked.forEach(({ mark, slip }, at) => {
      showMark(at, mark);
      showFeedback(items[at], mark, slip);
    });
    const right = marks.filter((mark) => mark === 'right').length;
    score.textContent = core.scoreText(marks.length, right);
    retryButton.disabled = false;
    // Kept once the marks are on the screen.
    afterPaint(keep);
  }

  // Empties the wrong and unanswered fields, their marks and what was shown
  // under them, for another try; the right ones stay as marked.
  function retry() {
    if (!marks) return;
    let first = null;
    marks.forEach((mark, at) => {
      if (mark === 'right') return;
      items[at].input.value = '';
      showMark(at, null);
      showFeedback(items[at], null);
      first ??= items[at].input;
    });
    marks = null;
    score.textContent = '';
    retryButton.disabled = true;
    keep();
    say(check.retryStarted);
    first?.focus();
  }

  markButton.addEventListener('click', () => {
    say('');
    markAll();
    // The focus goes to the score, read out first, once the marks are painted.
    afterPaint(() => score.focus());
  });
  retryButton.addEventListener('click', retry);
  copyButton.addEventListener('click', () => {
    say('');
    if (!marks) markAll();
    const text = core.versionResult(sheet.settings, sheet.version, nameField.value.trim(), typedAnswers());
    copyPlainText(text).then((copied) => {
      if (copied) return say(check.resultCopied);
      beep();
      say(texts.copyRefused);
    });
  });
  holder.addEventListener('input', keep);
  // Enter in a field marks, as a pupil on a tablet expects of "done".
  holder.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && event.target.classList?.contains('check-input')) markButton.click();
  });

  // The marker's code, compiled as it is first called, is called once for
  // each kind of answer now, while the pupil reads, not at the first marking.
  core.markVersion(sheet.settings, sheet.version, version.questions.map(({ answer }) => answer));

  // What this tab kept of the version, marked again if it was.
  const kept = loadAnswers(address);
  retryButton.disabled = true;
  if (kept) {
    items.forEach(({ input }, at) => (input.value = kept.answers[at] ?? ''));
    nameField.value = kept.name;
    if (kept.marked) markAll();
  }
  return { focusFirst: () => laidOut.then(() => items[0]?.input.focus()) };
}
