// What the chosen bar texts provide, by member kind: areas, ratios and
// centroid distances written back into the bar records, warnings for high
// ratios, and the texts of the calculation document.

#include <algorithm>
#include <charconv>
#include <numbers>
#include <string_view>

#include <calcframe/messages.h>
#include <drawpens/gang_jin.h>
#include <sectiondesign/liang_xuan_jin_res.h>

namespace {

// Arguments are text, area, unit suffix and ratio in percent. SetVar calls must match the format's
// order and count, which is why the pile cap format, having no unit, is not used through
// SetEdgeVar.
constexpr const char* kEdgeFormat = "%s(%.0fmm^2~%s ρ=%.2f%%)";
constexpr const char* kPileCapFormat = "%s(%.0fmm^2~ ρ=%.2f%%)";
constexpr const char* kStirrupFormat = "%s，%d肢(%.0fmm^2~/m ρ`sv~=%.2f%%)";
constexpr const char* kSideBarTorsionFormat = "%s(%.0fmm^2~ ρ`sn~=%.2f%%)";
constexpr const char* kSideBarFormat = "%s(%.0fmm^2~ ρ=%.2f%%)";
constexpr const char* kHorizontalFormat = "%s，%d肢(%.0fmm^2~/m ρ=%.2f%%)";
constexpr const char* kTopCaption = "上部纵筋选筋结果";
constexpr const char* kBottomCaption = "下部纵筋选筋结果";
constexpr const char* kLedgerCaption = "花篮顶部纵筋选筋结果";
constexpr const char* kLayerName = "现浇层纵筋";

double ExactBarArea(double d) { return std::numbers::pi * d * d / 4.0; }

// A ratio over a section measure; 0 when the section has no measure.
float RatioOver(double area, double measure) {
    return measure > 0.0 ? static_cast<float>(area / measure) : 0.0f;
}

// Area of a counted notation; 0 for an empty or unreadable text.
double CountedArea(const std::string& text, int grade, int* count = nullptr) {
    // Cleared before any early return, so a caller's counter never keeps an old number when the
    // text is empty or unreadable.
    if (count) *count = 0;
    if (text.empty()) return 0.0;
    CGangJin gj;
    gj.m_nType = GJ_COUNTED;
    gj.m_nGrade = grade;
    if (gj.FromString(text) != 1) return 0.0;
    if (count) *count = gj.n1 + gj.n2;
    return gj.Area();
}

// Bars at a spacing: diameters and spacings, zero for an empty or
// unreadable text.
struct Spaced {
    double d1 = 0, s1 = 0, d2 = 0, s2 = 0;
    double PerMetre() const {
        double area = 0.0;
        // A zero spacing means the group is absent and also guards the division. Bars of 12 mm at
        // 150 mm give 113.1 * 1000 / 150 = 754 mm² per metre.
        if (s1 != 0.0) area += ExactBarArea(d1) * 1000.0 / s1;
        if (s2 != 0.0) area += ExactBarArea(d2) * 1000.0 / s2;
        return area;
    }
};

Spaced ParseSpaced(const std::string& text, int grade) {
    Spaced out;
    if (text.empty()) return out;
    CGangJin gj;
    gj.m_nType = GJ_SPACED;
    gj.m_nGrade = grade;
    if (gj.FromString(text) != 1) return out;
    out.d1 = gj.d1, out.s1 = gj.s1, out.d2 = gj.d2, out.s2 = gj.s2;
    return out;
}

// A number at the front of the text; the text moves past it.
bool TakeNumber(std::string_view& text, double& value) {
    // from_chars accepts no leading blank or plus sign, and on failure both text and value stay as
    // they were. From "15.2@200" it takes 15.2 and leaves "@200".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}


}  // namespace

// Warns when one face exceeds 3% or the whole section exceeds 5%. Ratios are fractions ordered
// bottom, top, then upper layers, matching names; the count is clamped to the size of these
// arrays. The result is 1 whether or not a warning was raised.
int CLiangXuanJinRes::Get_ChaoPeiJin(const float* ratios, int count) {
    count = std::clamp(count, 0, 4);
    if (!ratios || count == 0) return 1;
    std::string names[4] = {"下部纵筋", "上部纵筋", "顶部纵筋", "最顶层纵筋"};
    float copied[4] = {0, 0, 0, 0};
    // Works on a copy because the bent-up bars are added below and the caller's ratios must not
    // change.
    std::copy(ratios, ratios + count, copied);
    if (m_pJMData && m_pJMData->m_bAsb) {
        const CAsbSteel& bent = m_pJMData->m_Asb;
        const float rho = RatioOver(bent.m_nNum * ExactBarArea(bent.m_nD), m_pJMData->GetArea());
        // Bent-up steel is charged to the bottom face when that is in tension, otherwise to the
        // last ratio passed, so the caller's count decides which face receives it.
        const int target = m_pJMData->IsBotTen(0) ? 0 : count - 1;
        copied[target] += rho;
        names[target] += "+弯起钢筋";
    }
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (copied[i] > 0.03f) tell_error1(1, "%s配筋率：%.2f%%>3%%。", names[i], copied[i] * 100.0f);
        sum += copied[i];
    }
    // Catches sections whose faces each pass: 2.8% and 2.5% raise no face warning but total 5.3%.
    if (sum > 0.05f) tell_error1(1, "全截面配筋率：%.2f%%>5%%。", sum * 100.0f);
    return 1;
}

