// The worksheet's fixed texts: the themes' names, what a printed sheet and its
// key say, and the worksheet view's labels. Every front end shows these, and
// the page's font is cut to them, so they live here once.
#pragma once

#include <array>
#include <string_view>

namespace drill::sheet {

// One theme a mode of the drill: theme k is the category that mode k+1 draws from.
inline constexpr std::array<std::string_view, 7> ThemeNames{
    "内角の和",
    "正多角形の１つの内角",
    "正多角形の１つの外角",
    "内角の和から何角形か",
    "１つの外角から正何角形か",
    "１つの内角から正何角形か",
    "内角と外角の比から正何角形か",
};

// The figure themes, sheet themes 7 to 12: a polygon with every interior
// angle shown, every exterior angle shown, some of each; a triangle with a
// side extended, a line bent between parallels, a boomerang.
inline constexpr std::array<std::string_view, 6> FigureThemeNames{
    "図の角：内角",
    "図の角：外角",
    "図の角：内角と外角",
    "図の角：三角形の外角",
    "図の角：平行線と角",
    "図の角：ブーメラン形",
};
// Every figure asks the same, but for the parallels, which name them; each
// is answered "∠x = 115°".
inline constexpr std::string_view FigureQuestion = "次の図で、∠xの大きさを求めなさい。";
inline constexpr std::string_view ParallelsQuestion = "次の図で、ℓ//m のとき、∠xの大きさを求めなさい。";
inline constexpr std::string_view FigureAnswerLead = "∠x = ";
// Where a figure stands, in a text that cannot hold it.
inline constexpr std::string_view FigurePlace = "（図）";

// A figure as a screen reader gives it, read round from its top vertex as a
// teacher reads it aloud: 「五角形の図。内角は、上の頂点から時計回りに 73°、
// 127°、∠x、84°、94°。」; where both kinds are shown, each angle says its kind,
// 「…時計回りに、内角 97°、外角 ∠x、…」.
namespace readAloud {
inline constexpr std::string_view OfFigure = "の図。";
inline constexpr std::string_view Interiors = "内角は、";
inline constexpr std::string_view Exteriors = "外角は、";
// From the top vertex, or from the left of the two that end a level top side.
inline constexpr std::string_view FromTop = "上の頂点から時計回りに";
inline constexpr std::string_view FromTopLeft = "左上の頂点から時計回りに";
inline constexpr std::string_view Interior = "内角 ";
inline constexpr std::string_view Exterior = "外角 ";
inline constexpr std::string_view Unknown = "∠x";
inline constexpr std::string_view Between = "、";
inline constexpr std::string_view End = "。";

// The figures of lines, each told by its shape and its angles by where they
// stand: 「三角形の図。１つの辺を延長している。２つの内角は 79° と 36°、∠x は残りの
// 頂点の外角。」
inline constexpr std::string_view Triangle = "三角形の図。１つの辺を延長している。";
inline constexpr std::string_view TwoInteriors = "２つの内角は ";
inline constexpr std::string_view And = " と ";
inline constexpr std::string_view XExteriorOfThird = "、∠x は残りの頂点の外角。";
inline constexpr std::string_view ExteriorIs = "外角は ";
inline constexpr std::string_view InteriorNotBeside = "、その外角ととなり合わない内角の１つは ";
inline constexpr std::string_view XOtherNotBeside = "、∠x はとなり合わないもう１つの内角。";
inline constexpr std::string_view Parallels = "平行な２直線 ℓ、m と、その間で折れ曲がった線の図。";
inline constexpr std::string_view AtFirstLine = "ℓ との間の角は ";
inline constexpr std::string_view AtSecondLine = "m との間の角は ";
inline constexpr std::string_view AtBend = "折れ曲がった点の角は ";
inline constexpr std::string_view XAtBend = "∠x は折れ曲がった点の角。";
inline constexpr std::string_view XAtFirstLine = "∠x は ℓ との間の角。";
inline constexpr std::string_view XAtSecondLine = "∠x は m との間の角。";
inline constexpr std::string_view Boomerang = "１つの頂点が内側にへこんだ四角形の図。";
// Its outer corners by where they stand: 「外側の３つの頂点の角は、上 58°、左下 40°、右下 41°。」
inline constexpr std::string_view OuterCorners = "外側の３つの頂点の角は、";
inline constexpr std::string_view Left = "左";
inline constexpr std::string_view Right = "右";
inline constexpr std::string_view Up = "上";
inline constexpr std::string_view Down = "下";
inline constexpr std::string_view XAtDent = "∠x は、へこんだ頂点で図形の外側に開いた角。";
} // namespace readAloud

inline constexpr std::string_view DefaultTitle = "多角形の内角・外角";
// Where no pupil's name is printed, the line the pupil fills in.
inline constexpr std::string_view NameLine = "　年　組　番　名前";
inline constexpr std::string_view NameLabel = "名前";
inline constexpr std::string_view AnswerLabel = "答え";
inline constexpr std::string_view KeyHeading = "解答";
// After the heading of a version's second page and on.
inline constexpr std::string_view ContinuedMark = "（つづき）";

// The worksheet view.
inline constexpr std::string_view OpenLink = "プリントを作る";
inline constexpr std::string_view BackLink = "ドリルに戻る";
inline constexpr std::string_view ViewHeading = "プリントを作る";
inline constexpr std::string_view TitleLabel = "タイトル";
inline constexpr std::string_view CountsLegend = "問題の数";
inline constexpr std::string_view OrderLegend = "並べ方";
inline constexpr std::string_view OrderByTheme = "テーマ順";
inline constexpr std::string_view OrderMixed = "まぜる";
inline constexpr std::string_view VersionCountLabel = "版の数";
inline constexpr std::string_view NamesLabel = "名前の一覧（１行に１人。書くと１人に１版）";
inline constexpr std::string_view SheetNumberLabel = "プリント番号";
inline constexpr std::string_view NewNumberButton = "別の番号にする";
inline constexpr std::string_view PrintButton = "印刷";
inline constexpr std::string_view CopyQuestionsButton = "問題をコピー";
inline constexpr std::string_view CopyAnswersButton = "解答をコピー";
inline constexpr std::string_view PreviewLabel = "印刷の見本";
inline constexpr std::string_view QuestionsCopied =
    "問題をコピーしました。ワープロソフトに貼り付けられます。";
inline constexpr std::string_view AnswersCopied = "解答をコピーしました。ワープロソフトに貼り付けられます。";
// Whether the key gives each answer's working under it.
inline constexpr std::string_view WorkingChoice = "解答に解き方をつける";
inline constexpr std::string_view AnswersWithWorkingCopied =
    "解答を解き方つきでコピーしました。ワープロソフトに貼り付けられます。";
// Where the browser copies text alone, the figures stay out of the copy.
inline constexpr std::string_view QuestionsCopiedWithoutFigures =
    "問題を文字だけでコピーしました。図は印刷でお使いください。";
inline constexpr std::string_view CopyRefused = "コピーできませんでした。もう一度押してください。";
inline constexpr std::string_view FixFirst = "赤く示した欄を直すと、印刷やコピーができます。";

} // namespace drill::sheet
