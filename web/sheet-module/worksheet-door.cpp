// The worksheet view's door: the sheets the typed fields make (or the
// fields' problems), handed over as JSON with the numeric fields as the core
// read them, for the address; the versions' codes; the texts for a word
// processor; the view's fixed texts. See worksheet-door.js.
//
// A class of 40 is 1,600 questions, remade at every change of a field, so
// the sheets come over lean: each question as its number, bank entry and
// theme (a figure question with its answer, figure, working and description),
// the bank's texts handed once, when the first sheet is made. The figures' SVG
// texts and descriptions come apart from the JSON, one text for all, which
// needs neither escaping nor parsing: a class's figures are megabytes.
#include "shared-door.h"

#include "codes/CheckCode.h"
#include "drill/DrillMaker.h"
#include "marking/CheckTexts.h"
#include "results/ResultsTexts.h"
#include "working/Working.h"
#include "worksheet/QuestionsHtml.h"
#include "worksheet/WorksheetTexts.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>

namespace door {
namespace {

// The figures of the sheets last handed, each with its description, one after another.
std::string handedFigures;

// The fields' problems; begins the answer's object, which its caller ends.
void WriteProblems(JsonText &json, const drill::SheetProblems &problems)
{
    json.BeginObject().Key("ok").Bool(false).Key("problems").BeginObject();
    const auto field = [&](std::string_view name, const std::string &problem) {
        if (!problem.empty())
            json.Key(name).String(problem);
    };
    field("title", problems.Title);
    const auto any = [](const auto &texts) {
        return std::any_of(texts.begin(), texts.end(), [](const std::string &text) { return !text.empty(); });
    };
    // The counts' problems in the order of the fields: the bank's themes, then the figures'.
    if (any(problems.Counts) || any(problems.FigureCounts)) {
        json.Key("counts").BeginArray();
        for (const std::string &problem : problems.Counts)
            json.String(problem);
        for (const std::string &problem : problems.FigureCounts)
            json.String(problem);
        json.EndArray();
    }
    field("composition", problems.Composition);
    field("sheetNumber", problems.SheetNumber);
    field("versionCount", problems.VersionCount);
    field("names", problems.Names);
    json.EndObject();
}

// Each question in words as [number, entry, theme]: its texts and working
// are the bank's entry's; each figure question as [number, -1, theme,
// answer, bytes, working, bytes], its figure's SVG text and then its
// description the next so many bytes of the handed figures. Each version
// with where its pages begin. The versions from `from` to before `to`, of
// the `versionCount` the settings make.
// Begins the answer's object, which its caller ends.
void WriteWorksheet(JsonText &json, const drill::Worksheet &worksheet, std::int32_t versionCount,
                    std::size_t from, std::size_t to)
{
    handedFigures.clear();
    json.BeginObject()
        .Key("ok")
        .Bool(true)
        .Key("versionCount")
        .Number(versionCount)
        .Key("versions")
        .BeginArray();
    to = std::min(to, worksheet.Versions.size());
    for (std::size_t at = from; at < to; ++at) {
        const drill::SheetVersion &version = worksheet.Versions[at];
        json.BeginObject().Key("mark").String(version.Mark).Key("name").String(version.Name);
        json.Key("heading").String(version.Heading).Key("pageStarts").BeginArray();
        for (const std::int32_t start : drill::PageStarts(version))
            json.Number(start);
        json.EndArray().Key("questions").BeginArray();
        for (const drill::SheetQuestion &question : version.Questions) {
            json.BeginArray().String(question.Number).Number(question.Entry).Number(question.Theme);
            if (!question.Figure.empty()) {
                json.String(question.Answer).Number(static_cast<std::int64_t>(question.Figure.size()));
                handedFigures += question.Figure;
                WriteLines(json, question.Working());
                json.Number(static_cast<std::int64_t>(question.Description().size()));
                handedFigures += question.Description();
            }
            json.EndArray();
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
}

// The numeric fields as the core reads them: { counts, sheetNumber, versionCount }.
void WriteNumbersRead(JsonText &json)
{
    const drill::SheetForm &form = TypedForm();
    json.Key("read").BeginObject().Key("counts").BeginArray();
    for (const std::string &count : form.Counts)
        json.String(drill::NumberAsRead(count));
    for (const std::string &count : form.FigureCounts)
        json.String(drill::NumberAsRead(count));
    json.EndArray();
    json.Key("sheetNumber").String(drill::NumberAsRead(form.SheetNumber));
    json.Key("versionCount").String(drill::NumberAsRead(form.VersionCount));
    json.EndObject();
}

} // namespace

void WriteSheetTexts(JsonText &json)
{
    namespace sheet = drill::sheet;
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"openLink", sheet::OpenLink},
        {"backLink", sheet::BackLink},
        {"viewHeading", sheet::ViewHeading},
        {"titleLabel", sheet::TitleLabel},
        {"defaultTitle", sheet::DefaultTitle},
        {"countsLegend", sheet::CountsLegend},
        {"orderLegend", sheet::OrderLegend},
        {"orderByTheme", sheet::OrderByTheme},
        {"orderMixed", sheet::OrderMixed},
        {"versionCountLabel", sheet::VersionCountLabel},
        {"namesLabel", sheet::NamesLabel},
        {"sheetNumberLabel", sheet::SheetNumberLabel},
        {"newNumberButton", sheet::NewNumberButton},
        {"printButton", sheet::PrintButton},
        {"copyQuestionsButton", sheet::CopyQuestionsButton},
        {"copyAnswersButton", sheet::CopyAnswersButton},
        {"previewLabel", sheet::PreviewLabel},
        {"keyHeading", sheet::KeyHeading},
        {"nameLine", sheet::NameLine},
        {"nameLabel", sheet::NameLabel},
        {"answerLabel", sheet::AnswerLabel},
        {"questionsCopied", sheet::QuestionsCopied},
        {"answersCopied", sheet::AnswersCopied},
        {"questionsCopiedWithoutFigures", sheet::QuestionsCopiedWithoutFigures},
        {"copyRefused", sheet::CopyRefused},
        {"continuedMark", sheet::ContinuedMark},
        {"figurePlace", sheet::FigurePlace},
        {"fixFirst", sheet::FixFirst},
        {"workingChoice", sheet::WorkingChoice},
        {"answersWithWorkingCopied", sheet::AnswersWithWorkingCopied},
        {"checkLink", drill::check::OpenLink},
        {"resultsLink", drill::results::OpenLink},
    };
    for (const auto &[name, text] : texts)
        json.Key(name).String(text);
}

void WriteSheetThemesAndLimits(JsonText &json)
{
    using Limits = drill::SheetLimits;
    json.Key("themeNames").BeginArray();
    for (const std::string_view name : drill::sheet::ThemeNames)
        json.String(name);
    json.EndArray().Key("figureThemeNames").BeginArray();
    for (const std::string_view name : drill::sheet::FigureThemeNames)
        json.String(name);
    json.EndArray().Key("themeSizes").BeginArray();
    for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme)
        json.Number(drill::ThemeSize(theme));
    json.EndArray().Key("limits").BeginObject();
    json.Key("maxTitleLength").Number(Limits::MaxTitleLength);
    json.Key("minVersions").Number(Limits::MinVersions).Key("maxVersions").Number(Limits::MaxVersions);
    json.Key("maxNames").Number(Limits::MaxNames).Key("maxNameLength").Number(Limits::MaxNameLength);
    json.Key("minSheetNumber").Number(Limits::MinSheetNumber);
    json.Key("maxSheetNumber").Number(Limits::MaxSheetNumber);
    json.Key("maxFigures").Number(Limits::MaxFigures);
    json.EndObject();
}

} // namespace door

