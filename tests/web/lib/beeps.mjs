// Counts the page's beeps: each is one started OscillatorNode. Installed after
// the page has loaded; the page makes its audio context only at its first beep.
export function countBeeps() {
  window.drillBeeps = 0;
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function countedStart(...args) {
    window.drillBeeps += 1;
    return start.apply(this, args);
  };
}

export const beeps = () => window.drillBeeps;
