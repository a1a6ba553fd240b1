// CFormulaSteps: a calculation's steps as one table, a step a row.
#include "calcframe/formula_steps.h"

#include <utility>

#include "calcframe/rtf.h"

namespace {

// 9 pt: a row of steps stays one line where a paragraph of 10.5 pt text
// took one and a half.
constexpr int kStepHalfPoints = 18;
// Index of the cell that holds the clause text, the one cell of a step row that may be merged
// downwards.
constexpr std::size_t kClauseColumn = 0;

}  // namespace

CFormulaSteps::CFormulaSteps(CRTF* writer) : writer_(writer) {}

// Ends the table if the caller has not, so the writer must still exist at this point.
CFormulaSteps::~CFormulaSteps() { End(); }

const std::vector<std::string>& CFormulaSteps::Titles() {
    static const std::vector<std::string> titles{"规范条文", "计算项", "公式", "数值", "单位"};
    return titles;
}

const std::vector<int>& CFormulaSteps::Widths() {
    static const std::vector<int> widths{1250, 2650, 3050, 1150, 700};
    return widths;
}

// Builds a row in the table's own text style. CellParagraphs reads the writer's current state, so
// that state is saved, changed and restored around the loop. The callers have checked writer_ for
// null.
calcframe::doc::Row CFormulaSteps::NewRow(const std::vector<std::string>& texts) const {
    calcframe::doc::Row row;
    row.leftTwips = calcframe::doc::MmToTwips(writer_->GetRowParam());
    writer_->Push_ENV();
    writer_->SetCurZiGao(kStepHalfPoints);
    writer_->SetCurBold(0);
    const std::vector<int>& widths = Widths();
    for (std::size_t c = 0; c < texts.size(); ++c) {
        calcframe::doc::Cell cell;
        // The last cell reaches the table's right edge.
        cell.widthTwips = c + 1 < texts.size() ? widths[c] : 0;
        // With five texts the last cell gets its own 700 twips; with one, as from Remark, it gets
        // 1250+2650+3050+1150+700 = 8800, the whole table.
        if (c + 1 == texts.size())
            for (std::size_t rest = c; rest < widths.size(); ++rest) cell.widthTwips += widths[rest];
        cell.paragraphs = writer_->CellParagraphs(texts[c]);
        row.cells.push_back(std::move(cell));
    }
    writer_->Pop_ENV();
    return row;
}

// The title row comes with the first step or remark, so a calculation with neither leaves no
// table.
void CFormulaSteps::OpenTable() {
    if (!rows_.empty()) return;
    calcframe::doc::Row titles = NewRow(Titles());
    titles.header = true;
    rows_.push_back(std::move(titles));
}

void CFormulaSteps::Clause(std::string_view clause) {
    clause_ = clause;
    clauseShown_ = false;
}

void CFormulaSteps::Step(std::string_view quantity, std::string_view formula, std::string_view value,
                         std::string_view unit) {
    if (!writer_) return;
    OpenTable();
    calcframe::doc::Row row = NewRow({clauseShown_ ? std::string() : clause_, std::string(quantity),
                                      std::string(formula), std::string(value), std::string(unit)});
    // The first step under a clause shows its text unmerged. Once a second follows, the first
    // row's cell becomes the start of a merge (1) and this one continues it (2).
    if (clauseShown_) {
        // Continues the clause cell of the rows above.
        rows_[clauseRow_].cells[kClauseColumn].vmerge = 1;
        row.cells[kClauseColumn].vmerge = 2;
    } else {
        clauseShown_ = true;
        // The index this row gets from the push_back below; unlike a pointer, it survives growth
        // of the vector.
        clauseRow_ = rows_.size();
    }
    rows_.push_back(std::move(row));
}

void CFormulaSteps::Step(std::string_view quantity, std::string_view formula, double value, std::string_view unit) {
    Step(quantity, formula, calcframe::FormatTyped("%.3f", value), unit);
}

void CFormulaSteps::Remark(std::string_view text) {
    if (!writer_) return;
    OpenTable();
    rows_.push_back(NewRow({std::string(text)}));
    // The full-width row interrupts the merge, so the next step shows the clause again and starts
    // a new one.
    clauseShown_ = false;
}

void CFormulaSteps::End() {
    if (!writer_ || rows_.empty()) return;
    // Rows are held back until here because a later step may still change an earlier row's merge.
    // The two EndTable calls keep them apart from tables before and after.
    writer_->EndTable();
    for (calcframe::doc::Row& row : rows_) writer_->AppendRow(std::move(row));
    writer_->EndTable();
    rows_.clear();
    clauseShown_ = false;
}
