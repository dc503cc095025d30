// The desktop's clipboard as other programs see it: read back, listed and
// filled by another process, the way a word processor pastes. On X11 that
// process is xclip; on Windows the tests' own desktop_helper, built beside them.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringList>

namespace desktop_clipboard {

// Runs a program while the test's event loop keeps serving the clipboard it owns.
inline QByteArray Run(const QStringList &command, const QByteArray &input = {})
{
    QProcess process;
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted(5000))
        return "<" + command.first().toUtf8() + " did not start>";
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    if (!finished.wait(20000)) {
        process.kill();
        process.waitForFinished();
        return "<timed out>";
    }
    return process.readAllStandardOutput();
}

#ifdef Q_OS_WIN
inline QString Helper()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/desktop_helper.exe");
}

// The text as CF_UNICODETEXT, the format Windows programs paste.
inline QList<QByteArray> PastedTexts()
{
    return {Run({Helper(), QStringLiteral("read")})};
}

inline QStringList Formats()
{
    return QString::fromUtf8(Run({Helper(), QStringLiteral("formats")})).split(u'\n', Qt::SkipEmptyParts);
}

// Another program copies text, as plain text and as HTML.
inline void OfferRichText(const QString &text)
{
    Run({Helper(), QStringLiteral("offer"), text});
}

inline void OfferPlainText(const QString &text)
{
    OfferRichText(text);
}
#else
inline QByteArray Paste(const QString &target)
{
    return Run({QStringLiteral("xclip"), QStringLiteral("-o"), QStringLiteral("-selection"),
                QStringLiteral("clipboard"), QStringLiteral("-t"), target});
}

// The text in both forms X11 programs ask for.
inline QList<QByteArray> PastedTexts()
{
    return {Paste(QStringLiteral("UTF8_STRING")), Paste(QStringLiteral("text/plain;charset=utf-8"))};
}

inline QStringList Formats()
{
    return QString::fromUtf8(Paste(QStringLiteral("TARGETS"))).split(u'\n', Qt::SkipEmptyParts);
}

// Another program copies text. xclip offers one target at a time and then
// stays behind to serve it until someone else takes the clipboard.
inline void Offer(const QString &target, const QByteArray &content)
{
    Run({QStringLiteral("xclip"), QStringLiteral("-i"), QStringLiteral("-selection"),
         QStringLiteral("clipboard"), QStringLiteral("-t"), target},
        content);
}

inline void OfferRichText(const QString &text)
{
    Offer(QStringLiteral("text/html"), "<b>" + text.toUtf8() + "</b>");
}

inline void OfferPlainText(const QString &text)
{
    Offer(QStringLiteral("UTF8_STRING"), text.toUtf8());
}
#endif

// The formats on offer that are more than plain text.
inline QStringList RichFormats()
{
    static const QRegularExpression rich(QStringLiteral("html|rtf|rich|image|bitmap|dib|metafile"),
                                         QRegularExpression::CaseInsensitiveOption);
    return Formats().filter(rich);
}

} // namespace desktop_clipboard
