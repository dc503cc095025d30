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
      const shown = item.querySelector('.check-feedback > .shown');
      return {
        number: item.querySelector('.question-number').textContent,
        question: item.querySelector('.question-text').textContent,
        figure: item.querySelector('.figure svg')?.outerHTML ?? '',
        label: document.querySelector(`label[for="${input.id}"]`)?.textContent,
        value: input.value,
        mark: item.querySelector('.check-mark').textContent,
        feedback: shown?.textContent ?? null,
        typedShown: shown?.querySelector('.check-typed-text')?.textContent ?? null,
        rightAnswer: shown?.querySelector('.check-right-answer')?.textContent ?? null,
        working: [...(shown?.querySelectorAll('.check-working li') ?? [])].map((line) => line.textContent),
        elementsInFeedback: [...item.querySelectorAll('.check-feedback *')].map((element) => element.localName),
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

// A polygon's number of sides from its name in kanji numerals, 「十四角形」 14.
export function sidesOf(name) {
  const digits = { 一: 1, 二: 2, 三: 3, 四: 4, 五: 5, 六: 6, 七: 7, 八: 8, 九: 9 };
  let sides = 0;
  let digit = 0;
  for (const character of name.replace(/^正/, '').replace(/角形$/, '')) {
    if (character in digits) digit = digits[character];
    else {
      sides += (digit || 1) * { 十: 10, 百: 100 }[character];
      digit = 0;
    }
  }
  return sides + digit;
}

const fullWidth = (text) => text.replace(/[0-9]/g, (digit) => String.fromCharCode(digit.charCodeAt(0) + 0xfee0));

// Blanks of both widths between each character: an answer padded so is far
// longer than the result a pupil copies carries, were its blanks counted.
const padded = (text) => [...text].join(' \u3000 \u3000 \u3000');

// The forms a pupil may write an answer in, and a wrong answer of its kind.
export function answerForms(answer) {
  const degrees = /(\d+)°$/.exec(answer)?.[1];
  if (degrees) {
    const forms = [degrees, `${degrees}°`, `${fullWidth(degrees)}度`, ` ${degrees} ° `, padded(`${degrees}°`)];
    if (answer.startsWith('∠x')) forms.push(answer, `x＝${fullWidth(degrees)}`);
    return { forms, wrong: String(Number(degrees) + 1) };
  }
  const sides = sidesOf(answer);
  const forms = [String(sides), `${sides}角形`, `${fullWidth(String(sides))}角形`, answer.replace(/^正/, ''), padded(`${sides}角形`)];
  if (answer.startsWith('正')) forms.push(answer, `正${sides}角形`);
  return { forms, wrong: `${sides + 1}角形` };
}

