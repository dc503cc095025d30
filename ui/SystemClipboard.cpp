#include "SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool SystemClipboard::ReplaceText(const QString &text)
{
    // One setMimeData with a fresh object holding only the text, rather than a
    // clear and then a set: on X11 the clear leaves the clipboard without an
    // owner for a moment, and a clipboard manager may refill it with the old
    // content after ours. On Windows it is one OleSetClipboard, which empties
    // the clipboard and offers the text as CF_UNICODETEXT (Windows derives the
    // 8-bit text formats from it); Qt flushes it when the program ends, so the
    // copy outlives the program. Qt takes ownership of the QMimeData.
    auto *mime = new QMimeData;
    mime->setText(text);
#ifndef Q_OS_WIN
    // X11 programs that ask for the MIME type rather than UTF8_STRING.
    mime->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
#endif
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(mime, QClipboard::Clipboard);
    // False when another program holds the clipboard open (Windows) or the
    // selection could not be taken (X11).
    return clipboard->ownsClipboard();
}
