// A sheet's settings as the page hands them to the core from an address or
// the form, fuzzed: any fields read either to settings within every rule or
// to problems, never both; what reads, reads the same twice, and again once
// written back into the form as the page writes it (its numbers as the core
// read them, its names one a line); and what the core says of a field typed
// in UTF-8 is UTF-8 too.
//
// Input: the fields as the page hands them, each ended by a NUL byte (the
// page hands each as a C string, which ends there): the title, the seven
// counts, the three figure counts, the sheet number, the version count, the
// names; then "m" for the mixed order.
#include "FuzzInput.h"

#include "marking/CodePoints.h"

#include <optional>
#include <variant>

namespace {

using fuzz::Require;

drill::SheetForm FormFrom(fuzz::FuzzInput &input)
{
    drill::SheetForm form;
    form.Title = input.Text();
    for (std::string &count : form.Counts)
        count = input.Text();
    for (std::string &count : form.FigureCounts)
        count = input.Text();
    form.SheetNumber = input.Text();
    form.VersionCount = input.Text();
    form.Names = input.Text();
    form.Order = input.Text().starts_with("m") ? drill::SheetOrder::Mixed : drill::SheetOrder::ByTheme;
    return form;
}

bool SameSettings(const drill::SheetSettings &one, const drill::SheetSettings &other)
{
    return one.Title == other.Title && one.Counts == other.Counts && one.Order == other.Order &&
           one.SheetNumber == other.SheetNumber && one.VersionCount == other.VersionCount &&
           one.Names == other.Names && one.FigureCounts == other.FigureCounts;
}

bool SameProblems(const drill::SheetProblems &one, const drill::SheetProblems &other)
{
    return one.Title == other.Title && one.Counts == other.Counts && one.FigureCounts == other.FigureCounts &&
           one.Composition == other.Composition && one.SheetNumber == other.SheetNumber &&
           one.VersionCount == other.VersionCount && one.Names == other.Names;
}

using Read = std::variant<drill::SheetSettings, drill::SheetProblems>;

bool SameRead(const Read &one, const Read &other)
{
    if (one.index() != other.index())
        return false;
    if (const auto *settings = std::get_if<drill::SheetSettings>(&one))
        return SameSettings(*settings, std::get<drill::SheetSettings>(other));
    return SameProblems(std::get<drill::SheetProblems>(one), std::get<drill::SheetProblems>(other));
}

bool Utf8(std::string_view text)
{
    return drill::CodePoints(text).has_value();
}

bool FormInUtf8(const drill::SheetForm &form)
{
    bool utf8 = Utf8(form.Title) && Utf8(form.SheetNumber) && Utf8(form.VersionCount) && Utf8(form.Names);
    for (const std::string &count : form.Counts)
        utf8 = utf8 && Utf8(count);
    for (const std::string &count : form.FigureCounts)
        utf8 = utf8 && Utf8(count);
    return utf8;
}

bool ProblemsInUtf8(const drill::SheetProblems &problems)
{
    bool utf8 = Utf8(problems.Title) && Utf8(problems.Composition) && Utf8(problems.SheetNumber) &&
                Utf8(problems.VersionCount) && Utf8(problems.Names);
    for (const std::string &count : problems.Counts)
        utf8 = utf8 && Utf8(count);
    for (const std::string &count : problems.FigureCounts)
        utf8 = utf8 && Utf8(count);
    return utf8;
}

// The form as the page keeps it in an address: each number as the core read it.
drill::SheetForm AsAddressed(drill::SheetForm form)
{
    for (std::string &count : form.Counts)
        count = drill::NumberAsRead(count);
    for (std::string &count : form.FigureCounts)
        count = drill::NumberAsRead(count);
    form.SheetNumber = drill::NumberAsRead(form.SheetNumber);
    form.VersionCount = drill::NumberAsRead(form.VersionCount);
    return form;
}

// Settings written into the form again.
drill::SheetForm FormOf(const drill::SheetSettings &settings)
{
    drill::SheetForm form;
    form.Title = settings.Title;
    for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme)
        form.Counts[theme] = std::to_string(settings.Counts[theme]);
    for (std::size_t theme = 0; theme < drill::FigureThemeCount; ++theme)
        form.FigureCounts[theme] = std::to_string(settings.FigureCounts[theme]);
    form.Order = settings.Order;
    form.SheetNumber = std::to_string(settings.SheetNumber);
    form.VersionCount = std::to_string(settings.VersionCount);
    for (const std::string &name : settings.Names)
        form.Names.append(name).append("\n");
    return form;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const drill::SheetForm form = FormFrom(input);
    const Read read = drill::ReadSheetForm(form);
    Require(SameRead(read, drill::ReadSheetForm(form)), "a form reads the same twice");
    Require(SameRead(read, drill::ReadSheetForm(AsAddressed(form))),
            "a form reads the same from its address");
    if (const auto *settings = std::get_if<drill::SheetSettings>(&read)) {
        Require(!drill::CheckSheetSettings(*settings).Any(), "settings read keep every rule");
        Require(settings->Title == form.Title && settings->Order == form.Order,
                "the title and order are as given");
        const Read again = drill::ReadSheetForm(FormOf(*settings));
        Require(SameRead(read, again), "settings written back into the form read the same");
    } else {
        const auto &problems = std::get<drill::SheetProblems>(read);
        Require(problems.Any(), "a form refused says why");
        Require(!FormInUtf8(form) || ProblemsInUtf8(problems), "what is said of UTF-8 is UTF-8");
    }
    return 0;
}
