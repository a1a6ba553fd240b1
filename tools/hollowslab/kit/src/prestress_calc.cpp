// Section properties, the run and the data check of the prestressed
// member tools.

#include "prestresskit/prestress_calc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/messages.h>
#include <calcframe/tag_line.h>
#include <calcframe/text_file.h>

namespace {

// Sums the transformed steel for the member's section properties and wraps the run with a data
// check before it and a tag-only result file after it. The sums share one layout of nRowN and
// dRowY: tendon rows start at index 0, ordinary bar rows at kMaxSteelRows, and in each block the
// tension rows come before the compression rows. RowCounts gives the four row counts in that
// order, which selects the diameter for each row.
constexpr std::size_t kOrdinaryBase = tendoncalc::kMaxSteelRows;

double DiscArea(double d) { return std::numbers::pi / 4 * d * d; }

}  // namespace

// Null when m_pData is null or is not a prestressed tool's data, so callers test it before use.
CPrestressToolData* CPrestressToolJiSuan::ToolData() const { return dynamic_cast<CPrestressToolData*>(m_pData); }

int CPrestressToolJiSuan::CheckData() {
    CPrestressToolData* d = ToolData();
    if (!d) return 0;
    const char* field = d->FirstInvalidField();
    if (!field) return 1;
    tell_error1(300, "%s的值无效，不计算!", field);
    return 0;
}

int CPrestressToolJiSuan::JiSuan() {
    CPrestressToolData* d = ToolData();
    // FormSection goes before Ini_Data so that the preparation starts from the current geometry.
    if (!d) return 0;
    // A run without pages has drawn no section, which forms it.
    d->FormSection();
    Ini_Data();
    return 1;
}

void CPrestressToolJiSuan::Offset_Is(double a, double b, double& Sa, double& Sb) {
    Sa = Sb = 0;
    const CWanQuData* d = WanQuData();
    if (!d) return;
    const auto c = RowCounts();
    for (int i = 0; i < c[2] + c[3]; ++i) {
        const std::size_t at = kOrdinaryBase + static_cast<std::size_t>(i);
        // The factor is alphaEs - 1 because the gross concrete section already counts the area
        // each bar displaces: with a ratio of 6, a bar adds 5 times its area.
        const double w = GJ_area(i < c[2] ? d->nSTDia : d->nSCDia) * (alphaEs - 1) * nRowN.at(at);
        const double yi = dRowY.at(at);
        Sa += w * (a - yi) * (a - yi);
        Sb += w * (b - yi) * (b - yi);
    }
}

void CPrestressToolJiSuan::Offset_Ip(double a, double b, double& Sa, double& Sb) {
    Sa = Sb = 0;
    CWanQuData* d = WanQuData();
    if (!d) return;
    const auto c = RowCounts();
    for (int i = 0; i < c[0] + c[1]; ++i) {
        const bool pt = i < c[0];
        const std::size_t at = static_cast<std::size_t>(i);
        // The full alphaEp is used here, with no deduction for the duct; the holes are summed
        // separately by Offset_Ik.
        const double w = Get_YYLGJ_A(*d, pt ? d->fPTDia : d->fPCDia) * alphaEp * nRowN.at(at) *
                         (pt ? d->nPTPerBundle : d->nPCPerBundle);
        const double yi = dRowY.at(at);
        Sa += w * (a - yi) * (a - yi);
        Sb += w * (b - yi) * (b - yi);
    }
}

void CPrestressToolJiSuan::Offset_Ik(double a, double b, double& Sa, double& Sb) {
    Sa = Sb = 0;
    const CWanQuData* d = WanQuData();
    if (!d) return;
    const auto c = RowCounts();
    for (int i = 0; i < c[0] + c[1]; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const double w = DiscArea(i < c[0] ? d->fPTDuctDia : d->fPCDuctDia) * nRowN.at(at);
        const double yi = dRowY.at(at);
        Sa += w * (a - yi) * (a - yi);
        Sb += w * (b - yi) * (b - yi);
    }
}

// Unlike the Offset sums, this takes the distance unsquared and nets the duct hole off the tendon
// within one term.
double CPrestressToolJiSuan::Get_Axy(double x) {
    CWanQuData* d = WanQuData();
    if (!d) return 0;
    const auto c = RowCounts();
    double s = 0;
    for (int i = 0; i < c[0] + c[1]; ++i) {
        const bool pt = i < c[0];
        const std::size_t at = static_cast<std::size_t>(i);
        const double unit = Get_YYLGJ_A(*d, pt ? d->fPTDia : d->fPCDia) * (pt ? d->nPTPerBundle : d->nPCPerBundle);
        const double duct = DiscArea(pt ? d->fPTDuctDia : d->fPCDuctDia);
        // The clamp drops rows at or before level x: with x = 600, a row at 900 has an arm of 300
        // and a row at 400 adds nothing.
        s += (unit * alphaEp - duct) * nRowN.at(at) * std::max(dRowY.at(at) - x, 0.0);
    }
    for (int i = 0; i < c[2] + c[3]; ++i) {
        const std::size_t at = kOrdinaryBase + static_cast<std::size_t>(i);
        s += GJ_area(i < c[2] ? d->nSTDia : d->nSCDia) * (alphaEs - 1) * nRowN.at(at) *
             std::max(dRowY.at(at) - x, 0.0);
    }
    return s;
}

int CPrestressToolResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    // The verdict comes from Close, so a file that opened but fails to close still gives 0.
    return file->Close() ? 1 : 0;
}

int CPrestressToolResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file) return 0;
    return CheckBiaoShi(file.get(), kTag) ? 1 : 0;
}
