// The copy button against the desktop's real clipboard, read back by another
// process the way a word processor would paste it.
#include "DesktopClipboard.h"
#include "FakeClipboard.h"
#include "SystemClipboard.h"
#include "WindowFixture.h"

#include <QTest>

using namespace desktop_clipboard;

namespace {

// Builds the expected side of a comparison with PastedTexts(): one copy of the text for each
// format the reader returns at that moment, so no test states how many formats there are.
QList<QByteArray> InEveryTextFormat(const QByteArray &text)
{
    return QList<QByteArray>(PastedTexts().size(), text);
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A new window puts each test back in mode 1 with nothing drawn, while the clipboard
        // member lives on from test to test.
        fixture = std::make_unique<WindowFixture>(clipboard);
        QVERIFY(fixture->Exposed());
    }
    void cleanup() { fixture.reset(); }

    // An entry is an index into the whole bank and must lie in its mode's run, because Pose
    // derives the draw from the entry minus the run's first: mode 4 starts at 50, so entry 50 is
    // its first question.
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
        // The literal is split after \x9A because a hex escape takes in the hex digits that follow
        // it; joined up, the 1 would become part of the escape.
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
        QCOMPARE(PastedTexts(), InEveryTextFormat(pasted));
    }

    void copyReplacesAnotherProgramsContentInEveryFormat()
    {
        OfferRichText(QStringLiteral("old worksheet"));
        // Rich formats must be there before the copy, or finding none afterwards would prove
        // nothing.
        QVERIFY2(!RichFormats().isEmpty(), qPrintable(Formats().join(u' ')));
        fixture->Pose(1, 3);
        fixture->Click("Command3");
        QVERIFY2(RichFormats().isEmpty(), qPrintable(Formats().join(u' ')));
        QCOMPARE(PastedTexts(), InEveryTextFormat(" 八角形の内角の和は何度ですか。"));
    }

    void copyBeforeAnyDrawWipesWhatWasThere()
    {
        OfferPlainText(QStringLiteral("stale question"));
        QCOMPARE(PastedTexts().first(), QByteArray("stale question"));
        // Nothing has been drawn, so the question box is empty and the copy puts empty text in
        // place of the stale one.
        fixture->Click("Command3");
        QCOMPARE(PastedTexts(), InEveryTextFormat(QByteArray()));
        QVERIFY(RichFormats().isEmpty());
    }

    void twoCopiesInARowHoldTheTextOnce()
    {
        fixture->Pose(3, 45);
        fixture->Click("Command3");
        fixture->Click("Command3");
        QCOMPARE(PastedTexts(), InEveryTextFormat(" 正四十角形の\xEF\xBC\x91つの外角は何度ですか。"));
    }

    void copyAfterAModeChangeTakesTheNewQuestionAndLaterDrawsLeaveIt()
    {
        fixture->Pose(2, 28);
        fixture->Click("Command3");
        fixture->random.set(0.0f);
        fixture->Click("Command1");
        QCOMPARE(PastedTexts(), InEveryTextFormat(" 正四十角形の\xEF\xBC\x91つの内角は何度ですか。"));
        fixture->Click("Command3");
        const QList<QByteArray> modeThreeFirst =
            InEveryTextFormat(" 正五角形の\xEF\xBC\x91つの外角は何度ですか。");
        QCOMPARE(PastedTexts(), modeThreeFirst);
        // The random value is still 0, so Command2 poses mode 3's first entry again and Command1
        // moves on to mode 4's first; neither may reach the clipboard.
        fixture->Click("Command2");
        fixture->Click("Command1");
        QCOMPARE(PastedTexts(), modeThreeFirst);
    }

    void refusingClipboardLeavesTheDrillAsItWas()
    {
        // Declared before the window that is given a reference to it, so it outlives that window.
        // It refuses copies but still records them, which lets the attempts be counted below.
        FakeClipboard refusing{true};
        WindowFixture refused(refusing);
        QVERIFY(refused.Exposed());
        refused.Pose(5, 70);
        const QStringList before = refused.Shown();
        const int valuesBefore = refused.random.values;
        refused.Click("Command3");
        refused.Click("Command3");
        QCOMPARE(refusing.copies.size(), 2);
        QCOMPARE(refused.Shown(), before);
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
