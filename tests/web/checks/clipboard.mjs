// The copy button and the X clipboard, read back by another program: the
// question box's exact text as plain text only, byte for byte; another
// program's formatted copy gone after a copy, even of the empty box; two
// copies in a row hold the text once; a draw leaves the clipboard alone until
// the next copy; and no copy beeps.
import { countBeeps, beeps } from '../lib/beeps.mjs';
import { ModeEntries } from '../lib/modes.mjs';
import { shown } from '../lib/shown.mjs';
import { openSite } from '../lib/site.mjs';
import { offer, paste, pasteAfterAWhile, pasteWhen, RichFormat, targets } from '../lib/xclip.mjs';
import { pollFor } from '../lib/wait.mjs';

const TextTargets = ['UTF8_STRING', 'STRING', 'TEXT', 'text/plain', 'text/plain;charset=utf-8'];

// What each engine leaves on the clipboard for the empty box: Firefox offers
// an empty text; Chromium and WebKit take the clipboard and offer no text.
const EmptyCopy = { chromium: 'no text', firefox: 'empty text', webkit: 'no text' };

export default async function clipboard(ctx) {
  const { engine, reference, assert, note } = ctx;
  const stop = await offer('text/html', "<b>another program's worksheet</b>");
  try {
    const page = await openSite(ctx);
    await page.evaluate(countBeeps);

    // The empty box, before any draw.
    await page.click('#Command3');
    const left = (await pollFor(5, async () => {
      const offered = await targets();
      return !offered.includes('text/html') && offered;
    })) || (await targets());
    assert.deepEqual(left.filter((target) => RichFormat.test(target)), [], "the other program's HTML is gone");
    const textTargets = left.filter((target) => TextTargets.includes(target));
    if (EmptyCopy[engine] === 'empty text') {
      assert.ok(textTargets.includes('UTF8_STRING'), `text offered: ${left.join(' ')}`);
      assert.deepEqual(await paste(), Buffer.alloc(0), 'the empty text');
    } else {
      assert.deepEqual(textTargets, [], `no text offered: ${left.join(' ')}`);
      assert.equal(await paste(), null, 'no text to paste');
    }
    note(`empty box copied: ${EmptyCopy[engine]} (targets: ${left.join(' ')}); the other program's HTML gone`);

    // A question, byte for byte, in every text form a word processor asks for.
    const copied = async (question) => {
      const bytes = Buffer.from(question, 'utf8');
      const pasted = await pasteWhen((content) => content?.equals(bytes));
      assert.equal(pasted?.toString('utf8'), question, 'the clipboard holds the question box text');
      assert.deepEqual(pasted, bytes, 'byte for byte, UTF-8');
      const offered = await targets();
      assert.deepEqual(offered.filter((target) => RichFormat.test(target)), [], `plain text only: ${offered}`);
      if (offered.includes('text/plain;charset=utf-8')) {
        assert.deepEqual(await paste('text/plain;charset=utf-8'), bytes, 'the same as text/plain;charset=utf-8');
      }
      return offered;
    };

    await page.click('#Command2');
    const [, question, answer] = await page.waitFor(() => document.getElementById('Label1').textContent && [
      document.getElementById('Command1').textContent,
      document.getElementById('Label1').textContent,
      document.getElementById('Label2').textContent,
    ]);
    assert.ok(reference.entries.some((entry) => entry.questionLine === question), `"${question}" is a question`);
    assert.match(question, /^ \S[^\n\r]*\S$/u, 'one leading space, no trailing space, no line break');
    await page.click('#Command3');
    const offered = await copied(question);
    assert.ok(!(await paste()).toString('utf8').includes(answer.trim()), 'the answer is not copied');
    note(`"${question}" copied byte for byte, without the answer; targets: ${offered.join(' ')}`);

    await page.click('#Command3');
    assert.equal((await pasteAfterAWhile())?.toString('utf8'), question, 'a second copy holds the text once');
    note('two copies in a row hold it once');

    await page.click('#Command1');
    const [caption, next] = await page.waitFor(
      (before) => document.getElementById('Label1').textContent !== before && [
        document.getElementById('Command1').textContent,
        document.getElementById('Label1').textContent,
      ],
      question,
    );
    assert.equal((await pasteAfterAWhile())?.toString('utf8'), question, 'a draw leaves the clipboard as it was');
    await page.click('#Command3');
    await copied(next);
    const entry = reference.entries.findIndex((candidate) => candidate.questionLine === next);
    const [first, last] = ModeEntries[1];
    assert.ok(first <= entry && entry <= last, `after the mode button the copy is mode 2's question, entry ${entry}`);
    note(`after the mode button (${caption}) the copy holds its question "${next}"`);

    assert.equal(await page.evaluate(beeps), 0, 'no copy beeped');
    assert.deepEqual((await page.evaluate(shown))[1], next, 'copies leave the question box as it was');
  } finally {
    stop();
  }
}
