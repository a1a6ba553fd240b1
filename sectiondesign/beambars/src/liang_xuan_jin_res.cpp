/*
 * Holds the reinforcement chosen for a beam or slab section as bar texts with derived areas and
 * ratios, and copies, compares, checks, saves and reloads it. The texts are the input: CheckDataOK
 * parses them against widths and spacing limits, Get_A_as turns them into numbers kept in the same
 * records, and Get_vs prints those numbers, so Get_A_as has to run first. Both dispatch on m_nKind
 * of the member data behind m_pJMData, and a null pointer there yields a neutral result. SaveData
 * and LoadData share one field order and must change together.
 */
#include "sectiondesign/liang_xuan_jin_res.h"

#include <algorithm>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <drawpens/gang_jin.h>
#include <drawpens/tb_env.h>
#include <sectiondesign/beam_xuan_jin.h>

#include "sectiondesign/detail/record_reader.h"

namespace {

constexpr const char* kFewLegs = "箍筋肢数不够!\n";
// Has no newline, unlike its neighbours, because CheckDataOK appends it to the offending text and
// returns that pair alone.
constexpr const char* kBadNotation = "钢筋格式错误!";
constexpr const char* kThickSlabSpacing = "钢筋间距错误，板厚大于150mm时，钢筋间距不应大于1.5h!\n";
constexpr const char* kThinSlabSpacing = "钢筋间距错误，板厚小于等于150mm时，钢筋间距不应大于200mm!\n";
constexpr const char* kTooClose = "钢筋净距太小，需调整!\n";

// Shape codes for which CheckDataOK fits the bottom row into m_fbf instead of m_fb; the next
// function does the same for the top row and m_fbf1.
bool HasBottomFlange(int shape) { return shape == 1 || shape == 3 || shape == 5 || shape == 6; }
bool HasTopFlange(int shape) { return shape == 1 || shape == 2 || shape == 4 || shape == 5 || shape == 7; }

// Parses after clearing both groups and the spacings; false when the text
// is no notation.
bool ParseNotation(CGangJin& gj, const std::string& text) {
    // CheckDataOK reuses one CGangJin for every edge, so without this reset a second bar group
    // from one edge could be counted again in the next.
    gj.n1 = gj.n2 = 0;
    gj.d1 = gj.d2 = gj.s1 = gj.s2 = 0.0;
    return gj.FromString(text) == 1;
}

}  // namespace

// Both objects refer to the same member data afterwards. LoadData uses this assignment to commit a
// finished read, so a field left out here would be lost on loading.
int CLiangXuanJinRes::operator=(const CLiangXuanJinRes& other) {
    m_pJMData = other.m_pJMData;
    m_ZJVars = other.m_ZJVars;
    m_GJVars = other.m_GJVars;
    for (int i = 0; i < kEdges; ++i) m_OneEdge[i] = other.m_OneEdge[i];
    m_TopYYL = other.m_TopYYL;
    m_BotYYL = other.m_BotYYL;
    m_YaoJin = other.m_YaoJin;
    m_GuJin = other.m_GuJin;
    for (int i = 0; i < 3; ++i) m_YiYuanJin[i] = other.m_YiYuanJin[i];
    return 1;
}

bool CLiangXuanJinRes::HasPrestress() const { return m_pJMData && m_pJMData->m_bYYL && m_pJMData->m_pYYLData; }

