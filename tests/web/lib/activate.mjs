// Makes a browser's window the active one, as a user's window is: the X server
// has no window manager, and Firefox lets keys press buttons only in an active
// window. A real click into the blank page does it; the pointer then stays in
// the window's corner, where focus follows it and no control of a page lies.
// The window is found by its title, which the caller makes unique.
import { execFileSync } from 'node:child_process';

const xdotool = (...args) => execFileSync('xdotool', args, { encoding: 'utf8', timeout: 10000 }).trim();

// A search fails on a window that closes while it looks (another check's):
// it is tried again.
function search(title) {
  for (let tries = 1; ; ++tries) {
    try {
      return xdotool('search', '--sync', '--onlyvisible', '--name', title).split('\n');
    } catch (error) {
      if (tries === 5 || !/BadWindow/.test(error.message)) throw error;
    }
  }
}

// Checks run side by side on one display, every window at its top left
// corner: another check's page, opened later, may lie over this window's
// corner, and the click would land in that page, on no control, and take its
// focus from where that check had put it (its next Tab then went to the
// page's first link). So the window is raised first, in the same call as the
// click, with no time between for another window to come over it.
export function activateWindow(title) {
  const windows = search(title);
  const window = windows[windows.length - 1];
  const height = Number(/Geometry: \d+x(\d+)/.exec(xdotool('getwindowgeometry', window))[1]);
  xdotool('windowraise', window, 'mousemove', '--window', window, '2', String(height - 3), 'click', '1');
}
