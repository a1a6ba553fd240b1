// The detailed slice table and its legend.

#include "stabilityarc/ztwd_tu_tiao_table.h"

namespace {

// Titles, widths and legend run in parallel: entry c - 1 belongs to column c. An entry left out at
// the end would still compile, as a null pointer or a zero width.
constexpr const char* kTitles[CZTWDTuTiaoTable::kColumns] = {
    "编号",    "X`ki",  "b`i",   "h`i",   "h~'`i", "C`ki", "φ`ki", "C~'`ki", "φ~'`ki", "W`ki",  "q`ki",
    "u`ki",    "W`Aki", "W`Bki", "U`i",   "ξ`i",   "W`si", "P`Hi", "y`i",    "g`i",    "M`sdi", "M`Rki"};

constexpr int kWidths[CZTWDTuTiaoTable::kColumns] = {35, 60, 45, 60, 60, 65, 65, 65, 65, 65, 65,
                                                      60, 65, 65, 60, 60, 60, 60, 60, 50, 80, 80};

constexpr const char* kLegend[CZTWDTuTiaoTable::kColumns] = {
    "编号~\t——\t土条编号",
    "X`ki~\t\t——\t土条底部中点x坐标(m)",
    "b`i~\t\t——\t土条宽度(m)",
    "h`i~\t\t——\t土条中点高度(m)",
    "h~'`i~\t\t——\t滑动面土条中点一阶导数",
    "C`ki~\t\t——\t粘聚力(kPa)",
    "φ`ki~\t——\t内摩擦角(°)",
    "C~'`ki~\t——\t有效粘聚力(kPa)",
    "φ~'`ki~\t——\t有效内摩擦角(°)",
    "W`ki~\t\t——\t土条重力标准值(kN/m)",
    "q`ki~\t\t——\t土条上部超载(kN/m2)",
    "u`ki~\t\t——\t超静孔隙水压(kPa)",
    "W`Aki~\t——\t回填土重(kN/m)",
    "W`Bki~\t——\t原地基土重(kN/m)",
    "U`i~\t\t——\t固结度",
    "ξ`i~\t\t——\t土条地震分布系数",
    "W`si~\t\t——\t地震计算土条重(kN/m)",
    "P`Hi~\t\t——\t水平向地震惯性力(kPa)",
    "y`i~\t\t——\t重心至滑弧圆心的竖向距离(m)",
    "g`i~\t\t——\t中间结果",
    "M`sdi~\t——\t滑动力矩标准值(kN.m/m)",
    "M`Rki~\t——\t抗滑力矩标准值(kN.m/m)",
};

// The shown columns (1-based) by seismic case and stress method.
std::vector<int> ShownColumns(const CZhengTiWenDingRes& res) {
    std::vector<int> shown;
    const auto range = [&shown](int from, int to) {
        for (int c = from; c <= to; ++c) shown.push_back(c);
    };
    // Each branch must end with columns 20 to 22, because the erase for simple slices counts three
    // back from the end to hit column 20.
    const bool effective = res.m_nYingLiFa == 1;
    if (res.m_bDiZhen && effective) {
        range(1, 5), range(8, 12), range(15, 22);
    } else if (res.m_bDiZhen) {
        range(1, 7), range(10, 11), range(13, 22);
    } else if (effective) {
        // Without an earthquake, columns 16 to 19 (distribution factor, seismic weight, inertia
        // force and its arm) drop out, which leaves 14 columns here against 18 in the seismic
        // case.
        range(1, 5), range(8, 12), range(15, 15), range(20, 22);
    } else {
        range(1, 7), range(10, 11), range(13, 15), range(20, 22);
    }
    // Simple slices on a circle have no intermediate term g.
    if (res.m_bJianDan) shown.erase(shown.end() - 3);
    return shown;
}

}  // namespace

// The slice method is tested first, then the stress method, giving four formulas; only the simple
// total-stress one takes no m_dGamaR.
double CZTWDTuTiaoTable::ResistingMoment(const CZhengTiWenDingRes& res, CZTWDTuTiao& t) {
    if (!res.m_bJianDan) return res.m_nYingLiFa == 1 ? t.GetMRYouFuHe(res.m_dGamaR) : t.GetMRZongFuHe(res.m_dGamaR);
    if (res.m_nYingLiFa == 1) return t.GetMRYouJian(res.m_dGamaR);
    return t.GetMRZongJian();
}

