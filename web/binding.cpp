// The page's one door to the drill core. It translates: each call runs one
// operation of DrillMaker and hands its texts to JavaScript as a plain object.
// It holds no rule of the drill; the core never learns it is in a browser.
//
// Plain exported functions and a few lines of JavaScript, rather than a
// binding library: its runtime and type registration cost the page more at
// start than the whole drill does.
#include "DrillMaker.h"
#include "FormTexts.h"
#include "JsonText.h"
#include "RandomSource.h"
#include "Worksheet.h"
#include "WorksheetTexts.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// JavaScript's half. Each call of the page's API starts an empty object, runs
// one exported function, which hands over its texts one by one, and returns
// the object: new Drill(seed), drill.advanceMode(), drill.poseQuestion() and
// formTexts() on the module. drill.delete() frees a drill, as a binding
// library's handles do; the page keeps its one drill for good.
// The worksheet's calls hand over one JSON text instead: worksheetTexts(),
// and makeWorksheet(settings), which first writes each typed field into the
// core's form, then reads the sheets (or the fields' problems) back.
// clang-format off
EM_JS(void, ExposePageApi, (), {
    const textsOf = (operation, ...args) => {
        const texts = (Module.handedTexts = {});
        operation(...args);
        return texts;
    };
    Module.Drill = class Drill {
        constructor(seed) { this.drill = _drill_new(seed); }
        advanceMode() { return textsOf(_drill_advance_mode, this.drill); }
        poseQuestion() { return textsOf(_drill_pose_question, this.drill); }
        delete() { _drill_delete(this.drill); this.drill = 0; }
    };
    Module.formTexts = () => textsOf(_drill_form_texts);

    const jsonOf = (address) => JSON.parse(UTF8ToString(address));
    Module.worksheetTexts = () => jsonOf(_drill_worksheet_texts());
    Module.makeWorksheet = ({ title, counts, order, sheetNumber, versionCount, names }) => {
        [title, ...counts, sheetNumber, versionCount, names].forEach((typed, field) => {
            const text = String(typed ?? "");
            const bytes = lengthBytesUTF8(text) + 1;
            stringToUTF8(text, _drill_form_field(field, bytes), bytes);
        });
        return jsonOf(_drill_make_worksheet(order === "mixed"));
    };
});

EM_JS(void, HandText, (const char *name, const char *text, std::size_t length), {
    Module.handedTexts[UTF8ToString(name)] = UTF8ToString(text, length);
});
// clang-format on