// Callers must have checked m_pJMData, since this helper and the ones below down to SlabEdge,
// apart from the prestress test, dereference it directly.
void CLiangXuanJinRes::StirrupsFromText() {
    m_GuJin.m_nLegs = m_pJMData->m_nGJLegs;
    m_GuJin.Reset();
    // The area is per metre of beam, so dividing by 1000 and by the width gives the ratio. 503
    // mm²/m in a 250 mm beam gives 0.503 / 250 = 0.20%.
    m_GuJin.m_fRatio = RatioOver(m_GuJin.m_dArea / 1000.0, m_pJMData->m_fb);
}

void CLiangXuanJinRes::SideBarsFromText() {
    // An empty text leaves the record as it stands; Get_A_as_DieHeBeam clears the area beforehand
    // for this reason.
    if (m_YaoJin.m_szPJ.empty()) return;
    m_YaoJin.m_dArea = CountedArea(m_YaoJin.m_szPJ, m_pJMData->Get_ZJGrade(0), &m_YaoJin.m_nNum);
    const double b = m_pJMData->m_fb, h = m_pJMData->m_fh;
    // Both sides are tested separately because two negative dimensions would multiply to a
    // positive area.
    m_YaoJin.m_fRatio = RatioOver(m_YaoJin.m_dArea, b > 0 && h > 0 ? b * h : 0.0);
}

// Stores each tendon ratio and adds it to the caller's running face ratio. The tendon areas must
// already be in the records, because nothing is parsed here.
void CLiangXuanJinRes::AddTendonRatios(double sectionArea, float& bottom, float& top) {
    if (!HasPrestress()) return;
    m_BotYYL.m_fRatio = RatioOver(m_BotYYL.m_dArea, sectionArea);
    m_TopYYL.m_fRatio = RatioOver(m_TopYYL.m_dArea, sectionArea);
    bottom += m_BotYYL.m_fRatio;
    top += m_TopYYL.m_fRatio;
}

// Derives area, centroid distance and ratio for one metre of slab. An empty or unreadable text
// gives zero area and a centroid distance equal to the cover.
void CLiangXuanJinRes::SlabEdge(int edge, int grade, double thickness) {
    CZongJinOneEdge& e = m_OneEdge[edge];
    const Spaced bars = ParseSpaced(e.m_szOneEdgePJ, grade);
    e.m_dArea = bars.PerMetre();
    // Half the larger diameter is taken in whole millimetres: cover 15 with 14 mm bars gives 22.
    e.m_fas = static_cast<float>(m_pJMData->m_dCover[0]) + static_cast<int>(std::max(bars.d1, bars.d2)) / 2;
    // 754 mm²/m in a 120 mm slab gives 0.754 / 120 = 0.63%.
    e.m_fRatio = RatioOver(e.m_dArea / 1000.0, thickness);
}