// Compares what was chosen, not the computed areas or ratios, and returns 1 or 0. This object's
// own member data decides which edges count; the other object's is not consulted.
int CLiangXuanJinRes::operator==(const CLiangXuanJinRes& other) const {
    auto sameEdge = [&](int i) { return m_OneEdge[i].m_szOneEdgePJ == other.m_OneEdge[i].m_szOneEdgePJ; };
    if (HasPrestress() && (m_TopYYL.m_szOneEdgePJ != other.m_TopYYL.m_szOneEdgePJ ||
                           m_BotYYL.m_szOneEdgePJ != other.m_BotYYL.m_szOneEdgePJ))
        return 0;
    const int kind = m_pJMData ? m_pJMData->m_nKind : 0;
    // Slabs are settled by their edge texts alone; stirrups, bent-up records and side bars count
    // for the remaining kinds.
    if (kind == 2) return sameEdge(0) && sameEdge(1) ? 1 : 0;
    if (kind == 3) return sameEdge(0) && sameEdge(1) && sameEdge(2) ? 1 : 0;
    if (!sameEdge(0) || !sameEdge(1)) return 0;
    if (kind == 1) {
        if (!sameEdge(2)) return 0;
        if (m_pJMData->m_bCrossBeam && !sameEdge(3)) return 0;
    }
    if (m_GuJin.m_szPJ != other.m_GuJin.m_szPJ || m_GuJin.m_nLegs != other.m_GuJin.m_nLegs) return 0;
    if (m_YiYuanJin[2].m_szPJ1 != other.m_YiYuanJin[2].m_szPJ1 ||
        m_YiYuanJin[2].m_szPJ2 != other.m_YiYuanJin[2].m_szPJ2)
        return 0;
    // Two records without side bars are equal even if m_nValue3 differs, since a count of zero or
    // less makes that value meaningless.
    if (m_YaoJin.m_nNum <= 0 && other.m_YaoJin.m_nNum <= 0) return 1;
    return m_YaoJin.m_nNum == other.m_YaoJin.m_nNum && m_YaoJin.m_nValue3 == other.m_YaoJin.m_nValue3 ? 1 : 0;
}

float CLiangXuanJinRes::Get_hw() const {
    if (!m_pJMData) return 0.0f;
    const CLiangJMData& jm = *m_pJMData;
    // The sign of the moment picks the tension edge: bottom for positive, top for negative. The
    // small tolerance makes a zero moment count as positive.
    const float as = jm.m_fM > -0.0001f ? m_OneEdge[0].m_fas : m_OneEdge[1].m_fas;
    switch (jm.m_nShape) {
        case 0: return jm.m_fh - as;
        case 4: return jm.m_fh + jm.m_fhf2 - jm.m_fdh1 - as;
        case 2:
        // With h = 600, hf1 = 100, dh1 = 0 and as = 40 the web height is 460.
        case 7: return jm.m_fh - jm.m_fhf1 - jm.m_fdh1 - as;
        case 3: return jm.m_fh - jm.m_fhf - jm.m_fdh - as;
        case 1:
        case 5: return jm.m_fh + jm.m_fhf2 - jm.m_fhf - jm.m_fdh - jm.m_fhf1 - jm.m_fdh1;
        default: return 0.0f;
    }
}

