// The worksheet view's door to the drill core, a module of its own that the
// page loads only when the view first opens: worksheetTexts() and
// makeWorksheet(settings) on the module. makeWorksheet writes each typed
// field into the core's form, then reads the sheets (or the fields'
// problems) back, handed over as JSON texts, whose lists of lists plain
// handed strings cannot carry, with the numeric fields as the core read them
// (`read`), for the address. The view may take the versions in sight first
// and the rest a few at a time (dealMore).
//
// A class of 40 is 1,600 questions, remade at every change of a field, so
// the sheets come over lean: each question as its number, bank entry and
// theme (a figure question with its answer and figure), the bank's texts
// handed once, when the first sheet is made. The figures' SVG texts come
// apart from the JSON, one text for all, which needs neither escaping nor
// parsing: a class's figures are megabytes. The texts for the word
// processor are made only when asked for: a sheet's questionsText,
// answersText and questionsHtml make them from its settings again.
#include "JsonText.h"
#include "codes/CheckCode.h"
#include "drill/DrillMaker.h"
#include "marking/CheckTexts.h"
#include "marking/Marking.h"
#include "slips/Slips.h"
#include "results/CheckResult.h"
#include "results/ClassTally.h"
#include "results/PastedResults.h"
#include "results/PupilsTable.h"
#include "results/ResultsTexts.h"
#include "results/ReviewSheet.h"
#include "worksheet/QuestionsHtml.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetTexts.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// clang-format off
EM_JS(void, ExposeWorksheetApi, (int countFields), {
    // A text the core handed, its length in bytes known: decoded without
    // first looking for its end a byte at a time.
    const decoder = new TextDecoder();
    const decode = (address, bytes) => decoder.decode(HEAPU8.subarray(address, address + bytes));
    const handed = (address) => decode(address, _drill_handed_bytes());
    const jsonOf = (address) => JSON.parse(handed(address));
    // Writes the typed fields into the core's form; gives whether the order is
    // mixed. Counts not given are empty: figure counts left empty are none.
    const writeForm = ({ title, counts, order, sheetNumber, versionCount, names }) => {
        const allCounts = Array.from({ length: countFields }, (_, field) => counts[field]);
        [title, ...allCounts, sheetNumber, versionCount, names].forEach((typed, field) => {
            const text = String(typed ?? "");
            const bytes = lengthBytesUTF8(text) + 1;
            stringToUTF8(text, _drill_form_field(field, bytes), bytes);
        });
        return order === "mixed";
    };
    // What the word processor takes: 0 the questions, 1 the answers, 2 the answers with their working.
    const wordProcessorText = (settings, what) =>
        handed(_drill_word_processor_text(writeForm(settings), what));
    const wordProcessorHtml = (settings) => handed(_drill_word_processor_html(writeForm(settings)));
    // Texts the page hands in for one call, each in a slot of its own.
    const handIn = (texts) =>
        texts.forEach((typed, slot) => {
            const text = String(typed);
            const bytes = lengthBytesUTF8(text) + 1;
            stringToUTF8(text, _drill_text_in(slot, bytes), bytes);
        });
    const Marks = ["right", "wrong", "unanswered"];
    let bank;

    Module.worksheetTexts = () => jsonOf(_drill_worksheet_texts());
    // 答え合わせ: each answer typed to a version of the sheets the settings make,
    // marked: { mark, slip }, the slip the hint its wrong answer gives, or "".
    Module.markVersion = (settings, version, typed) => {
        const mixed = writeForm(settings);
        handIn(typed);
        return jsonOf(_drill_mark_version(mixed, version, typed.length)).map(([mark, slip]) => ({ mark: Marks[mark], slip }));
    };
    Module.scoreText = (questions, right) => handed(_drill_score_text(questions, right));
    // 結果の集計: the results pasted, read, marked again and tallied for the
    // sheet the settings make (null: the sheet most results are of). Gives
    // { status, sheet, numbers, rows: [{ name, mark, score, marks }], themes:
    // [{ name, right, asked, share, weak }], slips: [{ hint, answers,
    // questions }], average, highest, lowest, others, unread: [{ firstLine,
    // why }], review (a new sheet's settings, numbered newNumber, or null),
    // tsv, html }.
    Module.tallyResults = (sheet, pasted, newNumber) => {
        const mixed = sheet ? writeForm(Object.assign({}, sheet, { names: "" })) : false;
        handIn([pasted, newNumber]);
        const tally = jsonOf(_drill_tally_results(Boolean(sheet), mixed));
        tally.rows.forEach((row) => (row.marks = row.marks.map((mark) => Marks[mark])));
        return tally;
    };
    // The result a pupil copies of a version: every answer marked again, with
    // what was typed and the version's code, for the teacher's tally.
    Module.versionResult = (settings, version, name, typed) => {
        const mixed = writeForm(settings);
        handIn([name, ...typed]);
        return handed(_drill_version_result(mixed, version));
    };
    // The codes of the versions the settings make, none where they make none;
    // the sheet a typed code names (null for none).
    Module.checkCodes = (settings) => jsonOf(_drill_check_codes(writeForm(settings)));
    Module.readCheckCode = (typed) => {
        handIn([typed]);
        return jsonOf(_drill_read_check_code());
    };
    // The versions from..to (not included) of the sheets the settings make,
    // or the fields' problems.
    const dealt = (settings, from, to) => {
        const made = jsonOf(_drill_make_worksheet(writeForm(settings), from, Math.min(to, 0x7fffffff)));
        if (!made.ok) return made;
        if (!bank) bank = jsonOf(_drill_worksheet_bank());
        // The figures one after another, in the order their questions come.
        // Each decoded apart: a text of megabytes decoded at once took Node.js
        // three times as long by the byte as many small ones.
        let figureAt = _drill_handed_figures();
        const nextFigure = (bytes) => decode((figureAt += bytes) - bytes, bytes);
        made.versions = made.versions.map(({ mark, name, heading, pageStarts, questions }) => ({
            mark,
            name,
            heading,
            pageStarts,
            questions: questions.map(([number, entry, theme, answer, figureBytes, working]) =>
                answer === undefined
                    ? { number, entry, theme, question: bank.questions[entry], answer: bank.answers[entry], figure: "",
                        working: bank.workings[entry] }
                    : { number, entry, theme, question: bank.figureQuestion, answer, figure: nextFigure(figureBytes),
                        working }),
        }));
        return made;
    };
    // The sheets the settings make, with the first `first` of their
    // versionCount versions (all where not given); dealMore(count) deals
    // that many more onto versions, and gives them; complete says all are.
    Module.makeWorksheet = (typed, first = Infinity) => {
        const settings = Object.assign({}, typed, { counts: typed.counts.slice() });
        const made = dealt(settings, 0, first);
        if (!made.ok) return made;
        const sheets = { ok: true, read: made.read, versionCount: made.versionCount, versions: made.versions };
        return Object.defineProperties(sheets, {
            complete: { get: () => sheets.versions.length === sheets.versionCount },
            dealMore: {
                value: (count) => {
                    const from = sheets.versions.length;
                    const more = dealt(settings, from, from + count).versions;
                    sheets.versions.push(...more);
                    return more;
                },
            },
            questionsText: { enumerable: true, get: () => wordProcessorText(settings, 0) },
            answersText: { enumerable: true, get: () => wordProcessorText(settings, 1) },
            answersWithWorkingText: { enumerable: true, get: () => wordProcessorText(settings, 2) },
            questionsHtml: { enumerable: true, get: () => wordProcessorHtml(settings) },
        });
    };
});
// clang-format on

