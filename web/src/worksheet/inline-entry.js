// The worksheet as the single file runs it: a module script put into the page
// when the worksheet first opens, which hands its exports to the loader.
import { WorksheetLoaded } from './load-inline.js';
import * as view from './worksheet-view.js';

document.dispatchEvent(new CustomEvent(WorksheetLoaded, { detail: view }));
