// The page's two views and the address that picks one: the drill, and, when
// the fragment starts with #print, the worksheet. The worksheet's code,
// styles, core and face of the font load the first time it opens, so the
// drill never waits for them; the worksheet copies and beeps through the
// drill's own clipboard and beep, handed to it, so it carries no second copy
// of them.
import { loadWorksheet } from 'worksheet-loader';
import { beep } from './beep.js';
import { copyPlainText, copyTextAndHtml } from './clipboard.js';

const WorksheetAddress = /^#print(?:\?|$)/;

export function followAddress() {
  const drill = [document.getElementById('Form1'), document.getElementById('Links')];
  let worksheet;
  let shown = 'drill';

  async function show() {
    const wanted = WorksheetAddress.test(location.hash) ? 'worksheet' : 'drill';
    if (wanted === 'worksheet') {
      worksheet ??= loadWorksheet().then(({ createWorksheetView }) => createWorksheetView({ copyPlainText, copyTextAndHtml, beep }));
      const view = await worksheet;
      // The address may have moved on while the code loaded.
      if (!WorksheetAddress.test(location.hash)) return;
      view.followAddress(location.hash);
      if (shown === 'worksheet') return;
      for (const element of drill) element.hidden = true;
      document.documentElement.dataset.view = 'worksheet';
      view.root.hidden = false;
      view.focus();
    } else if (shown === 'worksheet') {
      (await worksheet).root.hidden = true;
      delete document.documentElement.dataset.view;
      for (const element of drill) element.hidden = false;
      document.getElementById('PrintLink').focus();
    }
    shown = wanted;
  }

  addEventListener('hashchange', show);
  return show();
}
