// Starts two programs in alternation and measures, for each run, the time from
// exec to the first painted pixel of the window's light-green background and
// the peak resident memory (VmHWM) at that moment. Needs an X server with no
// window manager, where a new window opens at the top-left corner.
//
//   first_paint_probe RUNS PROGRAM BARE_FORM
#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QColor Background(128, 255, 128);
const QPoint Probe(2, 120); // window background, left of the question box

bool ProbeIsPainted()
{
    const QImage pixel =
        QGuiApplication::primaryScreen()->grabWindow(0, Probe.x(), Probe.y(), 1, 1).toImage();
    return pixel.pixelColor(0, 0) == Background;
}

struct Sample {
    double milliseconds = 0;
    double peakKiB = 0;
};

double PeakResidentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

bool Measure(const QString &program, Sample &sample)
{
    while (ProbeIsPainted()) // the previous window is still going away
        QThread::msleep(5);
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(5000))
        return false;
    // Polled each half millisecond: often enough for the figures, seldom enough
    // not to hold up the X server that the measured program is talking to.
    while (!ProbeIsPainted()) {
        if (clock.elapsed() > 20000 || process.state() == QProcess::NotRunning)
            return false;
        QThread::usleep(500);
    }
    sample.milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    sample.peakKiB = PeakResidentKiB(process.processId());
    process.kill();
    process.waitForFinished();
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(QTextStream &out, const char *what, const std::vector<double> &program,
            const std::vector<double> &bare)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size(); ++i)
        ratios.push_back(program[i] / bare[i]);
    const auto [pMin, pMax] = std::minmax_element(program.begin(), program.end());
    const auto [bMin, bMax] = std::minmax_element(bare.begin(), bare.end());
    out << what << "\n";
    out << QString::asprintf("  program    median %9.1f  min %9.1f  max %9.1f\n", Median(program), *pMin,
                             *pMax);
    out << QString::asprintf("  bare form  median %9.1f  min %9.1f  max %9.1f\n", Median(bare), *bMin, *bMax);
    out << QString::asprintf("  ratio program / bare form: of medians %.3f, median of pairs %.3f\n",
                             Median(program) / Median(bare), Median(ratios));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 4) {
        std::fputs("usage: first_paint_probe RUNS PROGRAM BARE_FORM\n", stderr);
        return 2;
    }
    const int runs = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());
    const QString program = QString::fromLocal8Bit(argv[2]);
    const QString bare = QString::fromLocal8Bit(argv[3]);

    Sample warmUp;
    if (!Measure(program, warmUp) || !Measure(bare, warmUp)) {
        std::fputs("first_paint_probe: a program did not paint its window\n", stderr);
        return 1;
    }
    std::vector<double> programMs, bareMs, programKiB, bareKiB;
    for (int run = 0; run < runs; ++run) {
        Sample a, b;
        if (!Measure(program, a) || !Measure(bare, b)) {
            std::fputs("first_paint_probe: a program did not paint its window\n", stderr);
            return 1;
        }
        programMs.push_back(a.milliseconds);
        bareMs.push_back(b.milliseconds);
        programKiB.push_back(a.peakKiB);
        bareKiB.push_back(b.peakKiB);
        out << QString::asprintf("run %2d  program %7.1f ms %8.0f KiB   bare form %7.1f ms %8.0f KiB\n",
                                 run + 1, a.milliseconds, a.peakKiB, b.milliseconds, b.peakKiB);
        out.flush();
    }
    Report(out, "Time from exec to first paint (ms)", programMs, bareMs);
    Report(out, "Peak resident memory at first paint (KiB)", programKiB, bareKiB);
    return 0;
}
