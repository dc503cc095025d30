/*
 * Builds a fixed-size window from hand-placed labels, pictures and buttons, and ties its three
 * buttons to handlers. The constructor sets the window's look, has BuildControls create the
 * children, then starts the drill through Load. The mode and pose handlers take texts from drill_
 * and pass them through ShowQuestion to the two boxes, while the copy handler reads the question
 * box and never asks the drill. The window is the Qt parent of every control, so it deletes them.
 */
#include "Form1.h"

#include "ClipboardWriter.h"
#include "Fonts.h"
#include "drill/FormTexts.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const QColor LightGreen(128, 255, 128);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);

// Decodes by the view's own length, so the text needs no terminating zero. The QString holds a
// copy and does not depend on the core's storage afterwards.
QString FromCore(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetBackground(QWidget *widget, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    // A child label does not fill its own background by default; without this the window's green
    // would show through.
    widget->setAutoFillBackground(true);
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  const QColor &background, Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    // The default format guesses, and would render a text that looks like markup instead of
    // showing it as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    SetBackground(label, background);
    return label;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QLabel *MakePicture(QWidget *parent, const char *name, const QString &resource, const QPoint &topLeft,
                    const QString &accessibleName)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    const QPixmap pixmap(resource);
    picture->setPixmap(pixmap);
    // The picture's size comes from the image; if the resource fails to load, the pixmap is null
    // and the label is 0 by 0.
    picture->setGeometry(QRect(topLeft, pixmap.size()));
    picture->setAccessibleName(accessibleName);
    picture->setTextInteractionFlags(Qt::NoTextInteraction);
    return picture;
}

} // namespace

// The clipboard is kept as a reference, so it must outlive the window.
Form1::Form1(drill::RandomSource &random, ClipboardWriter &clipboard, QWidget *parent)
    : QWidget(parent), drill_(random), clipboard_(clipboard)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(FromCore(drill::form::WindowCaption));
    // From a pixmap, so Qt needs no icon-engine plugin to read it.
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/images/icon.gif"))));
    // A fixed single border with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(344, 248);
    SetBackground(this, LightGreen);
    // Child controls inherit this font; only the two boxes replace it, in BuildControls.
    setFont(fonts::InterfaceFont());

    BuildControls();
    Load();
}

void Form1::BuildControls()
{
    // Every rectangle is exact, in device-independent pixels; Qt scales the
    // whole window on high-density screens.
    MakePicture(this, "Image2", QStringLiteral(":/images/banner.gif"), {8, 3},
                FromCore(drill::form::BannerName));
    Label1 = MakeLabel(this, "Label1", QString(), {8, 67, 200, 123}, White);
    // Label1 covers rows 67 to 189 (67 + 123 - 1), so the two boxes share row 189, where this
    // later sibling lies on top.
    Label2 = MakeLabel(this, "Label2", QString(), {8, 189, 200, 28}, White, Qt::AlignRight);
    MakeLabel(this, "Label3", FromCore(drill::form::Step1), {220, 67, 117, 13}, Yellow);
    Command1 =
        MakeButton(this, "Command1", FromCore(drill::DrillMaker::ModeCaptionOf(1)), {220, 81, 117, 25});
    MakeLabel(this, "Label4", FromCore(drill::form::Step2), {220, 108, 117, 15}, Yellow);
    auto *Command2 = MakeButton(this, "Command2", FromCore(drill::form::PoseCaption), {220, 124, 117, 25});
    MakeLabel(this, "Label5", FromCore(drill::form::Step3), {220, 151, 117, 15}, Yellow);
    auto *Command3 = MakeButton(this, "Command3", FromCore(drill::form::CopyCaption), {220, 167, 117, 25});
    // Two wrapped lines fit these 25 pixels only while a line is at most 12 high.
    MakeLabel(this, "Label6", FromCore(drill::form::Step4), {220, 193, 117, 25}, Yellow);
    MakePicture(this, "Image1", QStringLiteral(":/images/credits.gif"), {64, 220},
                FromCore(drill::form::CreditName));

    // The boxes' names are their texts, empty before a draw; say what they are.
    Label1->setAccessibleDescription(FromCore(drill::form::QuestionBoxName));
    Label2->setAccessibleDescription(FromCore(drill::form::AnswerBoxName));
    Label1->setFont(fonts::QuestionFont());
    Label2->setFont(fonts::QuestionFont());

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    // From here one Tab reaches Command2 and two reach Command3.
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::CopyQuestion);
}

void Form1::Load()
{
    drill_.StartDrill();
}

void Form1::Command1Click()
{
    // Caption and both lines come from one step, so the button and the boxes change together.
    const drill::ModeStep step = drill_.AdvanceMode();
    Command1->setText(FromCore(step.ModeCaption));
    ShowQuestion(step.QuestionLine, step.AnswerLine);
}

void Form1::Command2Click()
{
    const drill::PosedQuestion posed = drill_.PoseQuestion();
    ShowQuestion(posed.QuestionLine, posed.AnswerLine);
}

// Sets both boxes at once, so an answer never stays beside another question; an empty line clears
// its box.
void Form1::ShowQuestion(const std::string &questionLine, const std::string &answerLine)
{
    Label1->setText(FromCore(questionLine));
    Label2->setText(FromCore(answerLine));
}

// Before the first draw the box is empty, so a click then hands over an empty text. A refusal only
// beeps: nothing is retried.
void Form1::CopyQuestion()
{
    // The copy is what the question box shows, not what the drill last gave.
    if (!clipboard_.ReplaceText(Label1->text()))
        QApplication::beep();
}
