// The single file carries the worksheet's code and styles in a template, inert
// until the worksheet first opens: the browser neither runs nor styles with
// them while the drill starts. Opening puts them into the page as a style and
// a module script of their own, which the page's Content-Security-Policy
// allows by their hashes; the module hands its exports back by an event.
export const WorksheetLoaded = 'drill-worksheet-loaded';

export function loadWorksheet() {
  const files = document.getElementById('WorksheetFiles').content;
  return new Promise((loaded, failed) => {
    const refused = (event) => failed(new Error(`the worksheet is refused: ${event.violatedDirective}`));
    document.addEventListener('securitypolicyviolation', refused, { once: true });
    document.addEventListener(
      WorksheetLoaded,
      (event) => {
        document.removeEventListener('securitypolicyviolation', refused);
        loaded(event.detail);
      },
      { once: true },
    );
    const style = document.createElement('style');
    style.textContent = files.querySelector('style').textContent;
    const script = document.createElement('script');
    script.type = 'module';
    script.textContent = files.querySelector('script').textContent;
    document.head.append(style, script);
  });
}
