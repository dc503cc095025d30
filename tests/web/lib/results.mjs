// The teacher's results page, 結果の集計, as the checks drive it: a class's
// results as the pupils' page copies them (made here by the compiled core, as
// that page makes them), posted in the class's chat and copied out of it
// with the chat's noise; what the page must make of them, counted here from
// the answers each pupil was given to type; and the page's tables read back.
import { answerForms, sidesOf } from './check.mjs';
import { formReady } from './site.mjs';
import { offer } from './xclip.mjs';

// The sheet the class answered: four versions of seven questions, theme by
// theme: two on the interior angles' sum, one each on a regular polygon's
// interior and exterior angle and on a polygon from its sum, a polygon's
// figure, and a figure of a line bent between parallels.
export const ClassSheet = {
  title: '第５回　小テスト',
  counts: ['2', '1', '1', '1', '0', '0', '0', '1', '0', '0', '0', '1', '0'],
  order: 'theme',
  versionCount: '4',
  sheetNumber: '4821',
  names: '',
};

// A name that would be markup if the page ever parsed it.
export const MarkupName = '<img src=x onerror="window.markupRan=1">';

const encode = encodeURIComponent;
const settingsQuery = ({ title, counts, order, versionCount, sheetNumber }) =>
  `title=${encode(title)}&counts=${counts.join(',')}&order=${order}&versions=${versionCount}&number=${sheetNumber}`;

// The teacher's page of the sheets the settings make, and their worksheet view.
export const resultsFragment = (settings) => `#results?${settingsQuery(settings)}`;
export const sheetFragment = (settings) => `#print?${settingsQuery(settings)}`;

// What a pupil types, a letter a question: R the right answer, in one of the
// forms the marking takes (the pupil's number picks which); W a wrong one
// that shows no slip; S the interior angles' sum taken as 180°×n, X as 360°
// (on a sum question only); F one of a figure's slips; E nothing.
const Plans = { R: 'right', W: 'wrong', S: 'wrong', X: 'wrong', F: 'wrong', E: 'unanswered' };
const Slipped = new Set(['S', 'X', 'F']);

function typedFor(question, letter, form) {
  if (letter === 'E') return '';
  if (letter === 'R') {
    const { forms } = answerForms(question.answer);
    // Each form a pupil may write, but the one spaced out: the result keeps
    // what was typed trimmed, and a check compares it as typed.
    const plain = forms.filter((typed) => typed.trim() === typed);
    return plain[form % plain.length];
  }
  if (letter === 'W') return wrongAnswers(question.answer)[0];
  if (letter === 'F') return figureSlips(question)[0];
  const polygon = /^(.+角形)の内角の和は/.exec(question.question)?.[1];
  if (!polygon) throw new Error(`the fixture plans a sum's slip on ${question.number} 「${question.question}」`);
  return letter === 'S' ? String(180 * sidesOf(polygon)) : '360';
}

// A figure's answers to try, in turn, where one must be a slip: what the
// angles it gives and ∠x's own make when added, taken away or taken from 180°
// or 360° the wrong way. The core says which of them is a slip of its figure.
function figureSlips(question) {
  if (!question.figure) throw new Error(`the fixture plans a figure's slip on ${question.number} 「${question.question}」`);
  const given = [...question.figure.matchAll(/>(\d+)°</g)].map(([, degrees]) => Number(degrees));
  const x = Number(/(\d+)°$/.exec(question.answer)[1]);
  const tried = [180 - x, 360 - x];
  given.forEach((one, at) => {
    tried.push(180 - one);
    for (const other of given.slice(at + 1)) tried.push(one + other, Math.abs(one - other));
  });
  tried.push(given.reduce((sum, one) => sum + one, 0));
  return [...new Set(tried.filter((degrees) => degrees > 0 && degrees !== x))].map(String);
}

// Wrong answers to try, in turn, where one must show no slip: one more, then
// further off.
function wrongAnswers(answer) {
  const degrees = /(\d+)°$/.exec(answer)?.[1];
  const sides = sidesOf(answer);
  return [1, 10, 17].map((off) => (degrees ? String(Number(degrees) + off) : `${sides + off}角形`));
}

