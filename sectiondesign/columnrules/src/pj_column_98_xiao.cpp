// Small-eccentric compression of symmetric rectangles by the 1998 column
// rules: ξ from the appendix-E tables by ν1 and ν2, then the steel area.

#include <cmath>
#include <vector>

#include <calcframe/messages.h>

#include <coderules/column_common.h>

#include "sectiondesign/pj_column_98.h"

using sectiondesign::XiTable;
using sectiondesign::XiTableGroup;
using sectiondesign::XiTableKind;

namespace {

// ν1 and ν2 match a table entry within it.
constexpr double kXiEntryMatch = 0.0001;
// ν2 beyond a group's ends by more than it is reported.
constexpr double kXiRangeSlack = 0.001;

const char* XiTableName(XiTableKind kind) { return kind == XiTableKind::kGrade1 ? "E.2.a" : "E.2.b"; }

}  // namespace

// ν2 is the force relative to fc*b*h0, and ν1 its moment about the tension steel in the same
// terms. With N = 1800000, b = 300, h0 = 460, fc = 15 and e = 300, ν2 = 0.870 and ν1 = 0.567. The
// area then follows from moment balance, as for large eccentricity.
int PJ_COLUMN_GangGong98::Dan_PianYa_JX_Xiao(double bArg, double h0, double& ksi, double eArg,
                                             double NArg, double* AsOut) {
    tell_error(0, "小偏心受压构件对称配筋计算：采用规范附录E查表法");
    const float nu2 = static_cast<float>(NArg / (fc * bArg * h0));
    const float nu1 = static_cast<float>(nu2 * eArg / h0);
    tell_error1(0, "小偏压计算参数ν1=%.3f，ν2=%.3f", nu1, nu2);
    Get_csi_XPY(nu1, nu2, ksi);
    tell_error1(0, "    查表得ξ=%.3f", ksi);
    *AsOut = (NArg * eArg - ksi * (1 - 0.5 * ksi) * fc * bArg * h0 * h0) / (fy1 * (h0 - as1));
    varWan.SetVar("Zhu.Wan.LaYaType", coderules::kLaYaTypeDescription, "%s", "小偏压");
    varWan.SetVar("Zhu.Wan.RTF.LaYaType", coderules::kLaYaTypeRtfDescription,
                  "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", h0 * ksi, ksi, csi_b);
    varWan.SetVar("Zhu.Wan.RTF.As", coderules::kAsOneWayDescription,
                  "As=(N*e-ξ*(1-0.5*ξ)*fc*b*h`0~^2~)/(fy*(h`0~-as'))=%.0f", *AsOut);
    return 1;
}

// Brings ν1 into 0.4…1.4 after reporting the original value. The float limits differ slightly from
// the decimal ones, which the tolerance in Get_csi_Table absorbs.
int PJ_COLUMN_GangGong98::Get_csi_XPY(double nu1, double nu2, double& ksi) {
    if (nu1 < 0.4f) {
        tell_error1(0, "    查表时，计算参数ν1=%.3f<0.4，超出范围！程序取ν1=0.4。", nu1);
        nu1 = 0.4f;
    } else if (nu1 > 1.4f) {
        tell_error1(0, "    查表时，计算参数ν1=%.3f>1.4，超出范围！程序取ν1=1.4。", nu1);
        nu1 = 1.4f;
    }
    const XiTableKind kind = reinZGrade == 1 ? XiTableKind::kGrade1 : XiTableKind::kOtherGrades;
    Get_csi_Table(sectiondesign::ShippedXiTable(kind), nu1, nu2, ksi);
    // At this ξ the compressed depth ξ*h0 equals the full h: 500/460 = 1.087 for as = 40.
    const double ksiMax = h / (h - as);
    if (ksi > ksiMax) ksi = ksiMax;
    return 1;
}

