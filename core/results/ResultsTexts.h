// The texts of 結果の集計: the teacher's page that reads the results pupils
// pasted into the class's chat, marks them again and tallies the class. Every
// front end shows these, and the page's font is cut to them, so they live
// here once.
#pragma once

#include <string_view>

namespace drill::results {

// The page's heading and the link to it; the worksheet view's button to it.
inline constexpr std::string_view ViewHeading = "結果の集計";
inline constexpr std::string_view OpenLink = "結果の集計";
inline constexpr std::string_view OpenButton = "結果を集計する";

// Pasting and tallying.
inline constexpr std::string_view PasteLabel = "結果を貼り付け";
inline constexpr std::string_view TallyButton = "集計する";
inline constexpr std::string_view ClearButton = "貼り付けた結果を消す";
inline constexpr std::string_view PasteHint =
    "クラスのチャットから、児童生徒の「結果をコピー」の結果を選んでコピーし、そのまま貼り付けてください。何人分でも、何度に分けても貼り付けられます。";
inline constexpr std::string_view Cleared = "貼り付けた結果を消しました。";
// Above the tables, where the page was opened from the drill's link, not a sheet's.
inline constexpr std::string_view AnySheet = "いちばん多くの結果があるプリントを集計します。";

// The tables' captions.
inline constexpr std::string_view PupilsCaption = "一人ひとりの結果";
inline constexpr std::string_view ThemesCaption = "テーマごとの正答率";
inline constexpr std::string_view SlipsCaption = "まちがいの傾向";
inline constexpr std::string_view UnreadCaption = "読めなかった結果";
inline constexpr std::string_view OtherSheetsCaption = "ほかのプリントの結果";

// Column heads.
inline constexpr std::string_view NameHead = "名前";
inline constexpr std::string_view VersionHead = "版";
inline constexpr std::string_view ScoreHead = "得点";
inline constexpr std::string_view AskedHead = "問題数";
inline constexpr std::string_view ThemeHead = "テーマ";
inline constexpr std::string_view RightHead = "正答";
inline constexpr std::string_view ShareHead = "正答率";
inline constexpr std::string_view SlipHead = "まちがい";
inline constexpr std::string_view AnswersHead = "答えの数";
inline constexpr std::string_view QuestionsHead = "問題";
inline constexpr std::string_view SheetNumberHead = "プリント番号";
inline constexpr std::string_view FirstLineHead = "最初の行";
inline constexpr std::string_view ReasonHead = "理由";
// A question's column in the copied table: 「問3」. Not "(3)", which a
// spreadsheet reads as the number −3.
inline constexpr std::string_view QuestionColumnLead = "問";

// A pupil who gave no name, numbered down the table: 「名前なし1」.
inline constexpr std::string_view Unnamed = "名前なし";

// The class's scores.
inline constexpr std::string_view AverageLabel = "平均";
inline constexpr std::string_view HighestLabel = "最高";
inline constexpr std::string_view LowestLabel = "最低";

// A question's mark in the table: right, wrong, unanswered.
inline constexpr std::string_view RightCell = "○";
inline constexpr std::string_view WrongCell = "×";
inline constexpr std::string_view UnansweredCell = "–";

// Between the questions a slip was shown in: 「A(3)、B(5)」.
inline constexpr std::string_view QuestionsJoin = "、";

// The copy of the pupils' table, and the review sheet.
inline constexpr std::string_view CopyTableButton = "表をコピー";
inline constexpr std::string_view TableCopied = "表をコピーしました。表計算ソフトに貼り付けられます。";
inline constexpr std::string_view ReviewButton = "復習プリントを作る";
inline constexpr std::string_view ReviewSuffix = "（復習）";
inline constexpr std::string_view NoReviewNeeded = "正答率が80%に届かないテーマはありません。";

// Status lines: 「40人分の結果を集計しました。」, and after it
// 「読めなかった結果が2件あります。」.
inline constexpr std::string_view NoResults = "結果が見つかりませんでした。";
inline constexpr std::string_view TalliedSuffix = "人分の結果を集計しました。";
inline constexpr std::string_view UnreadCountLead = "読めなかった結果が";
inline constexpr std::string_view UnreadCountSuffix = "件あります。";

// Why a result was not read. A question's own are led by its number: 「(3)の行が読めません。」.
inline constexpr std::string_view CodeUnread = "答え合わせコードが読めません。";
inline constexpr std::string_view NoCode = "答え合わせコードの行がありません。";
inline constexpr std::string_view ScoreMissing = "得点の行がありません。";
inline constexpr std::string_view ScoreMismatch = "得点の行が問題の数と合いません。";
inline constexpr std::string_view CutShortSuffix = "から後がありません。";
inline constexpr std::string_view QuestionUnreadSuffix = "の行が読めません。";
inline constexpr std::string_view TooManyQuestions = "問題の数が答え合わせコードと合いません。";
// Whose a result not read is, where no name line of it reads.
inline constexpr std::string_view UnreadName = "名前が読めません";

} // namespace drill::results