namespace {

// A page has no trustworthy clock to seed from (timers are coarsened), so the
// page hands in a seed it took from crypto.getRandomValues; StartDrill's
// "seed from the clock" seeds from that.
class PageSeededRandom final : public drill::RandomSource {
public:
    explicit PageSeededRandom(std::uint32_t seed) : seed_(seed) {}
    void SeedFromClock() override { engine_.Seed(seed_); }
    float NextValue() override { return engine_.NextValue(); }

private:
    std::uint32_t seed_;
    drill::ClockSeededRandom engine_;
};

// One drill for the page's whole life: made when the page loads, which is
// when the window's Load starts the drill.
class PageDrill {
public:
    explicit PageDrill(std::uint32_t seed) : random_(seed), drill_(random_) { drill_.StartDrill(); }
    drill::DrillMaker &drill() { return drill_; }

private:
    PageSeededRandom random_;
    drill::DrillMaker drill_;
};

void Hand(const char *name, std::string_view text)
{
    HandText(name, text.data(), text.size());
}

// The worksheet's form as the page's fields hold it, written field by field
// before each make, and the last JSON text handed back, alive until the next.
drill::SheetForm sheetForm;
std::string handedJson;

const char *HandJson(const JsonText &json)
{
    handedJson = json.Text();
    return handedJson.c_str();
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

void WriteProblems(JsonText &json, const drill::SheetProblems &problems)
{
    json.BeginObject().Key("ok").Bool(false).Key("problems").BeginObject();
    const auto field = [&](std::string_view name, const std::string &problem) {
        if (!problem.empty())
            json.Key(name).String(problem);
    };
    field("title", problems.Title);
    if (std::any_of(problems.Counts.begin(), problems.Counts.end(), [](auto &p) { return !p.empty(); })) {
        json.Key("counts").BeginArray();
        for (const std::string &problem : problems.Counts)
            json.String(problem);
        json.EndArray();
    }
    field("composition", problems.Composition);
    field("sheetNumber", problems.SheetNumber);
    field("versionCount", problems.VersionCount);
    field("names", problems.Names);
    json.EndObject().EndObject();
}

void WriteWorksheet(JsonText &json, const drill::Worksheet &worksheet)
{
    json.BeginObject().Key("ok").Bool(true).Key("versions").BeginArray();
    for (const drill::SheetVersion &version : worksheet.Versions) {
        json.BeginObject().Key("mark").String(version.Mark).Key("name").String(version.Name);
        json.Key("heading").String(version.Heading).Key("questions").BeginArray();
        for (const drill::SheetQuestion &question : version.Questions) {
            json.BeginObject().Key("number").String(question.Number).Key("entry").Number(question.Entry);
            json.Key("theme").Number(question.Theme).Key("question").String(question.Question);
            json.Key("answer").String(question.Answer).EndObject();
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
    json.Key("questionsText").String(drill::QuestionsText(worksheet));
    json.Key("answersText").String(drill::AnswersText(worksheet));
    json.EndObject();
}

// The API is there as soon as the module has started.
const struct PageApi {
    PageApi() { ExposePageApi(); }
} pageApi;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE PageDrill *drill_new(std::uint32_t seed)
{
    return new PageDrill(seed);
}

EMSCRIPTEN_KEEPALIVE void drill_delete(PageDrill *page)
{
    delete page;
}

EMSCRIPTEN_KEEPALIVE void drill_advance_mode(PageDrill *page)
{
    const drill::ModeStep step = page->drill().AdvanceMode();
    Hand("modeCaption", step.ModeCaption);
    Hand("questionLine", step.QuestionLine);
    Hand("answerLine", step.AnswerLine);
}

EMSCRIPTEN_KEEPALIVE void drill_pose_question(PageDrill *page)
{
    const drill::PosedQuestion posed = page->drill().PoseQuestion();
    Hand("questionLine", posed.QuestionLine);
    Hand("answerLine", posed.AnswerLine);
}

// The window's fixed texts, and the mode button's caption at start.
EMSCRIPTEN_KEEPALIVE void drill_form_texts()
{
    namespace form = drill::form;
    Hand("windowCaption", form::WindowCaption);
    Hand("step1", form::Step1);
    Hand("step2", form::Step2);
    Hand("step3", form::Step3);
    Hand("step4", form::Step4);
    Hand("modeCaption", drill::DrillMaker::ModeCaptionOf(1));
    Hand("poseCaption", form::PoseCaption);
    Hand("copyCaption", form::CopyCaption);
    Hand("bannerName", form::BannerName);
    Hand("creditName", form::CreditName);
    Hand("questionBoxName", form::QuestionBoxName);
    Hand("answerBoxName", form::AnswerBoxName);
}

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
        {"copyRefused", sheet::CopyRefused},
        {"fixFirst", sheet::FixFirst},
    };
    for (const auto &[name, text] : texts)
        json.Key(name).String(text);
    json.Key("themeNames").BeginArray();
    for (const std::string_view name : sheet::ThemeNames)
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
    json.EndObject().EndObject();
    return HandJson(json);
}

// Room for one typed field of the worksheet's form, in the order title, the
// seven counts, sheet number, version count, names; the page writes the text
// (with its terminating zero) there.
EMSCRIPTEN_KEEPALIVE char *drill_form_field(int field, std::size_t bytes)
{
    const auto index = static_cast<std::size_t>(field);
    std::string *text = &sheetForm.Names;
    if (index == 0)
        text = &sheetForm.Title;
    else if (index <= drill::ThemeCount)
        text = &sheetForm.Counts[index - 1];
    else if (index == drill::ThemeCount + 1)
        text = &sheetForm.SheetNumber;
    else if (index == drill::ThemeCount + 2)
        text = &sheetForm.VersionCount;
    text->assign(bytes, '\0');
    return text->data();
}

EMSCRIPTEN_KEEPALIVE const char *drill_make_worksheet(bool mixed)
{
    // Each field was written with its terminating zero, which is no part of the text.
    for (std::string *text :
         {&sheetForm.Title, &sheetForm.SheetNumber, &sheetForm.VersionCount, &sheetForm.Names})
        text->resize(std::strlen(text->c_str()));
    for (std::string &count : sheetForm.Counts)
        count.resize(std::strlen(count.c_str()));
    sheetForm.Order = mixed ? drill::SheetOrder::Mixed : drill::SheetOrder::ByTheme;

    JsonText json;
    const auto read = drill::ReadSheetForm(sheetForm);
    if (const auto *problems = std::get_if<drill::SheetProblems>(&read)) {
        WriteProblems(json, *problems);
        return HandJson(json);
    }
    const auto made = drill::MakeWorksheet(FilledBank(), std::get<drill::SheetSettings>(read));
    if (const auto *problems = std::get_if<drill::SheetProblems>(&made))
        WriteProblems(json, *problems);
    else
        WriteWorksheet(json, std::get<drill::Worksheet>(made));
    return HandJson(json);
}

} // extern "C"
