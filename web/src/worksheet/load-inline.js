// The single file carries the worksheet's code and styles packed in a
// template (build/worksheet-inline.js), inert until the worksheet first
// opens: the browser neither runs nor styles with them while the drill
// starts. Opening unpacks them and puts them into the page as a style and a
// module script of their own, which the page's Content-Security-Policy
// allows by their hashes; the module hands its exports back by an event.
export const WorksheetLoaded = 'drill-worksheet-loaded';

// { style, script }: the texts, gunzipped from their base64.
async function unpack(packed) {
  const bytes = Uint8Array.from(atob(packed), (character) => character.charCodeAt(0));
  const texts = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return JSON.parse(await new Response(texts).text());
}

export async function loadWorksheet() {
  const files = await unpack(document.getElementById('WorksheetFiles').content.textContent);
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
    style.textContent = files.style;
    const script = document.createElement('script');
    script.type = 'module';
    script.textContent = files.script;
    document.head.append(style, script);
  });
}
