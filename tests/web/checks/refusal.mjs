// A clipboard that refuses. With both ways of copying taken away in the page
// (the asynchronous API rejects as a browser refusing permission does, the
// copy command fails), a copy beeps once and changes nothing: the window shows
// what it showed and another program's text stays on the clipboard; given the
// ways back, the next copy works. Chromium also refuses the asynchronous API
// for real to a frame without clipboard-write permission: there the page's
// fallback still copies, without a beep. Firefox and WebKit do not restrict
// a frame's clipboard, so have no such case.
import { mkdtemp, readdir, rm, symlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { countBeeps, beeps } from '../lib/beeps.mjs';
import { shown } from '../lib/shown.mjs';
import { openSite } from '../lib/site.mjs';
import { serve } from '../lib/serve.mjs';
import { offer, pasteAfterAWhile, pasteWhen } from '../lib/xclip.mjs';
import { giveClipboardBack, refuseClipboard } from '../lib/clipboard-refusal.mjs';
import { pollFor, sleep } from '../lib/wait.mjs';

const OtherText = "another program's text";

async function refusedInThePage(ctx) {
  const { assert, note } = ctx;
  const page = await openSite(ctx);
  await page.click('#Command2');
  const before = await page.waitFor(() => document.getElementById('Label1').textContent && [
    document.getElementById('Command1').textContent,
    document.getElementById('Label1').textContent,
    document.getElementById('Label2').textContent,
  ]);
  const stop = await offer('UTF8_STRING', OtherText);
  try {
    await page.evaluate(countBeeps);
    await page.evaluate(refuseClipboard);
    await page.click('#Command3');
    await page.waitFor(beeps);
    assert.equal((await pasteAfterAWhile())?.toString(), OtherText, "the other program's text stays");
    assert.equal(await page.evaluate(beeps), 1, 'exactly one beep');
    assert.deepEqual(await page.evaluate(shown), before, 'the window shows what it showed');
    note(`refused: one beep, captions unchanged, "${OtherText}" still on the clipboard`);

    await page.evaluate(giveClipboardBack);
    await page.click('#Command3');
    const pasted = await pasteWhen((content) => content?.toString() === before[1]);
    assert.equal(pasted?.toString(), before[1], 'the next copy, with the clipboard back, works');
    assert.equal(await page.evaluate(beeps), 1, 'and does not beep');
    note('with the clipboard given back the next copy puts the question on it');
  } finally {
    stop();
  }
}

// The site and, beside it, a page that holds it in a frame denied
// clipboard-write, all from one origin so the check can look into the frame.
async function framedSite(siteDir) {
  const dir = await mkdtemp(join(tmpdir(), 'drill-framed-'));
  for (const entry of await readdir(siteDir)) await symlink(join(siteDir, entry), join(dir, entry));
  await writeFile(
    join(dir, 'framed.html'),
    `<!doctype html><html lang="ja"><meta charset="utf-8"><title>frame</title>
<iframe id="frame" src="index.html" allow="clipboard-write 'none'" style="width:900px;height:660px;border:0"></iframe>`,
  );
  return dir;
}

async function refusedToAFrame(ctx) {
  const { assert, note } = ctx;
  const dir = await framedSite(ctx.site.dir);
  const server = await serve(dir);
  const stop = await offer('UTF8_STRING', OtherText);
  try {
    const page = await ctx.openPage();
    await page.goto(`${server.url}framed.html`);
    await page.waitFor(() => document.getElementById('frame').contentDocument?.readyState === 'complete');
    const clickInFrame = async (id) => {
      const [x, y] = await page.evaluate((wanted) => {
        const frame = document.getElementById('frame');
        const outer = frame.getBoundingClientRect();
        const inner = frame.contentDocument.getElementById(wanted).getBoundingClientRect();
        return [outer.left + inner.left + inner.width / 2, outer.top + inner.top + inner.height / 2];
      }, id);
      await page.clickAt(x, y);
    };
    // Counts beeps and records how the browser answers the page's write.
    await page.evaluate(() => {
      const inner = document.getElementById('frame').contentWindow;
      inner.drillBeeps = 0;
      const start = inner.OscillatorNode.prototype.start;
      inner.OscillatorNode.prototype.start = function countedStart(...args) {
        inner.drillBeeps += 1;
        return start.apply(this, args);
      };
      inner.writeAnswers = [];
      const write = inner.navigator.clipboard.writeText.bind(inner.navigator.clipboard);
      inner.navigator.clipboard.writeText = (text) => {
        const written = write(text);
        written.then(
          () => inner.writeAnswers.push('written'),
          (error) => inner.writeAnswers.push(error.name),
        );
        return written;
      };
    });
    const inFrame = () => {
      const inner = document.getElementById('frame').contentWindow;
      const text = (id) => inner.document.getElementById(id).textContent;
      return [[text('Command1'), text('Label1'), text('Label2')], inner.drillBeeps, inner.writeAnswers];
    };
    // The frame's page answers once its module has run: pose until it has.
    const question = () => document.getElementById('frame').contentDocument.getElementById('Label1').textContent;
    const before = await pollFor(10, async () => {
      await clickInFrame('Command2');
      await sleep(300);
      return page.evaluate(question);
    }, 0);
    assert.ok(before, 'the framed page poses a question');
    const [shownBefore] = await page.evaluate(inFrame);
    await clickInFrame('Command3');
    const pasted = await pasteWhen((content) => content?.toString() === before);
    const [shownAfter, beepCount, answers] = await page.evaluate(inFrame);
    assert.deepEqual(answers, ['NotAllowedError'], 'Chromium refuses the frame its asynchronous write');
    assert.equal(pasted?.toString(), before, "the page's fallback copies all the same");
    assert.equal(beepCount, 0, 'no beep when the fallback copied');
    assert.deepEqual(shownAfter, shownBefore, 'the frame shows what it showed');
    note('in a frame denied clipboard-write: writeText refused (NotAllowedError), the fallback copied, no beep');
  } finally {
    stop();
    await server.close();
    await rm(dir, { recursive: true, force: true });
  }
}

export default async function refusal(ctx) {
  await refusedInThePage(ctx);
  if (ctx.engine === 'chromium') await refusedToAFrame(ctx);
  else ctx.note(`${ctx.engine} does not restrict a frame's clipboard: no real refusal to check`);
}