// Checks that the groups the code prescribes are present before interpolating. Without this, a gap
// in the table would be bridged silently between groups that are not neighbours in the code.
int PJ_COLUMN_GangGong98::Get_csi_Table(const XiTable& table, double nu1, double nu2, double& ksi) {
    const auto matches = [nu1](double groupNu1) { return std::fabs(nu1 - groupNu1) < kXiEntryMatch; };
    const auto present = [&](double codeNu1) {
        for (const XiTableGroup& g : table.groups)
            if (std::fabs(g.nu1 - codeNu1) < kXiEntryMatch) return true;
        return false;
    };

    // The code's groups this ν1 needs: its own, or the two around it.
    const std::vector<sectiondesign::XiCodeGroup> code = sectiondesign::XiCodeGroups(table.kind);
    std::vector<double> needed;
    for (const auto& group : code)
        if (matches(group.nu1)) needed = {group.nu1};
    for (std::size_t k = 0; needed.empty() && k + 1 < code.size(); ++k)
        if (code[k].nu1 < nu1 && nu1 < code[k + 1].nu1) needed = {code[k].nu1, code[k + 1].nu1};
    // A ν1 that neither matches nor lies between two code groups must be in the table itself, or
    // it is reported as missing.
    if (needed.empty()) needed = {nu1};
    for (const double want : needed) {
        if (present(want)) continue;
        tell_error1(100, "    查表时，附录E表%s缺少ν1=%.3f的数据组，计算参数ν1=%.3f无法查表，ξ按0计。",
                    XiTableName(table.kind), want, nu1);
        // The return value is 1 here too, so callers see the failure only as ξ = 0. The steel
        // formula then credits the concrete with nothing.
        ksi = 0;
        return 1;
    }

    const std::size_t count = table.groups.size();
    // Expects the groups in ascending ν1. A match may be found twice, as next and then as group,
    // with the same result.
    for (std::size_t i = 0; i < count; ++i) {
        const XiTableGroup& group = table.groups[i];
        const XiTableGroup* next = i + 1 < count ? &table.groups[i + 1] : nullptr;
        if (matches(group.nu1)) {
            Get_csi_E2(nu2, group, table.kind, ksi);
        } else if (next && matches(next->nu1)) {
            Get_csi_E2(nu2, *next, table.kind, ksi);
        } else if (next && group.nu1 < nu1 && nu1 < next->nu1) {
            // ν2 is resolved inside both groups first, then ν1 between the two results. The zeros
            // matter because an empty group leaves its output unset.
            double low = 0;
            double high = 0;
            Get_csi_E2(nu2, group, table.kind, low);
            Get_csi_E2(nu2, *next, table.kind, high);
            ChaZhi(group.nu1, next->nu1, low, high, nu1, ksi);
        }
    }
    return 1;
}

// Expects ν2 ascending and an entry in ksi for each. An empty group leaves ksi as the caller had
// it.
int PJ_COLUMN_GangGong98::Get_csi_E2(double nu2, const XiTableGroup& group, XiTableKind kind, double& ksi) {
    const std::vector<double>& r = group.nu2;
    const std::size_t n = r.size();
    if (n == 0) return 1;
    if (nu2 < r.front() - kXiRangeSlack) {
        tell_error1(0, "    查表时，计算参数ν2=%.3f<%.3f，超出范围！程序取ν2=%.3f。", nu2, r.front(), r.front());
        nu2 = r.front();
    } else if (nu2 > r.back() + kXiRangeSlack) {
        tell_error1(0, "    查表时，计算参数ν2=%.3f>%.3f，超出范围！程序取ν2=%.3f。", nu2, r.back(), r.back());
        nu2 = r.back();
    }
    // Within the slack outside the ends: the end entry.
    if (nu2 < r.front()) nu2 = r.front();
    if (nu2 > r.back()) nu2 = r.back();

    // The placeholder of the grade-1 table stands for the object's ξb.
    const auto entry = [&](std::size_t j) {
        // The replacement happens on reading, so interpolation next to a zero entry also runs from
        // ξb and not from 0.
        const double x = group.ksi[j];
        return kind == XiTableKind::kGrade1 && std::fabs(x) < eps ? static_cast<double>(csi_b) : x;
    };
    for (std::size_t j = 0; j < n; ++j) {
        if (std::fabs(nu2 - r[j]) < kXiEntryMatch) {
            ksi = entry(j);
            break;
        }
        // Stops at the last entry before r[j + 1] would be read past the end.
        if (j + 1 == n) break;
        if (std::fabs(nu2 - r[j + 1]) < kXiEntryMatch) {
            ksi = entry(j + 1);
            break;
        }
        if (r[j] < nu2 && nu2 < r[j + 1]) {
            ChaZhi(r[j], r[j + 1], entry(j), entry(j + 1), nu2, ksi);
            break;
        }
    }
    return 1;
}

// Does not limit x to the interval, and x1 must differ from x2; the callers' strict comparisons
// ensure both. From 0.6 to 0.7 with values 0.50 and 0.58, x = 0.625 gives 0.52.
int PJ_COLUMN_GangGong98::ChaZhi(double x1, double x2, double y1, double y2, double x, double& y) {
    y = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
    return 1;
}