// A pupil's answers to their version, typed as planned, each with the mark
// it must get and, for a planned slip, the hint the core gives for it. The
// core marks them here only to be sure the fixture is what the check takes it
// for: a wrong answer that happened to be a slip would count wrong.
export function plannedAnswers(core, settings, made, { version, plan }, form = 0) {
  const questions = made.versions[version].questions;
  if (plan.length !== questions.length) throw new Error(`a plan of ${plan.length} for ${questions.length} questions`);
  const typed = questions.map((question, at) => typedFor(question, plan[at], form + at));
  let marked = core.markVersion(settings, version, typed);
  // A wrong answer that happens to be a slip is tried further off; a
  // figure's answer that is none of its slips, the next way of slipping.
  questions.forEach((question, at) => {
    for (const other of plan[at] === 'W' && marked[at].slip ? wrongAnswers(question.answer).slice(1) : []) {
      typed[at] = other;
      marked = core.markVersion(settings, version, typed);
      if (!marked[at].slip) break;
    }
    for (const other of plan[at] === 'F' && !marked[at].slip ? figureSlips(question).slice(1) : []) {
      typed[at] = other;
      marked = core.markVersion(settings, version, typed);
      if (marked[at].slip) break;
    }
  });
  return questions.map((question, at) => {
    const letter = plan[at];
    const { mark, slip } = marked[at];
    const slipWanted = Slipped.has(letter);
    if (mark !== Plans[letter] || Boolean(slip) !== slipWanted) {
      throw new Error(`the fixture's ${question.number} of ${made.versions[version].mark}, 「${typed[at]}」 for ${letter}: ${mark} ${slip}`);
    }
    return { typed: typed[at], mark, slip, theme: question.theme, number: question.number };
  });
}

// The result text a pupil copies, as the pupils' page makes it.
export function resultOf(core, settings, pupil) {
  const made = core.makeWorksheet(settings);
  const answers = plannedAnswers(core, settings, made, pupil, pupil.form);
  return core.versionResult(settings, pupil.version, pupil.name, answers.map(({ typed }) => typed));
}

const Names = [
  '佐藤　一郎', '鈴木 花子', '高橋　翔', '田中　美咲', '伊藤　大輝', '渡辺　結衣', '山本　陽菜', '中村　蓮',
  '小林　さくら', '加藤　悠真', '吉田　葵', '山口　颯太', '松本　結菜', '井上　大和', '木村　芽依',
  'アレクサンドラ・ミハイロヴナ・スミルノワ', '=1+2', '林　陽翔', '清水　莉子', '山崎　湊',
];

// Thirty pupils' plans, each question right for some and wrong or left out,
// in its own way, for the others: the themes fare differently, some under
// 80 % and some above.
const RightOutOf20 = [13, 11, 18, 15, 9, 12, 10];
function planOf(pupil) {
  return RightOutOf20.map((right, at) => {
    if ((pupil * 7 + at * 5) % 20 < right) return 'R';
    const wrongs = at < 2 ? 'SSXWE' : at === 6 ? 'FFWE' : 'WWE';
    return wrongs[(pupil + at) % wrongs.length];
  }).join('');
}

