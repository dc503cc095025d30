#!/usr/bin/env python3
# Pastes the X clipboard into a new LibreOffice Calc sheet at A1, as a teacher
# would after copying a table, and prints the cells Calc made of it as JSON on
# standard output, row by row over the sheet's used area:
#   {"cells": [[{"text": "名前", "type": "TEXT"}, {"text": "5", "type": "VALUE"}, ...], ...]}
# text is what the cell shows; type is Calc's kind of content: TEXT, VALUE (a
# number, a date or a time), FORMULA or EMPTY.
#
# Usage: DISPLAY=:N python3 calc-paste.py [--timeout S] [--pdf FILE] [--screenshot FILE]
#   --pdf FILE         also saves the sheet as PDF, for a person to look at
#   --screenshot FILE  also saves the screen with Calc's window (ImageMagick's import)
#
# Calc runs in an soffice of its own (office_paste.py).
# Exit status: 0 with the JSON printed, 1 on any failure (said on stderr).
import subprocess
import sys
import threading

from office_paste import Office, main


def xdotool(*args):
    """xdotool's output; empty where a search finds nothing."""
    done = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)
    return done.stdout.strip()


class Calc(Office):
    FACTORY = "private:factory/scalc"
    PDF_FILTER = "calc_pdf_Export"

    def sheet(self):
        return self.document.getSheets().getByIndex(0)

    def paste(self):
        self.document.getCurrentController().select(self.sheet().getCellRangeByName("A1"))
        # Calc asks how to read the HTML before it pastes it, in a dialog the
        # paste waits on: its OK is pressed, its choices left as they come,
        # as a teacher would. The installed LibreOffice speaks English alone.
        failed = []

        def paste():
            try:
                Office.paste(self)
            except Exception as error:
                failed.append(error)

        pasting = threading.Thread(target=paste, daemon=True)
        pasting.start()
        while pasting.is_alive():
            dialog = xdotool("search", "--onlyvisible", "--name", "^Import Options$")
            if dialog:
                xdotool("windowfocus", "--sync", dialog.split()[0])
                xdotool("key", "--clearmodifiers", "Return")
            pasting.join(0.5)
        if failed:
            raise failed[0]

    def read(self):
        sheet = self.sheet()
        cursor = sheet.createCursor()
        cursor.gotoEndOfUsedArea(False)
        end = cursor.getRangeAddress()
        rows = []
        for row in range(end.EndRow + 1):
            cells = []
            for column in range(end.EndColumn + 1):
                cell = sheet.getCellByPosition(column, row)
                cells.append({"text": cell.getString(), "type": cell.getType().value})
            rows.append(cells)
        return {"cells": rows}


if __name__ == "__main__":
    sys.exit(main(Calc(), "calc-paste", "Pastes the X clipboard into a new Calc sheet at A1; prints its cells as JSON."))