std::string CLiangXuanJinRes::CheckDataOK() const {
    if (!m_pJMData) return {};
    const CLiangJMData& jm = *m_pJMData;
    std::string messages;
    if (jm.m_nGJLegs < 2) messages += kFewLegs;
    const bool slab = jm.m_nKind == 2 || jm.m_nKind == 3;
    const bool crossBeam = jm.m_nKind == 1 && jm.m_bCrossBeam;
    CGangJin gj;
    gj.m_nType = slab ? GJ_STIRRUP : GJ_COUNTED;
    gj.m_nGrade = jm.Get_ZJGrade(0);

    // The smallest edge distance among the edges present is applied to both sides of every row,
    // which gives the strictest fit.
    double side = std::min(jm.m_dAs[0], jm.m_dAs[1]);
    if (jm.IsComposite()) side = std::min(side, jm.m_dAs[2]);
    if (crossBeam) side = std::min(side, jm.m_dAs[3]);

    // Every edge the member has, by its own width and spacing rule.
    int edges = 2;
    if (jm.m_nKind == 1 || jm.m_nKind == 3) edges = 3;
    if (crossBeam) edges = 4;
    for (int i = 0; i < edges; ++i) {
        const std::string& text = m_OneEdge[i].m_szOneEdgePJ;
        if (text.empty()) continue;
        if (!ParseNotation(gj, text)) {
            tell_error(201, kBadNotation);
            // Ends the check at once and drops the messages gathered so far, so the caller sees
            // the unreadable text first.
            return text + kBadNotation;
        }
        if (slab) {
            const double thickness = jm.m_nKind == 2 ? jm.m_fh : jm.m_fh + jm.m_dLayerH[0];
            // A 200 mm slab allows spacings up to 300 mm, while a 120 mm slab falls under the
            // fixed 200 mm limit of the next line.
            if (thickness > 150 && gj.s1 > 1.5 * thickness) messages += kThickSlabSpacing;
            if (thickness <= 150 && gj.s1 > 200) messages += kThinSlabSpacing;
            continue;
        }
        const int d1 = static_cast<int>(gj.d1), d2 = static_cast<int>(gj.d2);
        const int spacing = CBeamXuanJin::JinJu(std::max(d1, d2), i == 0);
        // Width needed is two side distances, the gaps between bars and the bars themselves. Four
        // 25 mm bars with side 35 and gap 25 need 70 + 75 + 100 = 245 mm.
        const double needed = 2 * side + (gj.n1 + gj.n2 - 1) * spacing + gj.n1 * d1 + gj.n2 * d2;
        double available = jm.m_fb;
        if (i == 0 && HasBottomFlange(jm.m_nShape)) available = jm.m_fbf;
        if (i == 1 && HasTopFlange(jm.m_nShape)) available = jm.m_fbf1;
        if (i == 2) available = jm.m_dLayerB[0];
        if (i == 3) available = jm.m_dLayerB[1];
        if (available < needed) messages += kTooClose;
    }
    return messages;
}

std::string CLiangXuanJinRes::GetOneEdgeszPJ(const std::string& row1, const std::string& row2,
                                             const std::string& row3) const {
    const int grade = m_pJMData ? m_pJMData->Get_ZJGrade(0) : CGangJin().m_nGrade;
    return sectiondesign::MergeEdgeRows(grade, row1, row2, row3);
}

// Picks a companion diameter that never equals d: with dT at 12, 10 gives 8, 8 gives 6, 25 gives
// 20 and 20 gives 18.
int CLiangXuanJinRes::SetVirtualD(int d, int& virtualD) {
    if (d < G_TbEnv.dT)
        virtualD = d == 8 ? 6 : 8;
    else
        virtualD = d == 20 ? 18 : 20;
    return 1;
}

int CLiangXuanJinRes::ResetInputZJ() {
    m_OneEdge[0].SplitszPJ();
    m_OneEdge[1].SplitszPJ();
    return 1;
}

float CLiangXuanJinRes::GetDengXiaD(int edge) const {
    if (!m_pJMData || edge < 0 || edge >= kEdges) return 0.0f;
    const CLiangJMData& jm = *m_pJMData;
    // Edges above the bottom share the text of edge 1 unless the section is composite and its
    // shape is neither 4 nor 5; then each edge uses its own.
    int source = 1;
    if (edge == 0)
        source = 0;
    else if (jm.m_nShape != 4 && jm.m_nShape != 5 && jm.IsComposite())
        source = edge;
    CGangJin gj;
    gj.m_nType = GJ_COUNTED;
    gj.m_nGrade = jm.Get_ZJGrade(edge);
    if (!ParseNotation(gj, m_OneEdge[source].m_szOneEdgePJ)) return 0.0f;
    const int d1 = static_cast<int>(gj.d1), d2 = static_cast<int>(gj.d2);
    if (d2 == 0) return static_cast<float>(gj.d1);
    // Equivalent diameter is the sum of n·d² over the sum of n·v·d. Two 25 mm and two 20 mm bars
    // on the same side of dT give 2050 / 90 = 22.8 mm.
    const int numerator = gj.n1 * d1 * d1 + gj.n2 * d2 * d2;
    const int t = G_TbEnv.dT;
    float v1 = 1.0f, v2 = 1.0f;
    // The 0.7 factor applies to the thinner group, and only when the two groups lie on opposite
    // sides of dT.
    if ((d1 < t) != (d2 < t)) (d1 < t ? v1 : v2) = 0.7f;
    const float denominator = gj.n1 * v1 * d1 + gj.n2 * v2 * d2;
    if (denominator <= 0.0f) return 0.0f;
    return static_cast<float>(numerator) / denominator;
}

