// The copy button while another Windows program holds the clipboard open: the
// copy is refused, the window stays as it was, and the next copy after the other
// program lets go goes through. The beep is counted on the X server by the
// test's runner (count-bells.sh).
#include "DesktopClipboard.h"
#include "SystemClipboard.h"
#include "WindowFixture.h"

#include <QProcess>
#include <QTest>

using namespace desktop_clipboard;

class ClipboardHeldTest : public QObject {
    Q_OBJECT

private slots:
    void copyWhileAnotherProgramHoldsTheClipboardChangesNothingAndTheNextCopyWorks()
    {
        WindowFixture fixture(clipboard);
        QVERIFY(fixture.Exposed());
        OfferPlainText(QStringLiteral("the other program's text"));
        fixture.Pose(6, 92);

        QProcess holder;
        holder.start(Helper(), {QStringLiteral("hold")});
        QVERIFY(holder.waitForReadyRead(20000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

        const QStringList before = fixture.Shown();
        const int valuesBefore = fixture.random.values;
        fixture.Click("Command3");
        QCOMPARE(fixture.Shown(), before);
        QCOMPARE(fixture.random.values, valuesBefore);

        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(20000));
        QCOMPARE(holder.exitCode(), 0);
        // The refused copy left the other program's text where it was.
        QCOMPARE(PastedTexts(), QList<QByteArray>({"the other program's text"}));

        fixture.Click("Command3");
        QCOMPARE(PastedTexts(), QList<QByteArray>({" １つの内角が 165°である正多角形は正何角形ですか。"}));
        // Still in mode 6, drawing as before.
        fixture.random.set(0.0f);
        fixture.Click("Command2");
        QCOMPARE(fixture.Text("Label2"), QStringLiteral(" 正五角形 "));
        QCOMPARE(fixture.Text("Command1"), before.first());
    }

private:
    SystemClipboard clipboard;
};

QTEST_MAIN(ClipboardHeldTest)
#include "ClipboardHeldTest.moc"
