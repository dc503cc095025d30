// A clipboard for window tests that must not touch the desktop's: it records
// what the window hands it and can be made to refuse.
#pragma once

#include "ClipboardWriter.h"

#include <QStringList>

class FakeClipboard final : public ClipboardWriter {
public:
    explicit FakeClipboard(bool refuses = false) : refuses_(refuses) {}

    bool ReplaceText(const QString &text) override
    {
        copies << text;
        return !refuses_;
    }

    QStringList copies;

private:
    bool refuses_;
};
