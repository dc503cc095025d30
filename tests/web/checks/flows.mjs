// What the teacher clicks through: the page starts in mode 1 with empty boxes;
// the pose button draws from the current mode and keeps it; the mode button
// steps through the seven modes and the random one, back to mode 1, each click
// drawing a question; every answer shown is the one of the question shown.
import { ModeEntries, modeCaption, RandomMode } from '../lib/modes.mjs';
import { shown } from '../lib/shown.mjs';
import { openSite } from '../lib/site.mjs';

// Put into both boxes before a click, so a click that leaves a box alone shows.
const Sentinel = '(before the click)';

export default async function flows(ctx) {
  const { reference, assert, note } = ctx;
  const page = await openSite(ctx);
  const entries = reference.entries;
  const startCaption = reference.controls.find((control) => control.name === 'Command1').caption;
  assert.equal(startCaption, modeCaption(1), "the desktop's start caption is mode 1's");

  assert.deepEqual(await page.evaluate(shown), [startCaption, '', ''], 'mode 1 and empty boxes at start');

  // Clicks one button and says which entry the page then shows.
  const click = async (button) => {
    await page.evaluate(
      (text) => ['Label1', 'Label2'].forEach((id) => (document.getElementById(id).textContent = text)),
      Sentinel,
    );
    await page.click(`#${button}`);
    const [caption, question, answer] = await page.waitFor(
      (text) => {
        const now = ['Command1', 'Label1', 'Label2'].map((id) => document.getElementById(id).textContent);
        return now[1] !== text && now[2] !== text && now;
      },
      Sentinel,
    );
    const entry = entries.findIndex((candidate) => candidate.questionLine === question);
    assert.ok(entry >= 0, `after ${button}: "${question}" is a question of the bank`);
    assert.equal(answer, entries[entry].answerLine, `after ${button}: the answer of entry ${entry}`);
    return { caption, entry };
  };

  const drawn = new Map();
  const expectMode = (mode, { caption, entry }, button) => {
    assert.equal(caption, modeCaption(mode), `${button} leaves the caption of mode ${mode}`);
    const [first, last] = ModeEntries[mode - 1];
    assert.ok(first <= entry && entry <= last, `${button} in mode ${mode} drew entry ${entry}`);
    drawn.set(mode, [...(drawn.get(mode) ?? []), entry]);
  };

  for (let pose = 0; pose < 3; ++pose) expectMode(1, await click('Command2'), 'Command2 before any mode click');

  for (let step = 1; step <= RandomMode; ++step) {
    const mode = (step % RandomMode) + 1;
    expectMode(mode, await click('Command1'), `mode click ${step}`);
    for (let pose = 0; pose < 2; ++pose) expectMode(mode, await click('Command2'), `Command2 after mode click ${step}`);
  }
  assert.equal((await page.evaluate(shown))[0], startCaption, 'eight mode clicks bring mode 1 back');
  note('start: mode 1, empty boxes; Command2 before any mode click draws from mode 1');
  note(`entries drawn per mode: ${[...drawn].map(([mode, list]) => `${mode}: ${list.join(' ')}`).join('; ')}`);
  note('each mode click showed the next caption and replaced question and answer; Command2 kept the mode, random mode too');
}
