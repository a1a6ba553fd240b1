#pragma once
// The parts of the document both prestressed member tools write alike:
// the header with the caption (taken as text, never as markup or format)
// and an input table copied from a temporary table bound to the member.

#include <string>

#include <calcframe/easy_table.h>
#include <calcframe/rtf.h>

namespace prestresskit {

void WriteReportHeader(CRTF& rtf, const std::string& caption);

// "\n  (<number>)<title>：\n" and the table (filled without a window).
template <class Table, class Data>
void WriteInputTable(CRTF& rtf, int number, const char* title, Data* data) {
    rtf.InsertText("\n  (%d)%s：\n", number, title);
    Table table;
    table.m_pData = data;
    rtf.InsertTable(&table, 10, 120, 0, 1, 1);
}

}  // namespace prestresskit
