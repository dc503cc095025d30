// The questions as HTML for a word processor: every version's heading and
// numbered questions as text, markup typed into a title or a name shown as
// typed, and each figure an image at its question's place whose data is the
// figure's own SVG and whose text tells the figure in words.
#include "worksheet/QuestionsHtml.h"

#include "FilledBank.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

std::string FromBase64(const std::string &text)
{
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        if (digit == '=')
            break;
        bits = bits << 6 | static_cast<std::uint32_t>(digits.find(digit));
        if ((count += 6) >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

TEST(QuestionsHtml, HoldsEveryQuestionWithItsFigureAsAnImageOfItsSvg)
{
    drill::SheetSettings settings{
        "<i>小テスト</i> & 図",          {1, 0, 1, 0, 0, 0, 0}, drill::SheetOrder::Mixed, 4821, 1,
        {"山田 <b>花子</b>", "\"佐藤\""}};
    settings.FigureCounts = {1, 2, 1};
    const auto made = drill::MakeWorksheet(FilledBank(), settings);
    ASSERT_TRUE(std::holds_alternative<drill::Worksheet>(made));
    const drill::Worksheet &sheet = std::get<drill::Worksheet>(made);
    const std::string html = drill::QuestionsHtml(sheet);

    EXPECT_EQ(html.find("<b>"), std::string::npos) << "a name's markup became markup";
    EXPECT_EQ(html.find("<i>"), std::string::npos) << "the title's markup became markup";
    EXPECT_NE(html.find("&lt;i&gt;小テスト&lt;/i&gt; &amp; 図"), std::string::npos);
    EXPECT_NE(html.find("山田 &lt;b&gt;花子&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(html.find("&quot;佐藤&quot;"), std::string::npos);

    // The figures, in the order of the questions, each after its question's text.
    std::vector<std::string> figures;
    std::vector<std::string> descriptions;
    std::string questions;
    for (const drill::SheetVersion &version : sheet.Versions)
        for (const drill::SheetQuestion &question : version.Questions) {
            questions += "<p>" + question.Number + ' ' + question.Question;
            if (!question.Figure.empty()) {
                figures.push_back(question.Figure);
                descriptions.push_back(question.Description());
                questions += "<br><img";
            }
            questions += '|';
        }
    ASSERT_EQ(figures.size(), 8u);
    // Each image's text the figure told in words, for a reader who cannot see it.
    const std::regex image{"<img src=\"data:image/svg\\+xml;base64,([A-Za-z0-9+/=]+)\" "
                           "style=\"width:60mm;height:45mm\" alt=\"([^\"<>]*)\">"};
    std::vector<std::string> imaged;
    std::vector<std::string> alts;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), image); it != std::sregex_iterator(); ++it) {
        imaged.push_back(FromBase64((*it)[1]));
        alts.push_back((*it)[2]);
    }
    EXPECT_EQ(imaged, figures);
    EXPECT_EQ(alts, descriptions);
    for (const std::string &alt : alts)
        EXPECT_TRUE(alt.ends_with("。")) << alt;

    // Each question's paragraph in order, an image in it only where it has a figure.
    std::string shown;
    const std::regex paragraph{"(<p>\\([0-9]+\\) [^<]*(<br><img)?)[^\\n]*</p>\\n"};
    for (auto it = std::sregex_iterator(html.begin(), html.end(), paragraph); it != std::sregex_iterator();
         ++it)
        shown += (*it)[1].str() + '|';
    EXPECT_EQ(shown, questions);
}

} // namespace
