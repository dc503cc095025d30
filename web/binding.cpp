// The page's one door to the drill core. It translates: each call runs one
// operation of DrillMaker and hands its texts to JavaScript as a plain object.
// It holds no rule of the drill; the core never learns it is in a browser.
//
// Plain exported functions and a few lines of JavaScript, rather than a
// binding library: its runtime and type registration cost the page more at
// start than the whole drill does.
#include "drill/DrillMaker.h"
#include "drill/FormTexts.h"
#include "drill/RandomSource.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

// JavaScript's half. Each call of the page's API starts an empty object, runs
// one exported function, which hands over its texts one by one, and returns
// the object: new Drill(seed), drill.advanceMode(), drill.poseQuestion() and
// formTexts() on the module. drill.delete() frees a drill, as a binding
// library's handles do; the page keeps its one drill for good. The worksheet
// has a module of its own (sheet-module/).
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
