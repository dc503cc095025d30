// Builds the page two ways from the same sources (vite build --mode site|single):
//   site    a folder for a web server: the page, its files, the app manifest
//           and a service worker for offline use;
//   single  one self-contained file to double-click, everything inlined.
// CMake gives the paths of what it built: the core's two modules (the
// drill's and the worksheet's), the font's faces and their licence, and where
// each build goes. The worksheet view, with its module and its face, loads
// when it first opens: from files of its own on the site, from an inert
// template in the single file.
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import { viteSingleFile } from 'vite-plugin-singlefile';
import appShell from './build/app-shell.js';
import asciiOnly from './build/ascii-only.js';
import contentSecurityPolicy from './build/content-security-policy.js';
import drillInline from './build/drill-inline.js';
import favicon from './build/favicon.js';
import formTexts from './build/form-texts.js';
import licenses from './build/licenses.js';
import worksheetInline from './build/worksheet-inline.js';

const required = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: build the page through CMake (preset web)`);
  return value;
};

export default defineConfig(({ mode }) => {
  const single = mode === 'single';
  const coreModule = required('DRILL_CORE_MODULE');
  const sheetModule = required('DRILL_SHEET_MODULE');
  const generated = required('DRILL_GENERATED_DIR');
  const assetsDir = fileURLToPath(new URL('../assets', import.meta.url));
  const source = (path) => fileURLToPath(new URL(path, import.meta.url));
  const worksheetLoader = source(single ? './src/worksheet/load-inline.js' : './src/worksheet/load-site.js');
  // What the worksheet's own code imports, in the page's build and in the
  // single file's build of the worksheet apart.
  const sheetAlias = { 'worksheet-core': sheetModule, '@generated': generated };
  // The single file's worksheet texts, which its policy allows by their hashes.
  const worksheetFiles = {};
  const licenseFiles = {
    'LICENSE.txt': fileURLToPath(new URL('../LICENSE', import.meta.url)),
    'NotoSansCJK-OFL.txt': `${generated}/NotoSansCJK-OFL.txt`,
    'emscripten-copyright.txt': '/usr/share/doc/emscripten/copyright',
    'uqr-LICENSE.txt': source('./node_modules/uqr/LICENSE'),
  };
  return {
    root: fileURLToPath(new URL('.', import.meta.url)),
    base: './',
    publicDir: false,
    logLevel: 'warn',
    resolve: {
      alias: {
        // The single file's drill core is handed its WebAssembly, deflated apart.
        'drill-core': single ? source('./src/inline-drill-core.js') : coreModule,
        'drill-core-glue': coreModule,
        '@generated': generated,
        'worksheet-loader': worksheetLoader,
        ...sheetAlias,
      },
    },
    build: {
      outDir: required('DRILL_OUT_DIR'),
      emptyOutDir: true,
      target: 'es2022',
      modulePreload: { polyfill: false },
      assetsInlineLimit: single ? Number.MAX_SAFE_INTEGER : 0,
      // The single file's script is a classic one (build/worksheet-inline.js),
      // where import.meta cannot stand. The core's glue reads its own address
      // only to find a WebAssembly file; its WebAssembly is inside it.
      ...(single && {
        rolldownOptions: { output: { format: 'iife' }, transform: { define: { 'import.meta.url': 'undefined' } } },
      }),
    },
    plugins: [
      formTexts(coreModule, sheetModule),
      favicon({ iconPath: `${assetsDir}/icon.svg`, inline: single }),
      ...(single
        ? [
            // Not asked to take out Vite's module loader (there is none): it
            // would take the page's IIFE for it.
            viteSingleFile(),
            drillInline(coreModule),
            worksheetInline({
              root: source('.'),
              entry: source('./src/worksheet/inline-entry.js'),
              // The worksheet's core through a glue that is handed its WebAssembly.
              alias: {
                ...sheetAlias,
                'worksheet-core': source('./src/worksheet/inline-core.js'),
                'worksheet-core-glue': sheetModule,
              },
              files: worksheetFiles,
            }),
          ]
        : [appShell({ assetsDir })]),
      licenses({ files: licenseFiles, inline: single }),
      ...(single ? [asciiOnly()] : []),
      contentSecurityPolicy({ inline: single, added: worksheetFiles }),
    ],
  };
});