int CLiangXuanJinRes::Get_vs(int which) {
    if (!m_pJMData) return 1;
    switch (m_pJMData->m_nKind) {
        case 0: return m_pJMData->m_nBeamType == 1 ? Get_vs_ShenBeam(which) : Get_vs_Beam(which);
        case 1: return Get_vs_DieHeBeam(which);
        case 2: return Get_vs_Board(which);
        case 3: return Get_vs_DieHeBoard(which);
        case 4: return Get_vs_ZhuangMao();
        default: return 1;
    }
}

// The area argument reaches the slab routines only; the beam and pile cap routines derive the
// section area from the member data.
int CLiangXuanJinRes::Get_A_as(float area, int which) {
    if (!m_pJMData) return 1;
    switch (m_pJMData->m_nKind) {
        case 0: return m_pJMData->m_nBeamType == 1 ? Get_A_as_ShenBeam(which) : Get_A_as_Beam(which);
        case 1: return Get_A_as_DieHeBeam(which);
        case 2: return Get_A_as_Board(area, which);
        case 3: return Get_A_as_DieHeBoard(area, which);
        case 4: return Get_A_as_ZhuangMao();
        default: return 1;
    }
}

int CLiangXuanJinRes::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    m_ZJVars.SaveData(f);
    m_GJVars.SaveData(f);
    m_OneEdge[1].SaveData(f);
    m_OneEdge[0].SaveData(f);
    m_YaoJin.SaveData(f);
    m_GuJin.SaveData(f);
    for (const CYiYuanJin& record : m_YiYuanJin) record.SaveData(f);
    f->Printf("%d\n", 1);
    // Edge 1 is written a second time here, and LoadData expects that duplicate, so the loop must
    // keep starting at 1.
    for (int i = 1; i < kEdges; ++i) m_OneEdge[i].SaveData(f);
    m_TopYYL.SaveData(f);
    m_BotYYL.SaveData(f);
    return 1;
}

int CLiangXuanJinRes::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    // Reading into a copy leaves this object untouched when a record is short or malformed. Fields
    // absent from the file, such as the tendons when the marker is 0, keep their present values.
    CLiangXuanJinRes scratch(*this);
    bool ok = scratch.m_ZJVars.LoadData(f) && scratch.m_GJVars.LoadData(f) && scratch.m_OneEdge[1].LoadData(f) &&
              scratch.m_OneEdge[0].LoadData(f) && scratch.m_YaoJin.LoadData(f) && scratch.m_GuJin.LoadData(f);
    for (CYiYuanJin& record : scratch.m_YiYuanJin) ok = ok && record.LoadData(f);
    if (!ok) return 0;
    int marker = 0;
    sectiondesign::detail::RecordReader r(f, sectiondesign::detail::kLineBuffer);
    r.Scan("%d", &marker);
    if (!r.Complete()) return 0;
    if (marker > 0) {
        // Newer records: edge 1 again (this copy stands), edges 2 and 3, the
        // top and the bottom tendons.
        for (int i = 1; i < kEdges; ++i) ok = ok && scratch.m_OneEdge[i].LoadData(f);
        ok = ok && scratch.m_TopYYL.LoadData(f) && scratch.m_BotYYL.LoadData(f);
        if (!ok) return 0;
    }
    *this = scratch;
    return 1;
}