namespace {

// The worksheet's form as the page's fields hold it, written field by field
// before each make, and the last text handed back, alive until the next; the
// last sheets' figures likewise.
drill::SheetForm sheetForm;
std::string handedText;
std::string handedFigures;
// Texts handed in for one call (see handIn), each written with its terminating zero.
std::vector<std::string> textsIn;

std::string_view TextIn(std::size_t slot)
{
    return slot < textsIn.size() ? std::string_view{textsIn[slot].c_str()} : std::string_view{};
}

const char *HandText(std::string text)
{
    handedText = std::move(text);
    return handedText.c_str();
}

const char *HandJson(const JsonText &json)
{
    return HandText(json.Text());
}

const drill::QuestionBank &FilledBank()
{
    static const drill::QuestionBank bank = [] {
        drill::QuestionBank filled;
        filled.FillQuestionBank();
        return filled;
    }();
    return bank;
}

// The two below begin the answer's object; its caller ends it.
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

void WriteLines(JsonText &json, const std::vector<std::string> &lines)
{
    json.BeginArray();
    for (const std::string &line : lines)
        json.String(line);
    json.EndArray();
}

// Each question in words as [number, entry, theme]: its texts and working
// are the bank's entry's; each figure question as [number, -1, theme,
// answer, bytes, working], its figure's SVG text the next so many bytes of
// the handed figures. Each version with where its pages begin. The versions
// from `from` to before `to`, of the `versionCount` the settings make.
void WriteWorksheet(JsonText &json, const drill::Worksheet &worksheet, std::int32_t versionCount,
                    std::size_t from, std::size_t to)
{
    handedFigures.clear();
    json.BeginObject().Key("ok").Bool(true).Key("versionCount").Number(versionCount).Key("versions").BeginArray();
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
    json.Key("read").BeginObject().Key("counts").BeginArray();
    for (const std::string &count : sheetForm.Counts)
        json.String(drill::NumberAsRead(count));
    for (const std::string &count : sheetForm.FigureCounts)
        json.String(drill::NumberAsRead(count));
    json.EndArray();
    json.Key("sheetNumber").String(drill::NumberAsRead(sheetForm.SheetNumber));
    json.Key("versionCount").String(drill::NumberAsRead(sheetForm.VersionCount));
    json.EndObject();
}

// Settings as the address writes them: { counts, order, versionCount,
// sheetNumber }, the title first where asked; the caller ends the object.
JsonText &WriteAddressSettings(JsonText &json, const drill::SheetSettings &settings, bool withTitle)
{
    json.BeginObject();
    if (withTitle)
        json.Key("title").String(settings.Title);
    json.Key("counts").BeginArray();
    for (const std::int32_t count : settings.Counts)
        json.String(std::to_string(count));
    for (const std::int32_t count : settings.FigureCounts)
        json.String(std::to_string(count));
    json.EndArray();
    json.Key("order").String(settings.Order == drill::SheetOrder::Mixed ? "mixed" : "theme");
    json.Key("versionCount").String(std::to_string(drill::VersionsOf(settings)));
    return json.Key("sheetNumber").String(std::to_string(settings.SheetNumber));
}

// The settings the form's fields give, or their problems.
std::variant<drill::SheetSettings, drill::SheetProblems> ReadForm(bool mixed)
{
    // Each field was written with its terminating zero, which is no part of the text.
    for (std::string *text :
         {&sheetForm.Title, &sheetForm.SheetNumber, &sheetForm.VersionCount, &sheetForm.Names})
        text->resize(std::strlen(text->c_str()));
    for (std::string &count : sheetForm.Counts)
        count.resize(std::strlen(count.c_str()));
    for (std::string &count : sheetForm.FigureCounts)
        count.resize(std::strlen(count.c_str()));
    sheetForm.Order = mixed ? drill::SheetOrder::Mixed : drill::SheetOrder::ByTheme;
    return drill::ReadSheetForm(sheetForm);
}

// The sheets the form's fields make, or their problems: those made last time
// while the fields stay as they were, since the worksheet view asks for its
// texts for a word processor from the sheets it shows, the pupils' page marks
// the version it made again and again, and each asks with every field again.
//
// The worksheet view deals the versions in sight first, the rest a few at a
// time after: the kept sheets hold the versions dealt so far, and the dealer
// of the rest until all are dealt.
struct KeptSheets {
    std::string Form; // the fields, as ReadForm left them, one after another
    std::optional<drill::SheetSettings> Settings;
    std::variant<drill::Worksheet, drill::SheetProblems> Made;
    std::optional<drill::SheetDealer> Dealer;
};
KeptSheets keptSheets;

constexpr std::int32_t AllVersions = drill::SheetLimits::MaxVersions;

// The kept sheets, dealt to at least `versions` of them where they make so many.
const KeptSheets &SheetsOfForm(bool mixed, std::int32_t versions = AllVersions)
{
    const auto dealTo = [versions](KeptSheets &kept) -> const KeptSheets & {
        auto *sheets = std::get_if<drill::Worksheet>(&kept.Made);
        while (kept.Dealer && kept.Dealer->Dealt() < versions) {
            sheets->Versions.push_back(kept.Dealer->DealNext());
            if (kept.Dealer->Done())
                kept.Dealer.reset();
        }
        return kept;
    };
    auto read = ReadForm(mixed);
    std::string form(1, mixed ? 'm' : 't');
    for (const std::string *text :
         {&sheetForm.Title, &sheetForm.SheetNumber, &sheetForm.VersionCount, &sheetForm.Names})
        form.append(*text).push_back('\x1f');
    for (const std::string &count : sheetForm.Counts)
        form.append(count).push_back('\x1f');
    for (const std::string &count : sheetForm.FigureCounts)
        form.append(count).push_back('\x1f');
    if (form == keptSheets.Form)
        return dealTo(keptSheets);
    keptSheets.Form = std::move(form);
    keptSheets.Dealer.reset();
    keptSheets.Settings.reset();
    if (auto *settings = std::get_if<drill::SheetSettings>(&read)) {
        auto started = drill::StartWorksheet(FilledBank(), *settings);
        if (auto *dealer = std::get_if<drill::SheetDealer>(&started)) {
            keptSheets.Made = drill::Worksheet{};
            if (!dealer->Done())
                keptSheets.Dealer = std::move(*dealer);
            keptSheets.Settings = std::move(*settings);
        } else {
            keptSheets.Made = std::get<drill::SheetProblems>(std::move(started));
        }
    } else {
        keptSheets.Made = std::get<drill::SheetProblems>(std::move(read));
    }
    return dealTo(keptSheets);
}

// The version of the kept sheets, or none where they do not make it.
const drill::SheetVersion *KeptVersion(const KeptSheets &kept, int version)
{
    const auto *sheets = std::get_if<drill::Worksheet>(&kept.Made);
    if (!sheets || version < 0 || static_cast<std::size_t>(version) >= sheets->Versions.size())
        return nullptr;
    return &sheets->Versions[static_cast<std::size_t>(version)];
}

// The API is there as soon as the module has started.
const struct WorksheetApi {
    WorksheetApi() { ExposeWorksheetApi(static_cast<int>(drill::ThemeCount + drill::FigureThemeCount)); }
} worksheetApi;

} // namespace

