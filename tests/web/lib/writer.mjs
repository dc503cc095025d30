// LibreOffice Writer pasting the X clipboard, as a teacher would after a copy:
// what it made of it, through writer-paste.py (its own soffice on $DISPLAY).
import { execFile } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const script = join(dirname(fileURLToPath(import.meta.url)), 'writer-paste.py');

// { graphics, text, graphicSizes: [[widthMm, heightMm], ...] }. Options: pdf
// and screenshot, files to save the document and the screen in, for a person
// to look at; timeout in seconds, for the whole run (LibreOffice's first start
// on a loaded machine takes half a minute and more).
export function pasteIntoWriter({ pdf, screenshot, timeout = 240 } = {}) {
  const args = [script, '--timeout', String(timeout)];
  if (pdf) args.push('--pdf', pdf);
  if (screenshot) args.push('--screenshot', screenshot);
  return new Promise((done, fail) => {
    execFile(
      'python3',
      args,
      // The script keeps its own deadline and cleans up after itself; this
      // one only guards against the script itself hanging.
      { encoding: 'utf8', timeout: (timeout + 90) * 1000, killSignal: 'SIGTERM', maxBuffer: 16 << 20 },
      (error, stdout, stderr) => {
        if (error) {
          const why = error.killed ? `timed out after ${timeout + 90} s` : `exit status ${error.code}`;
          return fail(new Error(`writer-paste.py ${why}: ${stderr.trim()}`));
        }
        try {
          done(JSON.parse(stdout));
        } catch {
          fail(new Error(`writer-paste.py printed no JSON: ${stdout.slice(0, 500)} ${stderr.trim()}`));
        }
      },
    );
  });
}
