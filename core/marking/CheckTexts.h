// The texts of 答え合わせ: the page where a pupil answers one version of a
// worksheet on their own device and has it marked there, and the ways to it
// from the worksheet and its printed pages. Every front end shows these, and
// the page's font is cut to them, so they live here once.
#pragma once

#include <string_view>

namespace drill::check {

// Under the drill's form, beside the worksheet's link; and the page's heading.
inline constexpr std::string_view OpenLink = "答え合わせ";
inline constexpr std::string_view ViewHeading = "答え合わせ";

// Opening a sheet by the code printed on it.
inline constexpr std::string_view CodeLabel = "答え合わせコード";
inline constexpr std::string_view CodeHint = "プリントに印刷されたコードを入れてください。";
inline constexpr std::string_view OpenButton = "開く";
inline constexpr std::string_view CodeRefused =
    "入れたコードのプリントはありません。プリントのコードをもう一度たしかめてください。";
inline constexpr std::string_view NoSheet =
    "リンクではプリントを開けません。答え合わせコードを入れてください。";

// Choosing the version, where the address names none.
inline constexpr std::string_view VersionLabel = "版";
inline constexpr std::string_view VersionHint =
    "プリント番号（「4821-B」など）の「-」のあとの文字を入れてください。";
inline constexpr std::string_view VersionChoicesLead = "プリントの版：";
inline constexpr std::string_view VersionRefused = "版がプリントにありません。";

// Answering and marking. A field's label is the question's number and this:
// 「(3)の答え」.
inline constexpr std::string_view AnswerFieldSuffix = "の答え";
inline constexpr std::string_view MarkButton = "答え合わせ";
inline constexpr std::string_view RetryButton = "まちがえた問題をもう一度";
inline constexpr std::string_view CopyResultButton = "結果をコピー";
inline constexpr std::string_view RightMark = "○";
inline constexpr std::string_view WrongMark = "×";
inline constexpr std::string_view UnansweredMark = "未回答";
inline constexpr std::string_view RightAnswerLead = "正しい答え：";
inline constexpr std::string_view YourAnswerLead = "あなたの答え：";
inline constexpr std::string_view ShowWorking = "解き方を見る";
inline constexpr std::string_view WorkingHeading = "解き方";
inline constexpr std::string_view NameLabel = "名前（コピーする結果にだけ入ります）";
inline constexpr std::string_view NameLead = "名前：";
// In the copied result: the version's code on a line of its own, so that the
// teacher's tally can tell which sheet and version the result is of; and
// where a typed answer is cut short.
inline constexpr std::string_view CodeLead = "答え合わせコード：";
inline constexpr std::string_view CutMark = "…";
inline constexpr std::string_view ResultCopied = "結果をコピーしました。";
inline constexpr std::string_view RetryStarted = "まちがえた問題と未回答の問題は、もう一度答えてください。";

// From the worksheet to the pupils.
inline constexpr std::string_view CopyLinkButton = "答え合わせのリンクをコピー";
inline constexpr std::string_view LinkCopied = "答え合わせのリンクをコピーしました。";
inline constexpr std::string_view LinkFromFile =
    "リンクは、いまのパソコンでしか開けません。印刷した答え合わせコードを使います。";
// Beside the code on each printed version's first page.
inline constexpr std::string_view PrintedCodeLabel = "答え合わせコード";

} // namespace drill::check
