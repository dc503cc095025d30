// The teacher's page's door (結果の集計): the class's results pasted, read,
// marked again and tallied, with the review sheet they suggest and the table
// for a spreadsheet. See results-door.js.
#include "shared-door.h"

#include "results/ClassTally.h"
#include "results/PastedResults.h"
#include "results/PupilsTable.h"
#include "results/ResultsTexts.h"
#include "results/ReviewSheet.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <utility>

// Works in two halves that share only the JSON writer and the shared door's buffers. The first
// adds the fixed texts to an object its caller has already begun and will end, so it must leave
// that object open. The second builds one whole object per call: the pasted text must be in slot 0
// beforehand, and the form's fields are read only where the caller says the sheet is known. One
// tally feeds all the fields of the answer, so the lists, the scores, the review settings and the
// table agree with each other.
void door::WriteResultsTexts(JsonText &json)
{
    namespace results = drill::results;
    // The left of each pair is the member name handed to JavaScript and need not match the
    // constant: NoResults goes over as "nothingPasted", so renaming a constant leaves the page
    // alone, while changing a left side does not.
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"viewHeading", results::ViewHeading},
        {"openFromSheet", results::OpenButton},
        {"pasteLabel", results::PasteLabel},
        {"pasteHint", results::PasteHint},
        {"anySheet", results::AnySheet},
        {"tallyButton", results::TallyButton},
        {"clearButton", results::ClearButton},
        {"cleared", results::Cleared},
        {"nothingPasted", results::NoResults},
        {"pupilsCaption", results::PupilsCaption},
        {"themesCaption", results::ThemesCaption},
        {"slipsCaption", results::SlipsCaption},
        {"unreadHeading", results::UnreadCaption},
        {"othersCaption", results::OtherSheetsCaption},
        {"nameHead", results::NameHead},
        {"versionHead", results::VersionHead},
        {"scoreHead", results::ScoreHead},
        {"themeHead", results::ThemeHead},
        {"rightHead", results::RightHead},
        {"shareHead", results::ShareHead},
        {"slipHead", results::SlipHead},
        {"answersHead", results::AnswersHead},
        {"questionsHead", results::QuestionsHead},
        {"average", results::AverageLabel},
        {"highest", results::HighestLabel},
        {"lowest", results::LowestLabel},
        {"copyTableButton", results::CopyTableButton},
        {"tableCopied", results::TableCopied},
        {"reviewButton", results::ReviewButton},
        {"noReviewNeeded", results::NoReviewNeeded},
    };
    for (const auto &[name, text] : texts)
        json.Key(name).String(text);
    // This nested object stays open past the statement; the next one adds its last member and ends
    // it.
    json.Key("marks")
        .BeginObject()
        .Key("right")
        .String(results::RightCell)
        .Key("wrong")
        .String(results::WrongCell);
    json.Key("unanswered").String(results::UnansweredCell).EndObject();
}

