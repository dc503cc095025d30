// A version's answers marked on the pupil's own page, and again in the
// teacher's tally from the result the pupil copied: whatever the pupil saw
// marked, the teacher sees marked the same, with the same slip.
#include "marking/VersionMarking.h"
#include "FilledBank.h"
#include "MadeSheets.h"

#include "codes/CheckCode.h"
#include "results/CheckResult.h"
#include "results/ClassTally.h"
#include "results/PastedResults.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using drill::AnswerMark;
using drill::SheetQuestion;
using drill::SheetSettings;

// Every theme once, words and figures, in three versions.
SheetSettings EveryTheme()
{
    return {"小テスト", {1, 1, 1, 1, 1, 1, 1}, drill::SheetOrder::ByTheme, 4821, 3, {}, {1, 1, 1}};
}

// The answer's digits full-width and its degree sign 「度」, as a pupil may write it by hand.
std::string ByHand(std::string_view answer)
{
    std::string written;
    for (std::size_t at = 0; at < answer.size(); ++at) {
        const char c = answer[at];
        if (c >= '0' && c <= '9')
            written.append("\xEF\xBC").push_back(static_cast<char>(0x90 + (c - '0')));
        else if (answer.substr(at).starts_with("°"))
            written.append("度"), ++at;
        else
            written.push_back(c);
    }
    return written;
}

// The answer with a run of blanks between each of its characters, far longer
// than the result carries if its blanks were counted.
std::string Padded(std::string_view answer)
{
    std::string padded;
    for (std::size_t at = 0; at < answer.size(); ++at) {
        padded.push_back(answer[at]);
        if (at + 1 == answer.size() || (static_cast<unsigned char>(answer[at + 1]) & 0xC0) != 0x80)
            padded.append("\u3000 \u3000 \u3000");
    }
    return padded;
}

std::string FirstSlip(const SheetQuestion &question)
{
    return question.Slips().empty() ? "1" : std::to_string(question.Slips().front().Value);
}

// What a whole class might type to a question, one way of typing a pupil:
// the answer as the key writes it and by hand, a slip, no number, a blank,
// the answer and a slip padded with blanks inside, the answer between other
// blanks and breaks, and an answer longer than the result carries.
using Typing = std::string (*)(const SheetQuestion &);
const Typing Typings[] = {
    [](const SheetQuestion &question) { return question.Answer; },
    [](const SheetQuestion &question) { return ByHand(question.Answer); },
    [](const SheetQuestion &question) { return FirstSlip(question); },
    [](const SheetQuestion &) { return std::string("わからない"); },
    [](const SheetQuestion &) { return std::string("\u3000"); },
    [](const SheetQuestion &question) { return Padded(question.Answer); },
    [](const SheetQuestion &question) { return Padded(FirstSlip(question)); },
    [](const SheetQuestion &question) { return "\u00A0" + question.Answer + "\u2028\u00A0"; },
    [](const SheetQuestion &question) { return question.Answer + "1234567890123456789012345"; },
};

TEST(VersionMarking, TheTallyMarksEveryAnswerAsThePupilsPageDid)
{
    const SheetSettings sheet = EveryTheme();
    const drill::Worksheet made = Make(sheet);
    for (std::int32_t version = 0; version < 3; ++version) {
        const drill::SheetVersion &dealt = made.Versions[static_cast<std::size_t>(version)];
        for (std::size_t typing = 0; typing < std::size(Typings); ++typing) {
            std::vector<std::string> answers;
            for (const SheetQuestion &question : dealt.Questions)
                answers.push_back(Typings[typing](question));
            const std::vector<std::string_view> typed(answers.begin(), answers.end());
            const std::vector<drill::QuestionMark> onPage = drill::MarkVersion(dealt, typed);
            const std::string result = drill::VersionResultText(sheet, version, dealt, "山田", typed);
            const drill::ClassTally tally =
                drill::TallyClass(FilledBank(), sheet, drill::ReadPastedResults("山田 15:02\n" + result));
            ASSERT_EQ(tally.Pupils.size(), 1u) << result;
            const std::vector<AnswerMark> &inTally = tally.Pupils.front().Marks;
            ASSERT_EQ(inTally.size(), onPage.size());
            std::int32_t slips = 0;
            for (std::size_t at = 0; at < onPage.size(); ++at) {
                EXPECT_EQ(inTally[at], onPage[at].Mark) << "version " << version << ", " << answers[at];
                slips += onPage[at].Slip ? 1 : 0;
            }
            std::int32_t slipsInTally = 0;
            for (const drill::SlipCount &slip : tally.Slips)
                slipsInTally += slip.Answers;
            EXPECT_EQ(slipsInTally, slips) << "version " << version << ", typing " << typing;
        }
    }
}

TEST(VersionMarking, MarksTheAnswersTypedAndNamesASlipOnlyForAWrongOne)
{
    const drill::SheetVersion dealt =
        Make({"", {1, 0, 0, 0, 0, 0, 0}, drill::SheetOrder::ByTheme, 4821, 1, {}, {}}).Versions.front();
    const SheetQuestion &question = dealt.Questions.front();
    ASSERT_FALSE(question.Slips().empty());
    const std::string slip = FirstSlip(question);
    const std::vector<std::string_view> typed{slip, "ignored: the version has one question"};
    const std::vector<drill::QuestionMark> marks = drill::MarkVersion(dealt, typed);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].Mark, AnswerMark::Wrong);
    EXPECT_EQ(marks[0].Slip, question.Slips().front().Kind);

    const std::vector<std::string_view> right{question.Answer};
    EXPECT_EQ(drill::MarkVersion(dealt, right).front().Slip, std::nullopt);
    EXPECT_TRUE(drill::MarkVersion(dealt, {}).empty());
}

TEST(VersionMarking, TheResultCarriesTheVersionsHeadingAndCodeAndLeavesTheRestUnanswered)
{
    const SheetSettings sheet = EveryTheme();
    const drill::Worksheet made = Make(sheet);
    const drill::SheetVersion &dealt = made.Versions[2];
    const std::vector<std::string_view> typed{dealt.Questions.front().Answer};
    const std::string result = drill::VersionResultText(sheet, 2, dealt, "", typed);
    const drill::PastedResults read = drill::ReadPastedResults(result);
    ASSERT_EQ(read.Results.size(), 1u) << result;
    EXPECT_EQ(read.Results.front().Sheet.Version, 2);
    EXPECT_EQ(read.Results.front().Code, drill::CheckCodeOf(sheet, 2));
    EXPECT_TRUE(result.starts_with(dealt.Heading + "\n")) << result;
    EXPECT_NE(result.find(drill::ScoreText(10, 1)), std::string::npos) << result;
}

} // namespace
