// Ships the licences of what the page is made of: the program's own, the
// font's (OFL, written by the font subsetter), the QR code library's, and
// those of emscripten's runtime compiled into the WebAssembly. The site
// carries them as files; the single file carries the first three as a
// comment at its end, and names the runtime's.
import { readFileSync, writeFileSync } from 'node:fs';

const runtimeNotice = `The WebAssembly holds parts of emscripten's runtime (libc++, libc++abi,
musl, dlmalloc, compiler-rt), under the MIT and University of Illinois/NCSA
licences and, for libc++ and libc++abi, the Apache License 2.0 with LLVM
exception. Their full texts come with the site folder, in licenses/.`;

export default function licenses({ files, inline }) {
  let page;
  return {
    name: 'drill-licenses',
    configResolved(config) {
      page = `${config.build.outDir}/index.html`;
    },
    generateBundle() {
      if (inline) return;
      for (const [name, path] of Object.entries(files)) {
        this.emitFile({ type: 'asset', fileName: `licenses/${name}`, source: readFileSync(path) });
      }
    },
    closeBundle() {
      if (!inline) return;
      const texts = [files['LICENSE.txt'], files['NotoSansCJK-OFL.txt'], files['uqr-LICENSE.txt']].map((path) => readFileSync(path, 'utf8'));
      const comment = [...texts, runtimeNotice].join('\n\n').replaceAll('--', '- -');
      writeFileSync(page, `${readFileSync(page, 'utf8')}<!--\n${comment}\n-->\n`);
    },
  };
}