// Here 0 selects the top tendons, 1 the bottom ones and 2 both; other values do nothing.
void CLiangXuanJinRes::Get_A_as_YYL(float area, int which) {
    if (!HasPrestress()) return;
    if (which == 0 || which == 2) Get_A_as_YYL(area, m_TopYYL);
    if (which == 1 || which == 2) Get_A_as_YYL(area, m_BotYYL);
}

// Parses one tendon text, by spacing for slabs and by count otherwise. The record is written after
// parsing has succeeded, so an unreadable text leaves the earlier values in place.
void CLiangXuanJinRes::Get_A_as_YYL(float area, CZongJinOneEdge& tendons) {
    if (!HasPrestress() || tendons.m_szOneEdgePJ.empty()) return;
    const CBeamYYLData& prestress = *m_pJMData->m_pYYLData;
    std::string_view text = tendons.m_szOneEdgePJ;
    double d = 0.0, provided = 0.0;
    if (m_pJMData->m_nKind == 2 || m_pJMData->m_nKind == 3) {
        while (!text.empty() && text.front() == 'C') text.remove_prefix(1);
        double spacing = 0.0;
        // The slab form is a diameter, '@' and a spacing after optional leading 'C' letters, as in
        // "C15.2@200".
        if (!TakeNumber(text, d) || text.empty() || text.front() != '@') return;
        text.remove_prefix(1);
        if (!TakeNumber(text, spacing)) return;
        // No spacing, no bars per metre.
        provided = spacing > 0.0 ? prestress.Get_YYLGJ_Ap(d) * 1000.0 / spacing : 0.0;
    } else {
        double count = 0.0;
        if (!sectiondesign::ParseCountedTendons(text, 'C', count, d)) return;
        provided = prestress.Get_YYLGJ_Ap(d) * static_cast<int>(count);
    }
    tendons.m_dArea = provided;
    tendons.m_fas = static_cast<float>(d / 2.0 + m_pJMData->m_dCover[0]);
    tendons.m_fRatio = RatioOver(provided, area);
}

// Fills the records of an ordinary beam in dependency order: areas, then ratios over the gross
// area, then the tendon shares, and last the warnings that need the totals.
int CLiangXuanJinRes::Get_A_as_Beam(int which) {
    if (!m_pJMData) return 1;
    const CLiangJMData& jm = *m_pJMData;
    m_OneEdge[0].m_fCover = static_cast<float>(jm.m_dCover[0]);
    m_OneEdge[1].m_fCover = static_cast<float>(jm.m_dCover[1]);
    if (jm.m_pYYLData) {
        m_TopYYL.m_fCover = static_cast<float>(jm.m_dCover[1]);
        m_BotYYL.m_fCover = static_cast<float>(jm.m_dCover[0]);
    }
    const int grade = jm.Get_ZJGrade(0);
    // When tendons take the bottom face the ordinary bottom bars count as zero, so that face's
    // ratio comes from the tendons alone.
    const bool bottomTendons = HasPrestress() && which != 0;
    m_OneEdge[0].m_dArea = bottomTendons ? 0.0 : CountedArea(m_OneEdge[0].m_szOneEdgePJ, grade);
    m_OneEdge[1].m_dArea = CountedArea(m_OneEdge[1].m_szOneEdgePJ, grade);
    const double A = jm.GetArea();
    m_OneEdge[1].m_fRatio = RatioOver(m_OneEdge[1].m_dArea, A);
    m_OneEdge[0].m_fRatio = RatioOver(m_OneEdge[0].m_dArea, A);
    StirrupsFromText();
    SideBarsFromText();
    float ratios[2] = {m_OneEdge[0].m_fRatio, m_OneEdge[1].m_fRatio};
    AddTendonRatios(A, ratios[0], ratios[1]);
    return Get_ChaoPeiJin(ratios, 2);
}

