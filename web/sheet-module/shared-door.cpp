#include "shared-door.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <utility>

namespace door {
namespace {

// The worksheet's form as the page's fields hold it, written field by field
// before each call that reads it; the last text handed back, alive until the
// next; the texts handed in for one call, each written with its terminating
// zero (see handIn).
drill::SheetForm sheetForm;
std::string handedText;
std::vector<std::string> textsIn;
KeptSheets keptSheets;

// The fields one after another, the order first: what the kept sheets were made of.
std::string FormKey(bool mixed)
{
    std::string form(1, mixed ? 'm' : 't');
    for (const std::string *text :
         {&sheetForm.Title, &sheetForm.SheetNumber, &sheetForm.VersionCount, &sheetForm.Names})
        form.append(*text).push_back('\x1f');
    for (const std::string &count : sheetForm.Counts)
        form.append(count).push_back('\x1f');
    for (const std::string &count : sheetForm.FigureCounts)
        form.append(count).push_back('\x1f');
    return form;
}

const KeptSheets &DealTo(KeptSheets &kept, std::int32_t versions)
{
    auto *sheets = std::get_if<drill::Worksheet>(&kept.Made);
    while (kept.Dealer && kept.Dealer->Dealt() < versions) {
        sheets->Versions.push_back(kept.Dealer->DealNext());
        if (kept.Dealer->Done())
            kept.Dealer.reset();
    }
    return kept;
}

} // namespace

std::string_view TextIn(std::size_t slot)
{
    return slot < textsIn.size() ? std::string_view{textsIn[slot].c_str()} : std::string_view{};
}

std::vector<std::string_view> TextsIn(std::size_t from, std::size_t count)
{
    std::vector<std::string_view> texts;
    texts.reserve(count);
    for (std::size_t slot = from; slot < from + count; ++slot)
        texts.push_back(TextIn(slot));
    return texts;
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

const drill::SheetForm &TypedForm()
{
    return sheetForm;
}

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

const KeptSheets &SheetsOfForm(bool mixed, std::int32_t versions)
{
    auto read = ReadForm(mixed);
    std::string form = FormKey(mixed);
    if (form == keptSheets.Form)
        return DealTo(keptSheets, versions);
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
    return DealTo(keptSheets, versions);
}

const drill::SheetVersion *KeptVersion(const KeptSheets &kept, int version)
{
    const auto *sheets = std::get_if<drill::Worksheet>(&kept.Made);
    if (!sheets || version < 0 || static_cast<std::size_t>(version) >= sheets->Versions.size())
        return nullptr;
    return &sheets->Versions[static_cast<std::size_t>(version)];
}

void WriteLines(JsonText &json, const std::vector<std::string> &lines)
{
    json.BeginArray();
    for (const std::string &line : lines)
        json.String(line);
    json.EndArray();
}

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

} // namespace door

extern "C" {

// Every fixed text of the three pages, with the themes' sizes and the limits
// the worksheet view's fields tell the teacher.
EMSCRIPTEN_KEEPALIVE const char *drill_worksheet_texts()
{
    JsonText json;
    json.BeginObject();
    door::WriteSheetTexts(json);
    json.Key("check").BeginObject();
    door::WriteCheckTexts(json);
    json.EndObject().Key("results").BeginObject();
    door::WriteResultsTexts(json);
    json.EndObject();
    door::WriteSheetThemesAndLimits(json);
    json.EndObject();
    return door::HandJson(json);
}

// How many count fields the form has: the bank's themes', then the figures'.
EMSCRIPTEN_KEEPALIVE int drill_form_counts()
{
    return static_cast<int>(drill::ThemeCount + drill::FigureThemeCount);
}

// Room for one typed field of the worksheet's form, in the order title, the
// counts, sheet number, version count, names; the page writes the text (with
// its terminating zero) there.
EMSCRIPTEN_KEEPALIVE char *drill_form_field(int field, std::size_t bytes)
{
    drill::SheetForm &form = door::sheetForm;
    constexpr std::size_t Counts = drill::ThemeCount + drill::FigureThemeCount;
    const auto index = static_cast<std::size_t>(field);
    std::string *text = &form.Names;
    if (index == 0)
        text = &form.Title;
    else if (index <= drill::ThemeCount)
        text = &form.Counts[index - 1];
    else if (index <= Counts)
        text = &form.FigureCounts[index - 1 - drill::ThemeCount];
    else if (index == Counts + 1)
        text = &form.SheetNumber;
    else if (index == Counts + 2)
        text = &form.VersionCount;
    text->assign(bytes, '\0');
    return text->data();
}

// Room for the text handed in at a slot; the page writes it (with its
// terminating zero) there.
EMSCRIPTEN_KEEPALIVE char *drill_text_in(int slot, std::size_t bytes)
{
    std::vector<std::string> &texts = door::textsIn;
    const auto index = static_cast<std::size_t>(slot);
    if (texts.size() <= index)
        texts.resize(index + 1);
    texts[index].assign(bytes, '\0');
    return texts[index].data();
}

// The length in bytes of the text last handed.
EMSCRIPTEN_KEEPALIVE std::size_t drill_handed_bytes()
{
    return door::handedText.size();
}

} // extern "C"
