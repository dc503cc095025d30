// The page's one door to the drill core. It translates: each call runs one
// operation of DrillMaker and hands its texts to JavaScript as a plain object.
// It holds no rule of the drill; the core never learns it is in a browser.
//
// Plain exported functions and a few lines of JavaScript, rather than a
// binding library: its runtime and type registration cost the page more at
// start than the whole drill does.
#include "DrillMaker.h"
#include "FormTexts.h"
#include "RandomSource.h"
#include "Worksheet.h"
#include "WorksheetTexts.h"
#include <string>
#include <cstdlib>
#include <cstdio>

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

// JavaScript's half. Each call of the page's API starts an empty object, runs
// one exported function, which hands over its texts one by one, and returns
// the object: new Drill(seed), drill.advanceMode(), drill.poseQuestion() and
// formTexts() on the module. drill.delete() frees a drill, as a binding
// library's handles do; the page keeps its one drill for good.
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
    Module.worksheetTexts = () => JSON.parse(textsOf(_scratch_texts).json);
    Module.makeWorksheet = (s) => {
        const args = [s.title, ...s.counts, s.order, s.sheetNumber, s.versionCount, s.names];
        const ptrs = args.map((a) => { const b = new TextEncoder().encode(String(a)); const p = _scratch_alloc(b.length + 1); HEAPU8.set(b, p); HEAPU8[p + b.length] = 0; return p; });
        const arr = _scratch_alloc(ptrs.length * 4);
        ptrs.forEach((p, i) => HEAP32[(arr >> 2) + i] = p);
        const out = textsOf(_scratch_make, arr);
        ptrs.forEach((p) => _scratch_free(p)); _scratch_free(arr);
        return JSON.parse(out.json);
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

} // extern "C"

namespace {
std::string J(std::string_view t) {
    std::string o = "\"";
    for (char c : t) {
        if (c == '"' || c == '\\') { o += '\\'; o += c; }
        else if (c == '\n') o += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20) { char b[8]; snprintf(b, 8, "\\u%04x", c); o += b; }
        else o += c;
    }
    return o + "\"";
}
drill::QuestionBank &Bank() { static drill::QuestionBank b = [] { drill::QuestionBank q; q.FillQuestionBank(); return q; }(); return b; }
}
extern "C" {
EMSCRIPTEN_KEEPALIVE void *scratch_alloc(std::size_t n) { return malloc(n); }
EMSCRIPTEN_KEEPALIVE void scratch_free(void *p) { free(p); }
EMSCRIPTEN_KEEPALIVE void scratch_texts() {
    namespace s = drill::sheet;
    std::string o = "{";
    auto add = [&](const char *k, std::string_view v) { o += J(k) + ":" + J(v) + ","; };
    add("openLink", s::OpenLink); add("backLink", s::BackLink); add("viewHeading", s::ViewHeading);
    add("titleLabel", s::TitleLabel); add("defaultTitle", s::DefaultTitle); add("countsLegend", s::CountsLegend);
    add("orderLegend", s::OrderLegend); add("orderByTheme", s::OrderByTheme); add("orderMixed", s::OrderMixed);
    add("versionCountLabel", s::VersionCountLabel); add("namesLabel", s::NamesLabel); add("sheetNumberLabel", s::SheetNumberLabel);
    add("newNumberButton", s::NewNumberButton); add("printButton", s::PrintButton); add("copyQuestionsButton", s::CopyQuestionsButton);
    add("copyAnswersButton", s::CopyAnswersButton); add("keyHeading", s::KeyHeading); add("nameLine", s::NameLine);
    add("answerLabel", s::AnswerLabel); add("questionsCopied", s::QuestionsCopied); add("answersCopied", s::AnswersCopied);
    add("copyRefused", s::CopyRefused); add("fixFirst", s::FixFirst); add("previewLabel", s::PreviewLabel);
    o += "\"defaultCount\":2,";
    o += "\"themeNames\":["; for (size_t i = 0; i < 7; ++i) o += (i ? "," : "") + J(s::ThemeNames[i]); o += "],";
    o += "\"themeSizes\":["; for (size_t i = 0; i < 7; ++i) o += (i ? "," : "") + std::to_string(drill::ThemeSize(i)); o += "],";
    using L = drill::SheetLimits;
    o += "\"limits\":{\"maxTitleLength\":" + std::to_string(L::MaxTitleLength) + ",\"minVersions\":" + std::to_string(L::MinVersions) +
         ",\"maxVersions\":" + std::to_string(L::MaxVersions) + ",\"maxNames\":" + std::to_string(L::MaxNames) +
         ",\"minSheetNumber\":" + std::to_string(L::MinSheetNumber) + ",\"maxSheetNumber\":" + std::to_string(L::MaxSheetNumber) + "}}";
    Hand("json", o);
}
EMSCRIPTEN_KEEPALIVE void scratch_make(const char **a) {
    drill::SheetForm f;
    f.Title = a[0];
    for (int i = 0; i < 7; ++i) f.Counts[static_cast<size_t>(i)] = a[1 + i];
    f.Order = std::string(a[8]) == "mixed" ? drill::SheetOrder::Mixed : drill::SheetOrder::ByTheme;
    f.SheetNumber = a[9]; f.VersionCount = a[10]; f.Names = a[11];
    auto read = drill::ReadSheetForm(f);
    auto problems = [&](const drill::SheetProblems &p) {
        std::string o = "{\"ok\":false,\"problems\":{";
        if (!p.Title.empty()) o += "\"title\":" + J(p.Title) + ",";
        o += "\"counts\":["; for (size_t i = 0; i < 7; ++i) o += (i ? "," : "") + J(p.Counts[i]); o += "]";
        if (!p.Composition.empty()) o += ",\"composition\":" + J(p.Composition);
        if (!p.SheetNumber.empty()) o += ",\"sheetNumber\":" + J(p.SheetNumber);
        if (!p.VersionCount.empty()) o += ",\"versionCount\":" + J(p.VersionCount);
        if (!p.Names.empty()) o += ",\"names\":" + J(p.Names);
        return o + "}}";
    };
    if (auto *p = std::get_if<drill::SheetProblems>(&read)) { Hand("json", problems(*p)); return; }
    auto made = drill::MakeWorksheet(Bank(), std::get<drill::SheetSettings>(read));
    if (auto *p = std::get_if<drill::SheetProblems>(&made)) { Hand("json", problems(*p)); return; }
    const auto &w = std::get<drill::Worksheet>(made);
    std::string o = "{\"ok\":true,\"versions\":[";
    for (size_t v = 0; v < w.Versions.size(); ++v) {
        const auto &ver = w.Versions[v];
        o += (v ? "," : "") + std::string("{\"mark\":") + J(ver.Mark) + ",\"name\":" + J(ver.Name) + ",\"heading\":" + J(ver.Heading) + ",\"questions\":[";
        for (size_t q = 0; q < ver.Questions.size(); ++q) {
            const auto &x = ver.Questions[q];
            o += (q ? "," : "") + std::string("{\"number\":") + J(x.Number) + ",\"entry\":" + std::to_string(x.Entry) + ",\"theme\":" + std::to_string(x.Theme) + ",\"question\":" + J(x.Question) + ",\"answer\":" + J(x.Answer) + "}";
        }
        o += "]}";
    }
    o += "],\"questionsText\":" + J(drill::QuestionsText(w)) + ",\"answersText\":" + J(drill::AnswersText(w)) + "}";
    Hand("json", o);
}
}