// The selector is ignored: the member data alone decide between bars and tendons.
int CLiangXuanJinRes::Get_A_as_DieHeBeam(int) {
    if (!m_pJMData) return 1;
    const CLiangJMData& jm = *m_pJMData;
    // Edge 3 exists only for a cross beam; otherwise its slot in the ratios stays 0 and cannot
    // trigger a warning.
    const int upperEnd = jm.m_nKind == 1 && jm.m_bCrossBeam ? 3 : 2;
    for (int i = 1; i <= upperEnd; ++i) {
        m_OneEdge[i].m_fCover = static_cast<float>(jm.m_dCover[i]);
        m_OneEdge[i].m_dArea = CountedArea(m_OneEdge[i].m_szOneEdgePJ, jm.Get_ZJGrade(i));
    }
    // Zeroed first because the bottom text is read only without prestress, and side bars are
    // skipped when their text is empty.
    m_OneEdge[0].m_dArea = 0.0;
    m_YaoJin.m_dArea = 0.0;
    if (jm.m_pYYLData) {
        m_TopYYL.m_fCover = static_cast<float>(jm.m_dCover[1]);
        m_BotYYL.m_fCover = static_cast<float>(jm.m_dCover[0]);
    }
    if (!jm.m_bYYL) m_OneEdge[0].m_dArea = CountedArea(m_OneEdge[0].m_szOneEdgePJ, jm.Get_ZJGrade(0));
    const double A = jm.GetArea();
    m_OneEdge[0].m_fRatio = RatioOver(m_OneEdge[0].m_dArea, A);
    m_BotYYL.m_fRatio = RatioOver(m_BotYYL.m_dArea, A);
    m_TopYYL.m_fRatio = RatioOver(m_TopYYL.m_dArea, A);
    for (int i = 1; i <= upperEnd; ++i) m_OneEdge[i].m_fRatio = RatioOver(m_OneEdge[i].m_dArea, A);
    const bool tendons = jm.m_pYYLData != nullptr;
    // At the bottom the tendon ratio replaces the bar ratio, while at the top the two are added.
    float ratios[4] = {tendons ? m_BotYYL.m_fRatio : m_OneEdge[0].m_fRatio,
                       m_OneEdge[1].m_fRatio + (tendons ? m_TopYYL.m_fRatio : 0.0f), m_OneEdge[2].m_fRatio,
                       upperEnd == 3 ? m_OneEdge[3].m_fRatio : 0.0f};
    StirrupsFromText();
    SideBarsFromText();
    return Get_ChaoPeiJin(ratios, 4);
}

// Bar ratios come from the thickness over a one metre strip, whereas tendon ratios use the area
// passed in.
int CLiangXuanJinRes::Get_A_as_Board(float area, int which) {
    if (!m_pJMData) return 1;
    const CLiangJMData& jm = *m_pJMData;
    const int grade = jm.Get_ZJGrade(0);
    if (HasPrestress() && which != 0) {
        m_OneEdge[0].m_dArea = 0.0;
        m_OneEdge[0].m_fRatio = 0.0f;
    } else {
        SlabEdge(0, grade, jm.m_fh);
    }
    SlabEdge(1, grade, jm.m_fh);
    // Has to precede AddTendonRatios, which reads the tendon areas this call stores.
    Get_A_as_YYL(area, which);
    float ratios[2] = {m_OneEdge[0].m_fRatio, m_OneEdge[1].m_fRatio};
    AddTendonRatios(area, ratios[0], ratios[1]);
    Get_ChaoPeiJin(ratios, 2);
    StirrupsFromText();
    return 1;
}

