#pragma once
// CFormulaSteps: the steps of a calculation written into a calculation
// document as one compact table, a step a row: the clause it follows, what
// is computed, its formula, its value and its unit. A clause shows once,
// beside the steps that follow it (its cells merged down). Texts take the
// document's markup (calcframe/markup.h); the table is set a little
// smaller than the text around it and takes the writer's colour at each
// step. With a null writer nothing is written.
//
// The rows are kept until End (or the destructor), so nothing may be
// written through the writer while a table of steps is open.

#include <string>
#include <string_view>
#include <vector>

#include "calcframe/doc_model.h"
#include "calcframe/typed_format.h"
#include "calcframe_export.h"

class CRTF;

class CALCFRAME_EXPORT CFormulaSteps {
public:
    explicit CFormulaSteps(CRTF* writer);
    ~CFormulaSteps();  // ends the table
    CFormulaSteps(const CFormulaSteps&) = delete;
    CFormulaSteps& operator=(const CFormulaSteps&) = delete;

    // The clause the next steps follow ("8.1.2.1 (1)").
    void Clause(std::string_view clause);
    // One step: what is computed (a name and its symbol), the formula (empty
    // for a value read or taken as given), the value as written, its unit.
    void Step(std::string_view quantity, std::string_view formula, std::string_view value,
              std::string_view unit = {});
    // The same with a number written as "%.3f".
    void Step(std::string_view quantity, std::string_view formula, double value, std::string_view unit = {});
    // A remark across the whole row; the steps after it show their clause
    // again.
    void Remark(std::string_view text);
    // Writes the table; steps after it start a new one.
    void End();

    // Titles and widths (twips) of the columns.
    static const std::vector<std::string>& Titles();
    static const std::vector<int>& Widths();

private:
    // The title row when the table has no row yet.
    void OpenTable();
    calcframe::doc::Row NewRow(const std::vector<std::string>& texts) const;

    CRTF* writer_;
    std::vector<calcframe::doc::Row> rows_;
    std::string clause_;
    bool clauseShown_ = false;
    std::size_t clauseRow_ = 0;  // the row that shows the current clause
};
