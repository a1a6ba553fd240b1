// The earth-pressure profile's distribution table in the calculation
// document and its result table.

#include <cmath>
#include <vector>

#include <calcframe/rtf.h>
#include <quaytables/rtf_table.h>
#include <winport/format.h>

#include "gravitymodel/tuyali.h"

namespace gravitymodel {

namespace {

// Column i shows the value of table type i (0: the row label).
struct Column {
    // Heading for active pressure; OutFenBuLiNew chooses between the two by its active argument,
    // while the cell values come from the same fields either way.
    const char* active;
    const char* passive;
    int width;  // twips before the 0.93 narrowing
};

// The order must follow the type numbers of GetKeyPtValue, since one index picks both the heading
// and the value. Type 16 has no column here.
const Column kColumns[16] = {
    {"序号", "序号", 600},
    {"高程(m)", "高程(m)", 950},
    {"h`i~(m)", "h`i~(m)", 800},
    {"γ`i~(kN/m^3~)", "γ`i~(kN/m^3~)", 1300},
    {"c`i~(kPa)", "c`i~(kPa)", 1000},
    {"Σγ`i~h`i~", "Σγ`i~h`i~", 1000},
    {"k`a~", "k`p~", 800},
    {"e`a~(kPa)", "e`p~(kPa)", 1000},
    {"k`ax~", "k`px~", 800},
    {"k`ay~", "k`py~", 800},
    {"e`aH~(kPa)", "e`pH~(kPa)", 1100},
    {"e`aV~(kPa)", "e`pV~(kPa)", 1100},
    {"k`ac~", "k`pc~", 800},
    {"k`acx~", "k`pcx~", 800},
    {"k`acy~", "k`pcy~", 800},
    {"k`q~", "k`q~", 800},
};

// Returns the column indexes in display order, from left to right. Form 0 shows the component
// coefficients and pressures, form 1 the total ones. Cohesion adds columns just for load 0, and
// any other combination of load and form gives an empty list.
std::vector<int> ShownColumns(int load, int form, int cohesion) {
    if (load == 0 && form == 0)
        return cohesion ? std::vector<int>{0, 1, 2, 3, 5, 6, 8, 9, 13, 14, 10, 11}
                        : std::vector<int>{0, 1, 2, 3, 5, 6, 8, 9, 10, 11};
    if (load == 0 && form == 1)
        return cohesion ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 12, 7} : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
    if (load == 1 && form == 0) return {0, 1, 2, 15, 6, 8, 9, 10, 11};
    if (load == 1 && form == 1) return {0, 1, 2, 6, 7};
    return {};
}

// The cast drops the fraction, so a width of 950 becomes 883 after narrowing.
int Width(int column) { return static_cast<int>(kColumns[column].width * 0.93); }

}  // namespace

int CMTTuYaLi::OutFenBuLiNew(CRTF* writer, double top, int load, int form, int cohesion, int active) const {
    if (!writer) return 0;
    const std::vector<int> columns = ShownColumns(load, form, cohesion);
    // Character height and bold are changed for the table, so the writer's settings are saved here
    // and restored by Pop_ENV before returning.
    writer->Push_ENV();
    writer->SetCurZiGao(15);
    // An unknown load or form writes no table, yet the method still returns 1.
    if (!columns.empty()) {
        CRTFTable table(writer);
        writer->SetCurBold(1);
        table.StartRow(writer->GetRowParam(), 25);
        for (int col : columns) table.AddCell(Width(col), "%s", active ? kColumns[col].active : kColumns[col].passive);
        table.EndRow();
        writer->SetCurBold(0);

        const std::size_t n = KeyPts.size();
        auto row = [&](std::size_t i, int side, const std::string& label) {
            const CTYLKeyPt* previous = i > 0 ? &KeyPts[i - 1] : nullptr;
            table.StartRow(writer->GetRowParam(), 20);
            for (int col : columns) {
                // Column 0 has no counterpart in GetKeyPtValue, which would print 0.000 for it, so
                // the label is passed in.
                if (col == 0)
                    table.AddCell(Width(col), "%s", label);
                else
                    table.AddCell(Width(col), "%s", GetKeyPtValue(&KeyPts[i], col, previous, top, side));
            }
            table.EndRow();
        };
        // Inner points get two rows, 2 for the values above and 2' for those below. The first
        // point has just its lower side and the last just its upper one, so n points make 2n - 2
        // rows: five points give eight. A single point leaves the heading alone.
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0) row(i, 1, winport::Format("%d", static_cast<int>(i + 1)));
            if (i + 1 < n) row(i, 0, i == 0 ? std::string("1") : winport::Format("%d'", static_cast<int>(i + 1)));
        }
        table.EndTable();
    }
    writer->Pop_ENV();
    return 1;
}

