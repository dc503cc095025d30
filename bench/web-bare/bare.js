// The bare page's module: the drill page's buttons wired, enabled and focused
// as its module does it, with no core behind them. What the drill page takes
// longer than this to start is the cost of its WebAssembly.
const control = (id) => document.getElementById(id);
const buttons = ['Command1', 'Command2', 'Command3'].map(control);
const label1 = control('Label1');

for (const button of buttons) {
  button.addEventListener('click', () => {
    label1.textContent = button.textContent;
  });
  button.disabled = false;
}
buttons[0].focus();

if (document.querySelector('link[rel="manifest"]') && 'serviceWorker' in navigator) {
  navigator.serviceWorker.register('./sw.js');
}