extern "C" {

// The versions from..to (not included) of the sheets the form's fields make,
// dealt so far, or the fields' problems; the numeric fields as read.
EMSCRIPTEN_KEEPALIVE const char *drill_make_worksheet(bool mixed, int from, int to)
{
    JsonText json;
    const door::KeptSheets &kept = door::SheetsOfForm(mixed, to);
    if (const auto *problems = std::get_if<drill::SheetProblems>(&kept.Made))
        door::WriteProblems(json, *problems);
    else
        door::WriteWorksheet(json, std::get<drill::Worksheet>(kept.Made), drill::VersionsOf(*kept.Settings),
                             static_cast<std::size_t>(std::max(from, 0)),
                             static_cast<std::size_t>(std::max(to, 0)));
    door::WriteNumbersRead(json);
    json.EndObject();
    return door::HandJson(json);
}

// The figures and their descriptions of the sheets last made: see WriteWorksheet.
EMSCRIPTEN_KEEPALIVE const char *drill_handed_figures()
{
    return door::handedFigures.data();
}

// The bank's question and answer texts and working, by entry, and each
// figure theme's question, from the sheet theme of the first.
EMSCRIPTEN_KEEPALIVE const char *drill_worksheet_bank()
{
    const drill::QuestionBank &bank = door::FilledBank();
    JsonText json;
    json.BeginObject().Key("questions").BeginArray();
    for (std::size_t entry = 0; entry < drill::BankEntries; ++entry)
        json.String(bank.QuestionTexts[entry].value_or(std::string{}));
    json.EndArray().Key("answers").BeginArray();
    for (std::size_t entry = 0; entry < drill::BankEntries; ++entry)
        json.String(bank.AnswerTexts[entry]);
    json.EndArray().Key("workings").BeginArray();
    for (const drill::WorkingLines &working : drill::BankWorkings(bank))
        door::WriteLines(json, working);
    json.EndArray().Key("firstFigureTheme").Number(static_cast<std::int64_t>(drill::ThemeCount));
    json.Key("figureQuestions").BeginArray();
    for (std::size_t theme = 0; theme < drill::FigureThemeCount; ++theme)
        json.String(drill::FigureQuestionOf(static_cast<drill::FigureTheme>(theme)));
    json.EndArray().EndObject();
    return door::HandJson(json);
}

// The questions (0), the answers (1) or the answers with their working (2)
// of the sheets the form's fields make, as the word processor takes them;
// none while a field breaks a rule.
EMSCRIPTEN_KEEPALIVE const char *drill_word_processor_text(bool mixed, int what)
{
    const auto *worksheet = std::get_if<drill::Worksheet>(&door::SheetsOfForm(mixed).Made);
    if (!worksheet)
        return door::HandText({});
    switch (what) {
    case 1:
        return door::HandText(drill::AnswersText(*worksheet));
    case 2:
        return door::HandText(drill::AnswersWithWorkingText(*worksheet));
    default:
        return door::HandText(drill::QuestionsTextMarkingFigures(*worksheet));
    }
}

// The questions as HTML, each figure an image at its place, for a word
// processor that takes it; none while a field breaks a rule.
EMSCRIPTEN_KEEPALIVE const char *drill_word_processor_html(bool mixed)
{
    const auto *worksheet = std::get_if<drill::Worksheet>(&door::SheetsOfForm(mixed).Made);
    return door::HandText(worksheet ? drill::QuestionsHtml(*worksheet) : std::string{});
}

// The codes of the versions the form's fields make, as a JSON list; empty
// while a field breaks a rule.
EMSCRIPTEN_KEEPALIVE const char *drill_check_codes(bool mixed)
{
    const auto read = door::ReadForm(mixed);
    JsonText json;
    json.BeginArray();
    if (const auto *settings = std::get_if<drill::SheetSettings>(&read))
        for (const std::string &code : drill::CheckCodesOf(*settings))
            json.String(code);
    json.EndArray();
    return door::HandJson(json);
}

} // extern "C"
