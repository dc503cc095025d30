// The worksheet view's door, in the module's scope after shared-door.js:
// makeWorksheet(settings) and checkCodes(settings) on the module.

// What the word processor takes: 0 the questions, 1 the answers, 2 the answers with their working.
const wordProcessorText = (settings, what) => handed(_drill_word_processor_text(writeForm(settings), what));
const wordProcessorHtml = (settings) => handed(_drill_word_processor_html(writeForm(settings)));

// The bank's texts, handed once, when the first sheet is made.
let sheetBank;

// The versions from..to (not included) of the sheets the settings make,
// or the fields' problems.
const dealt = (settings, from, to) => {
  const made = jsonOf(_drill_make_worksheet(writeForm(settings), from, Math.min(to, 0x7fffffff)));
  if (!made.ok) return made;
  if (!sheetBank) sheetBank = jsonOf(_drill_worksheet_bank());
  // The figures and their descriptions one after another, in the order their questions come.
  // Each decoded apart: a text of megabytes decoded at once took Node.js
  // three times as long by the byte as many small ones.
  let figureAt = _drill_handed_figures();
  const nextFigure = (bytes) => decodeText((figureAt += bytes) - bytes, bytes);
  made.versions = made.versions.map(({ mark, name, heading, pageStarts, questions }) => ({
    mark,
    name,
    heading,
    pageStarts,
    questions: questions.map(([number, entry, theme, answer, figureBytes, working, descriptionBytes]) =>
      answer === undefined
        ? {
            number,
            entry,
            theme,
            question: sheetBank.questions[entry],
            answer: sheetBank.answers[entry],
            figure: '',
            working: sheetBank.workings[entry],
          }
        : {
            number,
            entry,
            theme,
            question: sheetBank.figureQuestions[theme - sheetBank.firstFigureTheme],
            answer,
            // Its drawing, then its description, as the core handed them.
            figure: nextFigure(figureBytes),
            working,
            description: nextFigure(descriptionBytes),
          },
    ),
  }));
  return made;
};

// The sheets the settings make, with the first `first` of their
// versionCount versions (all where not given); dealMore(count) deals that
// many more onto versions, and gives them; complete says all are. The
// texts for the word processor are made only when asked for, from the
// settings again.
Module.makeWorksheet = (typed, first = Infinity) => {
  const settings = Object.assign({}, typed, { counts: typed.counts.slice() });
  const made = dealt(settings, 0, first);
  if (!made.ok) return made;
  const sheets = { ok: true, read: made.read, versionCount: made.versionCount, versions: made.versions };
  return Object.defineProperties(sheets, {
    complete: { get: () => sheets.versions.length === sheets.versionCount },
    dealMore: {
      value: (count) => {
        const from = sheets.versions.length;
        const more = dealt(settings, from, from + count).versions;
        sheets.versions.push(...more);
        return more;
      },
    },
    questionsText: { enumerable: true, get: () => wordProcessorText(settings, 0) },
    answersText: { enumerable: true, get: () => wordProcessorText(settings, 1) },
    answersWithWorkingText: { enumerable: true, get: () => wordProcessorText(settings, 2) },
    questionsHtml: { enumerable: true, get: () => wordProcessorHtml(settings) },
  });
};

// The codes of the versions the settings make, none where they make none.
Module.checkCodes = (settings) => jsonOf(_drill_check_codes(writeForm(settings)));
