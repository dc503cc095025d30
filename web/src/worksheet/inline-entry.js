// The worksheet as the single file runs it: a module script put into the page
// when the worksheet first opens, which hands the loader its exports and the
// means to give its core the WebAssembly.
import { takeWasm } from './inline-core.js';
import { WorksheetLoaded } from './load-inline.js';
import * as view from './sheet-views.js';

document.dispatchEvent(new CustomEvent(WorksheetLoaded, { detail: { view, takeWasm } }));
