// Worksheets against their rules: each version draws the asked number of
// questions from each theme, none twice; versions share a question only when
// the bank runs short of a theme, and then use every entry evenly; the order
// is by theme or mixed; the golden table pins the draw, so that a sheet
// number gives the same sheets natively, in WebAssembly and under Wine.
#include "worksheet/Worksheet.h"
#include "Fnv1a.h"
#include "drill/DrillMaker.h"

#include "FilledBank.h"
#include "MadeSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

using drill::SheetOrder;
using drill::SheetSettings;

// One row of the rules test. Each slot of counts is the number of questions one version draws from
// the theme of that index, so a row asks for counts[theme] × versions questions of a theme in all.
struct Composition {
    const char *name;
    std::array<std::int32_t, drill::ThemeCount> counts;
    SheetOrder order;
    std::int32_t versions;
};

class WorksheetRules : public testing::TestWithParam<Composition> {};

// Makes each composition under three sheet numbers and tallies at two scales: within a version for
// repeats, numbering and counts, and across the whole sheet for how evenly a theme's entries are
// used.
TEST_P(WorksheetRules, VersionsKeepEveryRule)
{
    const Composition &c = GetParam();
    // 1 and 9999 are the ends of the accepted range; 4821 is an ordinary number between them.
    for (const std::int32_t sheetNumber : {1, 4821, 9999}) {
        SCOPED_TRACE(sheetNumber);
        // The empty list at the end is Names. With no names VersionCount decides how many versions
        // are made; with names their number would.
        SheetSettings settings{"題", c.counts, c.order, sheetNumber, c.versions, {}};
        const drill::Worksheet sheet = Make(settings);
        ASSERT_EQ(sheet.Versions.size(), static_cast<std::size_t>(c.versions));

        // Declared outside the version loop so that uses add up over the whole sheet, while
        // perTheme and seen start afresh for each version. An entry that was not drawn has no key,
        // so a map's size is the number of distinct entries used.
        std::array<std::map<std::int32_t, int>, drill::ThemeCount> uses;
        // Set anew for each sheet number, so each of the three sheets has to show a step back by
        // itself; one step in any of its versions is enough.
        bool anyOutOfThemeOrder = false;
        for (std::size_t v = 0; v < sheet.Versions.size(); ++v) {
            const drill::SheetVersion &version = sheet.Versions[v];
            std::array<std::int32_t, drill::ThemeCount> perTheme{};
            std::set<std::int32_t> seen;
            // 0 is the lowest theme index, so the first question of a version passes the order
            // check whatever its theme.
            std::int32_t lastTheme = 0;
            for (std::size_t q = 0; q < version.Questions.size(); ++q) {
                const drill::SheetQuestion &question = version.Questions[q];
                const auto slot = static_cast<std::size_t>(question.Entry);
                // Numbers follow the position in the version, not the bank entry: q = 0 gives
                // "(1)".
                EXPECT_EQ(question.Number, std::string("(").append(std::to_string(q + 1)).append(")"));
                EXPECT_EQ(question.Theme, ThemeOfEntry(question.Entry));
                EXPECT_EQ(question.Question, *FilledBank().QuestionTexts[slot]);
                EXPECT_EQ(question.Answer, FilledBank().AnswerTexts[slot]);
                // insert reports false in second when the entry is already in the set, which is
                // how a repeat within one version shows.
                EXPECT_TRUE(seen.insert(question.Entry).second) << "entry " << question.Entry << " twice";
                ++perTheme[static_cast<std::size_t>(question.Theme)];
                ++uses[static_cast<std::size_t>(question.Theme)][question.Entry];
                // Only a strict step back counts. Neighbours of the same theme, or a jump over a
                // theme with count 0, are still in order.
                if (question.Theme < lastTheme)
                    anyOutOfThemeOrder = true;
                if (c.order == SheetOrder::ByTheme) {
                    EXPECT_GE(question.Theme, lastTheme) << "themes out of the modes' order";
                }
                lastTheme = question.Theme;
            }
            // Compares all the slots at once, so a theme asked for 0 questions must also have
            // given none.
            EXPECT_EQ(perTheme, c.counts);
        }
        // Mixing shows in any composition of two themes or more, over the three sheet numbers.
        if (c.order == SheetOrder::Mixed &&
            std::count_if(c.counts.begin(), c.counts.end(), [](std::int32_t n) { return n > 0; }) > 1) {
            // A sheet of one theme has no order to break, which is why the condition leaves out
            // the rows that are Mixed with a single theme.
            EXPECT_TRUE(anyOutOfThemeOrder) << "a mixed sheet kept the themes' order";
        }

        // Dealt without replacement: each entry of a theme is used either
        // floor or ceiling of (asked / size) times, so no entry repeats while
        // another of its theme is still unused.
        for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme) {
            // With 30 asked of a theme of 18 entries, the bounds below come to 30 / 18 = 1 and (30
            // + 17) / 18 = 2: twelve entries are used twice and six once.
            const std::int32_t asked = c.counts[theme] * c.versions;
            const std::int32_t size = drill::ThemeSize(theme);
            // Visits only entries that were drawn, so one left out entirely cannot fail the lower
            // bound here; the check of the map's size after the loop catches it.
            for (const auto &[entry, count] : uses[theme]) {
                EXPECT_GE(count, asked / size) << "entry " << entry;
                EXPECT_LE(count, (asked + size - 1) / size) << "entry " << entry;
            }
            // 15 asked of 16 entries must be 15 different ones, and 34 asked of 17 must reach all
            // 17. A theme asked for nothing leaves an empty map, and min(0, size) is 0 too.
            EXPECT_EQ(static_cast<std::int32_t>(uses[theme].size()), std::min(asked, size));
        }
    }
}

