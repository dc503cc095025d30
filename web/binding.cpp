// The page's one door to the drill core. It translates: each call runs one
// operation of DrillMaker and hands its texts to JavaScript as a plain object.
// It holds no rule of the drill; the core never learns it is in a browser.
#include "DrillMaker.h"
#include "FormTexts.h"
#include "RandomSource.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using emscripten::val;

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

val Text(std::string_view text)
{
    return val(std::string(text));
}

// One drill for the page's whole life: made when the page loads, which is
// when the window's Load starts the drill.
class PageDrill {
public:
    explicit PageDrill(std::uint32_t seed) : random_(seed), drill_(random_) { drill_.StartDrill(); }

    val AdvanceMode()
    {
        const drill::ModeStep step = drill_.AdvanceMode();
        val texts = val::object();
        texts.set("modeCaption", Text(step.ModeCaption));
        texts.set("questionLine", Text(step.QuestionLine));
        texts.set("answerLine", Text(step.AnswerLine));
        return texts;
    }

    val PoseQuestion()
    {
        const drill::PosedQuestion posed = drill_.PoseQuestion();
        val texts = val::object();
        texts.set("questionLine", Text(posed.QuestionLine));
        texts.set("answerLine", Text(posed.AnswerLine));
        return texts;
    }

private:
    PageSeededRandom random_;
    drill::DrillMaker drill_;
};

// The window's fixed texts, and the mode button's caption at start.
val FormTexts()
{
    namespace form = drill::form;
    val texts = val::object();
    texts.set("windowCaption", Text(form::WindowCaption));
    texts.set("step1", Text(form::Step1));
    texts.set("step2", Text(form::Step2));
    texts.set("step3", Text(form::Step3));
    texts.set("step4", Text(form::Step4));
    texts.set("modeCaption", Text(drill::DrillMaker::ModeCaptionOf(1)));
    texts.set("poseCaption", Text(form::PoseCaption));
    texts.set("copyCaption", Text(form::CopyCaption));
    texts.set("bannerName", Text(form::BannerName));
    texts.set("creditName", Text(form::CreditName));
    texts.set("questionBoxName", Text(form::QuestionBoxName));
    texts.set("answerBoxName", Text(form::AnswerBoxName));
    return texts;
}

} // namespace

EMSCRIPTEN_BINDINGS(drill)
{
    emscripten::class_<PageDrill>("Drill")
        .constructor<std::uint32_t>()
        .function("advanceMode", &PageDrill::AdvanceMode)
        .function("poseQuestion", &PageDrill::PoseQuestion);
    emscripten::function("formTexts", &FormTexts);
}