int CLiangXuanJinRes::Get_A_as_DieHeBoard(float area, int which) {
    if (!m_pJMData) return 1;
    const CLiangJMData& jm = *m_pJMData;
    // Precast depth plus cast layer; the ratios of all three edges refer to this full thickness.
    const double thickness = jm.m_fh + jm.m_dLayerH[0];
    SlabEdge(0, jm.Get_ZJGrade(0), thickness);
    SlabEdge(1, jm.Get_ZJGrade(1), thickness);
    SlabEdge(2, jm.Get_ZJGrade(1), thickness);
    Get_A_as_YYL(area, which);
    float ratios[3] = {m_OneEdge[0].m_fRatio, m_OneEdge[1].m_fRatio, m_OneEdge[2].m_fRatio};
    AddTendonRatios(area, ratios[0], ratios[1]);
    Get_ChaoPeiJin(ratios, 3);
    StirrupsFromText();
    return 1;
}

// The selector works per face: 1 or 2 reads the bottom as tendons, 0 or 2 the top. A face not
// selected, or a member without tendon data, is read as counted bars.
int CLiangXuanJinRes::Get_A_as_ShenBeam(int which) {
    if (!m_pJMData) return 1;
    const CLiangJMData& jm = *m_pJMData;
    m_OneEdge[0].m_fCover = static_cast<float>(jm.m_dCover[0]);
    m_OneEdge[1].m_fCover = static_cast<float>(jm.m_dCover[1]);
    if (jm.m_pYYLData) {
        m_TopYYL.m_fCover = static_cast<float>(jm.m_dCover[1]);
        m_BotYYL.m_fCover = static_cast<float>(jm.m_dCover[0]);
    }
    const int grade = jm.Get_ZJGrade(0);
    // Deep-beam tendons are written "<count>s<diameter>".
    auto tendonArea = [&](const CZongJinOneEdge& tendons) {
        double count = 0.0, d = 0.0;
        if (!sectiondesign::ParseCountedTendons(tendons.m_szOneEdgePJ, 's', count, d)) return 0.0;
        return jm.m_pYYLData->Get_YYLGJ_Ap(d) * static_cast<int>(count);
    };
    if (jm.m_pYYLData && (which == 1 || which == 2))
        m_BotYYL.m_dArea = tendonArea(m_BotYYL);
    else
        m_OneEdge[0].m_dArea = CountedArea(m_OneEdge[0].m_szOneEdgePJ, grade);
    if (jm.m_pYYLData && (which == 0 || which == 2))
        m_TopYYL.m_dArea = tendonArea(m_TopYYL);
    else
        m_OneEdge[1].m_dArea = CountedArea(m_OneEdge[1].m_szOneEdgePJ, grade);
    const double A = jm.GetArea();
    m_OneEdge[1].m_fRatio = RatioOver(m_OneEdge[1].m_dArea, A);
    m_OneEdge[0].m_fRatio = RatioOver(m_OneEdge[0].m_dArea, A);
    // In a deep beam the side bar record holds the horizontal distribution bars, written with a
    // spacing and read with the stirrup grade.
    const Spaced horizontal = ParseSpaced(m_YaoJin.m_szPJ, jm.Get_GJGrade());
    if (horizontal.s1 != 0.0) {
        // 10 mm bars at 200 mm in two legs give 78.5 * 2 * 1000 / 200 = 785 mm²/m, which in a 200
        // mm wide beam is 0.39%.
        m_YaoJin.m_dArea = ExactBarArea(horizontal.d1) * jm.m_nGJLegs * 1000.0 / horizontal.s1;
        m_YaoJin.m_fRatio = RatioOver(m_YaoJin.m_dArea, jm.m_fb > 0 ? jm.m_fb * 1000.0 : 0.0);
    }
    float ratios[2] = {m_OneEdge[0].m_fRatio, m_OneEdge[1].m_fRatio};
    AddTendonRatios(A, ratios[0], ratios[1]);
    return Get_ChaoPeiJin(ratios, 2);
}

