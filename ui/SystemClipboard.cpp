#include "SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool SystemClipboard::ReplaceText(const QString &text)
{
    // One setMimeData with a fresh object holding only the text, rather than a
    // clear and then a set: on X11 the clear leaves the clipboard without an
    // owner for a moment, and a clipboard manager may refill it with the old
    // content after ours. Qt takes ownership of the QMimeData.
    auto *mime = new QMimeData;
    mime->setText(text);
    mime->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(mime, QClipboard::Clipboard);
    return clipboard->ownsClipboard();
}
