/*
 * Checks the question bank in two ways: each entry against a separate derivation of its texts, and
 * the slots and texts against facts that need no derivation, such as lengths, distinct counts and
 * which slots stay empty. Each test fills a bank of its own through FilledBank, so none depends on
 * what another did.
 */
#include "bank/QuestionBank.h"
#include "BankDerivation.h"

#include <gtest/gtest.h>

#include <set>

using namespace bank_derivation;
using drill::BankEntries;
using drill::BankSlots;
using drill::QuestionBank;

namespace {

QuestionBank FilledBank()
{
    QuestionBank bank;
    bank.FillQuestionBank();
    return bank;
}

TEST(QuestionBank, EveryEntryMatchesTheRulesOfItsCategory)
{
    const auto derived = DeriveBank();
    // Asserted first, because the loop uses positions in the derived list as indexes into the
    // bank.
    ASSERT_EQ(derived.size(), static_cast<std::size_t>(BankEntries));
    const QuestionBank bank = FilledBank();
    for (std::size_t i = 0; i < derived.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        // Stops the test before the next line would read an empty optional.
        ASSERT_TRUE(bank.QuestionTexts[i].has_value());
        EXPECT_EQ(*bank.QuestionTexts[i], derived[i].first);
        EXPECT_EQ(bank.AnswerTexts[i], derived[i].second);
    }
}

TEST(QuestionBank, SlotsStartEmptyAndThoseAfterTheEntriesStayEmpty)
{
    const QuestionBank empty;
    for (std::size_t i = 0; i < static_cast<std::size_t>(BankSlots); ++i) {
        EXPECT_FALSE(empty.QuestionTexts[i].has_value()) << i;
        EXPECT_TRUE(empty.AnswerTexts[i].empty()) << i;
    }
    const QuestionBank bank = FilledBank();
    // The bank has more slots than entries; filling must not write past the last entry.
    for (std::size_t i = BankEntries; i < static_cast<std::size_t>(BankSlots); ++i) {
        EXPECT_FALSE(bank.QuestionTexts[i].has_value()) << i;
        EXPECT_TRUE(bank.AnswerTexts[i].empty()) << i;
    }
}

TEST(QuestionBank, TextsHaveTheirCountsLengthsAndNoStraySpaces)
{
    const QuestionBank bank = FilledBank();
    // Sets keep equal texts once, so their sizes at the end count distinct questions and answers.
    std::set<std::string> questions;
    std::set<std::string> answers;
    for (std::size_t i = 0; i < static_cast<std::size_t>(BankEntries); ++i) {
        const std::string &question = *bank.QuestionTexts[i];
        const std::string &answer = bank.AnswerTexts[i];
        questions.insert(question);
        answers.insert(answer);
        // Lengths are in code points, not bytes, since one Japanese character takes 3 bytes in
        // UTF-8.
        EXPECT_GE(CodePoints(question), 15u) << i;
        EXPECT_LE(CodePoints(question), 30u) << i;
        EXPECT_GE(CodePoints(answer), 2u) << i;
        EXPECT_LE(CodePoints(answer), 6u) << i;
        for (const std::string *text : {&question, &answer}) {
            EXPECT_EQ(text->find('\n'), std::string::npos) << i;
            EXPECT_NE(text->front(), ' ') << i;
            EXPECT_NE(text->back(), ' ') << i;
        }
        // Entry 50 is the only place where two spaces stand together.
        EXPECT_EQ(question.find("  ") != std::string::npos, i == 50) << i;
    }
    EXPECT_EQ(questions.size(), 118u);
    EXPECT_EQ(answers.size(), 83u);
}

TEST(QuestionBank, SecondFillLeavesEverySlotAsTheFirstLeftIt)
{
    QuestionBank once = FilledBank();
    QuestionBank twice = FilledBank();
    // A second fill has to overwrite: appending to the texts would show as a difference from the
    // bank filled once.
    twice.FillQuestionBank();
    EXPECT_EQ(once.QuestionTexts, twice.QuestionTexts);
    EXPECT_EQ(once.AnswerTexts, twice.AnswerTexts);
}

} // namespace
