// The hollow-core slab's defaults, its own lines of the data file and the
// check of its own input.

#include "hollowslab/kxb_data.h"

#include <cstdint>

#include <calcframe/field_scan.h>
#include <toolframe/tool_values.h>
#include <winport/format.h>

// Sets the slab's defaults, stores its own three lines of the data file and names the first of its
// own fields that breaks a limit. The lines hold bare values, so WriteOwnLines and ReadOwnLines
// must keep the same field order. Reading refuses missing or malformed lines and a hole count out
// of range; the other limits wait for FirstInvalidOwnField, which returns null when it finds
// nothing to refuse.
CKXBData::CKXBData() : CPrestressToolData("先张法预应力空心板设计") {
    nSectionType = 2;
    nTensionMethod = 0;
    dTendonLength = 11.95;
    fSpan = 11.95f;
    fMg = 800;
    fVg = 500;
    fMq = 300;
    fVq = 100;
    fGammaG = 1.2f;
    fGammaQ = 1.4f;
    fPsiQ = 0.6f;
    fPsiF = 0.7f;
    fSigconCoefC = 0.6f;
    nPTPerBundle = 1;
    nPCPerBundle = 0;
    fPTDuctDia = 48.0f;
    fPCDuctDia = 48.0f;
    fPTDia = 15.2f;
    fPCDia = 30.0f;
    nSTDia = 12;
    nSCDia = 12;
    nRowCount[0] = 1;
    nRowCount[1] = 0;
    nRowCount[2] = 0;
    nRowCount[3] = 1;
    nStirrupGrade = 1;
    nStirrupSpacing = 200;
    nStirrupLegs = 2;
    nStirrupSpare = 6;
    nStirrupDia = 8;
    fDeflCoef = 5.0f / 48.0f;
    fLiftFactor = 1.5f;
    fUnitWeight = 25.0f;
    CGJRow& first = rows.front();
    first.nPTBundles = 20;
    first.nPCBundles = 0;
    first.nSTBars = 0;
    first.nSCBars = 5;
    first.fPTRadius = 0;
    first.fPTAngle = 0;
    bCheckShear = 0;
    bCheckConstruction = 0;
    WalkBarRows();
}

void CKXBData::WriteOwnLines(calcframe::TextFile& file) const {
    file.Printf("%d,%d,%d,%d\n", b, h, n, D);
    // cs stands between h1 and b1, unlike the order of the declarations; ReadOwnLines scans the
    // same order.
    file.Printf("%d,%d,%d,%d\n", h1, cs, b1, loadCase);
    file.Printf("%f,%d\n", a, c);
}

int CKXBData::ReadOwnLines(calcframe::TextFile& file) {
    std::string line;
    if (!NextOwnLine(file, line)) return 0;
    if (calcframe::vsscanf(line, "%d,%d,%d,%d", &b, &h, &n, &D) != 4) return RefuseLine(file);
    // A circle is drawn for each hole: the count is held to the table's.
    if (n < 0 || n > kMaxHoles) {
        // The refused count stays in n after the return of 0, and FirstInvalidOwnField would
        // refuse it again.
        m_bLoadNewer = false;
        m_strLoadFault = winport::Format("第%d行的孔洞个数%d不在0…%d之内", static_cast<int>(file.LinesRead()), n,
                                         kMaxHoles);
        return 0;
    }
    if (!NextOwnLine(file, line)) return 0;
    if (calcframe::vsscanf(line, "%d,%d,%d,%d", &h1, &cs, &b1, &loadCase) != 4) return RefuseLine(file);
    if (!NextOwnLine(file, line)) return 0;
    if (calcframe::vsscanf(line, "%f,%d", &a, &c) != 2) return RefuseLine(file);
    return 1;
}

const char* CKXBData::FirstInvalidOwnField() const {
    const auto outside = [](std::int64_t v, std::int64_t low, std::int64_t high) { return v < low || v > high; };
    if (outside(b, 100, 9000)) return "截面宽度b";
    if (outside(h, 100, 9000)) return "截面高度h";
    if (outside(n, 0, kMaxHoles)) return "孔洞个数";
    if (outside(D, 0, 9000)) return "孔洞直径D";
    if (outside(h1, 0, 9000)) return "孔洞下边缘到截面底边的距离h1";
    if (outside(b1, 0, 9000)) return "孔洞侧边缘到截面侧边的距离b1";
    // The side edge counts twice, once for each side: the defaults need 2·100 + 4·300 = 1400 of
    // 2000. Equality passes, so the holes may touch each other.
    if (2 * static_cast<std::int64_t>(b1) + static_cast<std::int64_t>(n) * D > b) return "孔洞个数与直径";
    // At least 50 mm must remain above the holes: the defaults take 300 + 100 + 50 = 450 of 500.
    // Without holes D and h1 need only their own ranges.
    if (n >= 1 && static_cast<std::int64_t>(D) + h1 + 50 > h) return "孔洞直径D";
    // The slab's table holds one row of tension tendons and one of
    // compression bars, and no other steel.
    if (nRowCount[0] != 1 || nRowCount[1] != 0 || nRowCount[2] != 0 || nRowCount[3] != 1) return "钢筋排数";
    if (nTensionMethod != 0) return "张拉方式";
    if (outside(loadCase, 0, 2)) return "斜截面抗剪验算的荷载情况";
    // The shear span must be a valid tool value even with the check off, but has to be positive
    // only with a load case. Written as !(a > 0), the test refuses a NaN as well.
    if (!toolframe::IsToolValue(a) || (loadCase != 0 && !(a > 0))) return "剪跨a";
    if (loadCase != 0 && c < 0) return "集中荷载垂直板跨方向的传递宽度";
    return nullptr;
}
