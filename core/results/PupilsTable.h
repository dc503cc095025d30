// The table of each pupil's results as the page copies it for a spreadsheet:
// LibreOffice Calc, Excel and Google Sheets each paste either form into
// cells, the HTML where it is offered, the tab-separated text where not.
//
// A header row (名前, 版, 得点, 問題数, 問1, 問2, …), then a row a pupil. The
// score is two numbers, the right answers and the questions, since 「17/20」
// is a date to a spreadsheet. A question's head is 「問3」, since "(3)" is
// −3 to one. A name is the pupil's own typing: in the HTML it is escaped,
// never markup, and one that a spreadsheet would take for a formula (=, +,
// -, @ first) is led by an apostrophe, which keeps it text.
#pragma once

#include "results/ClassTally.h"

#include <string>

namespace drill {

std::string PupilsTableText(const ClassTally &tally);
std::string PupilsTableHtml(const ClassTally &tally);

} // namespace drill
