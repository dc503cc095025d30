// The window's fixed texts: its caption, the four steps, the captions of the
// buttons that never change, and the names the pictures and the two boxes
// give a screen reader. Every front end shows these, so they live here once.
#pragma once

#include <string_view>

namespace drill::form {

inline constexpr std::string_view WindowCaption = "☆Zukanova☆　　　多角形の内角・外角";

inline constexpr std::string_view Step1 = "①モードを選び";
inline constexpr std::string_view Step2 = "②問題を選択し";
inline constexpr std::string_view Step3 = "③コピーボタンを押して";
inline constexpr std::string_view Step4 = "④ワープロソフトで【編集】→【貼り付け】";

inline constexpr std::string_view PoseCaption = "出題";
inline constexpr std::string_view CopyCaption = "コピー";

inline constexpr std::string_view BannerName = "☆Zukanova☆ 多角形の内角・外角 計算ドリル作成";
inline constexpr std::string_view CreditName = "制作 Zukanova 開発チーム";
inline constexpr std::string_view QuestionBoxName = "問題";
inline constexpr std::string_view AnswerBoxName = "答え";

} // namespace drill::form
