/*
 * Writes two RTF tables: the settlement of each row with running totals, and the stress
 * coefficients recorded for each load. OutJss reads m_aRes from top to bottom and closes with the
 * final settlement. OutJssTest reads the parallel vectors m_m, m_n, m_P0, m_P1 and m_Ks, which
 * must be filled beforehand, ordered by sub-layer, then point, then load. Both return 1 even when
 * there is nothing to write.
 */
#include <array>
#include <cstddef>
#include <string>

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <quaytables/rtf_table.h>

#include "gravitychecks/chen_jiang.h"

namespace {

constexpr int kReportRowHeight = 20;

// A heading is split over two table rows, so head1 and head2 read on from one to the other.
struct SettleColumn {
    int width;
    const char* head1;
    const char* head2;
};

// The order must match the AddCell calls in OutJss. The three columns for time t have to stay
// last, because leaving them out just shortens the count from 12 to 9.
constexpr std::array<SettleColumn, 12> kSettleColumns = {{
    {600, "层号", ""},
    {850, "标高", "(m)"},
    {750, "层厚", "(m)"},
    {1000, "σc", "(kPa)"},
    {1000, "σz", "(kPa)"},
    {800, "e1", ""},
    {800, "e2", ""},
    {900, "本层变", "形(mm)"},
    {900, "累计变", "形(mm)"},
    {850, "Urz'", ""},
    {1000, "时刻t本", "层变形"},
    {1000, "时刻t累", "计变形"},
}};

// Names of the load kinds 0 to 4; a kind outside them has none.
std::string SettleLoadKindName(int kind) {
    static constexpr std::array<const char*, 5> kNames = {"矩形", "三角形", "梯形", "集中", "水平"};
    return kind >= 0 && kind < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(kind)] : "";
}

// The row count comes from m_m alone, so a shorter companion vector prints 0 instead of being read
// past its end.
double RecordAt(const std::vector<double>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0.0;
}

}  // namespace

int CMTChenJiangRes::OutJss(CRTF* writer, double ms, int noTime) const {
    if (!writer) return 1;
    const std::size_t columns = noTime ? 9 : 12;
    if (m_aRes.empty()) {
        writer->InsertText("无\n");
    } else {
        CRTFTable table(writer);
        const int left = writer->GetCurLeftMargin() - 1;
        table.StartRow(left, kReportRowHeight);
        for (std::size_t c = 0; c < columns; ++c)
            table.SetCellBorder(table.AddCell(kSettleColumns[c].width, "%s", kSettleColumns[c].head1), 10, 10, 10, 0);
        table.EndRow();
        table.StartRow(left, kReportRowHeight);
        for (std::size_t c = 0; c < columns; ++c)
            table.SetCellBorder(table.AddCell(kSettleColumns[c].width, "%s", kSettleColumns[c].head2), 10, 0, 10, 10);
        table.EndRow();
        const auto width = [](std::size_t c) { return kSettleColumns[c].width; };
        double total = 0.0;
        double totalAtTime = 0.0;
        for (std::size_t i = 0; i < m_aRes.size(); ++i) {
            const CMTChenJiangResOne& row = m_aRes[i];
            // Metres become millimetres: e1 0.9, e2 0.85, 2 m and ms 1.2 give 0.05 * 2 / 1.9 * 1.2
            // * 1000 = 63.2. With m_dUrz1 = 0.5 the settlement at time t is 31.6.
            const double s = ms * row.GetChenJiang() * 1000;
            const double sAtTime = s * row.m_dUrz1;
            // The totals add unrounded values, so a printed total can differ in its last digit
            // from the sum of the printed rows.
            total += s;
            totalAtTime += sAtTime;
            table.StartRow(left, kReportRowHeight);
            table.AddCell(width(0), "%d", static_cast<int>(i + 1));
            table.AddCell(width(1), "%.2f", row.m_dBG);
            table.AddCell(width(2), "%.2f", row.m_dHou);
            table.AddCell(width(3), "%.3f", row.m_dSigmac);
            table.AddCell(width(4), "%.3f", row.m_dSigmaz);
            table.AddCell(width(5), "%.3f", row.m_de1);
            table.AddCell(width(6), "%.3f", row.m_de2);
            table.AddCell(width(7), "%.1f", s);
            table.AddCell(width(8), "%.1f", total);
            if (!noTime) {
                table.AddCell(width(9), "%.3f", row.m_dUrz1);
                table.AddCell(width(10), "%.1f", sAtTime);
                table.AddCell(width(11), "%.1f", totalAtTime);
            }
            table.EndRow(i + 1 == m_aRes.size() ? 1 : 0);
        }
    }
    // GetFinal sums the same rows afresh, so this agrees with the last running total; with no rows
    // it prints 0.0.
    writer->InsertText("最终沉降: %.1f(mm)", GetFinal(ms) * 1000);
    return 1;
}

