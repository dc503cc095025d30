// The worksheet's core, made once for the worksheet view and the pupils'
// marking page alike.
import createWorksheetCore from 'worksheet-core';

let made;

export const sheetCore = () => (made ??= createWorksheetCore());
