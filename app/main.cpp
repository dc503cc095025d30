// The program's entry: creates the window and runs the event loop.
#include "Form1.h"
#include "SystemClipboard.h"
#include "drill/RandomSource.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler qtHandler = nullptr;
bool windowSystemReached = false;

// The display the program was asked to use, empty when none is named.
QString DisplayName()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return qEnvironmentVariable(variable);
    return {};
}

// Qt aborts with a core dump when it cannot reach the window system. Until it
// has, its messages are held back and a failure becomes one line and a failure
// status; afterwards messages go through as usual and only a fatal one is
// turned into a clean exit.
void HandleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        if (windowSystemReached)
            std::fprintf(stderr, "polygon-angle-drill: %s\n", qPrintable(message.section(u'\n', 0, 0)));
        else
            std::fprintf(stderr, "polygon-angle-drill: cannot open the display \"%s\"\n",
                         qPrintable(DisplayName()));
        std::_Exit(EXIT_FAILURE);
    }
    if (windowSystemReached)
        qtHandler(type, context, message);
}

// Linux desktops name their display server in the environment, and without
// one Qt would abort; Windows has no such variable: its desktop is always there.
bool DisplayNamed()
{
#ifdef Q_OS_WIN
    return true;
#else
    return !DisplayName().isEmpty();
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!DisplayNamed()) {
        std::fputs("polygon-angle-drill: no display to show the window on (DISPLAY is not set)\n", stderr);
        return EXIT_FAILURE;
    }
    qtHandler = qInstallMessageHandler(HandleMessage);
    QApplication app(argc, argv);
    windowSystemReached = true;
    // Ties the window to its desktop entry, for the icon and name the desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.zukanova.PolygonAngleDrill"));

    drill::ClockSeededRandom random;
    SystemClipboard clipboard;
    Form1 window(random, clipboard);
    window.show();
    return app.exec();
}
