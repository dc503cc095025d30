// The window at a scale factor, set by the test's runner: QT_SCALE_FACTOR, or
// the display's own density with the factor it should give in
// DRILL_EXPECTED_SCALE (a 144-dpi Windows display, 150 %):
// every control's rectangle in device pixels scales with the factor, the
// pictures are drawn whole, and every question still fits the question box.
#include "FakeClipboard.h"
#include "TextFit.h"
#include "WindowFixture.h"

#include <QImage>
#include <QTest>

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        factor = qEnvironmentVariable("DRILL_EXPECTED_SCALE",
                                      qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")))
                     .toDouble();
        fixture = std::make_unique<WindowFixture>(clipboard);
        QVERIFY(fixture->Exposed());
        rendered = fixture->window.grab().toImage();
    }
    void cleanupTestCase() { fixture.reset(); }

    void windowScalesWithTheFactor()
    {
        QCOMPARE(fixture->window.devicePixelRatioF(), factor);
        QCOMPARE(rendered.size(), QSize(qRound(344 * factor), qRound(248 * factor)));
    }

    void controlFillsItsScaledRectangle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::newRow("Image2") << "Image2" << QRect(8, 3, 333, 60);
        QTest::newRow("Label1") << "Label1" << QRect(8, 67, 200, 122);
        QTest::newRow("Label2") << "Label2" << QRect(8, 189, 200, 28);
        QTest::newRow("Label3") << "Label3" << QRect(220, 67, 117, 13);
        QTest::newRow("Label6") << "Label6" << QRect(220, 193, 117, 25);
        QTest::newRow("Image1") << "Image1" << QRect(64, 220, 277, 26);
    }

    void controlFillsItsScaledRectangle()
    {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        const QLabel *control = fixture->Label(qPrintable(name));
        const QRectF device(design.x() * factor, design.y() * factor, design.width() * factor,
                            design.height() * factor);
        // Inside the corners: the control's own colour or picture; just outside
        // its left edge: the window's light green.
        const QPoint topLeft = device.topLeft().toPoint() + QPoint(1, 1);
        const QPoint bottomRight = device.bottomRight().toPoint() - QPoint(2, 2);
        const QColor green(128, 255, 128);
        QVERIFY(rendered.pixelColor(topLeft) != green);
        QVERIFY(rendered.pixelColor(bottomRight) != green);
        QCOMPARE(rendered.pixelColor(topLeft - QPoint(3, 0)), green);

        if (!control->pixmap().isNull()) {
            // The picture's last row and column are drawn, so nothing is cut.
            const QImage picture = control->pixmap().toImage();
            const QPoint last(picture.width() - 1, picture.height() - 1);
            QCOMPARE(rendered.pixelColor(bottomRight + QPoint(1, 1)), picture.pixelColor(last));
            QCOMPARE(rendered.pixelColor(topLeft - QPoint(1, 1)), picture.pixelColor(0, 0));
        }
    }

    void everyQuestionStillFitsFiveLines()
    {
        const drill::QuestionBank bank = WindowFixture::FilledBank();
        const QLabel &question = *fixture->Label("Label1");
        for (int i = 0; i < drill::BankEntries; ++i) {
            const QString line =
                " " + QString::fromStdString(*bank.QuestionTexts[static_cast<std::size_t>(i)]);
            QVERIFY2(LinesOf(line, question) <= 5, qPrintable(line));
        }
    }

private:
    double factor = 1;
    FakeClipboard clipboard;
    std::unique_ptr<WindowFixture> fixture;
    QImage rendered;
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