// The most that one version can ask of each theme, 118 questions together. The numbers are written
// out by hand: if a theme of the bank became smaller than its number here, settings using Full
// would be refused.
constexpr std::array<std::int32_t, drill::ThemeCount> Full{16, 17, 17, 16, 17, 17, 18};

// The first seven rows ask one theme each, so a failure points at that theme. The later ones
// combine themes, up to forty versions, where every theme has to be dealt through several times.
// The last argument takes the row's name as the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Compositions, WorksheetRules,
    testing::Values(Composition{"AngleSumAlone", {5, 0, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 3},
                    Composition{"RegularInteriorAlone", {0, 4, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 2},
                    Composition{"RegularExteriorAlone", {0, 0, 17, 0, 0, 0, 0}, SheetOrder::ByTheme, 2},
                    Composition{"PolygonFromSumAlone", {0, 0, 0, 1, 0, 0, 0}, SheetOrder::ByTheme, 16},
                    Composition{"RegularFromExteriorAlone", {0, 0, 0, 0, 6, 0, 0}, SheetOrder::Mixed, 5},
                    Composition{"RegularFromInteriorAlone", {0, 0, 0, 0, 0, 3, 0}, SheetOrder::ByTheme, 1},
                    Composition{"RegularFromRatioAlone", {0, 0, 0, 0, 0, 0, 18}, SheetOrder::Mixed, 1},
                    Composition{"AllAtTheirSizes", Full, SheetOrder::ByTheme, 2},
                    Composition{"AllAtTheirSizesMixed", Full, SheetOrder::Mixed, 3},
                    Composition{"TwoEachMixed", {2, 2, 2, 2, 2, 2, 2}, SheetOrder::Mixed, 4},
                    Composition{"FortyVersionsOfALargeSheet", {6, 6, 6, 6, 6, 5, 5}, SheetOrder::Mixed, 40},
                    Composition{"FortyVersionsByTheme", {3, 3, 3, 3, 3, 3, 2}, SheetOrder::ByTheme, 40}),
    [](const testing::TestParamInfo<Composition> &row) { return std::string(row.param.name); });

TEST(Worksheet, SettingsGiveTheSameSheetsAndTheSheetNumberChangesThem)
{
    const SheetSettings settings{"題", {2, 2, 2, 2, 2, 2, 2}, SheetOrder::Mixed, 4821, 3, {}};
    // Keeps one list for each version, in question order, so that a question moved to another
    // place or another version makes two sheets unequal.
    const auto entriesOf = [](const drill::Worksheet &sheet) {
        std::vector<std::vector<std::int32_t>> entries;
        for (const drill::SheetVersion &version : sheet.Versions) {
            entries.emplace_back();
            for (const drill::SheetQuestion &question : version.Questions)
                entries.back().push_back(question.Entry);
        }
        return entries;
    };
    EXPECT_EQ(entriesOf(Make(settings)), entriesOf(Make(settings)));
    SheetSettings other = settings;
    other.SheetNumber = 4822;
    // Settings that differ in the sheet number alone, and by only 1, must already deal
    // differently.
    EXPECT_NE(entriesOf(Make(settings)), entriesOf(Make(other)));
}

// A view deals the versions in sight first and keeps the dealer between
// its steps: a dealer moved between versions deals on as if it had not been.
TEST(Worksheet, ADealerMovedBetweenVersionsDealsTheSheetsMadeWhole)
{
    SheetSettings settings{"題", {2, 1, 0, 3, 0, 1, 2}, SheetOrder::Mixed, 4821, 5, {}};
    // Asks for figure questions besides the nine in words, so that the dealer's draws for figures
    // are also carried through the moves.
    settings.FigureCounts = {1, 2, 1};
    const drill::Worksheet whole = Make(settings);
    auto started = drill::StartWorksheet(FilledBank(), settings);
    ASSERT_TRUE(std::holds_alternative<drill::SheetDealer>(started));
    // Moving the variant into std::get moves the dealer out of it. The ASSERT before it matters:
    // std::get throws when the variant holds problems.
    drill::SheetDealer dealer = std::get<drill::SheetDealer>(std::move(started));
    ASSERT_EQ(dealer.VersionCount(), 5);
    for (const drill::SheetVersion &expected : whole.Versions) {
        ASSERT_FALSE(dealer.Done());
        // Each step goes through a move construction here and a move assignment at the end of the
        // loop, so state lost by either would show in a later version. In between, dealer is moved
        // from and is not used until it is assigned again.
        drill::SheetDealer moved = std::move(dealer);
        const drill::SheetVersion dealt = moved.DealNext();
        EXPECT_EQ(dealt.Heading, expected.Heading);
        // Stops the test on a different length, since the loop below indexes both lists by the
        // same i.
        ASSERT_EQ(dealt.Questions.size(), expected.Questions.size());
        for (std::size_t i = 0; i < dealt.Questions.size(); ++i) {
            EXPECT_EQ(dealt.Questions[i].Number, expected.Questions[i].Number);
            EXPECT_EQ(dealt.Questions[i].Question, expected.Questions[i].Question);
            EXPECT_EQ(dealt.Questions[i].Answer, expected.Questions[i].Answer);
            EXPECT_EQ(dealt.Questions[i].Figure, expected.Questions[i].Figure);
        }
        dealer = std::move(moved);
    }
    EXPECT_TRUE(dealer.Done());
    EXPECT_EQ(dealer.Dealt(), 5);

    // With no names to set the number of versions, 0 breaks the range, and StartWorksheet returns
    // the problems in place of a dealer.
    settings.VersionCount = 0;
    EXPECT_TRUE(std::holds_alternative<drill::SheetProblems>(drill::StartWorksheet(FilledBank(), settings)));
}

TEST(Worksheet, VersionsAreMarkedByLetterThenNumberAndHeadedByTitleMarkAndName)
{
    // 28 versions pass the end of the alphabet: index 25 is still Z, and index 26 goes on as 27,
    // the version's place counted from 1.
    SheetSettings settings{"多角形の内角・外角", {1, 0, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 4821, 28, {}};
    const drill::Worksheet sheet = Make(settings);
    EXPECT_EQ(sheet.Versions[0].Mark, "4821-A");
    EXPECT_EQ(sheet.Versions[25].Mark, "4821-Z");
    EXPECT_EQ(sheet.Versions[26].Mark, "4821-27");
    EXPECT_EQ(sheet.Versions[27].Mark, "4821-28");
    EXPECT_EQ(sheet.Versions[1].Heading, "多角形の内角・外角　4821-B");

    // VersionCount is still 28 here, but two names give two versions. The name with tags must come
    // through letter for letter, as the heading is plain text.
    settings.Names = {"山田 花子", "<b>佐藤</b>"};
    const drill::Worksheet named = Make(settings);
    ASSERT_EQ(named.Versions.size(), 2u) << "one version a name, whatever the version count";
    EXPECT_EQ(named.Versions[1].Name, "<b>佐藤</b>");
    EXPECT_EQ(named.Versions[1].Heading, "多角形の内角・外角　4821-B　<b>佐藤</b>");

    // The parts are joined by a full-width space, and an empty part takes its space with it: no
    // title leaves none in front of the mark, as no name left none behind it above.
    settings.Title.clear();
    EXPECT_EQ(Make(settings).Versions[0].Heading, "4821-A　山田 花子");
}

TEST(Worksheet, CopyTextsAreNumberedLinesUnderEachVersionsHeading)
{
    const SheetSettings settings{"題", {1, 1, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 7, 2, {}};
    const drill::Worksheet sheet = Make(settings);
    // Takes a pointer to the member to print, so questions and answers are held to one layout. The
    // two fixed lines suffice because each version here has exactly two questions.
    const auto lines = [&](std::string drill::SheetQuestion::*text) {
        std::string expected;
        for (const drill::SheetVersion &version : sheet.Versions) {
            // Each text ends in a line break, so the extra one before a later heading makes an
            // empty line between versions; the first heading has none before it.
            expected += (expected.empty() ? "" : "\n") + version.Heading + "\n";
            expected += "(1) " + version.Questions[0].*text + "\n";
            expected += "(2) " + version.Questions[1].*text + "\n";
        }
        return expected;
    };
    EXPECT_EQ(drill::QuestionsText(sheet), lines(&drill::SheetQuestion::Question));
    EXPECT_EQ(drill::AnswersText(sheet), lines(&drill::SheetQuestion::Answer));
    // ですか is how a question ends in Japanese, so finding none shows that no question's wording
    // slipped in among the answers.
    EXPECT_EQ(drill::AnswersText(sheet).find("ですか"), std::string::npos);
}

// The draw, pinned: these bank indexes are what the sheets must be on every
// platform. A change here changes every sheet number a teacher has printed.
struct Golden {
    const char *name;
    std::array<std::int32_t, drill::ThemeCount> counts;
    SheetOrder order;
    std::int32_t sheetNumber;
    std::int32_t versions;
    // One inner list for each version, holding bank indexes in the order the questions are
    // printed.
    std::vector<std::vector<std::int32_t>> entries;
};

class WorksheetGolden : public testing::TestWithParam<Golden> {};

TEST_P(WorksheetGolden, GivesThePinnedEntries)
{
    const Golden &g = GetParam();
    const drill::Worksheet sheet = Make({"", g.counts, g.order, g.sheetNumber, g.versions, {}});
    std::vector<std::vector<std::int32_t>> entries;
    for (const drill::SheetVersion &version : sheet.Versions) {
        entries.emplace_back();
        for (const drill::SheetQuestion &question : version.Questions)
            entries.back().push_back(question.Entry);
    }
    // One comparison covers the number of versions, their lengths and the order within them.
    EXPECT_EQ(entries, g.entries);
}

// BankRunsShort shows the theme being dealt again: the first version and eight questions of the
// second use up entries 100 to 117, then 110 and 102 return, neither of them already in the second
// version. In ManyVersions the themes run out separately, one after 16 versions and the other
// after 17. Order by theme does not sort entries: the first row has 3, 1, 7.
INSTANTIATE_TEST_SUITE_P(
    Pinned, WorksheetGolden,
    testing::Values(
        Golden{"OneThemeByTheme", {3, 0, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 1, 2, {{5, 9, 14}, {3, 1, 7}}},
        Golden{"TwoEachMixed",
               {2, 2, 2, 2, 2, 2, 2},
               SheetOrder::Mixed,
               4821,
               2,
               {{61, 23, 79, 11, 104, 47, 3, 101, 25, 92, 39, 75, 89, 64},
                {65, 85, 67, 110, 40, 107, 21, 13, 84, 57, 15, 16, 68, 38}}},
        Golden{"BankRunsShort",
               {0, 0, 0, 0, 0, 0, 10},
               SheetOrder::ByTheme,
               9999,
               3,
               {{106, 117, 108, 109, 102, 113, 110, 105, 114, 101},
                {111, 100, 107, 103, 116, 115, 112, 104, 110, 102},
                {108, 114, 105, 106, 109, 117, 101, 113, 115, 111}}},
        Golden{"ManyVersions",
               {0, 1, 0, 1, 0, 0, 0},
               SheetOrder::Mixed,
               77,
               30,
               {{62, 19}, {60, 26}, {17, 52}, {25, 64}, {58, 20}, {65, 29}, {32, 63}, {53, 21},
                {50, 27}, {57, 23}, {18, 59}, {30, 56}, {28, 54}, {16, 61}, {24, 51}, {22, 55},
                {31, 56}, {19, 53}, {51, 22}, {23, 57}, {54, 32}, {17, 61}, {65, 18}, {30, 55},
                {31, 58}, {62, 16}, {59, 27}, {26, 60}, {20, 50}, {28, 64}}}),
    [](const testing::TestParamInfo<Golden> &row) { return std::string(row.param.name); });

// Whole sheets, pinned by a hash of their word-processor texts: large
// compositions, where a change to any draw (an extra number taken from the
// engine, a theme dealt in another order) moves some question.
struct GoldenText {
    const char *name;
    SheetSettings settings;
    std::uint64_t hash;
};

class WorksheetGoldenText : public testing::TestWithParam<GoldenText> {};

// The hash runs over the questions' text followed by the answers', headings included, so a changed
// wording, title, mark or name breaks it as well as a changed draw. It tells that something moved
// but not what; the pinned entries above are easier to compare.
TEST_P(WorksheetGoldenText, GivesThePinnedTexts)
{
    const drill::Worksheet sheet = Make(GetParam().settings);
    EXPECT_EQ(Fnv1a64(drill::QuestionsText(sheet) + drill::AnswersText(sheet)), GetParam().hash);
}

// The first row deals 40 questions to each of 40 versions, 1600 in all. The second has
// VersionCount 1 but three names, so it makes three versions of all 118 questions.
INSTANTIATE_TEST_SUITE_P(
    Pinned, WorksheetGoldenText,
    testing::Values(GoldenText{"FortyVersionsOfEveryThemeMixed",
                               {"題", {6, 6, 6, 6, 6, 5, 5}, SheetOrder::Mixed, 4821, 40, {}},
                               0x7664c24ade17d227ull},
                    GoldenText{"EveryEntryByThemeForNamedPupils",
                               {"多角形", Full, SheetOrder::ByTheme, 1234, 1, {"山田 花子", "佐藤", "鈴木"}},
                               0x718fd8adedc84ae8ull},
                    GoldenText{"LastSheetNumberMixed",
                               {"", {1, 2, 3, 4, 5, 6, 7}, SheetOrder::Mixed, 9999, 7, {}},
                               0x167ffb420e08282cull}),
    [](const testing::TestParamInfo<GoldenText> &row) { return std::string(row.param.name); });

TEST(WorksheetRefusals, OutOfRangeSettingsAreRefusedFieldByField)
{
    struct Case {
        const char *what;
        SheetSettings settings;
        // Points at the member that must hold the message, so each row checks that the problem is
        // reported under the setting that caused it.
        std::string drill::SheetProblems::*field;
        const char *problem;
    };
    // A composition that is valid by itself, so that a row using it breaks just the one limit it
    // is about.
    const std::array<std::int32_t, drill::ThemeCount> two{2, 2, 2, 2, 2, 2, 2};
    // The values lie one step outside their limits: 0 and 10000 for 1 to 9999, 0 and 41 for 1 to
    // 40, 31 characters for 30, 41 names for 40. The messages for title and names also state the
    // size found.
    const std::vector<Case> cases{
        {"sheet number 0",
         {"", two, SheetOrder::ByTheme, 0, 1, {}},
         &drill::SheetProblems::SheetNumber,
         "1から9999までの整数を入れてください。"},
        {"sheet number 10000",
         {"", two, SheetOrder::ByTheme, 10000, 1, {}},
         &drill::SheetProblems::SheetNumber,
         "1から9999までの整数を入れてください。"},
        {"no versions",
         {"", two, SheetOrder::ByTheme, 1, 0, {}},
         &drill::SheetProblems::VersionCount,
         "1から40までの整数を入れてください。"},
        {"41 versions",
         {"", two, SheetOrder::ByTheme, 1, 41, {}},
         &drill::SheetProblems::VersionCount,
         "1から40までの整数を入れてください。"},
        {"all counts 0",
         {"", {}, SheetOrder::ByTheme, 1, 1, {}},
         &drill::SheetProblems::Composition,
         "問題の数がすべて0です。どれかのテーマを1問以上にしてください。"},
        {"31-character title",
         {std::string(31, 'x'), two, SheetOrder::ByTheme, 1, 1, {}},
         &drill::SheetProblems::Title,
         "30文字までにしてください（今は31文字）。"},
        {"41 names",
         {"", two, SheetOrder::ByTheme, 1, 1, std::vector<std::string>(41, "名")},
         &drill::SheetProblems::Names,
         "名前は40人までにしてください（今は41人）。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Calls MakeWorksheet itself, because the test needs the variant that holds either the
        // sheet or the problems.
        const auto made = drill::MakeWorksheet(FilledBank(), c.settings);
        ASSERT_TRUE(std::holds_alternative<drill::SheetProblems>(made));
        EXPECT_EQ(std::get<drill::SheetProblems>(made).*c.field, c.problem);
    }

    // At the limits the settings are accepted: 30 characters of Japanese, 40 names, 9999.
    std::string title;
    // Each 角 takes three bytes in UTF-8, so this title is 90 bytes long: it is accepted only if
    // the limit counts characters. The 40 equal names below also show that a repeated name is no
    // problem.
    for (int i = 0; i < 30; ++i)
        title += "角";
    EXPECT_TRUE(std::holds_alternative<drill::Worksheet>(drill::MakeWorksheet(
        FilledBank(), {title, Full, SheetOrder::Mixed, 9999, 1, std::vector<std::string>(40, "名")})));
}

TEST(WorksheetRefusals, ACountOutsideItsThemeNamesItsOwnRange)
{
    for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme) {
        // The nearest values outside the range on both sides. The other six counts stay at 1,
        // which is valid, so a single message is due.
        for (const std::int32_t count : {-1, drill::ThemeSize(theme) + 1}) {
            SheetSettings settings{"", {1, 1, 1, 1, 1, 1, 1}, SheetOrder::ByTheme, 1, 1, {}};
            settings.Counts[theme] = count;
            const auto made = drill::MakeWorksheet(FilledBank(), settings);
            ASSERT_TRUE(std::holds_alternative<drill::SheetProblems>(made));
            const drill::SheetProblems &problems = std::get<drill::SheetProblems>(made);
            // Checks both directions in one line: the message must be there for the theme that was
            // changed and empty for the rest.
            for (std::size_t other = 0; other < drill::ThemeCount; ++other)
                EXPECT_EQ(problems.Counts[other].empty(), other != theme) << "theme " << theme;
            // The upper end is the theme's own size, so a theme of 16 entries must say 0から16まで.
            EXPECT_EQ(problems.Counts[theme],
                      "0から" + std::to_string(drill::ThemeSize(theme)) + "までの整数を入れてください。");
        }
    }
}

// A version's pages: twenty questions in words a page, a figure question the
// room of four; a question never split from its figure.
TEST(WorksheetPaging, PagesBreakWhereTheNextQuestionNoLongerFits)
{
    struct Case {
        const char *layout; // 'q' a question in words, 'f' a figure question
        // Indexes of the first question on each page, beginning with 0.
        std::vector<std::int32_t> starts;
    };
    // A page has room for 20, a q takes 1 and an f takes 4. After 17 q an f would make 21, so it
    // opens the next page at 17; after 16 q it fills the page exactly and the q behind it moves
    // on. In the last row four f and four q make 20, so index 8 starts page two.
    const Case cases[] = {
        {"q", {0}},
        {"qqqqqqqqqqqqqqqqqqqq", {0}},
        {"qqqqqqqqqqqqqqqqqqqqqq", {0, 20}},
        {"fffff", {0}},
        {"ffffff", {0, 5}},
        {"qqqqqqqqqqqqqqqqqf", {0, 17}},
        {"qqqqqqqqqqqqqqqqfq", {0, 17}},
        {"ffffqqqqqffff", {0, 8}},
    };
    // One empty QuestionParts is shared by all the questions built here; paging is tested without
    // any real content.
    const auto parts = std::make_shared<const drill::QuestionParts>();
    for (const Case &c : cases) {
        drill::SheetVersion version;
        // Walks the layout to its terminating NUL. The questions made differ only in whether
        // Figure holds text, so that is what paging has to tell the two kinds apart by.
        for (const char *kind = c.layout; *kind; ++kind)
            version.Questions.push_back({-1, 0, {}, {}, {}, *kind == 'f' ? "<svg/>" : "", parts});
        EXPECT_EQ(drill::PageStarts(version), c.starts) << c.layout;
    }
}

} // namespace