int CLiangXuanJinRes::Get_A_as_ZhuangMao() {
    if (!m_pJMData) return 1;
    const CLiangJMData& jm = *m_pJMData;
    const int grade = jm.Get_ZJGrade(0);
    m_OneEdge[0].m_dArea = CountedArea(m_OneEdge[0].m_szOneEdgePJ, grade);
    m_OneEdge[1].m_dArea = CountedArea(m_OneEdge[1].m_szOneEdgePJ, grade);
    // Uses the plain rectangle h by b rather than GetArea(), widened to double before the product
    // is formed.
    const double A = static_cast<double>(jm.m_fh) * jm.m_fb;
    m_OneEdge[0].m_fRatio = RatioOver(m_OneEdge[0].m_dArea, A);
    m_OneEdge[1].m_fRatio = RatioOver(m_OneEdge[1].m_dArea, A);
    const float ratios[2] = {m_OneEdge[0].m_fRatio, m_OneEdge[1].m_fRatio};
    return Get_ChaoPeiJin(ratios, 2);
}

// --- document texts ---

void CLiangXuanJinRes::SetEdgeVar(const char* key, const std::string& caption, int edge, const char* unit) {
    const CZongJinOneEdge& e = m_OneEdge[edge];
    m_ZJVars.SetVar(key, caption, kEdgeFormat, e.m_szOneEdgePJ, e.m_dArea, unit, e.m_fRatio * 100.0);
}

void CLiangXuanJinRes::SetStirrupVar() {
    m_GJVars.SetVar("XuanJin.RTF.GuJin", "箍筋选筋结果", kStirrupFormat, m_GuJin.m_szPJ, m_GuJin.m_nLegs,
                    m_GuJin.m_dArea, m_GuJin.m_fRatio * 100.0);
}

void CLiangXuanJinRes::SetSideBarVar() {
    const bool torsion = m_pJMData->m_fT != 0.0f;
    // Area and ratio are printed at twice their stored values; any nonzero torque switches to the
    // torsion form of the ratio.
    m_GJVars.SetVar("XuanJin.RTF.YaoJin", "腰筋选筋结果", torsion ? kSideBarTorsionFormat : kSideBarFormat,
                    m_YaoJin.m_szPJ, 2.0 * m_YaoJin.m_dArea, 2.0 * m_YaoJin.m_fRatio * 100.0);
}

void CLiangXuanJinRes::Get_vs_YYL(int which) {
    if (!HasPrestress() || which < 0) return;
    if (which == 0 || which == 2)
        m_ZJVars.SetVar("XuanJin.RTF.YYLTopZJ", "上部预应力纵筋选筋结果", "%s", m_TopYYL.m_szOneEdgePJ);
    if (which == 1 || which == 2)
        m_ZJVars.SetVar("XuanJin.RTF.YYLBotZJ", "下部预应力纵筋选筋结果", "%s", m_BotYYL.m_szOneEdgePJ);
}

// For a prestressed beam the selector names the face holding tendons, and ordinary bars are
// printed for the opposite face: 1 gives top bars with bottom tendons, 0 the reverse, 2 tendons
// alone.
int CLiangXuanJinRes::Get_vs_Beam(int which) {
    if (!m_pJMData) return 1;
    const bool prestressed = HasPrestress();
    const int shape = m_pJMData->m_nShape;
    // Shapes 4 and 5 print edge 1 under the ledger caption and key whatever the selector says.
    if (shape == 4 || shape == 5)
        SetEdgeVar("XuanJin.RTF.HuaLanZJ", kLedgerCaption, 1, "");
    else if (!prestressed || which == 1)
        SetEdgeVar("XuanJin.RTF.ShangZJ", kTopCaption, 1, "");
    if (!prestressed || which == 0) SetEdgeVar("XuanJin.RTF.XiaZJ", kBottomCaption, 0, "");
    Get_vs_YYL(which);
    SetStirrupVar();
    SetSideBarVar();
    return 1;
}

