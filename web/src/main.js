// The page's wiring: one drill from the core for the page's whole life, and
// the three buttons. Each click runs one operation of the core and puts the
// texts it gives on the page in the window's order: mode caption, question,
// answer. The page keeps no copy of them; the copy button copies what the
// question box shows. The page's other view, the worksheet, which the
// address opens, brings its own half of the core.
import createDrillCore from 'drill-core';
import { beep } from './beep.js';
import { copyPlainText } from './clipboard.js';
import { followAddress } from './views.js';

// The core's factory makes the core there and then (its WebAssembly compiled
// synchronously, web/CMakeLists.txt) and returns it, with nothing to await.
// So the single file, which runs this as a classic script (vite.config.js),
// has its drill ready before the parser goes on past it to the worksheet's
// packed bytes.
const core = createDrillCore();
const drill = new core.Drill(crypto.getRandomValues(new Uint32Array(1))[0]);

const control = (id) => document.getElementById(id);
const command1 = control('Command1');
const command2 = control('Command2');
const command3 = control('Command3');
const label1 = control('Label1');
const label2 = control('Label2');

function showQuestion({ questionLine, answerLine }) {
  label1.textContent = questionLine;
  label2.textContent = answerLine;
}

command1.addEventListener('click', () => {
  const step = drill.advanceMode();
  command1.textContent = step.modeCaption;
  showQuestion(step);
});

command2.addEventListener('click', () => showQuestion(drill.poseQuestion()));

command3.addEventListener('click', () => {
  copyPlainText(label1.textContent).then((copied) => {
    if (!copied) beep();
  });
});

// The buttons wait, disabled, until the drill is there to answer them; then
// the focus starts on the mode button, as in the desktop window.
for (const button of [command1, command2, command3]) button.disabled = false;
command1.focus();
followAddress();

// The site keeps its files for offline use; the single file needs nothing kept.
if (import.meta.env.MODE === 'site' && 'serviceWorker' in navigator) {
  navigator.serviceWorker.register('./sw.js');
}
