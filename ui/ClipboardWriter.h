// The seam between the copy button and the system clipboard, so a test can make
// the clipboard refuse.
#pragma once

#include <QString>

class ClipboardWriter {
public:
    virtual ~ClipboardWriter() = default;
    // Replaces everything the clipboard holds, in every format, with the text as
    // plain text. False when the clipboard did not take it.
    virtual bool ReplaceText(const QString &text) = 0;
};
