// The live window: its controls as laid out, its fonts, and the flows a teacher
// clicks through.
#include "FakeClipboard.h"
#include "TextFit.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace {

// Colours are compared with pixels of the grabbed window: white for the question and answer boxes,
// yellow for the step labels, light green for the bare window.
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor LightGreen(128, 255, 128);

} // namespace

// Each test gets its own window and recording clipboard from init(), so draw counts, recorded
// copies and the mode start afresh. Tests click through the fixture, then read captions back or
// sample a grab of the window.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the clipboard here is sound because cleanup() has already destroyed the
        // previous window, which was given a reference to the old one.
        clipboard = std::make_unique<FakeClipboard>();
        fixture = std::make_unique<WindowFixture>(*clipboard);
        QVERIFY(fixture->Exposed());
    }
    void cleanup() { fixture.reset(); }

    void windowIsFixedWithItsCaptionAndBackground()
    {
        Form1 &window = fixture->window;
        QCOMPARE(window.windowTitle(), QStringLiteral("☆Zukanova☆　　　多角形の内角・外角"));
        QCOMPARE(window.size(), QSize(344, 248));
        // Equal minimum and maximum sizes are what stop the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // QIcon does not scale a pixmap up to the size asked for, so an exact 32 by 32 result
        // means the icon really holds an image at least that large.
        QCOMPARE(window.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        // The sampled point lies left of the question and answer boxes, which start at x = 8, so
        // it shows the window's own background.
        QCOMPARE(window.grab().toImage().pixelColor(2, 120), LightGreen);
        // Matches the eleven rows of controlMatchesItsDesign_data(), so a control added to the
        // window without a row there fails here.
        QCOMPARE(window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 11);
    }

    void controlMatchesItsDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("alignment");

        const int left = Qt::AlignLeft | Qt::AlignTop;
        const int right = Qt::AlignRight | Qt::AlignTop;
        // An invalid colour and an alignment of 0 fill the columns that button and picture rows do
        // not use; the test returns before reading them for those kinds.
        const QColor none;
        QTest::newRow("Image2 banner") << "Image2"
                                       << "picture" << QRect(8, 3, 333, 60) << "" << none << 0;
        QTest::newRow("Label1 question") << "Label1"
                                         << "label" << QRect(8, 67, 200, 123) << "" << White << left;
        // The answer box starts at y = 189, which is also the question box's last row (67 + 123 -
        // 1), so the two overlap by one pixel row.
        QTest::newRow("Label2 answer") << "Label2"
                                       << "label" << QRect(8, 189, 200, 28) << "" << White << right;
        QTest::newRow("Label3 step 1")
            << "Label3"
            << "label" << QRect(220, 67, 117, 13) << "①モードを選び" << Yellow << left;
        QTest::newRow("Command1 mode")
            << "Command1"
            << "button" << QRect(220, 81, 117, 25) << "モード【1】(最大7)" << none << 0;
        QTest::newRow("Label4 step 2")
            << "Label4"
            << "label" << QRect(220, 108, 117, 15) << "②問題を選択し" << Yellow << left;
        QTest::newRow("Command2 pose") << "Command2"
                                       << "button" << QRect(220, 124, 117, 25) << "出題" << none << 0;
        QTest::newRow("Label5 step 3")
            << "Label5"
            << "label" << QRect(220, 151, 117, 15) << "③コピーボタンを押して" << Yellow << left;
        QTest::newRow("Command3 copy") << "Command3"
                                       << "button" << QRect(220, 167, 117, 25) << "コピー" << none << 0;
        QTest::newRow("Label6 step 4") << "Label6"
                                       << "label" << QRect(220, 193, 117, 25)
                                       << "④ワープロソフトで【編集】→【貼り付け】" << Yellow << left;
        QTest::newRow("Image1 credits") << "Image1"
                                        << "picture" << QRect(64, 220, 277, 26) << "" << none << 0;
    }

    void controlMatchesItsDesign()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QColor, background);
        QFETCH(int, alignment);

        auto *widget = fixture->window.findChild<QWidget *>(name);
        QVERIFY(widget);
        // A direct child's geometry is in window coordinates, so the same rectangle can be used to
        // pick pixels out of the grab below.
        QCOMPARE(widget->parentWidget(), &fixture->window);
        QCOMPARE(widget->geometry(), geometry);
        QVERIFY(widget->isVisible());
        QVERIFY(widget->isEnabled());
        const QImage rendered = fixture->window.grab().toImage();

        if (kind == "button") {
            auto *button = qobject_cast<QPushButton *>(widget);
            QVERIFY(button);
            QCOMPARE(button->text(), text);
            // In a dialog, Enter presses a default or auto-default button; with both off, no
            // button is singled out that way.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
            // The button colour must be the application's own, which shows that the window's
            // colours have not spread to its buttons.
            QCOMPARE(button->palette().color(QPalette::Button),
                     QApplication::palette().color(QPalette::Button));
            return;
        }
        auto *label = qobject_cast<QLabel *>(widget);
        QVERIFY(label);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        if (kind == "picture") {
            // Shown whole, at its natural size, pixel for pixel.
            const QImage picture = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(picture.size(), geometry.size());
            QCOMPARE(rendered.copy(geometry).convertToFormat(QImage::Format_RGB32), picture);
            QVERIFY(!label->accessibleName().isEmpty());
            return;
        }
        QCOMPARE(label->text(), text);
        // With plain text set, Qt does not inspect the caption for markup, so characters such as <
        // would be shown as they are.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->wordWrap());
        QCOMPARE(int(label->alignment()), alignment);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        // Opaque: the colour fills the box up to its corners, text or no text.
        for (const QPoint &corner :
             {geometry.topLeft(), geometry.bottomRight() - QPoint(0, 1), geometry.topRight() + QPoint(-1, 1)})
            QCOMPARE(rendered.pixelColor(corner), background);
    }

    void tabCyclesTheThreeButtonsFromTheModeButton()
    {
        // Qt reports a focus widget only while one of the application's windows is active, so this
        // wait has to come before any focus check.
        QVERIFY(fixture->Active());
        QCOMPARE(QApplication::focusWidget(), fixture->Button("Command1"));
        // Four presses go once round and one step further: the return to Command1 shows that the
        // cycle closes over the three buttons and passes by the labels.
        for (const char *next : {"Command2", "Command3", "Command1", "Command2"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), fixture->Button(next));
        }
    }

    void questionFontIsASquareJapaneseGothic()
    {
        for (const char *name : {"Label1", "Label2"}) {
            const QFont font = fixture->Label(name)->font();
            QCOMPARE(font.family(), QStringLiteral("ＭＳ ゴシック"));
            // 15.75 points are 15.75 × 96 / 72 = 21 pixels at 96 dpi, the advance checked below.
            QCOMPARE(font.pointSizeF(), 15.75);
            QCOMPARE(font.weight(), QFont::Normal);
            // QFont gives back the family that was asked for, while QFontInfo tells which one is
            // in use. A substitute is accepted as long as it covers Japanese.
            const QFontInfo used(font);
            QVERIFY2(QFontDatabase::writingSystems(used.family()).contains(QFontDatabase::Japanese),
                     qPrintable(used.family()));
            // 21 px at 96 dpi; Windows' font engine rounds a hinted advance up
            // to the next pixel.
            const QFontMetrics metrics(font);
            const int advance = metrics.horizontalAdvance(QStringLiteral("角"));
            QVERIFY2(advance == 21 || advance == 22, qPrintable(QString::number(advance)));
            // Nine full-width characters a line, five lines a box.
            const QString tenCharacters(10, u'角');
            // Both accepted advances give nine characters in the 200-pixel box: 9 × 22 = 198 still
            // fits, and 10 × 21 = 210 no longer does.
            QVERIFY(metrics.horizontalAdvance(tenCharacters.left(9)) <= 200);
            QVERIFY(metrics.horizontalAdvance(tenCharacters) > 200);
            // The integer division gives 24, and five lines of 24 take 120 of the box's 123
            // pixels.
            QVERIFY(metrics.lineSpacing() <= 123 / 5);
        }
    }

    void everyQuestionFitsFiveLinesAndEveryAnswerOneLine()
    {
        const drill::QuestionBank bank = WindowFixture::FilledBank();
        const QLabel *question = fixture->Label("Label1");
        const QLabel *answer = fixture->Label("Label2");
        const int lineSpacing = QFontMetrics(question->font()).lineSpacing();
        for (int i = 0; i < drill::BankEntries; ++i) {
            const auto entry = static_cast<std::size_t>(i);
            // The leading space is part of what the window shows and takes up width, so it has to
            // be measured with the question; the answer has a space on both sides.
            const QString questionLine = " " + QString::fromStdString(*bank.QuestionTexts[entry]);
            const int lines = LinesOf(questionLine, *question);
            QVERIFY2(lines <= 5, qPrintable(questionLine));
            // The line count alone does not show that the text fits: the lines must also fit the
            // box's height at this font's spacing.
            QVERIFY2(lines * lineSpacing <= question->height(), qPrintable(questionLine));
            const QString answerLine = " " + QString::fromStdString(bank.AnswerTexts[entry]) + " ";
            QVERIFY2(LinesOf(answerLine, *answer, Qt::AlignRight) == 1, qPrintable(answerLine));
        }
    }

    void stepLabelsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::newRow("step 1") << "Label3" << 1;
        QTest::newRow("step 2") << "Label4" << 1;
        QTest::newRow("step 3") << "Label5" << 1;
        QTest::newRow("step 4") << "Label6" << 2;
    }

    void stepLabelsFitTheirBoxes()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        const QLabel *label = fixture->Label(qPrintable(name));
        QVERIFY(QFontDatabase::writingSystems(QFontInfo(label->font()).family())
                    .contains(QFontDatabase::Japanese));
        QCOMPARE(LinesOf(label->text(), *label), lines);
        // Step 4 is the tight case: two lines in 25 pixels allow a font height of 12 (24 in all)
        // but not 13 (26).
        QVERIFY(lines * QFontMetrics(label->font()).height() <= label->height());
    }

    void buttonCaptionsFitTheirButtons()
    {
        QStringList captions = {fixture->Text("Command2"), fixture->Text("Command3")};
        // Captions come straight from ModeCaption, so all eight modes are measured without
        // clicking through them.
        for (int mode = 1; mode <= 8; ++mode)
            captions << WindowFixture::ModeCaption(mode);
        // The three buttons share their width and font; a caption needs room for the bevel too.
        const QPushButton *button = fixture->Button("Command1");
        const QFontMetrics metrics(button->font());
        for (const QString &caption : captions)
            QVERIFY2(metrics.horizontalAdvance(caption) + 8 <= button->width(), qPrintable(caption));
    }

    void startsInModeOneWithEmptyBoxes()
    {
        QCOMPARE(fixture->Text("Command1"), WindowFixture::ModeCaption(1));
        QCOMPARE(fixture->Text("Label1"), QString());
        QCOMPARE(fixture->Text("Label2"), QString());
        // Building the window seeds the random source once and draws nothing; the first value is
        // taken when a button is clicked.
        QCOMPARE(fixture->random.seeds, 1);
        QCOMPARE(fixture->random.values, 0);
    }

    void poseBeforeAnyModeClickDrawsFromModeOne()
    {
        // A value of 0 draws the first entry of the current mode's run, here the pentagon, whose
        // angles add up to (5 - 2) × 180 = 540 degrees.
        fixture->random.set(0.0f);
        fixture->Click("Command2");
        QCOMPARE(fixture->Text("Label1"), QStringLiteral(" 五角形の内角の和は何度ですか。"));
        QCOMPARE(fixture->Text("Label2"), QStringLiteral(" 540° "));
        QCOMPARE(fixture->Text("Command1"), WindowFixture::ModeCaption(1));
    }

    void modeButtonCyclesAndPosesEachTime()
    {
        const drill::QuestionBank bank = WindowFixture::FilledBank();
        fixture->random.set(0.0f);
        // Indexed by mode minus 1. Mode 8, the random one, starts at 0 like mode 1 because its run
        // begins at the start of the bank.
        const int firstEntry[] = {0, 16, 33, 50, 66, 83, 100, 0};
        for (int click = 1; click <= 8; ++click) {
            // The window starts in mode 1, so click 1 leads to mode 2, click 7 to mode 8, and
            // click 8 wraps round to mode 1.
            const int mode = click % 8 + 1;
            fixture->Click("Command1");
            QCOMPARE(fixture->Text("Command1"), WindowFixture::ModeCaption(mode));
            const auto entry = static_cast<std::size_t>(firstEntry[mode - 1]);
            QCOMPARE(fixture->Text("Label1"), " " + QString::fromStdString(*bank.QuestionTexts[entry]));
            QCOMPARE(fixture->Text("Label2"), " " + QString::fromStdString(bank.AnswerTexts[entry]) + " ");
        }
        QCOMPARE(fixture->Text("Command1"), QStringLiteral("モード【1】(最大7)"));
    }

    void poseInRandomModeKeepsItsCaption()
    {
        // Seven clicks lead from mode 1 to mode 8. Each also draws a question, but which one does
        // not matter here.
        for (int click = 0; click < 7; ++click)
            fixture->Click("Command1");
        QCOMPARE(fixture->Text("Command1"), QStringLiteral("モード【ランダム】"));
        // The largest float below 1, the top of the draw's range: scaling it to the run must not
        // round up past the last entry.
        fixture->random.set(1.0f - 0x1p-24f);
        fixture->Click("Command2");
        QCOMPARE(fixture->Text("Command1"), QStringLiteral("モード【ランダム】"));
        QCOMPARE(fixture->Text("Label2"), QStringLiteral(" 正三十六角形 "));
    }

    void copyHandsOverWhatTheQuestionBoxShowsAndChangesNothing()
    {
        fixture->Click("Command3");
        fixture->Pose(4, 50);
        // Taken after Pose, whose mode clicks draw values too, so the later comparison covers the
        // two copies alone.
        const int valuesBefore = fixture->random.values;
        fixture->Click("Command3");
        fixture->Click("Command3");
        // The first record is the copy made before any question was drawn: the empty box is handed
        // over as empty text, not skipped.
        QCOMPARE(clipboard->copies,
                 QStringList({QString(), QStringLiteral(" 内角の和が  540°である多角形は何角形ですか。"),
                              QStringLiteral(" 内角の和が  540°である多角形は何角形ですか。")}));
        QCOMPARE(fixture->random.values, valuesBefore);
        QCOMPARE(fixture->Text("Command1"), WindowFixture::ModeCaption(4));
        QCOMPARE(fixture->Text("Label2"), QStringLiteral(" 五角形 "));
    }

private:
    // Declared before the fixture, so that members destroyed in reverse order take the window down
    // before the clipboard it was given.
    std::unique_ptr<FakeClipboard> clipboard;
    std::unique_ptr<WindowFixture> fixture;
};

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
