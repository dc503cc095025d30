// The teacher's page of a class's results, 結果の集計: the results pupils
// copied from their marking pages and posted in the class's chat, pasted
// here as the chat gives them, read and marked again by the core from what
// each pupil typed (never from the marks the text claims), and shown as
// tables and a chart. Its address is the sheet's settings (#results?…), or
// #results alone, when the sheet is the one most results belong to. What
// was pasted stays in this tab's session storage and nowhere else.
import '@generated/drill-gothic-worksheet.css';
import { addressOf, readAddress } from '../worksheet/address.js';
import { element } from '../worksheet/dom.js';
import { sheetCore } from '../worksheet/sheet-core.js';
import '../worksheet/worksheet.css';
import { drawSheetNumber } from '../worksheet/sheet-number.js';
import { shareChart } from './share-chart.js';
import { loadPastes, savePastes } from './pastes-store.js';
import '../one-column-page.css';
import './results.css';

const MarkCell = { right: 'right', wrong: 'wrong', unanswered: 'unanswered' };
// Past this many questions the pupils' table prints in a smaller type.
const ManyQuestions = 20;

// A table with its caption, head row and body rows, each cell a text.
function table(id, caption, heads, rows, cellClass = () => undefined, className = 'results-table') {
  return element(
    'table',
    { id, className },
    element('caption', {}, caption),
    element('thead', {}, element('tr', {}, ...heads.map((head) => element('th', { scope: 'col' }, head)))),
    element(
      'tbody',
      {},
      ...rows.map((cells, row) =>
        element(
          'tr',
          {},
          ...cells.map((cell, column) =>
            column === 0
              ? element('th', { scope: 'row' }, cell)
              : element('td', { className: cellClass(row, column) }, cell),
          ),
        ),
      ),
    ),
  );
}