extern "C" {

// The class's results pasted (slot 0) read, marked again and tallied, for
// the sheets the form's fields make where `known`, else for the sheet most
// results are of; with the settings of a review sheet numbered `newNumber`.
// See Module.tallyResults for the fields.
EMSCRIPTEN_KEEPALIVE const char *drill_tally_results(bool known, bool mixed, int newNumber)
{
    // Stays empty both when the caller knows no sheet and when the form's fields have problems, so
    // a faulty form falls back to the sheet chosen from the results instead of failing the call.
    std::optional<drill::SheetSettings> sheet;
    if (known) {
        // ReadForm rather than SheetsOfForm: only the settings are needed here, so no versions are
        // dealt and the kept sheets stay as they are.
        auto read = door::ReadForm(mixed);
        if (auto *settings = std::get_if<drill::SheetSettings>(&read))
            sheet = std::move(*settings);
    }
    const drill::ClassTally tally =
        drill::TallyClass(door::FilledBank(), sheet, drill::ReadPastedResults(door::TextIn(0)));
    JsonText json;
    json.BeginObject().Key("status").String(drill::TallyStatusText(tally));
    // The key is written before the choice, so each branch must write exactly one value, or the
    // writer would misplace the next comma.
    json.Key("sheet");
    if (tally.Sheet)
        json.BeginObject()
            .Key("title")
            .String(tally.Sheet->Title)
            .Key("sheetNumber")
            .Number(tally.Sheet->SheetNumber)
            .EndObject();
    else
        json.Null();
    door::WriteLines(json.Key("numbers"), tally.QuestionNumbers);
    // This list and those below are written even when empty, so the page gets [] and not a missing
    // member.
    json.Key("rows").BeginArray();
    for (const drill::PupilRow &row : tally.Pupils) {
        json.BeginObject().Key("name").String(row.Name).Key("mark").String(row.Version);
        json.Key("score").String(drill::ScoreOutOf(row.Right, row.Asked)).Key("marks").BeginArray();
        // The enumerator's number goes over, so reordering AnswerMark would change what the page
        // reads.
        for (const drill::AnswerMark mark : row.Marks)
            json.Number(static_cast<int>(mark));
        json.EndArray().EndObject();
    }
    json.EndArray().Key("themes").BeginArray();
    for (const drill::ThemeShare &theme : tally.Themes) {
        json.BeginObject().Key("name").String(theme.Name).Key("right").Number(theme.Right);
        json.Key("asked").Number(theme.Asked).Key("share").String(theme.Share);
        json.Key("weak").Bool(drill::NeedsReview(theme)).EndObject();
    }
    json.EndArray().Key("slips").BeginArray();
    for (const drill::SlipCount &slip : tally.Slips) {
        json.BeginObject().Key("hint").String(slip.Hint).Key("answers").Number(slip.Answers);
        json.Key("questions").String(slip.Questions).EndObject();
    }
    json.EndArray();
    // Without scores these three members are left out altogether, unlike "sheet" and "review",
    // which are then null.
    if (tally.Scores) {
        const drill::ClassScores &scores = *tally.Scores;
        json.Key("average").String(drill::AverageOutOf(scores));
        json.Key("highest").String(drill::ScoreOutOf(scores.Highest, scores.Asked));
        json.Key("lowest").String(drill::ScoreOutOf(scores.Lowest, scores.Asked));
    }
    json.Key("others").BeginArray();
    // Unlike the rows above, each of these carries its own sheet number and no marks question by
    // question.
    for (const drill::OtherSheetRow &other : tally.OtherSheets) {
        json.BeginObject().Key("sheetNumber").Number(other.SheetNumber).Key("name").String(other.Name);
        json.Key("mark")
            .String(other.Version)
            .Key("score")
            .String(drill::ScoreOutOf(other.Right, other.Asked));
        json.EndObject();
    }
    json.EndArray().Key("unread").BeginArray();
    for (const drill::UnreadResult &unread : tally.Unread) {
        json.BeginObject().Key("firstLine").String(unread.FirstLine);
        json.Key("name").String(drill::UnreadNameText(unread));
        json.Key("why").String(drill::UnreadReasonText(unread)).EndObject();
    }
    json.EndArray().Key("review");
    // WriteAddressSettings begins the object and leaves it open, hence the EndObject here. It
    // writes numbers as strings: sheet number 12 is 12 under "sheet" but "12" under "review".
    if (const auto review = drill::ReviewSheetSettings(tally, newNumber))
        door::WriteAddressSettings(json, *review, true).EndObject();
    else
        json.Null();
    json.Key("tsv").String(drill::PupilsTableText(tally)).Key("html").String(drill::PupilsTableHtml(tally));
    json.EndObject();
    // HandJson copies the text into the shared buffer, so the pointer outlives the local writer,
    // but only until the next text is handed.
    return door::HandJson(json);
}

} // extern "C"
