// Form1: the program's one window. It owns the DrillMaker and runs one operation
// per event (load, the three button clicks), putting the texts that come back on
// its controls, which are the only holders of those texts.
#pragma once

#include "drill/DrillMaker.h"

#include <QWidget>

class ClipboardWriter;
class QLabel;
class QPushButton;

class Form1 : public QWidget {
    Q_OBJECT

public:
    Form1(drill::RandomSource &random, ClipboardWriter &clipboard, QWidget *parent = nullptr);

private:
    void BuildControls();
    void Load();
    void Command1Click();
    void Command2Click();
    void CopyQuestion();
    void ShowQuestion(const std::string &questionLine, const std::string &answerLine);

    drill::DrillMaker drill_;
    ClipboardWriter &clipboard_;

    // The controls whose texts change; the other eight keep theirs from the start.
    QPushButton *Command1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
};