// The class as the chat holds it, each pupil a result in paste order, with
// what becomes of it: 'row' (a pupil of the table), 'replaced' (pasted again
// later), 'other' (another sheet's), 'unread'. The earlier of the pupil pasted
// twice, and the one whose code was edited, come in the first paste; the
// other sheet's, the forged one, the later of the two, and the one cut short,
// last of all, in the second.
export function classResults(core, settings = ClassSheet) {
  const pupils = Array.from({ length: 30 }, (_, at) => ({
    version: at % 4,
    name: at === 3 ? MarkupName : (Names[at] ?? ''),
    plan: planOf(at),
    form: at,
    becomes: 'row',
  }));
  // 鈴木 花子 pasted again later, her name spaced the other way, with other answers.
  const twice = pupils[1];
  twice.becomes = 'replaced';
  const later = { ...twice, name: '鈴木　花子', plan: 'RSRRRWF', becomes: 'row' };
  const other = { sheet: { ...settings, sheetNumber: '4822' }, version: 0, name: '高橋　翔', plan: 'RRWRERR', becomes: 'other' };
  const forged = { version: 2, name: '前田　陸', plan: 'WRWEREF', becomes: 'row', forged: true };
  const edited = { version: 1, name: '岡田　結', plan: 'RRRRRRR', becomes: 'unread', edit: 'code' };
  const cut = { version: 3, name: '', plan: 'RRWRRRR', becomes: 'unread', edit: 'cut' };
  const first = [...pupils.slice(0, 12), edited, ...pupils.slice(12, 15)];
  const second = [...pupils.slice(15), other, forged, later, cut];
  const texted = (pupil) => ({ ...pupil, text: editedText(core, resultOf(core, pupil.sheet ?? settings, pupil), pupil) });
  return [first.map(texted), second.map(texted)];
}

// A result as edited by hand: every mark made 「○」 and the score full
// (forged); one character of the code changed; the last two questions'
// lines cut off.
function editedText(core, text, pupil) {
  const lines = text.trimEnd().split('\n');
  if (pupil.forged) {
    const { rightMark, wrongMark, unansweredMark } = core.worksheetTexts().check;
    const questions = pupil.plan.length;
    return lines
      .map((line) =>
        line === core.scoreText(questions, pupil.plan.split('').filter((letter) => letter === 'R').length)
          ? core.scoreText(questions, questions)
          : line.replace(new RegExp(`^(\\(\\d+\\) )(${wrongMark}|${unansweredMark})`), `$1${rightMark}`),
      )
      .join('\n');
  }
  if (pupil.edit === 'code') {
    const code = core.checkCodes(ClassSheet)[pupil.version];
    const changed = code.replace(/[2-9A-Z](?=[^-]*$)/, (character) => (character === 'Z' ? 'Y' : 'Z'));
    return lines.map((line) => (line.endsWith(code) ? line.replace(code, changed) : line)).join('\n');
  }
  if (pupil.edit === 'cut') return lines.slice(0, -2).join('\n');
  return lines.join('\n');
}

// How chats show a message the teacher copies out of them.
const Styles = [
  (lines) => lines,
  (lines) => lines.map((line) => `> ${line}`),
  (lines) => lines.map((line, at) => `${at === 0 ? '「' : ''}${line}${at === lines.length - 1 ? '」' : ''}`),
  (lines) => lines.map((line) => `　${line}　 `),
];

const Blanks = /^[ \t\u00a0\u3000\u200b\ufeff]+|[ \t\u00a0\u3000\u200b\ufeff]+$/g;

// The chat as copied: each message under its sender and time, styled in
// turn one of the chats' ways, a blank line or two between them, and a few
// messages that are no result. Each result is given the first line it has
// there, blanks trimmed, as the page lists one it could not read.
export function chatOf(results, { start = 0 } = {}) {
  const chat = ['担任　8:30', '結果を貼ってください。', ''];
  results.forEach((result, at) => {
    const number = start + at;
    const lines = Styles[number % Styles.length](result.text.trimEnd().split('\n'));
    result.firstLine = lines[0].replace(Blanks, '');
    chat.push(`${result.name || 'ゲスト'}　${8 + Math.floor((31 + number) / 60)}:${String((31 + number) % 60).padStart(2, '0')}`);
    chat.push(...lines, '');
    if (number % 5 === 2) chat.push('', '先生、送りました！', '');
  });
  return chat.join('\n');
}

// Pastes the text into the page's paste field as a teacher does: the text on
// the X clipboard as another program copied it, the field focused with a
// click, Control+V. Waits until the field holds it.
export async function pasteAsTeacher(page, text) {
  const stop = await offer('UTF8_STRING', text);
  try {
    await page.click('#ResultsPaste');
    await page.press('Control+V');
    await page.waitFor((wanted) => document.getElementById('ResultsPaste').value === wanted, text);
  } finally {
    stop();
  }
}

