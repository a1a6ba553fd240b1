// The bottom-flow tool's velocity and calculation document.

#include <cmath>
#include <string>

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <gravitymodel/report_header.h>
#include <toolframe/tool_values.h>
#include <ui/requests.h>

#include "seabedflow/qdls_tool.h"

namespace seabedflow {

namespace {

// Computes the maximum bottom velocity and writes the calculation document. Two predicates sort
// the data into standing, far-breaking and remaining cases, and both the number and the printed
// formula branch on them, so a change to one has to be matched in the other. CheckData has to pass
// before JiSuan, which stores V in the result; CreateJss then prints that stored V without
// recomputing it.
constexpr double kPi = 3.141592653589793;

// The wave type counts at a vertical breakwater alone: a sloping one may still carry a stored
// kStanding, which must not double V.
bool IsStandingWave(const CQianDiLiuSuData& d) { return d.m_nType != kSloping && d.m_nWaveType == kStanding; }
bool IsFarBreakingWave(const CQianDiLiuSuData& d) { return d.m_nType != kSloping && d.m_nWaveType == kFarBreaking; }

}  // namespace

double ProgressiveBottomVelocity(double d, double H, double L, double g) {
    return kPi * H / std::sqrt(kPi * L / g * std::sinh(4 * kPi * d / L));
}

double BottomVelocity(const CQianDiLiuSuData& data) {
    // Returns before L is touched, so L may hold anything here. With g = 9.81, H = 4 and d = 7
    // this gives 0.33 * sqrt(107.91) = 3.428 m/s.
    if (IsFarBreakingWave(data)) return 0.33 * std::sqrt(data.m_dG * (data.m_dH + data.m_dD));
    const double vs = ProgressiveBottomVelocity(data.m_dD, data.m_dH, data.m_dL, data.m_dG);
    // A standing wave has twice the progressive velocity: with H = 4, d = 7, L = 55 and g = 9.81,
    // vs is 1.943 and V is 3.887 m/s.
    return IsStandingWave(data) ? 2 * vs : vs;
}

const char* BottomVelocityClause(const CQianDiLiuSuData& data) {
    if (data.m_nType == kSloping) return "4.2.19";
    if (data.m_nWaveType == kStanding) return "5.2.17.1";
    if (data.m_nWaveType == kFarBreaking) return "5.2.17.2";
    return "5.2.17.3";
}

int CQianDiLiuSuJiSuan::CheckData() {
    const CQianDiLiuSuData& d = Data();
    // The formulas divide by L and g and take roots of H, d and L: a
    // damaged or edited file may carry values none of them can take.
    const struct {
        const char* label;
        double value;
    } fields[] = {{"堤前水深d(m)", d.m_dD},
                  {"设计波高H(m)", d.m_dH},
                  {"计算波长L(m)", d.UsesWaveLength() ? d.m_dL : 1.0},
                  {"重力加速度g(m/s²)", d.m_dG}};
    for (const auto& field : fields) {
        // Has to come before the sign test: NaN <= 0 is false, so a NaN would slip through that
        // one.
        if (!toolframe::IsToolValue(field.value)) {
            ui::MessageBox(nullptr, std::string(field.label) + "的值无效，不计算底流速!");
            return 0;
        }
        if (field.value <= 0) {
            ui::MessageBox(nullptr, std::string(field.label) + "必须大于零，不计算底流速!");
            return 0;
        }
    }
    return 1;
}

int CQianDiLiuSuJiSuan::JiSuan() {
    Result().m_dV = BottomVelocity(Data());
    return 1;
}

int CQianDiLiuSuJiSuan::CreateJss(int, CRTF* writer) {
    if (!writer) return 1;
    CQianDiLiuSuData& d = Data();
    gravitymodel::OutPutJSSHead(writer, "码头前沿底流速计算", {"《防波堤设计与施工规范》JTS 154-1-2011"});
    writer->SetCurLeftMargin(2);
    writer->InsertText("%d、已知条件\n", 1);
    // The input table's own class is reused, so the document lists the same rows as the dialog for
    // these types. The data pointer must be set before UpdateTable, as the table fills nothing
    // without it.
    CTabQianDiLiuSu table;
    table.m_pData = &d;
    table.UpdateTable();
    writer->InsertTable(&table, writer->GetCurLeftMargin(), 100, 0, 1, 1);
    writer->InsertText("\n%d、计算结果\n", 2);

    std::string formula;
    std::string values;
    if (IsFarBreakingWave(d)) {
        formula = "0.33*sqr(g*(H+d))";
        values = calcframe::FormatTyped("=0.33**sqr(%.2f**(%.3f+%.3f))", d.m_dG, d.m_dH, d.m_dD);
    } else {
        formula = "greek(p)*H/sqr((greek(p)*L)/g*sinh(4*greek(p)*d/L))";
        values = calcframe::FormatTyped("=greek(p)**%.3f/sqr((greek(p)**%.3f)/%.2f*sinh(4**greek(p)**%.3f/%.3f))",
                                        d.m_dH, d.m_dL, d.m_dG, d.m_dD, d.m_dL);
    }
    std::string head = "V=";
    if (IsStandingWave(d)) {
        head += "2*";
        // Position 1 is just behind the leading "=", so "=greek(p)..." becomes "=2*greek(p)...",
        // matching the "V=2*" of the head.
        values.insert(1, "2*");
    }
    writer->InsertText("依据规范公式%s\n波浪底波速:\n ", BottomVelocityClause(d));
    writer->InsertFormula(head + formula);
    writer->InsertText("  ");
    writer->InsertFormula(values);
    writer->InsertText("   =%.3f(m/s)", Result().m_dV);
    return 1;
}

}  // namespace seabedflow
