// What the worksheet module's doors share: the texts the page hands in and
// the one text handed back, the filled bank, the worksheet's form as the
// page's fields hold it, and the sheets it made last, kept while the fields
// stay the same.
//
// The module is loaded when the page first shows the worksheet view, the
// pupils' page (答え合わせ) or the teacher's (結果の集計), and has one door for
// each (worksheet-door, check-door, results-door). A door only translates:
// each exported function reads what the page handed in, runs the core and
// hands its texts back. Its JavaScript half is the .js file of the same name,
// run in the module's own scope once the module has started.
#pragma once

#include "JsonText.h"
#include "bank/QuestionBank.h"
#include "worksheet/SheetSettings.h"
#include "worksheet/Worksheet.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace door {

// The text the page handed in at a slot for this call; empty where none was.
std::string_view TextIn(std::size_t slot);

// The texts handed in at `count` slots from `from`.
std::vector<std::string_view> TextsIn(std::size_t from, std::size_t count);

// Hands the page a text, kept alive until the next is handed.
const char *HandText(std::string text);
const char *HandJson(const JsonText &json);

const drill::QuestionBank &FilledBank();

// The worksheet's form as the page's fields last wrote it.
const drill::SheetForm &TypedForm();

// The settings the form's fields give, or their problems; the order as given.
std::variant<drill::SheetSettings, drill::SheetProblems> ReadForm(bool mixed);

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

// The kept sheets, dealt to at least `versions` of them where they make so many.
const KeptSheets &SheetsOfForm(bool mixed, std::int32_t versions = drill::SheetLimits::MaxVersions);

// The version of the kept sheets, or none where they do not make it.
const drill::SheetVersion *KeptVersion(const KeptSheets &kept, int version);

void WriteLines(JsonText &json, const std::vector<std::string> &lines);

// Settings as the address writes them: { counts, order, versionCount,
// sheetNumber }, the title first where asked; the caller ends the object.
JsonText &WriteAddressSettings(JsonText &json, const drill::SheetSettings &settings, bool withTitle);

// Each page's fixed texts, as members of the object worksheetTexts() gives
// every page: the worksheet view's own and the themes and limits its fields
// tell the teacher, the pupils' page's under "check", the teacher's under
// "results".
void WriteSheetTexts(JsonText &json);
void WriteSheetThemesAndLimits(JsonText &json);
void WriteCheckTexts(JsonText &json);
void WriteResultsTexts(JsonText &json);

} // namespace door