// The word the page numbers a pupil who gave no name by, 「名前なし」: the
// core's, from its table of one such pupil.
export function unnamedWord(core) {
  const result = resultOf(core, ClassSheet, { version: 0, name: '', plan: 'RRRRRRR' });
  return core.tallyResults(ClassSheet, result, '1').rows[0].name.replace(/\d+$/, '');
}

// The class of classResults as the chat holds it, in two pastes, and what
// the page must make of them.
export function classInChat(core) {
  const [first, second] = classResults(core);
  const chats = [chatOf(first), chatOf(second, { start: first.length })];
  return { chats, expected: expectedTally(core, ClassSheet, [...first, ...second], unnamedWord(core)) };
}

// The teacher's page of the class's sheet, from the site at url, with the
// chats tallied as if typed into the field.
export async function openTallied(ctx, url, chats, rows) {
  const page = await ctx.openPage();
  await page.goto(url + resultsFragment(ClassSheet));
  await formReady(page);
  await resultsShown(page);
  await tallyPastes(page, chats, rows);
  return page;
}

// Tallies the pastes as if each were typed into the field: for a check
// whose concern is not the clipboard. Waits for the pupils' table to have
// its rows.
export async function tallyPastes(page, pastes, rows) {
  for (const paste of pastes) {
    await page.evaluate((text) => {
      const field = document.getElementById('ResultsPaste');
      field.value = text;
      field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
    }, paste);
    await page.click('#TallyResults');
  }
  await page.waitFor((count) => document.querySelectorAll('#PupilResults tbody tr').length >= count, rows).catch(() => {});
}

// Waits for the teacher's page, drawn in its fonts.
export async function resultsShown(page) {
  await page.waitFor(() => {
    const view = document.getElementById('Results');
    return document.readyState === 'complete' && view && !view.hidden && document.getElementById('Form1').hidden;
  });
  await page.evaluate(() => document.fonts.ready.then(() => true));
}

// Runs in the page: what the teacher's page shows: its status, the sheet it
// tallies, the class's scores, each table's caption, heads and rows as texts,
// the chart's labels and bars, and the results it could not read.
export function readResults() {
  const byId = (id) => document.getElementById(id);
  const cells = (row) => [...row.cells].map((cell) => cell.textContent);
  const table = (id) => {
    const shown = byId(id);
    return shown && {
      caption: shown.caption?.textContent ?? null,
      heads: cells(shown.tHead.rows[0]),
      rows: [...shown.tBodies[0].rows].map(cells),
    };
  };
  const chart = byId('ThemeChart');
  const widths = (selector) => [...chart.querySelectorAll(selector)].map((bar) => Number(bar.getAttribute('width')));
  const unread = byId('UnreadResults');
  const summary = byId('ResultsSummary');
  return {
    status: byId('ResultsStatus').textContent,
    sheet: byId('ResultsSheet').textContent,
    summary: summary && [...summary.querySelectorAll('dt')].map((term) => [term.textContent, term.nextElementSibling.textContent]),
    pupils: table('PupilResults'),
    themes: table('ThemeShares'),
    slips: table('SlipCounts'),
    others: table('OtherSheets'),
    chart: chart && {
      labels: [...chart.querySelectorAll('text')].map((label) => label.textContent),
      bars: widths('rect.results-bar'),
      rooms: widths('rect.results-bar-room'),
      shown: chart.checkVisibility(),
    },
    unread: unread && {
      heading: unread.querySelector('h3')?.textContent ?? null,
      items: [...unread.querySelectorAll('li')].map((item) => ({
        firstLine: item.firstChild.textContent,
        name: item.querySelector('.results-name')?.textContent ?? null,
        why: item.querySelector('.results-why')?.textContent ?? null,
      })),
    },
    parsedMarkup: byId('Results').querySelectorAll('img, script, iframe, object, svg:not(#ThemeChart)').length,
  };
}

