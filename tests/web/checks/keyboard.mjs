// The page by keyboard alone: focus starts on the mode button, Tab goes
// Command1 → Command2 → Command3 → the links under the form (the worksheet's,
// the marking page's, then the results page's) and round to Command1 again,
// Enter and Space press the focused button, and a copy made with keys only
// reaches the clipboard.
import { beeps, countBeeps } from '../lib/beeps.mjs';
import { focused, shown } from '../lib/shown.mjs';
import { modeCaption } from '../lib/modes.mjs';
import { openSite } from '../lib/site.mjs';
import { offer, pasteWhen } from '../lib/xclip.mjs';

// Where Tab goes from the last button: to the three links, then past the page's end.
// There Chromium and Firefox hand the focus to their own toolbar (the page's
// document keeps it, so 'body') and the next Tab comes back to the page's
// first button; MiniBrowser keeps focus in the page.
const AfterTheLastButton = {
  chromium: ['PrintLink', 'CheckLink', 'ResultsLink', 'body', 'Command1'],
  firefox: ['PrintLink', 'CheckLink', 'ResultsLink', 'body', 'Command1'],
  webkit: ['PrintLink', 'CheckLink', 'ResultsLink', 'Command1'],
};

const Sentinel = '(before the key)';

// Presses a key on the focused button and gives what the window then shows.
async function pressOn(page, assert, button, key) {
  assert.equal(await page.evaluate(focused), button, `focus on ${button} before ${key}`);
  await page.evaluate(
    (text) => ['Label1', 'Label2'].forEach((id) => (document.getElementById(id).textContent = text)),
    Sentinel,
  );
  await page.press(key);
  return page.waitFor(
    (text) =>
      document.getElementById('Label2').textContent !== text && [
        document.getElementById('Command1').textContent,
        document.getElementById('Label1').textContent,
      ],
    Sentinel,
  );
}

export default async function keyboard(ctx) {
  const { engine, assert, note } = ctx;
  const page = await openSite(ctx);
  assert.equal(await page.evaluate(focused), 'Command1', 'focus on the mode button when the page opens');

  assert.equal((await pressOn(page, assert, 'Command1', 'Enter'))[0], modeCaption(2), 'Enter on the mode button');
  assert.equal((await pressOn(page, assert, 'Command1', 'Space'))[0], modeCaption(3), 'Space on the mode button');
  await page.press('Tab');
  for (const key of ['Space', 'Enter']) {
    const [caption, question] = await pressOn(page, assert, 'Command2', key);
    assert.equal(caption, modeCaption(3), `${key} on the pose button keeps the mode`);
    assert.notEqual(question, Sentinel, `${key} on the pose button poses a question`);
  }
  note('Enter and Space each press the mode button and the pose button');

  await page.press('Tab');
  assert.equal(await page.evaluate(focused), 'Command3', 'Tab from the pose button to the copy button');
  const [, question] = await page.evaluate(shown);
  await page.evaluate(countBeeps);
  for (const key of ['Enter', 'Space']) {
    const stop = await offer('UTF8_STRING', `another program's text before ${key}`);
    try {
      await page.press(key);
      const pasted = await pasteWhen((content) => content?.equals(Buffer.from(question)));
      assert.equal(await page.evaluate(beeps), 0, `${key} on the copy button: the page found the clipboard refusing`);
      assert.equal(pasted?.toString(), question, `${key} on the copy button puts the question on the clipboard`);
    } finally {
      stop();
    }
  }
  note(`Enter and Space on the copy button each put "${question}" on the clipboard`);

  // Last, since keys sent after focus has left for the browser's toolbar no
  // longer reach the page as a user's would.
  const order = ['Command3'];
  for (const _ of AfterTheLastButton[engine]) {
    await page.press('Tab');
    order.push(await page.evaluate(focused));
  }
  assert.deepEqual(order, ['Command3', ...AfterTheLastButton[engine]], 'Tab from the copy button');
  note(`Tab: Command1 → Command2 → Command3 → ${AfterTheLastButton[engine].join(' → ')}`);
}