export async function createResultsView({ copyTextAndHtml, beep }) {
  const core = await sheetCore();
  const texts = core.worksheetTexts();
  const words = texts.results;
  const themes = texts.themeNames.length + texts.figureThemeNames.length;
  const heading = element('h2', { id: 'ResultsHeading', tabIndex: -1 }, words.viewHeading);
  const sheetTitle = element('p', { id: 'ResultsSheet', className: 'results-sheet' });
  const paste = element('textarea', {
    id: 'ResultsPaste',
    rows: 8,
    autocomplete: 'off',
    spellcheck: false,
    'aria-describedby': 'ResultsHint',
  });
  const button = (id, caption) => element('button', { type: 'button', id }, caption);
  const tallyButton = button('TallyResults', words.tallyButton);
  const clearButton = button('ClearResults', words.clearButton);
  const copyButton = button('CopyResultsTable', words.copyTableButton);
  const reviewButton = button('MakeReviewSheet', words.reviewButton);
  const status = element('p', { id: 'ResultsStatus', role: 'status' });
  const shown = element('div', { id: 'ResultsShown', className: 'results-shown' });
  const root = element(
    'main',
    { id: 'Results', hidden: true, 'aria-labelledby': heading.id },
    element('div', { className: 'sheet-bar' }, heading, element('a', { id: 'ResultsBackLink', href: '#' }, texts.backLink)),
    sheetTitle,
    element(
      'div',
      { className: 'results-entry' },
      element('label', { htmlFor: paste.id }, words.pasteLabel),
      element('p', { id: 'ResultsHint', className: 'check-hint' }, words.pasteHint),
      paste,
      element('div', { className: 'sheet-actions' }, tallyButton, clearButton),
    ),
    status,
    shown,
  );
  document.body.append(root);

  // The sheet the address gives, or null; the pastes kept for it.
  let sheet = null;
  let pastes = [];
  let tally = null;
  const say = (text) => (status.textContent = text);

  function showTally() {
    tally = pastes.length ? core.tallyResults(sheet, pastes.join('\n\n'), drawSheetNumber(texts.limits)) : null;
    const parts = [];
    if (tally?.rows.length) {
      const numbers = tally.numbers;
      parts.push(
        element(
          'dl',
          { id: 'ResultsSummary', className: 'results-summary' },
          ...[
            [words.average, tally.average],
            [words.highest, tally.highest],
            [words.lowest, tally.lowest],
          ].flatMap(([term, value]) => [element('dt', {}, term), element('dd', {}, value)]),
        ),
        // A sheet of forty questions is wider than a screen: the table
        // scrolls on its own, reached by the keyboard too.
        element(
          'div',
          { className: 'results-scroll', tabIndex: 0, role: 'region', 'aria-label': words.pupilsCaption },
          table(
            'PupilResults',
            words.pupilsCaption,
            [words.nameHead, words.versionHead, words.scoreHead, ...numbers],
            tally.rows.map((row) => [row.name, row.mark, row.score, ...row.marks.map((mark) => words.marks[mark])]),
            (row, column) => (column >= 3 ? `mark ${MarkCell[tally.rows[row].marks[column - 3]]}` : undefined),
            numbers.length > ManyQuestions ? 'results-table many-questions' : 'results-table',
          ),
        ),
        element('div', { className: 'sheet-actions results-actions' }, copyButton, reviewButton),
        table(
          'ThemeShares',
          words.themesCaption,
          [words.themeHead, words.rightHead, words.shareHead],
          tally.themes.map((theme) => [theme.name, `${theme.right}/${theme.asked}`, theme.share]),
        ),
        shareChart(tally.themes, words.themesCaption),
      );
      if (tally.slips.length) {
        parts.push(
          table(
            'SlipCounts',
            words.slipsCaption,
            [words.slipHead, words.answersHead, words.questionsHead],
            tally.slips.map((slip) => [slip.hint, String(slip.answers), slip.questions]),
          ),
        );
      }
    }
    if (tally?.others.length) {
      parts.push(
        table(
          'OtherSheets',
          words.othersCaption,
          [words.nameHead, words.versionHead, words.scoreHead],
          tally.others.map((other) => [other.name, other.mark, other.score]),
        ),
      );
    }
    if (tally?.unread.length) {
      parts.push(
        element(
          'section',
          { id: 'UnreadResults', className: 'results-unread', 'aria-labelledby': 'UnreadHeading' },
          element('h3', { id: 'UnreadHeading' }, words.unreadHeading),
          element(
            'ul',
            {},
            ...tally.unread.map(({ firstLine, name, why }) =>
              element(
                'li',
                {},
                firstLine,
                ...(name ? [element('span', { className: 'results-name' }, name)] : []),
                element('span', { className: 'results-why' }, why),
              ),
            ),
          ),
        ),
      );
    }
    shown.replaceChildren(...parts);
    clearButton.disabled = !pastes.length;
    // Opened without a sheet, the page names the one it found.
    const named = sheet ?? tally?.sheet;
    sheetTitle.textContent = named ? `${named.title}　${named.sheetNumber}` : words.anySheet;
    return tally;
  }

  const storeKey = () => (sheet ? addressOf({ ...sheet, working: false }) : '');

  tallyButton.addEventListener('click', () => {
    const text = paste.value;
    if (text.trim()) {
      pastes.push(text);
      savePastes(storeKey(), pastes);
      paste.value = '';
    }
    const made = showTally();
    say(made ? made.status : words.nothingPasted);
  });
  clearButton.addEventListener('click', () => {
    pastes = [];
    savePastes(storeKey(), pastes);
    showTally();
    say(words.cleared);
    paste.focus();
  });
  copyButton.addEventListener('click', () => {
    if (!tally) return;
    copyTextAndHtml(tally.tsv, tally.html).then((made) => {
      if (made === 'html' || made === 'text') return say(words.tableCopied);
      beep();
      say(texts.copyRefused);
    });
  });
  // The review sheet opens in the worksheet view, its settings in the address.
  reviewButton.addEventListener('click', () => {
    if (!tally?.review) return say(words.noReviewNeeded);
    location.hash = addressOf({ ...tally.review, working: false });
  });

  return {
    root,
    focus: () => heading.focus(),

    followAddress(hash) {
      const given = readAddress(hash, themes);
      sheet = given.counts
        ? {
            title: given.title ?? '',
            counts: given.counts,
            order: given.order ?? 'theme',
            versionCount: given.versionCount ?? '',
            sheetNumber: given.sheetNumber ?? '',
          }
        : null;
      pastes = loadPastes(storeKey());
      say('');
      showTally();
    },
  };
}
