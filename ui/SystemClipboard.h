#pragma once

#include "ClipboardWriter.h"

// The desktop's clipboard, through Qt.
class SystemClipboard final : public ClipboardWriter {
public:
    bool ReplaceText(const QString &text) override;
};
