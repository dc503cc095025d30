#!/usr/bin/env python3
# Pastes the X clipboard into a new LibreOffice Writer document, as a teacher
# would, and prints what Writer made of it as JSON on standard output:
#   {"graphics": N, "text": "...", "graphicSizes": [[w_mm, h_mm], ...],
#    "graphicTypes": ["image/svg+xml", null, ...]}
# graphics counts Writer's graphic objects (a figure pasted as a picture); text
# is the document's text, paragraphs apart by "\n"; graphicTypes gives each
# graphic's picture type, null for a picture Writer could not read (shown as a
# broken-picture icon, yet still a graphic object).
#
# Usage: DISPLAY=:N python3 writer-paste.py [--timeout S] [--pdf FILE] [--screenshot FILE]
#   --pdf FILE         also saves the document as PDF, for a person to look at
#   --screenshot FILE  also saves the screen with Writer's window (ImageMagick's import)
#
# Writer runs in an soffice of its own (office_paste.py).
# Exit status: 0 with the JSON printed, 1 on any failure (said on stderr).
import sys

from office_paste import Office, main


class Writer(Office):
    FACTORY = "private:factory/swriter"
    PDF_FILTER = "writer_pdf_Export"

    def read(self):
        graphics = self.document.getGraphicObjects()
        sizes = []
        types = []
        for i in range(graphics.getCount()):
            graphic = graphics.getByIndex(i)
            size = graphic.getSize()  # in 1/100 mm
            sizes.append([size.Width / 100, size.Height / 100])
            # A picture Writer could not read still makes a graphic object (a
            # broken-picture icon with the alt text): its Graphic is empty.
            picture = graphic.Graphic
            empty = picture is None or picture.GraphicType == 0
            types.append(None if empty else picture.MimeType)
        # Writer ends paragraphs with the Windows line end in getString.
        text = self.document.getText().getString().replace("\r\n", "\n")
        return {"graphics": len(sizes), "text": text, "graphicSizes": sizes, "graphicTypes": types}


if __name__ == "__main__":
    sys.exit(main(Writer(), "writer-paste", "Pastes the X clipboard into a new Writer document; prints JSON."))
