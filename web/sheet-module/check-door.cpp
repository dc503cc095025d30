// The pupils' page's door (答え合わせ): the sheet a typed code names, each
// answer typed to a version marked with the hint its slip gives, the score,
// and the result the pupil copies. See check-door.js.
#include "shared-door.h"

#include "codes/CheckCode.h"
#include "marking/CheckTexts.h"
#include "marking/VersionMarking.h"
#include "results/CheckResult.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>

void door::WriteCheckTexts(JsonText &json)
{
    namespace check = drill::check;
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"viewHeading", check::ViewHeading},
        {"codeLabel", check::CodeLabel},
        {"codeHint", check::CodeHint},
        {"openButton", check::OpenButton},
        {"codeRefused", check::CodeRefused},
        {"noSheet", check::NoSheet},
        {"versionLabel", check::VersionLabel},
        {"versionHint", check::VersionHint},
        {"versionChoicesLead", check::VersionChoicesLead},
        {"versionRefused", check::VersionRefused},
        {"answerFieldSuffix", check::AnswerFieldSuffix},
        {"markButton", check::MarkButton},
        {"retryButton", check::RetryButton},
        {"copyResultButton", check::CopyResultButton},
        {"rightMark", check::RightMark},
        {"wrongMark", check::WrongMark},
        {"unansweredMark", check::UnansweredMark},
        {"rightAnswerLead", check::RightAnswerLead},
        {"yourAnswerLead", check::YourAnswerLead},
        {"showWorking", check::ShowWorking},
        {"workingHeading", check::WorkingHeading},
        {"nameLabel", check::NameLabel},
        {"resultCopied", check::ResultCopied},
        {"retryStarted", check::RetryStarted},
        {"copyLinkButton", check::CopyLinkButton},
        {"linkCopied", check::LinkCopied},
        {"linkFromFile", check::LinkFromFile},
        {"printedCodeLabel", check::PrintedCodeLabel},
    };
    for (const auto &[name, text] : texts)
        json.Key(name).String(text);
}

extern "C" {

// The answers typed to one version of the sheets the form's fields make,
// handed in a slot each, marked: [mark, slip] for each question, the mark 0
// right, 1 wrong, 2 unanswered, the slip the hint a wrong answer's slip gives
// or empty. None for a version the fields do not make.
EMSCRIPTEN_KEEPALIVE const char *drill_mark_version(bool mixed, int version, int answers)
{
    JsonText json;
    json.BeginArray();
    if (const drill::SheetVersion *marked = door::KeptVersion(door::SheetsOfForm(mixed), version)) {
        const auto typed = door::TextsIn(0, static_cast<std::size_t>(std::max(answers, 0)));
        for (const drill::QuestionMark &mark : drill::MarkVersion(*marked, typed)) {
            json.BeginArray().Number(static_cast<int>(mark.Mark));
            json.String(mark.Slip ? drill::SlipHint(*mark.Slip) : std::string_view{}).EndArray();
        }
    }
    json.EndArray();
    return door::HandJson(json);
}

// 「20問中17問正解」.
EMSCRIPTEN_KEEPALIVE const char *drill_score_text(int questions, int right)
{
    return door::HandText(drill::ScoreText(questions, right));
}

// The result a pupil copies, of the version of the sheets the form's fields
// make: the name handed in at slot 0, the answers typed at the slots after
// it; empty for a version the fields do not make.
EMSCRIPTEN_KEEPALIVE const char *drill_version_result(bool mixed, int version)
{
    const door::KeptSheets &kept = door::SheetsOfForm(mixed);
    const drill::SheetVersion *marked = door::KeptVersion(kept, version);
    if (!marked)
        return door::HandText({});
    const auto typed = door::TextsIn(1, marked->Questions.size());
    return door::HandText(drill::VersionResultText(*kept.Settings, version, *marked, door::TextIn(0), typed));
}

// The sheet the code handed in (slot 0) names, as the address writes it:
// { counts, order, versionCount, sheetNumber, version }; null for none.
EMSCRIPTEN_KEEPALIVE const char *drill_read_check_code()
{
    const auto sheet = drill::ReadCheckCode(door::TextIn(0));
    if (!sheet)
        return door::HandText("null");
    JsonText json;
    door::WriteAddressSettings(json, sheet->Settings, false);
    json.Key("version").Number(sheet->Version);
    json.EndObject();
    return door::HandJson(json);
}

} // extern "C"
