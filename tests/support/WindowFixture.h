// A live Form1 on the test's X server, driven through its real buttons, with a
// random source the test sets so a click draws a chosen entry.
#pragma once

#include "Form1.h"
#include "ScriptedRandom.h"
#include "drill/DrillMaker.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

class WindowFixture {
public:
    explicit WindowFixture(ClipboardWriter &clipboard) : window(random, clipboard)
    {
        window.show();
        window.activateWindow();
    }

    // Generous, not Qt's 5 s: a first start on a busy machine builds the font
    // caches before the window shows.
    static constexpr int ShowTimeoutMs = 120'000;

    bool Exposed() { return QTest::qWaitForWindowExposed(&window, ShowTimeoutMs); }
    bool Active() { return QTest::qWaitForWindowActive(&window, ShowTimeoutMs); }

    QPushButton *Button(const char *name) const
    {
        return window.findChild<QPushButton *>(QLatin1String(name));
    }
    QLabel *Label(const char *name) const { return window.findChild<QLabel *>(QLatin1String(name)); }
    QString Text(const char *name) const
    {
        if (const QPushButton *button = Button(name))
            return button->text();
        return Label(name)->text();
    }

    // What the window shows: the mode button's caption, the question, the answer.
    QStringList Shown() const { return {Text("Command1"), Text("Label1"), Text("Label2")}; }

    void Click(const char *button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    // Clicks the mode button until the given mode's caption shows, then the pose
    // button with the value that draws the entry within that mode's run.
    void Pose(int mode, int entry)
    {
        const QString caption = ModeCaption(mode);
        for (int clicks = 0; clicks < 8 && Text("Command1") != caption; ++clicks)
            Click("Command1");
        const drill::ModeRun run = drill::ModeTable[static_cast<std::size_t>(mode - 1)];
        random.set(static_cast<float>((entry - run.First + 0.5) / run.Count));
        Click("Command2");
    }

    static QString ModeCaption(int mode)
    {
        return QString::fromStdString(drill::DrillMaker::ModeCaptionOf(static_cast<std::int16_t>(mode)));
    }

    static drill::QuestionBank FilledBank()
    {
        drill::QuestionBank bank;
        bank.FillQuestionBank();
        return bank;
    }

    ScriptedRandom random;
    Form1 window;
};
