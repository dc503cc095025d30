// LibreOffice pasting the X clipboard, as a teacher would after a copy: runs
// one of the paste scripts beside this file (each starts its own soffice on
// $DISPLAY, see office_paste.py) and gives the JSON it prints of what the
// document made of it.
import { execFile } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// Options: pdf and screenshot, files to save the document and the screen in,
// for a person to look at; timeout in seconds, for the whole run
// (LibreOffice's first start on a loaded machine takes half a minute and more).
export function pasteInOffice(script, { pdf, screenshot, timeout = 240 } = {}) {
  const args = [join(here, script), '--timeout', String(timeout)];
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
          return fail(new Error(`${script} ${why}: ${stderr.trim()}`));
        }
        try {
          done(JSON.parse(stdout));
        } catch {
          fail(new Error(`${script} printed no JSON: ${stdout.slice(0, 500)} ${stderr.trim()}`));
        }
      },
    );
  });
}