int CZTWDTuTiaoTable::ReSetCellData() {
    ClearEasyTable();
    if (m_pData == nullptr) return 0;
    CZhengTiWenDingRes& res = *m_pData;
    // The two extra entries are the leading 0 and the closing -1 around the 22 widths.
    int positions[kColumns + 2] = {0};
    for (int c = 0; c < kColumns; ++c) positions[c + 1] = kWidths[c];
    positions[kColumns + 1] = -1;
    LieWid2LiePos(positions);
    IniEasyTable(0, 0, positions, kTitles);
    m_nHangHeight = 32;
    m_bFirst = 1;

    std::vector<CZTWDTuTiao>& slices = res.m_TuTiao[static_cast<std::size_t>(m_nKind)];
    const int n = static_cast<int>(slices.size());
    double sumMsd = 0.0, sumMR = 0.0;
    for (int i = 1; i <= n; ++i) {
        CZTWDTuTiao& t = slices[static_cast<std::size_t>(i - 1)];
        const double b = t.Width();
        // Runs before the slice's figures are shown or its moments taken, and acts on the stored
        // slice through the reference, not on a copy.
        t.UpdateKongYa();
        AddText(i, 1, "%d", i);
        AddText(i, 2, "%.3f", (t.m_dX1 + t.m_dX2) / 2);
        AddText(i, 3, "%.3f", b);
        AddText(i, 4, "%.3f", (t.m_dYDi1 + t.m_dYDi2) / 2);
        // Slope of the slice bottom: a rise of 1 over a width of 2 shows as 0.500.
        AddText(i, 5, "%.3f", (t.m_dYDi2 - t.m_dYDi1) / b);
        AddText(i, 6, "%.2f", t.m_dC);
        AddText(i, 7, "%.2f", t.m_dFai);
        // A slice holds one strength pair, written under both the total and the effective
        // headings; ShownColumns lets only one of the two through.
        AddText(i, 8, "%.2f", t.m_dC);
        AddText(i, 9, "%.2f", t.m_dFai);
        AddText(i, 10, "%.3f", t.m_dW);
        AddText(i, 11, "%.3f", t.m_dQ);
        AddText(i, 12, "%.3f", t.m_du);
        AddText(i, 13, "%.3f", t.m_dWA);
        AddText(i, 14, "%.3f", t.m_dWB);
        AddText(i, 15, "%.3f", t.m_dU);
        AddText(i, 16, "%.3f", t.GetKesi(res.m_dY0, res.m_dYmax));
        AddText(i, 17, "%.3f", t.m_dWs);
        AddText(i, 18, "%.3f", t.GetPH(res.m_dKesi, res.m_dKH, res.m_dY0, res.m_dYmax));
        // A weightless slice shows a dash instead of an arm. Otherwise a centre at 17 and a centre
        // of gravity at 5 give 12.000.
        if (t.m_dW > 0) {
            AddText(i, 19, "%.3f", t.m_dYc - t.m_dYg);
        } else {
            AddText(i, 19, "--");
        }
        AddText(i, 20, "%.2f", t.GetG(res.m_dGamaR));
        double msd = t.GetMsd(res.m_dGamaZH);
        // The seismic part joins the sliding moment before it is printed and summed, so the row
        // and the total both include it.
        if (res.m_bDiZhen) msd += t.GetMsdDiZhen(res.m_dKesi, res.m_dKH, res.m_dY0, res.m_dYmax);
        const double mr = ResistingMoment(res, t);
        AddText(i, 21, "%.3f", msd);
        AddText(i, 22, "%.3f", mr);
        // The sums take the unrounded moments, so the total can differ from the printed rows: two
        // rows of 0.0004 show 0.000 each but total 0.001.
        sumMsd += msd;
        sumMR += mr;
    }
    m_nHangNum = 0;
    if (n > 0) {
        AddText(n + 1, 1, "总计");
        AddText(n + 1, 21, "%.3f", sumMsd);
        AddText(n + 1, 22, "%.3f", sumMR);
        m_nHangNum = n + 1;
    }
    // Cells are filled by their full column numbers whatever the case, and only then is the
    // display narrowed. GetLegend reads this same column list back, so the legend follows the
    // table.
    ReSetLieXu(ShownColumns(res));
    return 1;
}

void CZTWDTuTiaoTable::GetLegend(std::vector<std::string>& lines) const {
    lines.clear();
    for (int column : GetLieXu())
        if (column >= 1 && column <= kColumns) lines.emplace_back(kLegend[column - 1]);
}