int CMTTuYaLi::OutFenBuLi(int left, CRTF* writer, int surcharge) const {
    if (!writer) return 0;
    CTuYaLiResultTable table;
    // The table borrows the key points through a pointer, so they have to outlive its use.
    table.KeyPts = &KeyPts;
    table.Variant = surcharge ? 1 : 0;
    writer->InsertTable(&table, left, left + 170, 1, 1, 1);
    return 1;
}

// Builds two rows for every key point, including the outer sides of the first and last one, which
// OutFenBuLiNew leaves out. Variant 0 has columns for the unit weight and its running sum; the
// other variant has the kq column instead.
int CTuYaLiResultTable::ReSetCellData() {
    ClearEasyTable();
    m_nHangNum = 0;
    if (!KeyPts) return 0;
    const bool selfWeight = Variant == 0;
    // Widths and titles have to agree for each variant: after the leading 0 there is one width per
    // title, nine or eight of them, and -1 closes the list.
    std::vector<int> widths = selfWeight ? std::vector<int>{0, 35, 45, 45, 45, 50, 45, 45, 45, 45, -1}
                                         : std::vector<int>{0, 35, 45, 45, 45, 45, 45, 45, 45, -1};
    LieWid2LiePos(widths.data());
    const std::vector<std::string> titles =
        selfWeight ? std::vector<std::string>{"序号", "高程\n(m)", "h`i~\n(m)", "γ`i~\n(kN/m^3~)", "Σγ`i~h`i~",
                                              "k`ax~", "k`ay~", "e`H~\n(kPa)", "e`V~\n(kPa)"}
                   : std::vector<std::string>{"序号", "高程\n(m)", "h`i~\n(m)", "k`q~", "k`ax~", "k`ay~",
                                              "e`H~\n(kPa)", "e`V~\n(kPa)"};
    IniEasyTable(1, 0, widths.data(), titles);

    const auto& pts = *KeyPts;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const CTYLKeyPt& p = pts[i];
        const bool first = i == 0;
        const double thickness = first ? 0.0 : p.Depth - pts[i - 1].Depth;
        for (int s = 0; s < 2; ++s) {
            // Point i occupies rows 2i + 1 and 2i + 2, so the third point (i = 2) fills rows 5 and
            // 6. The upper side comes first and the lower side carries the prime mark.
            const int row = static_cast<int>(2 * i) + 1 + s;
            AddText(row, 1, s == 0 ? "%d" : "%d'", static_cast<int>(i + 1));
            // Elevation is taken from a zero at depth 0, whereas OutFenBuLiNew subtracts the depth
            // from a given top level.
            AddText(row, 2, "%.3f", -p.Depth);
            // No layer lies above the first point, so its thickness and, further down, its unit
            // weight appear as a plain 0 without decimals.
            if (first)
                AddText(row, 3, "%.0f", 0.0);
            else
                AddText(row, 3, "%.3f", thickness);
            if (selfWeight) {
                if (first)
                    AddText(row, 4, "%.0f", 0.0);
                else
                    AddText(row, 4, "%.3f", p.Gama);
                AddText(row, 5, "%.3f", p.SumGamaH);
                AddText(row, 6, "%.3f", p.kx[s]);
                AddText(row, 7, "%.3f", p.ky[s]);
                AddText(row, 8, "%.3f", p.eH[s]);
                AddText(row, 9, "%.3f", p.eV[s]);
            } else {
                AddText(row, 4, "%.3f", p.kq[s]);
                AddText(row, 5, "%.3f", p.kx[s]);
                AddText(row, 6, "%.3f", p.ky[s]);
                AddText(row, 7, "%.3f", p.eH[s]);
                AddText(row, 8, "%.3f", p.eV[s]);
            }
        }
    }
    m_nHangHeight = 35;
    // Matches the row numbering above, two rows per point; an empty profile gives 0 rows but still
    // returns 1.
    m_nHangNum = static_cast<int>(2 * pts.size());
    return 1;
}

}  // namespace gravitymodel