int CMTChenJiangJiSuan::OutJssTest(CRTF* writer) const {
    if (!writer) return 1;
    const std::size_t count = m_m.size();
    const std::size_t loads = m_Loads.size();
    if (count == 0 || loads == 0) return 1;
    // The middle-point layout has one record per sub-layer and load. The other has two, and an
    // extra column that tells the two points apart.
    const bool middle = m_bMidPoint == 1;
    static constexpr std::array<int, 7> kMiddleWidths = {600, 1000, 1000, 1000, 1000, 1000, 1000};
    static constexpr std::array<const char*, 7> kMiddleHeads = {"层号", "荷载类型", "m", "n", "P0", "P1", "Ks\n(σz/P)"};
    static constexpr std::array<int, 8> kTwoPointWidths = {600, 800, 1000, 800, 800, 800, 800, 1200};
    static constexpr std::array<const char*, 8> kTwoPointHeads = {"层号", "σz", "荷载类型", "m",
                                                                  "n",    "P0", "P1",       "Ks\n(σz/P)"};
    const int* widths = middle ? kMiddleWidths.data() : kTwoPointWidths.data();
    const char* const* heads = middle ? kMiddleHeads.data() : kTwoPointHeads.data();
    const std::size_t columns = middle ? kMiddleWidths.size() : kTwoPointWidths.size();
    const std::size_t points = middle ? 1 : 2;
    // 24 records for 3 loads at 2 points make 4 sub-layers. The count should be a multiple of
    // loads * points, or the remainder is not printed.
    const std::size_t subLayers = count / loads / points;

    CRTFTable table(writer);
    const int left = writer->GetCurLeftMargin() - 1;
    table.StartRow(left, kReportRowHeight);
    for (std::size_t c = 0; c < columns; ++c) table.SetCellBorder(table.AddCell(widths[c], "%s", heads[c]), 10, 10, 10, 0);
    table.EndRow();
    for (std::size_t i = 0; i < subLayers; ++i)
        for (std::size_t j = 0; j < points; ++j)
            for (std::size_t k = 0; k < loads; ++k) {
                // Position in the flat records: with two points and 3 loads, i = 1, j = 1, k = 2
                // gives (1 + 2) * 3 + 2 = 11.
                const std::size_t index = middle ? i * loads + k : (j + 2 * i) * loads + k;
                int c = 0;
                table.StartRow(left, kReportRowHeight);
                const int layerCell = table.AddCell(widths[c++], "%d", static_cast<int>(i + 1));
                // The first row of a sub-layer starts the merged number cell and its other rows
                // continue it, so the number spans all its points and loads.
                table.SetCellVmerge(layerCell, j == 0 && k == 0 ? 1 : 2);
                if (!middle) {
                    const std::string label = calcframe::FormatTyped("%s%d", "σz", static_cast<int>(j + 1));
                    table.AddCell(widths[c++], "%s", label);
                }
                // c moves on by one per cell, so the widths stay matched to the headings whether
                // or not the label cell was added.
                table.AddCell(widths[c++], "%s", SettleLoadKindName(m_Loads[k].Kind));
                table.AddCell(widths[c++], "%.2f", RecordAt(m_m, index));
                table.AddCell(widths[c++], "%.2f", RecordAt(m_n, index));
                table.AddCell(widths[c++], "%.3f", RecordAt(m_P0, index));
                table.AddCell(widths[c++], "%.3f", RecordAt(m_P1, index));
                table.AddCell(widths[c++], "%.3f", RecordAt(m_Ks, index));
                table.EndRow(index + 1 == count ? 1 : 0);
            }
    return 1;
}
