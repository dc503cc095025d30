// The question bank filled once, for the tests that make worksheets from it.
#pragma once

#include "bank/QuestionBank.h"

inline const drill::QuestionBank &FilledBank()
{
    static const drill::QuestionBank bank = [] {
        drill::QuestionBank filled;
        filled.FillQuestionBank();
        return filled;
    }();
    return bank;
}
