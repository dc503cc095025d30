// Text in the boxes breaks and fits as in the desktop window: every question
// in the same lines within the question box, every answer on one line of the
// answer box, the step labels in their one or two lines and each button's
// caption on one line of its button, under the Japanese settings where some
// browsers raise small text to a minimum size.
import { modeCaption, RandomMode } from '../lib/modes.mjs';
import { openSite } from '../lib/site.mjs';
import { fits, measureLines, wrapMismatches } from '../lib/text-lines.mjs';

const StepLines = { Label3: 1, Label4: 1, Label5: 1, Label6: 2 };

export default async function wrap(ctx) {
  const { reference, assert, note } = ctx;
  const page = await openSite(ctx, { lang: 'ja' });
  const entries = reference.entries;

  const questions = await page.evaluate(
    measureLines,
    'Label1',
    entries.map((entry) => entry.questionLine),
  );
  assert.deepEqual(wrapMismatches(entries, questions), [], 'questions broken or placed unlike the desktop');
  note(`all ${entries.length} questions in the desktop's lines, inside the question box`);

  const answers = await page.evaluate(
    measureLines,
    'Label2',
    entries.map((entry) => entry.answerLine),
  );
  const longAnswers = entries.filter(
    (_, index) => answers[index].lines.length !== 1 || !fits(answers[index]),
  );
  assert.deepEqual(
    longAnswers.map((entry) => entry.answerLine),
    [],
    'answers that do not fit one line of the answer box',
  );
  note(`all ${entries.length} answers on one line of the answer box`);

  const sizes = await page.evaluate(() => {
    const scale = document.getElementById('Form1').getBoundingClientRect().width / 344;
    return ['Label3', 'Command1'].map(
      (id) => `${id} ${(parseFloat(getComputedStyle(document.getElementById(id)).fontSize) / scale).toFixed(2)}`,
    );
  });
  for (const [id, lines] of Object.entries(StepLines)) {
    const [shown] = await page.evaluate(measureLines, id, null);
    assert.equal(shown.lines.length, lines, `${id} "${shown.lines.join('|')}" in ${lines} line(s)`);
    assert.ok(fits(shown), `${id}'s text inside its box: ${JSON.stringify(shown)}`);
  }
  note(`steps 1–3 on one line each, step 4 on two, all inside their boxes (design px: ${sizes.join(', ')})`);

  const captions = Array.from({ length: RandomMode }, (_, index) => modeCaption(index + 1));
  const buttons = [
    ...(await page.evaluate(measureLines, 'Command1', captions)).map((shown, index) => [captions[index], shown]),
    ...(await Promise.all(
      ['Command2', 'Command3'].map(async (id) => [id, (await page.evaluate(measureLines, id, null))[0]]),
    )),
  ];
  for (const [caption, shown] of buttons) {
    assert.equal(shown.lines.length, 1, `${caption} on one line: ${shown.lines.join('|')}`);
    assert.ok(fits(shown), `${caption} inside its button: ${JSON.stringify(shown)}`);
  }
  note('every mode caption, 出題 and コピー on one line inside its button');
}
