// The page's views and the address that picks one: the drill; the
// worksheet, when the fragment starts with #print; the pupils' marking page,
// 答え合わせ, when it starts with #check; the teacher's results page, 結果の
// 集計, when it starts with #results. The code, styles, core and face of
// the font of the other three load the first time any of them opens, so the drill
// never waits for them; they copy and beep through the drill's own
// clipboard and beep, handed to them, so they carry no second copy of them.
import { loadWorksheet } from 'worksheet-loader';
import { beep } from './beep.js';
import { copyPlainText, copyTextAndHtml } from './clipboard.js';
import { CheckPrefix, isAddressOf, ResultsPrefix, SheetPrefix } from './view-addresses.js';

const tools = { copyPlainText, copyTextAndHtml, beep };
const Views = {
  worksheet: { prefix: SheetPrefix, link: 'PrintLink', create: (code) => code.createWorksheetView(tools) },
  check: { prefix: CheckPrefix, link: 'CheckLink', create: (code) => code.createCheckView(tools) },
  results: { prefix: ResultsPrefix, link: 'ResultsLink', create: (code) => code.createResultsView(tools) },
};

export function followAddress() {
  const drill = [document.getElementById('Form1'), document.getElementById('Links')];
  let code;
  const made = {};
  let shown = 'drill';

  const wantedView = () => Object.keys(Views).find((name) => isAddressOf(Views[name].prefix, location.hash)) ?? 'drill';

  async function show() {
    const wanted = wantedView();
    if (wanted !== 'drill') {
      made[wanted] ??= (code ??= loadWorksheet()).then(Views[wanted].create);
      const view = await made[wanted];
      // The address may have moved on while the code loaded.
      if (wantedView() !== wanted) return;
      view.followAddress(location.hash);
      if (shown === wanted) return;
      if (shown === 'drill') for (const element of drill) element.hidden = true;
      else (await made[shown]).root.hidden = true;
      document.documentElement.dataset.view = wanted;
      view.root.hidden = false;
      view.focus();
    } else if (shown !== 'drill') {
      (await made[shown]).root.hidden = true;
      delete document.documentElement.dataset.view;
      for (const element of drill) element.hidden = false;
      document.getElementById(Views[shown].link).focus();
    }
    shown = wanted;
  }

  addEventListener('hashchange', show);
  return show();
}
