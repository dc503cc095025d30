// The copy button against the real X clipboard, read back by another process
// (xclip) the way a word processor would paste it.
#include "FakeClipboard.h"
#include "SystemClipboard.h"
#include "WindowFixture.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// Runs a program while this test's event loop keeps serving the clipboard it owns.
QByteArray Run(const QStringList &command, const QByteArray &input = {})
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
    if (!finished.wait(10000)) {
        process.kill();
        process.waitForFinished();
        return "<timed out>";
    }
    return process.readAllStandardOutput();
}

QByteArray Paste(const QString &target = QStringLiteral("UTF8_STRING"))
{
    return Run({QStringLiteral("xclip"), QStringLiteral("-o"), QStringLiteral("-selection"),
                QStringLiteral("clipboard"), QStringLiteral("-t"), target});
}

// Another program takes the clipboard; xclip stays behind to serve it until
// someone else takes it over.
void OfferFromAnotherProgram(const QByteArray &content, const QString &target)
{
    Run({QStringLiteral("xclip"), QStringLiteral("-i"), QStringLiteral("-selection"),
         QStringLiteral("clipboard"), QStringLiteral("-t"), target},
        content);
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        fixture = std::make_unique<WindowFixture>(clipboard);
        QVERIFY(fixture->Exposed());
    }
    void cleanup() { fixture.reset(); }

    void pastedTextIsTheQuestionLineByteForByte_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QByteArray>("pasted");
        QTest::newRow("first entry") << 1 << 0 << QByteArray(" 五角形の内角の和は何度ですか。");
        QTest::newRow("two spaces and the degree sign")
            << 4 << 50 << QByteArray(" 内角の和が  540\xC2\xB0である多角形は何角形ですか。");
        QTest::newRow("full-width one")
            << 2 << 28 << QByteArray(" 正四十角形の\xEF\xBC\x91つの内角は何度ですか。");
        QTest::newRow("full-width colon") << 7 << 115
                                          << QByteArray(" 内角と外角の比が 11\xEF\xBC\x9A"
                                                        "1 である正多角形は正何角形ですか。");
    }

    void pastedTextIsTheQuestionLineByteForByte()
    {
        QFETCH(int, mode);
        QFETCH(int, entry);
        QFETCH(QByteArray, pasted);
        fixture->Pose(mode, entry);
        fixture->Click("Command3");
        QCOMPARE(Paste(), pasted);
        QCOMPARE(Paste(QStringLiteral("text/plain;charset=utf-8")), pasted);
    }

    void copyReplacesAnotherProgramsContentInEveryFormat()
    {
        OfferFromAnotherProgram("<b>old worksheet</b>", QStringLiteral("text/html"));
        QVERIFY(Paste(QStringLiteral("TARGETS")).contains("text/html"));
        fixture->Pose(1, 3);
        fixture->Click("Command3");
        const QByteArray targets = Paste(QStringLiteral("TARGETS"));
        QVERIFY2(!targets.contains("text/html"), targets.constData());
        QVERIFY2(!targets.contains("image/"), targets.constData());
        QCOMPARE(Paste(), QByteArray(" 八角形の内角の和は何度ですか。"));
    }

    void copyBeforeAnyDrawWipesWhatWasThere()
    {
        OfferFromAnotherProgram("stale question", QStringLiteral("UTF8_STRING"));
        QCOMPARE(Paste(), QByteArray("stale question"));
        fixture->Click("Command3");
        QCOMPARE(Paste(), QByteArray());
        QVERIFY(!Paste(QStringLiteral("TARGETS")).contains("text/html"));
    }

    void twoCopiesInARowHoldTheTextOnce()
    {
        fixture->Pose(3, 45);
        fixture->Click("Command3");
        fixture->Click("Command3");
        QCOMPARE(Paste(), QByteArray(" 正四十角形の\xEF\xBC\x91つの外角は何度ですか。"));
    }

    void copyAfterAModeChangeTakesTheNewQuestionAndLaterDrawsLeaveIt()
    {
        fixture->Pose(2, 28);
        fixture->Click("Command3");
        fixture->random.set(0.0f);
        fixture->Click("Command1");
        QCOMPARE(Paste(), QByteArray(" 正四十角形の\xEF\xBC\x91つの内角は何度ですか。"));
        fixture->Click("Command3");
        const QByteArray modeThreeFirst(" 正五角形の\xEF\xBC\x91つの外角は何度ですか。");
        QCOMPARE(Paste(), modeThreeFirst);
        fixture->Click("Command2");
        fixture->Click("Command1");
        QCOMPARE(Paste(), modeThreeFirst);
    }

    void refusingClipboardLeavesTheDrillAsItWas()
    {
        FakeClipboard refusing{true};
        WindowFixture refused(refusing);
        QVERIFY(refused.Exposed());
        refused.Pose(5, 70);
        const QStringList before = {refused.Text("Command1"), refused.Text("Label1"), refused.Text("Label2")};
        const int valuesBefore = refused.random.values;
        refused.Click("Command3");
        refused.Click("Command3");
        QCOMPARE(refusing.copies.size(), 2);
        QCOMPARE(QStringList({refused.Text("Command1"), refused.Text("Label1"), refused.Text("Label2")}),
                 before);
        QCOMPARE(refused.random.values, valuesBefore);
        // Still in mode 5, drawing as before the refusal.
        refused.random.set(0.0f);
        refused.Click("Command2");
        QCOMPARE(refused.Text("Label2"), QStringLiteral(" 正五角形 "));
        QCOMPARE(refused.Text("Command1"), before.first());
    }

private:
    SystemClipboard clipboard;
    std::unique_ptr<WindowFixture> fixture;
};

QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
