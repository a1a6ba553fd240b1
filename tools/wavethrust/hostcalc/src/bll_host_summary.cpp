// The two host-mode summaries: the forces and moments come from the host
// cross-section, that is from the loads the calculation (or the engineer)
// left there.

#include <cmath>
#include <string>

#include <calcframe/rtf.h>
#include <gravitychecks/wave_texts.h>
#include <gravitymodel/duanmian.h>
#include <gravitymodel/option_lists.h>
#include <quaytables/rtf_table.h>

#include "wavethrust/bll_host_calc.h"
#include "wavethrust/gravity_acceleration.h"

namespace wavethrust {

namespace {

constexpr int kRowLeft = 0;
constexpr int kRowHeight = 25;

// One resultant of the cross-section, as a magnitude: kind 0 breast wall,
// 1 main structure; component 0 horizontal, 1 uplift.
struct Resultant {
    double force = 0.0, moment = 0.0;
};

// c is the condition (0 construction, 1 and 2 service) and w the water level index. Both results
// lose their sign here, so the direction of a force or moment shows only in the label of its row
// or column.
Resultant SectionResultant(const gravitymodel::CGRQWDuanMianBase& section, int kind, int c, int trough, int w,
                           int mode, int uplift) {
    // Mode 2: the trough with the reversed sign, the crest as stored.
    const int reverse = mode == 2 ? trough : 0;
    Resultant r;
    section.GetBLLEAll(kind, c, trough, static_cast<gravitymodel::MT_SHUIWEI>(w), reverse, uplift, r.force, r.moment);
    r.force = std::fabs(r.force);
    r.moment = std::fabs(r.moment);
    // Only the moment is snapped to zero; the force keeps tiny values, which is why the lever arm
    // rows test the force themselves before dividing.
    if (r.moment < 1e-5) r.moment = 0.0;
    return r;
}

// Every value except 1 and 2, including 0, falls under the shared last label.
const char* BedTypeName(int bedType) {
    switch (bedType) {
        case 1: return "高基床";
        case 2: return "中基床";
        default: return "暗基床和低基床";
    }
}

// The index is not checked. Callers pass levels from SummaryLevels, which stay within 0 to
// kWaterLevels - 1.
const std::string& LevelName(int w) { return gravitymodel::G_strShuiWei[static_cast<std::size_t>(w)]; }

}  // namespace

// Picks the water levels both summaries print: the columns of table 1 and the rows of table 2. The
// choice rests on the tool's own crest results, while the printed forces come from the host
// cross-section.
std::vector<int> CBoLangLiHostJiSuan::SummaryLevels(int c) const {
    std::vector<int> levels;
    const CBLSectionData& s = Data().m_section;
    for (int w = 0; w < kWaterLevels; ++w) {
        // The construction condition leaves out levels 0 and 3, so at most levels 1, 2 and 4
        // remain for it.
        if (c == 0 && (w == 0 || w == 3)) continue;
        const gravitymodel::CBLOneResData& crest = s.m_loads[static_cast<std::size_t>(w)][static_cast<std::size_t>(c)].Crest;
        // A negative wave state or a standing wave without a clause drops the level. The tables
        // rely on this: they index the wave state names and look up the clause number without a
        // further check.
        if (crest.WaveState < 0 || (crest.WaveState == MT_WAVE_STANDING && crest.Clause < 0)) continue;
        levels.push_back(w);
    }
    return levels;
}

// Condition 1 is printed before 2, and the construction condition 0 comes last as its own chapter,
// only when its flag is 1. A condition with no level left still gets its heading, because the
// table method then returns without writing.
void CBoLangLiHostJiSuan::OutSummary1(CRTF& writer) const {
    writer.InsertText(" %d 使用期\n", 1);
    writer.InsertText(" %d.1 使用期波浪力计算(非工作状态)\n", 1);
    OutSummaryTable1(writer, 1, 2);
    writer.InsertText(" %d.2 使用期波浪力计算(工作状态)\n", 1);
    OutSummaryTable1(writer, 2, 2);
    if (Data().m_nConstruction == 1) {
        writer.InsertText(" %d 施工期波浪力计算\n", 2);
        OutSummaryTable1(writer, 0, 2);
    }
}

void CBoLangLiHostJiSuan::OutSummary2(CRTF& writer) const {
    // The units are stated once up front because the column heads of the second table carry none.
    writer.InsertText("注：力单位为(kN/m)，力矩单位为(kN.m/m)。\n");
    writer.InsertText(" %d 使用期\n", 1);
    writer.InsertText(" %d.1 非工作状态\n", 1);
    OutSummaryTable2(writer, 1, 2);
    writer.InsertText(" %d.2 工作状态\n", 1);
    OutSummaryTable2(writer, 2, 2);
    if (Data().m_nConstruction == 1) {
        writer.InsertText(" %d 施工期\n", 2);
        OutSummaryTable2(writer, 0, 2);
    }
}

void CBoLangLiHostJiSuan::OutSummaryTable1(CRTF& writer, int c, int mode) const {
    const gravitymodel::CGRQWDuanMianBase* section = Data().m_pDuanMian;
    const std::vector<int> levels = SummaryLevels(c);
    if (!section || levels.empty()) return;
    const CBLSectionData& s = Data().m_section;
    // The table grows with the number of levels: three levels give 4500 + 3 * 1600 = 9300, five
    // give 12500. The span rows use the same sum so that their right edge lines up.
    constexpr int kLabel = 4500, kCell = 1600;
    CRTFTable table(&writer);
    // The row lambda captures this by reference, so a later change takes effect in the next row it
    // writes.
    int last = 0;  // set for the row that ends the table
    // A row of one text per level.
    auto row = [&](const char* label, auto&& cell) {
        table.StartRow(kRowLeft, kRowHeight, 0, 0);
        table.AddCell(kLabel, "%s", label);
        for (int w : levels) cell(w);
        table.EndRow(last);
    };
    auto values = [&](const char* label, auto&& value) {
        row(label, [&](int w) { table.AddCell(kCell, "%.3f", value(w)); });
    };
    // The callbacks return either a character pointer or a std::string; the conversion brings both
    // to one type.
    auto texts = [&](const char* label, auto&& text) {
        row(label, [&](int w) { table.AddCell(kCell, "%s", std::string(text(w))); });
    };
    auto span = [&](const char* label) {
        table.StartRow(kRowLeft, kRowHeight, 0, 0);
        table.AddCell(kLabel + kCell * static_cast<int>(levels.size()), "%s", label);
        table.EndRow();
    };
    auto crest = [&](int w) -> const gravitymodel::CBLOneResData& {
        return s.m_loads[static_cast<std::size_t>(w)][static_cast<std::size_t>(c)].Crest;
    };
    // Lever arm of the uplift on the main structure, moment divided by force: 120 over 50 prints
    // 2.400. A force below 1e-5 prints dashes, which avoids a division by nearly zero.
    auto lever = [&](const char* label, int trough) {
        row(label, [&](int w) {
            const Resultant u = SectionResultant(*section, 1, c, trough, w, mode, 1);
            if (u.force < 1e-5)
                table.AddCell(kCell, "%s", "---");
            else
                table.AddCell(kCell, "%.3f", u.moment / u.force);
        });
    };
    // Builds the cell function for one row. The four parameters are captured by copy because the
    // returned lambda outlives this call; the references it also holds are to locals of the
    // enclosing method, which are still alive when the row is written.
    auto force = [&](int kind, int trough, int uplift, bool moment) {
        return [&, kind, trough, uplift, moment](int w) {
            const Resultant r = SectionResultant(*section, kind, c, trough, w, mode, uplift);
            return moment ? r.moment : r.force;
        };
    };

    texts("设计水位", [&](int w) { return LevelName(w); });
    values("水位线高程", [&](int w) { return Case(w, c).Z; });
    values("基床上水深d1(m)", [&](int w) { return Case(w, c).d1; });
    values("建筑物前水深d(m)", [&](int w) { return Case(w, c).d; });
    values("d1/d", [&](int w) { return Case(w, c).d1 / Case(w, c).d; });
    texts("基床类型", [&](int w) { return BedTypeName(crest(w).BedType); });
    values("建筑物所在处进行波的波高H(m)", [&](int w) { return Case(w, c).H; });
    values("波浪平均周期T(s)", [&](int w) { return Case(w, c).T; });
    values("T*(g/d)^0.5", [&](int w) { return std::sqrt(kG / Case(w, c).d) * Case(w, c).T; });
    values("d/H", [&](int w) { return Case(w, c).d / Case(w, c).H; });
    texts("波态", [&](int w) { return G_strWaveState[static_cast<std::size_t>(crest(w).WaveState)]; });
    values("波长L", [&](int w) { return Case(w, c).L; });
    values("H/L", [&](int w) { return Case(w, c).H / Case(w, c).L; });
    values("d/L", [&](int w) { return Case(w, c).d / Case(w, c).L; });
    // A standing wave takes the clause stored with the crest result, a far-breaking wave
    // kClause816, and any other state kClause819.
    texts("使用规范条款判断", [&](int w) {
        const gravitymodel::CBLOneResData& p = crest(w);
        if (p.WaveState == MT_WAVE_STANDING) return ClauseNumber(p.Clause);
        return p.WaveState == MT_WAVE_FAR_BREAKING ? kClause816 : kClause819;
    });

    span("波谷作用下波浪作用力：");
    values("单位长度墙身上的总波浪力P'(kN/m)", force(1, 1, 0, false));
    values("单位长度上波浪力矩M(kN.m/m)", force(1, 1, 0, true));
    values("单位长度墙底面上方向向下的波浪力Pu'(kN/m)", force(1, 1, 1, false));
    lever("Pu'作用力臂(m)", 1);
    values("Pu'产生的稳定力矩(kN.m/m)", force(1, 1, 1, true));
    // The construction condition has no breast wall rows; the second table leaves that surface out
    // in the same way.
    if (c != 0) {
        values("胸墙高度范围总波浪力P'(kN/m)", force(0, 1, 0, false));
        values("对胸墙底面前趾波浪力矩M(kN.m/m)", force(0, 1, 0, true));
    }
    span("波峰作用下波浪作用力：");
    values("单位长度墙身上的总波浪力P'(kN/m)", force(1, 0, 0, false));
    values("单位长度上波浪力矩M(kN.m/m)", force(1, 0, 0, true));
    values("墙底面的波浪浮托力Pu(kN/m)", force(1, 0, 1, false));
    lever("Pu作用力臂(m)", 0);
    // Must be set directly before the final row, since it marks the row that closes the table. A
    // row added below has to move this line down with it.
    last = 1;
    values("浮托力产生的倾覆力矩(kN.m/m)", force(1, 0, 1, true));
    writer.InsertText("\n\n");
}

// Writes one row per calculation surface, wave case and water level, with the horizontal and
// uplift results side by side. Like the first table, it writes nothing without a cross-section or
// a usable level.
void CBoLangLiHostJiSuan::OutSummaryTable2(CRTF& writer, int c, int mode) const {
    const gravitymodel::CGRQWDuanMianBase* section = Data().m_pDuanMian;
    const std::vector<int> levels = SummaryLevels(c);
    if (!section || levels.empty()) return;
    struct Surface {
        int kind;
        const char* name;
    };
    std::vector<Surface> surfaces;
    if (c != 0) surfaces.push_back({0, "胸墙底面以上"});
    surfaces.push_back({1, "沉箱底面以上"});
    static const char* const kCases[] = {"波谷作用力", "波峰作用力"};

    CRTFTable table(&writer);
    auto head = [&](std::initializer_list<std::pair<int, const char*>> cells) {
        table.StartRow(kRowLeft, kRowHeight, 0, 0);
        for (const auto& [width, text] : cells) table.SetCellVmerge(table.AddCell(width, "%s", text), 1);
        table.EndRow();
    };
    // The 2600 wide load case head covers two body columns of 1300, the wave case and the water
    // level, so head and body rows both add up to 10100.
    head({{1500, "计算面"}, {2600, "荷载情况"}, {1200, "水平波浪力"}, {1200, "波浪浮托力"},
          {1800, "水平波浪力产生的"}, {1800, "波浪浮托力产生的"}});
    head({{1500, ""}, {2600, ""}, {1200, ""}, {1200, ""}, {1800, "倾覆力矩"}, {1800, "稳定/倾覆力矩"}});

    // Counted in advance so that the last row can be recognised inside the nested loops: two
    // surfaces and five levels give 2 * 2 * 5 = 20 rows, the construction condition with three
    // levels 1 * 2 * 3 = 6.
    const std::size_t rows = surfaces.size() * 2 * levels.size();
    std::size_t written = 0;
    for (const Surface& surface : surfaces)
        for (int k = 0; k < 2; ++k) {
            // The trough comes first, matching the order of kCases, so k = 0 means trough = 1.
            const int trough = k == 0 ? 1 : 0;
            for (std::size_t j = 0; j < levels.size(); ++j) {
                const int w = levels[j];
                // A vertical merge starts with 1 and continues with 2. With three levels the
                // surface name stands in the first of its six rows, and the wave case in rows one
                // and four.
                const bool firstOfSurface = k == 0 && j == 0;
                table.StartRow(kRowLeft, kRowHeight, 0, 0);
                table.SetCellVmerge(table.AddCell(1500, "%s", firstOfSurface ? surface.name : ""),
                                    firstOfSurface ? 1 : 2);
                table.SetCellVmerge(table.AddCell(1300, "%s", j == 0 ? kCases[k] : ""), j == 0 ? 1 : 2);
                table.AddCell(1300, "%s", LevelName(w));
                const Resultant h = SectionResultant(*section, surface.kind, c, trough, w, mode, 0);
                const Resultant u = SectionResultant(*section, surface.kind, c, trough, w, mode, 1);
                table.AddCell(1200, "%.3f", h.force);
                table.AddCell(1200, "%.3f", u.force);
                table.AddCell(1800, "%.3f", h.moment);
                table.AddCell(1800, "%.3f", u.moment);
                // The counter is raised before the comparison, so only the final row passes 1.
                table.EndRow(++written == rows ? 1 : 0);
            }
        }
    writer.InsertText("\n\n");
}

}  // namespace wavethrust
