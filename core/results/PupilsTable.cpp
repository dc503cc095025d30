#include "results/PupilsTable.h"

#include "results/ResultsTexts.h"
#include "worksheet/QuestionsHtml.h"

namespace drill {
namespace {

using Row = std::vector<std::string>;

std::string_view MarkCell(AnswerMark mark)
{
    switch (mark) {
    case AnswerMark::Right:
        return results::RightCell;
    case AnswerMark::Wrong:
        return results::WrongCell;
    case AnswerMark::Unanswered:
        break;
    }
    return results::UnansweredCell;
}

// Tabs (the reader keeps them inside a name) would split the cell.
std::string NameCell(const std::string &name)
{
    std::string cell;
    for (const char c : name)
        cell += c == '\t' ? ' ' : c;
    return cell;
}

// A spreadsheet takes a pasted text that begins as a formula does for one:
// in plain text an apostrophe before it keeps it text, as typed in a cell.
std::string_view TextLead(const std::string &cell)
{
    const bool formula =
        !cell.empty() && std::string_view("=+-@").find(cell.front()) != std::string_view::npos;
    return formula ? "'" : "";
}

// The name and the version are text whatever they hold: in HTML, cells of
// the text format (LibreOffice reads its number format from sdnum, `@` being
// text), so that a name is kept as typed, never run as a formula.
constexpr std::size_t TextColumns = 2;
constexpr std::string_view TextCellTag = "<td sdnum=\"1041;0;@\">";

std::vector<Row> Rows(const ClassTally &tally)
{
    Row header{std::string(results::NameHead), std::string(results::VersionHead),
               std::string(results::ScoreHead), std::string(results::AskedHead)};
    for (std::size_t question = 1; question <= tally.QuestionNumbers.size(); ++question)
        header.push_back(std::string(results::QuestionColumnLead) + std::to_string(question));
    std::vector<Row> rows{std::move(header)};
    for (const PupilRow &pupil : tally.Pupils) {
        Row row{NameCell(pupil.Name), pupil.Version, std::to_string(pupil.Right),
                std::to_string(pupil.Asked)};
        for (const AnswerMark mark : pupil.Marks)
            row.emplace_back(MarkCell(mark));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::string PupilsTableText(const ClassTally &tally)
{
    std::string text;
    bool header = true;
    for (const Row &row : Rows(tally)) {
        for (std::size_t cell = 0; cell < row.size(); ++cell) {
            text.append(cell == 0 ? "" : "\t");
            if (!header && cell < TextColumns)
                text.append(TextLead(row[cell]));
            text.append(row[cell]);
        }
        text += '\n';
        header = false;
    }
    return text;
}

std::string PupilsTableHtml(const ClassTally &tally)
{
    std::string html = "<table>";
    bool header = true;
    for (const Row &row : Rows(tally)) {
        const std::string_view cell = header ? "th" : "td";
        html += "<tr>";
        for (std::size_t at = 0; at < row.size(); ++at) {
            if (!header && at < TextColumns)
                html.append(TextCellTag);
            else
                html.append("<").append(cell).append(">");
            AppendEscaped(html, row[at]);
            html.append("</").append(cell).append(">");
        }
        html += "</tr>";
        header = false;
    }
    html += "</table>";
    return html;
}

} // namespace drill