// The names of the sheet's themes, the bank's then the figures', by the
// theme numbers the core's sheets carry.
const themeNamesOf = (texts) => [...texts.themeNames, ...texts.figureThemeNames];

// What the page must show of the pastes' results, counted here from the
// plans: `results` in paste order (classResults, with the pupils' page's
// own); `unnamed` the core's word for a pupil who gave none, numbered.
export function expectedTally(core, settings, results, unnamed) {
  const texts = core.worksheetTexts();
  const marks = texts.results.marks;
  const made = core.makeWorksheet(settings);
  const letterOf = (version) => made.versions[version].mark.split('-').pop();
  const counted = results.filter((result) => result.becomes === 'row');
  // By version, then as pasted.
  const ordered = counted.map((result, at) => [result, at]).sort(([one, first], [other, second]) => one.version - other.version || first - second).map(([result]) => result);
  const themes = new Map();
  const slips = new Map();
  let unnamedSoFar = 0;
  const rows = ordered.map((result) => {
    const answers = plannedAnswers(core, settings, made, result, result.form);
    let right = 0;
    answers.forEach(({ mark, slip, theme }, at) => {
      const counts = themes.get(theme) ?? { theme, right: 0, asked: 0 };
      counts.asked += 1;
      if (mark === 'right') {
        counts.right += 1;
        right += 1;
      }
      themes.set(theme, counts);
      if (slip) {
        const seen = slips.get(slip) ?? { answers: 0, places: new Set() };
        seen.answers += 1;
        seen.places.add(result.version * 100 + at);
        slips.set(slip, seen);
      }
    });
    const name = result.name || `${unnamed}${(unnamedSoFar += 1)}`;
    return { name, version: made.versions[result.version].mark, right, asked: answers.length, marks: answers.map(({ mark }) => marks[mark]) };
  });
  const names = themeNamesOf(texts);
  const shares = [...themes.values()]
    .sort((one, other) => one.right * other.asked - other.right * one.asked || one.theme - other.theme)
    .map(({ theme, right, asked }) => ({ theme, name: names[theme], right, asked, share: `${Math.floor((right * 100) / asked)}%` }));
  const scores = rows.map(({ right }) => right);
  const asked = made.versions[0].questions.length;
  const average = (Math.round((scores.reduce((sum, score) => sum + score, 0) * 10) / scores.length) / 10).toFixed(1);
  const words = texts.results;
  return {
    rows,
    pupilsTable: {
      caption: words.pupilsCaption,
      heads: [words.nameHead, words.versionHead, words.scoreHead, ...made.versions[0].questions.map(({ number }) => number)],
      rows: rows.map((row) => [row.name, row.version, `${row.right}/${row.asked}`, ...row.marks]),
    },
    summary: [
      [words.average, `${average}/${asked}`],
      [words.highest, `${Math.max(...scores)}/${asked}`],
      [words.lowest, `${Math.min(...scores)}/${asked}`],
    ],
    shares,
    themesTable: {
      caption: words.themesCaption,
      heads: [words.themeHead, words.rightHead, words.shareHead],
      rows: shares.map(({ name, right, asked: of, share }) => [name, `${right}/${of}`, share]),
    },
    // The most shown first; each with the questions it showed in, as
    // 「B(1)」, by version and question.
    slips: [...slips.entries()]
      .sort(([, one], [, other]) => other.answers - one.answers)
      .map(([hint, { answers, places }]) => ({
        hint,
        answers: String(answers),
        places: [...places].sort((one, other) => one - other).map((place) => `${letterOf(Math.floor(place / 100))}(${(place % 100) + 1})`),
      })),
    others: results
      .filter((result) => result.becomes === 'other')
      .map((result) => {
        const sheet = core.makeWorksheet(result.sheet);
        const answers = plannedAnswers(core, result.sheet, sheet, result, result.form);
        const right = answers.filter(({ mark }) => mark === 'right').length;
        return [result.name, sheet.versions[result.version].mark, `${right}/${answers.length}`];
      }),
    unreadFirstLines: results.filter((result) => result.becomes === 'unread').map((result) => result.firstLine),
  };
}
