// Prints the live window as JSON on standard output: its caption, size and
// background; each control's name, kind, rectangle, caption, background and
// alignment; and every entry of the bank with the lines the question box breaks
// its question into. The browser edition's tests compare their page with it.
#include "FakeClipboard.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextLayout>

namespace {

QJsonObject Rectangle(const QRect &rect)
{
    return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

// As CSS writes a colour, so a page's computed style compares as it is.
QString Css(const QColor &colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// The lines a word-wrapped plain-text label shows: QLabel draws such text with
// QPainter::drawText, which breaks it with a QTextLayout of the label's font at
// the width of its contents.
QJsonArray WrappedLines(const QString &text, const QLabel &label)
{
    QTextLayout layout(text, label.font(), &label);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QJsonArray lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

QJsonObject Control(const QWidget &widget, const QImage &rendered)
{
    QJsonObject control{{"name", widget.objectName()}, {"rect", Rectangle(widget.geometry())}};
    if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        // Buttons keep the system's colours, which no page can be compared with.
        control.insert("kind", "button");
        control.insert("caption", button->text());
        control.insert("background", QJsonValue());
        control.insert("alignment", QJsonValue());
        return control;
    }
    const auto &label = *qobject_cast<const QLabel *>(&widget);
    if (!label.pixmap().isNull()) {
        control.insert("kind", "picture");
        control.insert("caption", QString());
        control.insert("background", QJsonValue());
        control.insert("alignment", QJsonValue());
        return control;
    }
    control.insert("kind", "label");
    control.insert("caption", label.text());
    // The colour as drawn, one pixel inside the box's top-left corner.
    control.insert("background", Css(rendered.pixelColor(widget.geometry().topLeft() + QPoint(1, 1))));
    control.insert("alignment", label.alignment() & Qt::AlignRight ? "right" : "left");
    return control;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FakeClipboard clipboard;
    WindowFixture fixture(clipboard);
    if (!fixture.Exposed())
        return 1;
    Form1 &window = fixture.window;
    const QImage rendered = window.grab().toImage();

    QJsonArray controls;
    for (const QWidget *widget : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        controls.append(Control(*widget, rendered));

    const drill::QuestionBank bank = WindowFixture::FilledBank();
    const QLabel &question = *fixture.Label("Label1");
    QJsonArray entries;
    for (int i = 0; i < drill::BankEntries; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        const QString questionLine = " " + QString::fromStdString(*bank.QuestionTexts[entry]);
        entries.append(
            QJsonObject{{"questionLine", questionLine},
                        {"questionLines", WrappedLines(questionLine, question)},
                        {"answerLine", " " + QString::fromStdString(bank.AnswerTexts[entry]) + " "}});
    }

    const QJsonObject table{
        {"caption", window.windowTitle()},
        {"size", QJsonObject{{"width", window.width()}, {"height", window.height()}}},
        // Left of the question box, where no control covers the window.
        {"background", Css(rendered.pixelColor(2, 120))},
        {"controls", controls},
        {"entries", entries},
    };
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    out.write(QJsonDocument(table).toJson());
    return 0;
}