extern "C" {

// Every fixed text of the worksheet view, the themes' sizes and the limits
// the view's fields tell the teacher.
EMSCRIPTEN_KEEPALIVE const char *drill_worksheet_texts()
{
    namespace sheet = drill::sheet;
    using Limits = drill::SheetLimits;
    JsonText json;
    json.BeginObject();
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
    namespace check = drill::check;
    const std::pair<std::string_view, std::string_view> checkTexts[] = {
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
    json.Key("check").BeginObject();
    for (const auto &[name, text] : checkTexts)
        json.Key(name).String(text);
    json.EndObject();
    namespace results = drill::results;
    const std::pair<std::string_view, std::string_view> resultsTexts[] = {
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
    json.Key("results").BeginObject();
    for (const auto &[name, text] : resultsTexts)
        json.Key(name).String(text);
    json.Key("marks").BeginObject().Key("right").String(results::RightCell).Key("wrong").String(results::WrongCell);
    json.Key("unanswered").String(results::UnansweredCell).EndObject();
    json.EndObject();
    json.Key("themeNames").BeginArray();
    for (const std::string_view name : sheet::ThemeNames)
        json.String(name);
    json.EndArray().Key("figureThemeNames").BeginArray();
    for (const std::string_view name : sheet::FigureThemeNames)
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
    json.EndObject().EndObject();
    return HandJson(json);
}

// Room for one typed field of the worksheet's form, in the order title, the
// seven counts, the three figure counts, sheet number, version count, names;
// the page writes the text (with its terminating zero) there.
EMSCRIPTEN_KEEPALIVE char *drill_form_field(int field, std::size_t bytes)
{
    constexpr std::size_t Counts = drill::ThemeCount + drill::FigureThemeCount;
    const auto index = static_cast<std::size_t>(field);
    std::string *text = &sheetForm.Names;
    if (index == 0)
        text = &sheetForm.Title;
    else if (index <= drill::ThemeCount)
        text = &sheetForm.Counts[index - 1];
    else if (index <= Counts)
        text = &sheetForm.FigureCounts[index - 1 - drill::ThemeCount];
    else if (index == Counts + 1)
        text = &sheetForm.SheetNumber;
    else if (index == Counts + 2)
        text = &sheetForm.VersionCount;
    text->assign(bytes, '\0');
    return text->data();
}

EMSCRIPTEN_KEEPALIVE const char *drill_make_worksheet(bool mixed, int from, int to)
{
    JsonText json;
    const KeptSheets &kept = SheetsOfForm(mixed, to);
    if (const auto *problems = std::get_if<drill::SheetProblems>(&kept.Made))
        WriteProblems(json, *problems);
    else
        WriteWorksheet(json, std::get<drill::Worksheet>(kept.Made), drill::VersionsOf(*kept.Settings),
                       static_cast<std::size_t>(std::max(from, 0)), static_cast<std::size_t>(std::max(to, 0)));
    WriteNumbersRead(json);
    json.EndObject();
    return HandJson(json);
}

// The figures of the sheets last made: see WriteWorksheet.
EMSCRIPTEN_KEEPALIVE const char *drill_handed_figures()
{
    return handedFigures.data();
}

// The length in bytes of the text last handed.
EMSCRIPTEN_KEEPALIVE std::size_t drill_handed_bytes()
{
    return handedText.size();
}

// The bank's question and answer texts and working, by entry, and the
// figures' question.
EMSCRIPTEN_KEEPALIVE const char *drill_worksheet_bank()
{
    const drill::QuestionBank &bank = FilledBank();
    JsonText json;
    json.BeginObject().Key("questions").BeginArray();
    for (std::size_t entry = 0; entry < drill::BankEntries; ++entry)
        json.String(bank.QuestionTexts[entry].value_or(std::string{}));
    json.EndArray().Key("answers").BeginArray();
    for (std::size_t entry = 0; entry < drill::BankEntries; ++entry)
        json.String(bank.AnswerTexts[entry]);
    json.EndArray().Key("workings").BeginArray();
    for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme) {
        const drill::ModeRun run = drill::ModeTable[theme];
        for (std::int32_t entry = run.First; entry < run.First + run.Count; ++entry)
            WriteLines(json, drill::BankWorking(theme, *bank.QuestionTexts[static_cast<std::size_t>(entry)]));
    }
    json.EndArray().Key("figureQuestion").String(drill::sheet::FigureQuestion).EndObject();
    return HandJson(json);
}

// The questions (0), the answers (1) or the answers with their working (2)
// of the sheets the form's fields make, as the word processor takes them;
// none while a field breaks a rule.
EMSCRIPTEN_KEEPALIVE const char *drill_word_processor_text(bool mixed, int what)
{
    const auto *worksheet = std::get_if<drill::Worksheet>(&SheetsOfForm(mixed).Made);
    if (!worksheet)
        return HandText({});
    switch (what) {
    case 1:
        return HandText(drill::AnswersText(*worksheet));
    case 2:
        return HandText(drill::AnswersWithWorkingText(*worksheet));
    default:
        return HandText(drill::QuestionsTextMarkingFigures(*worksheet));
    }
}

// The questions as HTML, each figure an image at its place, for a word
// processor that takes it; none while a field breaks a rule.
EMSCRIPTEN_KEEPALIVE const char *drill_word_processor_html(bool mixed)
{
    const auto *worksheet = std::get_if<drill::Worksheet>(&SheetsOfForm(mixed).Made);
    return HandText(worksheet ? drill::QuestionsHtml(*worksheet) : std::string{});
}

// Room for the text handed in at a slot; the page writes it (with its
// terminating zero) there.
EMSCRIPTEN_KEEPALIVE char *drill_text_in(int slot, std::size_t bytes)
{
    const auto index = static_cast<std::size_t>(slot);
    if (textsIn.size() <= index)
        textsIn.resize(index + 1);
    textsIn[index].assign(bytes, '\0');
    return textsIn[index].data();
}

EMSCRIPTEN_KEEPALIVE const char *drill_score_text(int questions, int right)
{
    return HandText(drill::ScoreText(questions, right));
}

// The answers typed to one version of the sheets the form's fields make,
// handed in a slot each, marked: [mark, slip] for each question, the mark 0
// right, 1 wrong, 2 unanswered, the slip the hint a wrong answer's slip gives
// or empty. None for a version the fields do not make.
EMSCRIPTEN_KEEPALIVE const char *drill_mark_version(bool mixed, int version, int answers)
{
    JsonText json;
    json.BeginArray();
    if (const drill::SheetVersion *marked = KeptVersion(SheetsOfForm(mixed), version)) {
        const auto count = std::min(marked->Questions.size(), static_cast<std::size_t>(std::max(answers, 0)));
        for (std::size_t at = 0; at < count; ++at) {
            const drill::SheetQuestion &question = marked->Questions[at];
            const std::string_view typed = TextIn(at);
            const auto mark = drill::MarkAnswer(question.Answer, typed);
            const auto slip = drill::SlipShown(question.Answer, question.Slips(), typed);
            json.BeginArray().Number(static_cast<int>(mark));
            json.String(slip ? drill::SlipHint(*slip) : std::string_view{}).EndArray();
        }
    }
    json.EndArray();
    return HandJson(json);
}

// The result a pupil copies, of the version of the sheets the form's fields
// make: the name handed in at slot 0, the answers typed at the slots after
// it, each marked again here; empty for a version the fields do not make.
EMSCRIPTEN_KEEPALIVE const char *drill_version_result(bool mixed, int version)
{
    const KeptSheets &kept = SheetsOfForm(mixed);
    const drill::SheetVersion *marked = KeptVersion(kept, version);
    if (!marked)
        return HandText({});
    std::vector<drill::MarkedQuestion> questions;
    questions.reserve(marked->Questions.size());
    for (std::size_t at = 0; at < marked->Questions.size(); ++at) {
        const drill::SheetQuestion &question = marked->Questions[at];
        const std::string_view typed = TextIn(at + 1);
        questions.push_back({question.Number, drill::MarkAnswer(question.Answer, typed), std::string(typed)});
    }
    return HandText(drill::CheckResultText(marked->Heading, TextIn(0),
                                           drill::CheckCodeOf(*kept.Settings, version), questions));
}

// The class's results pasted (slot 0) read, marked again and tallied, for
// the sheets the form's fields make where `known`, else for the sheet most
// results are of; with the settings of a review sheet numbered as handed in
// (slot 1). See Module.tallyResults for the fields.
EMSCRIPTEN_KEEPALIVE const char *drill_tally_results(bool known, bool mixed)
{
    std::optional<drill::SheetSettings> sheet;
    if (known) {
        auto read = ReadForm(mixed);
        if (auto *settings = std::get_if<drill::SheetSettings>(&read))
            sheet = std::move(*settings);
    }
    const drill::ClassTally tally = drill::TallyClass(FilledBank(), sheet, drill::ReadPastedResults(TextIn(0)));
    const auto score = [](std::int32_t right, std::int32_t asked) {
        return std::to_string(right) + "/" + std::to_string(asked);
    };
    JsonText json;
    json.BeginObject().Key("status").String(drill::TallyStatusText(tally));
    json.Key("sheet");
    if (tally.Sheet)
        json.BeginObject().Key("title").String(tally.Sheet->Title).Key("sheetNumber").Number(tally.Sheet->SheetNumber).EndObject();
    else
        json.Null();
    WriteLines(json.Key("numbers"), tally.QuestionNumbers);
    json.Key("rows").BeginArray();
    for (const drill::PupilRow &row : tally.Pupils) {
        json.BeginObject().Key("name").String(row.Name).Key("mark").String(row.Version);
        json.Key("score").String(score(row.Right, row.Asked)).Key("marks").BeginArray();
        for (const drill::AnswerMark mark : row.Marks)
            json.Number(static_cast<int>(mark));
        json.EndArray().EndObject();
    }
    json.EndArray().Key("themes").BeginArray();
    for (const drill::ThemeShare &theme : tally.Themes) {
        json.BeginObject().Key("name").String(theme.Name).Key("right").Number(theme.Right);
        json.Key("asked").Number(theme.Asked).Key("share").String(theme.Share);
        json.Key("weak").Bool(drill::ReviewQuestions(theme.Right, theme.Asked) > 0).EndObject();
    }
    json.EndArray().Key("slips").BeginArray();
    for (const drill::SlipCount &slip : tally.Slips) {
        json.BeginObject().Key("hint").String(slip.Hint).Key("answers").Number(slip.Answers);
        json.Key("questions").String(slip.Questions).EndObject();
    }
    json.EndArray();
    if (tally.Scores) {
        const drill::ClassScores &scores = *tally.Scores;
        json.Key("average").String(scores.Average + "/" + std::to_string(scores.Asked));
        json.Key("highest").String(score(scores.Highest, scores.Asked));
        json.Key("lowest").String(score(scores.Lowest, scores.Asked));
    }
    json.Key("others").BeginArray();
    for (const drill::OtherSheetRow &other : tally.OtherSheets) {
        json.BeginObject().Key("sheetNumber").Number(other.SheetNumber).Key("name").String(other.Name);
        json.Key("mark").String(other.Version).Key("score").String(score(other.Right, other.Asked)).EndObject();
    }
    json.EndArray().Key("unread").BeginArray();
    for (const drill::UnreadResult &unread : tally.Unread) {
        json.BeginObject().Key("firstLine").String(unread.FirstLine);
        json.Key("why").String(drill::UnreadReasonText(unread)).EndObject();
    }
    json.EndArray().Key("review");
    const std::string number(TextIn(1));
    const auto review = drill::ReviewSheetSettings(tally, std::atoi(number.c_str()));
    if (review)
        WriteAddressSettings(json, *review, true).EndObject();
    else
        json.Null();
    json.Key("tsv").String(drill::PupilsTableText(tally)).Key("html").String(drill::PupilsTableHtml(tally));
    json.EndObject();
    return HandJson(json);
}

// The codes of the versions the form's fields make, as a JSON list; empty
// while a field breaks a rule.
EMSCRIPTEN_KEEPALIVE const char *drill_check_codes(bool mixed)
{
    const auto read = ReadForm(mixed);
    JsonText json;
    json.BeginArray();
    if (const auto *settings = std::get_if<drill::SheetSettings>(&read)) {
        for (std::int32_t version = 0; version < drill::VersionsOf(*settings); ++version)
            json.String(drill::CheckCodeOf(*settings, version));
    }
    json.EndArray();
    return HandJson(json);
}

// The sheet the code handed in (slot 0) names, as the address writes it:
// { counts, order, versionCount, sheetNumber, version }; null for none.
EMSCRIPTEN_KEEPALIVE const char *drill_read_check_code()
{
    const auto sheet = drill::ReadCheckCode(TextIn(0));
    if (!sheet)
        return HandText("null");
    JsonText json;
    WriteAddressSettings(json, sheet->Settings, false);
    json.Key("version").Number(sheet->Version);
    json.EndObject();
    return HandJson(json);
}

} // extern "C"