int CLiangXuanJinRes::Get_vs_DieHeBeam(int which) {
    if (!m_pJMData) return 1;
    const bool prestressed = HasPrestress();
    const std::string layerCaption = calcframe::FormatTyped("%s选筋结果", kLayerName);
    if (!prestressed || which == 1) SetEdgeVar("XuanJin.RTF.TopZJ1", kTopCaption, 1, "");
    // Bars of the cast layer are printed regardless of prestress, since the selector covers just
    // the top and bottom faces. Edges 2 and 3 share a caption and differ by key.
    SetEdgeVar("XuanJin.RTF.TopZJ2", layerCaption, 2, "");
    if (m_pJMData->m_nKind == 1 && m_pJMData->m_bCrossBeam) SetEdgeVar("XuanJin.RTF.TopZJ3", layerCaption, 3, "");
    if (!prestressed || which == 0) SetEdgeVar("XuanJin.RTF.XiaZJ", kBottomCaption, 0, "");
    Get_vs_YYL(which);
    SetStirrupVar();
    SetSideBarVar();
    return 1;
}

int CLiangXuanJinRes::Get_vs_Board(int which) {
    if (!m_pJMData) return 1;
    const bool prestressed = HasPrestress();
    if (!prestressed || which == 1) SetEdgeVar("XuanJin.RTF.ShangZJ", kTopCaption, 1, "/m");
    if (!prestressed || which == 0) SetEdgeVar("XuanJin.RTF.XiaZJ", kBottomCaption, 0, "/m");
    Get_vs_YYL(which);
    SetStirrupVar();
    return 1;
}

int CLiangXuanJinRes::Get_vs_DieHeBoard(int which) {
    if (!m_pJMData) return 1;
    const bool prestressed = HasPrestress();
    if (!prestressed || which == 1) SetEdgeVar("XuanJin.RTF.TopZJ1", kTopCaption, 1, "/m");
    SetEdgeVar("XuanJin.RTF.TopZJ2", calcframe::FormatTyped("%s选筋结果", kLayerName), 2, "/m");
    if (!prestressed || which == 0) SetEdgeVar("XuanJin.RTF.XiaZJ", kBottomCaption, 0, "/m");
    Get_vs_YYL(which);
    SetStirrupVar();
    return 1;
}

int CLiangXuanJinRes::Get_vs_ShenBeam(int which) {
    if (!m_pJMData) return 1;
    const bool prestressed = HasPrestress();
    if (!prestressed || which == 1) SetEdgeVar("XuanJin.RTF.ShangZJ", kTopCaption, 1, "");
    if (!prestressed || which == 0) SetEdgeVar("XuanJin.RTF.XiaZJ", kBottomCaption, 0, "");
    Get_vs_YYL(which);
    // Reuses the side bar key for the horizontal bars, and takes the leg count from the member
    // data because the area was multiplied by that same number.
    m_GJVars.SetVar("XuanJin.RTF.YaoJin", "水平分布钢筋选筋结果", kHorizontalFormat, m_YaoJin.m_szPJ,
                    m_pJMData->m_nGJLegs, m_YaoJin.m_dArea, m_YaoJin.m_fRatio * 100.0);
    return 1;
}

int CLiangXuanJinRes::Get_vs_ZhuangMao() {
    if (!m_pJMData) return 1;
    const CZongJinOneEdge& top = m_OneEdge[1];
    const CZongJinOneEdge& bottom = m_OneEdge[0];
    m_ZJVars.SetVar("XuanJin.RTF.ShangZJ", kTopCaption, kPileCapFormat, top.m_szOneEdgePJ, top.m_dArea,
                    top.m_fRatio * 100.0);
    m_ZJVars.SetVar("XuanJin.RTF.XiaZJ", kBottomCaption, kPileCapFormat, bottom.m_szOneEdgePJ, bottom.m_dArea,
                    bottom.m_fRatio * 100.0);
    return 1;
}
