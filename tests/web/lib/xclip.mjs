// The X clipboard as another program sees it, through xclip: what a word
// processor would paste, the formats on offer, and another program's copy.
import { execFile, spawn } from 'node:child_process';
import { pollFor } from './wait.mjs';

// The content of one target; null when nothing is offered in that target (or
// nobody holds the clipboard).
export function paste(target = 'UTF8_STRING') {
  return new Promise((done, fail) => {
    execFile(
      'xclip',
      ['-selection', 'clipboard', '-o', '-t', target],
      { encoding: 'buffer', timeout: 5000 },
      (error, stdout, stderr) => {
        if (!error) return done(stdout);
        if (error.killed) return fail(new Error(`xclip -o -t ${target} timed out`));
        // xclip's own word for a target that is not on offer.
        if (/not available|no owner|cannot convert/i.test(stderr.toString())) return done(null);
        fail(new Error(`xclip -o -t ${target}: ${stderr.toString().trim() || error.message}`));
      },
    );
  });
}

export async function targets() {
  const listed = await paste('TARGETS');
  return listed ? listed.toString('utf8').split('\n').filter(Boolean) : [];
}

// Formats that carry more than plain text.
export const RichFormat = /html|rtf|rich|image|bitmap|png|jpe?g|gif/i;

// Starting xclip is all it waits for: seconds, even on a busy machine.
const OfferSeconds = 10;

// Another program copies: xclip holds the clipboard in the foreground until a
// copy elsewhere takes it from it. Returns a stop for the check to call.
export async function offer(target, content) {
  const holder = spawn('xclip', ['-quiet', '-selection', 'clipboard', '-i', '-t', target], {
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  holder.stdin.end(content);
  const stop = () => {
    if (holder.exitCode === null && holder.signalCode === null) holder.kill();
  };
  process.once('exit', stop);
  // Waits for xclip's own content, not just the target: the browser's earlier
  // copy offers the same target, and a check that pressed before xclip took
  // the clipboard would see xclip's text land on top of the browser's copy.
  const offered = Buffer.from(content);
  if (await pollFor(OfferSeconds, async () => (await paste(target))?.equals(offered))) return stop;
  stop();
  throw new Error(`xclip did not take the clipboard with ${target} within ${OfferSeconds} s`);
}

// Reads the clipboard until it holds what the check expects (a copy reaches
// the X server a moment after the click), or 5 s have passed; gives the last
// content read either way.
export async function pasteWhen(expected, target = 'UTF8_STRING') {
  let content;
  await pollFor(5, async () => expected((content = await paste(target))));
  return content;
}

// Reads the clipboard once a copy would have reached it, for a check that
// expects it unchanged.
export async function pasteAfterAWhile(target = 'UTF8_STRING') {
  await new Promise((wake) => setTimeout(wake, 1000));
  return paste(target);
}
