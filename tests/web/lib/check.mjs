// The pupils' marking page as the checks drive it: its address, waiting for
// it, reading what it shows, and answering as typing does.
// The pupils' address of sheets the core makes from `settings` (as
// makeWorksheet takes them), and of one version where given.
export function checkFragment({ title, counts, order, versionCount, sheetNumber }, version) {
  const encode = encodeURIComponent;
  return (
    `#check?${title ? `title=${encode(title)}&` : ''}counts=${counts.join(',')}&order=${order}` +
    `&versions=${versionCount}&number=${sheetNumber}${version ? `&version=${version}` : ''}`
  );
}

// Waits for the marking page to show the part wanted, drawn in its fonts.
export async function checkShows(page, part) {
  await page.waitFor((wanted) => {
    const view = document.getElementById('Check');
    if (!view || view.hidden || !document.getElementById('Form1').hidden) return false;
    const parts = { code: document.getElementById('CheckCode')?.form, version: document.getElementById('CheckVersion')?.form, sheet: document.getElementById('CheckSheet') };
    return parts[wanted] && !parts[wanted].hidden && document.readyState === 'complete';
  }, part);
  await page.evaluate(() => document.fonts.ready.then(() => true));
}

// Runs in the page: the version as the pupil sees it: its heading, and each
// question's number, text, whether it has a figure, its field's label, what
// the field holds, its mark, and what is shown under it.
export function readCheckSheet() {
  const sheet = document.getElementById('CheckSheet');
  return {
    heading: sheet.querySelector('#CheckSheetHeading').textContent,
    score: document.getElementById('CheckScore').textContent,
    questions: [...sheet.querySelectorAll('.check-question')].map((item) => {
      const input = item.querySelector('input');
      const feedback = item.querySelector('.check-feedback');
      return {
        number: item.querySelector('.question-number').textContent,
        question: item.querySelector('.question-text').textContent,
        figure: item.querySelector('.figure svg')?.outerHTML ?? '',
        label: document.querySelector(`label[for="${input.id}"]`)?.textContent,
        value: input.value,
        mark: item.querySelector('.check-mark').textContent,
        feedback: feedback.hidden ? null : feedback.innerText,
        typedShown: feedback.querySelector('.check-typed-text')?.textContent ?? null,
        rightAnswer: feedback.querySelector('.check-right-answer')?.textContent ?? null,
        working: [...feedback.querySelectorAll('.check-working li')].map((line) => line.textContent),
        elementsInFeedback: [...feedback.querySelectorAll('*')].map((element) => element.localName),
      };
    }),
  };
}

// Runs in the page: types the answers into the fields, each with the input
// event typing sends.
export function typeAnswers(answers) {
  [...document.querySelectorAll('#CheckSheet .check-input')].forEach((input, at) => {
    if (answers[at] === undefined) return;
    input.value = answers[at];
    input.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText' }));
  });
}
