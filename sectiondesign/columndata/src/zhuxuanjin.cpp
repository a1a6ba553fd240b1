// The column bar selection: copying, comparing, its record in the result
// file, the provided areas and ratios, and the texts of the document.

#include "sectiondesign/zhuxuanjin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/text_file.h>
#include <materials/material_lookup.h>

#include "sectiondesign/zhujm_data.h"
#include "sectiondesign/zhujm_result.h"

namespace {

// Turns the bar texts chosen for a column section into steel areas and ratios, and those into pass
// or fail sentences. Get_A_as parses the texts with the section data behind pData and fills the
// area and ratio fields; Get_vs compares these with the required areas in pResult and writes the
// sentences into vsZJ and vsGJ. Get_A_as therefore has to run before Get_vs, and again after a bar
// text changes, or the verdicts rest on old areas. Shape types 0 and 3 work with four faces, types
// 1 and 2 with the ring ZJYuan.
constexpr double kPi = std::numbers::pi;
// The mark with which the document shows a failed verdict: a full-width
// space, the colour byte and its code.
constexpr const char* kFailPrefix = "\u3000\x01" "06";

// The quotient, or 0 over a size that is not positive.
double RatioOrZero(double value, double over) { return over > 0 ? value / over : 0.0; }

}  // namespace

// The result is the status 1, not the object. pData is shared after the copy, while pResult is not
// touched, so the target keeps its own.
int CZhuXuanJinRes::operator=(const CZhuXuanJinRes& other) {
    if (this == &other) return 1;
    pData = other.pData;
    vsZJ = other.vsZJ;
    vsGJ = other.vsGJ;
    ZJShang = other.ZJShang;
    ZJXia = other.ZJXia;
    ZJZuo = other.ZJZuo;
    ZJYou = other.ZJYou;
    GJ1 = other.GJ1;
    GJ2 = other.GJ2;
    ZJYuan = other.ZJYuan;
    YYShang = other.YYShang;
    YYXia = other.YYXia;
    return 1;
}

// Compares entered texts and leg counts. Areas, ratios and the variable stores are left out, since
// they follow from a calculation and not from the user's choice.
int CZhuXuanJinRes::operator==(const CZhuXuanJinRes& other) const {
    const CZongJinOneEdge* mine[4] = {&ZJXia, &ZJShang, &ZJZuo, &ZJYou};
    const CZongJinOneEdge* theirs[4] = {&other.ZJXia, &other.ZJShang, &other.ZJZuo, &other.ZJYou};
    for (int i = 0; i < 4; ++i) {
        for (int row = 0; row < CZongJinOneEdge::kRows; ++row)
            if (mine[i]->m_szPJ[row] != theirs[i]->m_szPJ[row]) return 0;
        if (mine[i]->m_szOneEdgePJ != theirs[i]->m_szOneEdgePJ) return 0;
    }
    if (ZJYuan.m_szOneEdgePJ != other.ZJYuan.m_szOneEdgePJ) return 0;
    if (GJ1.m_szPJ != other.GJ1.m_szPJ) return 0;
    if (GJ2.m_nLegs != other.GJ2.m_nLegs) return 0;
    if (GJ1.m_nLegs != other.GJ1.m_nLegs) return 0;
    if (YYXia.m_szPJ1 != other.YYXia.m_szPJ1 || YYXia.m_szPJ2 != other.YYXia.m_szPJ2) return 0;
    return 1;
}

// The order of these writes is the layout of the record. LoadData reads the parts in the same
// sequence, so both must change together.
int CZhuXuanJinRes::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    vsZJ.SaveData(f);
    vsGJ.SaveData(f);
    for (const CZongJinOneEdge* face : {&ZJShang, &ZJXia, &ZJZuo, &ZJYou}) face->SaveData(f);
    GJ1.SaveData(f);
    GJ2.SaveData(f);
    YYShang.SaveData(f);
    YYXia.SaveData(f);
    ZJYuan.SaveData(f);
    return 1;
}

int CZhuXuanJinRes::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    // Reading goes into a copy, so a record that breaks off halfway leaves this object as it was;
    // the copy is taken over only after every part has loaded.
    CZhuXuanJinRes scratch(*this);
    bool ok = scratch.vsZJ.LoadData(f) && scratch.vsGJ.LoadData(f);
    for (CZongJinOneEdge* face : {&scratch.ZJShang, &scratch.ZJXia, &scratch.ZJZuo, &scratch.ZJYou})
        ok = ok && face->LoadData(f);
    ok = ok && scratch.GJ1.LoadData(f) && scratch.GJ2.LoadData(f) && scratch.YYShang.LoadData(f) &&
         scratch.YYXia.LoadData(f) && scratch.ZJYuan.LoadData(f);
    if (!ok) return 0;
    *this = scratch;
    return 1;
}

// Gross area in mm² from sizes in mm; pData must be set. A ring (type 2) with fD 1000 and fd 600
// gives π·(1000000 − 360000)/4 = 502655. The casts move the products into double before they are
// formed.
double CZhuXuanJinRes::GrossArea() const {
    const CZhuJMData& d = *pData;
    switch (d.nJMType) {
    case 0: return static_cast<double>(d.fB) * d.fH;
    case 1: return kPi * d.fD * d.fD / 4;
    case 2: return kPi * (static_cast<double>(d.fD) * d.fD - static_cast<double>(d.fd) * d.fd) / 4;
    case 3: return static_cast<double>(d.fB) * d.fH - kPi * d.fD * d.fD / 4;
    // Other shapes have no area here. Get_A_as forms no longitudinal ratio for them, so the 1.0
    // does not reach a result.
    default: return 1.0;
    }
}

// The grade of the data is set before parsing and compared with the grade afterwards, because the
// text may bring its own. The caller must have checked pData.
double CZhuXuanJinRes::ProvidedArea(const CZongJinOneEdge& face, double gradeRatio) const {
    if (face.m_szOneEdgePJ.empty()) return 0.0;
    const int grade = pData->Get_ZJGrade();
    CGangJin gj;
    gj.m_nType = GJ_COUNTED;
    gj.m_nGrade = grade;
    sectiondesign::ParseCleared(gj, face.m_szOneEdgePJ);
    double area = gj.Area();
    if ((gj.m_nGrade == 1 && grade > 1) || (gj.m_nGrade > 1 && grade == 1)) area *= gradeRatio;
    return area;
}

int CZhuXuanJinRes::Get_A_as() {
    if (!pData) return 1;
    const CZhuJMData& d = *pData;
    ZJXia.m_fas = d.asXia;
    ZJShang.m_fas = d.asShang;
    ZJZuo.m_fas = d.asZuo;
    ZJYou.m_fas = d.asYou;

    Rein_Prop data, first;
    d.Get_ZJProp(data);
    get_rein_property(1, &first);
    // Converts grade 1 steel to an equal force in the data's grade. With fy 270 against 360 the
    // ratio is 0.75, so 1000 mm² of grade 1 bars count as 750 mm².
    const double gradeRatio = data.fy > 0 ? static_cast<double>(first.fy) / data.fy : 1.0;

    // With a prestress record the face texts describe tendons, whose areas come from Get_A_as_YYL.
    // That has to run first, because the ratios below are formed from whatever m_dArea holds.
    if (!(d.bYYL && d.pYYLData))
        for (CZongJinOneEdge* face : {&ZJShang, &ZJXia, &ZJZuo, &ZJYou}) face->m_dArea = ProvidedArea(*face, gradeRatio);

    const double gross = GrossArea();
    if (d.nJMType == 0 || d.nJMType == 3) {
        // Each face is set against the whole section, so the ratios of the four faces can be
        // added.
        for (CZongJinOneEdge* face : {&ZJShang, &ZJXia, &ZJZuo, &ZJYou})
            face->m_fRatio = static_cast<float>(RatioOrZero(face->m_dArea, gross));
    } else if (d.nJMType == 1 || d.nJMType == 2) {
        double area = 0.0;
        if (!ZJYuan.m_szOneEdgePJ.empty()) {
            CGangJin gj;
            gj.m_nType = GJ_COUNTED;
            gj.m_nGrade = d.Get_ZJGrade();
            sectiondesign::ParseCleared(gj, ZJYuan.m_szOneEdgePJ);
            area = gj.Area();
            if (gj.m_nGrade != d.Get_ZJGrade()) area *= gradeRatio;
        }
        ZJYuan.m_dArea = area;
        ZJYuan.m_fRatio = static_cast<float>(RatioOrZero(area, gross));
    }

    GJ1.Reset();
    GJ1.m_nLegs = d.nGJZhiShu;
    // Stirrup area per metre of column: one leg's area times the legs, times 1000 over the
    // spacing. Diameter 10, 4 legs and spacing 200 give 78.54·4·1000/200 = 1571 mm²/m. A spacing
    // that is not positive gives 0 instead of a division by zero.
    const double av = GJ1.m_nS > 0 ? kPi * GJ1.m_nD * GJ1.m_nD / 4 * GJ1.m_nLegs * 1000 / GJ1.m_nS : 0.0;
    GJ1.m_dArea = av;
    // Side of the square with the same area as the circle: fD 1000 gives 886 mm. Rectangular
    // outlines replace it with the side that belongs to the designed direction.
    double width = std::sqrt(kPi) * d.fD / 2;
    if (d.nJMType == 0 || d.nJMType == 3) width = d.nPJFangXiang == 1 ? d.fB : d.fH;
    // Dividing by 1000 turns mm² per metre into mm² per mm, so the ratio has no unit: 1571 mm²/m
    // over a width of 500 mm gives 0.00314.
    GJ1.m_fRatio = static_cast<float>(RatioOrZero(av / 1000, width));
    return 1;
}

CGangJin CZhuXuanJinRes::TransGangJin(const CZongJinOneEdge& face) const {
    CGangJin gj;
    gj.m_nType = GJ_COUNTED;
    if (pData) gj.m_nGrade = pData->Get_ZJGrade();
    std::string text = face.m_szOneEdgePJ;
    // The letter is exchanged in a local copy, so the text stored in the face stays as entered.
    std::replace(text.begin(), text.end(), 'C', 'E');
    gj.FromString(text);
    return gj;
}

double CZhuXuanJinRes::GetArea() const {
    if (!pData) return 0.0;
    switch (pData->nJMType) {
    case 0:
    case 3: {
        const CGangJin gj = TransGangJin(ZJShang);
        // Takes the top face's first bar kind as repeated on all four sides. Each corner bar
        // belongs to two faces, hence the minus 4: 5 bars per face make 16 bars, not 20.
        return (4.0 * gj.n1 - 4) * kPi * gj.d1 * gj.d1 / 4;
    }
    case 1:
    case 2: return ZJYuan.m_dArea;
    default: return 0.0;
    }
}

int CZhuXuanJinRes::Get_vs() {
    if (!pData) return 1;
    switch (pData->nJMType) {
    case 0:
    case 3: return Get_vs_JX();
    case 1:
    case 2: return Get_vs_YX();
    default: return 1;
    }
}

// The short form gives just the required area and the verdict; the full form puts the bar text,
// provided area and ratio in front. A provided area equal to the required one passes.
std::string CZhuXuanJinRes::FaceText(const CZongJinOneEdge& face, double required, bool full) const {
    const char* symbol = pData->bYYL ? "A`p~" : "A`s~";
    const bool enough = face.m_dArea >= required;
    const char* prefix = enough ? "" : kFailPrefix;
    const char* verdict = enough ? "配筋满足。" : "配筋不满足!";
    if (!full) return calcframe::FormatTyped("%s%s=%.0fmm^2~，%s", prefix, symbol, required, verdict);
    return calcframe::FormatTyped("%s%s(%.0fmm^2~ ρ=%.2f%%) %s %s=%.0fmm^2~，%s", prefix, face.m_szOneEdgePJ,
                                  face.m_dArea, 100.0 * face.m_fRatio, enough ? ">" : "<", symbol, required,
                                  verdict);
}

int CZhuXuanJinRes::Get_vs_JX() {
    if (!pData || !pResult) return 1;
    const CZhuJMData& d = *pData;
    if (d.nJMType != 0 && d.nJMType != 3) return 1;
    const CZhuJMResult& r = *pResult;
    if (d.bSideGouZao == 1) {
        if (d.nPJFangXiang == 1) {
            vsZJ.SetVar("Zhu.XuanJin.RTF.AsShang", "上部配筋", "%s", FaceText(ZJShang, r.AsReqShang, true));
            vsZJ.SetVar("Zhu.XuanJin.RTF.AsXia", "下部配筋", "%s", FaceText(ZJXia, r.AsReqXia, true));
            // The cross faces get the full form only above 1 mm² of steel, so a face without bars
            // does not print an empty bar text.
            vsZJ.SetVar("Zhu.XuanJin.RTF.AsZuo", "左部配筋", "%s", FaceText(ZJZuo, r.AsReqZuo, ZJZuo.m_dArea > 1.0));
            // The right side repeats the left side's sentence, so AsZuo must be set before this
            // line. The other branch does the same with bottom and top.
            vsZJ.SetVar("Zhu.XuanJin.RTF.AsYou", "右部配筋", "%s", std::string(vsZJ["Zhu.XuanJin.RTF.AsZuo"]));
        } else {
            vsZJ.SetVar("Zhu.XuanJin.RTF.AsZuo", "左部配筋", "%s", FaceText(ZJZuo, r.AsReqZuo, true));
            vsZJ.SetVar("Zhu.XuanJin.RTF.AsYou", "右部配筋", "%s", FaceText(ZJYou, r.AsReqYou, true));
            vsZJ.SetVar("Zhu.XuanJin.RTF.AsXia", "下部配筋", "%s", FaceText(ZJXia, r.AsReqXia, ZJXia.m_dArea > 1.0));
            vsZJ.SetVar("Zhu.XuanJin.RTF.AsShang", "上部配筋", "%s", std::string(vsZJ["Zhu.XuanJin.RTF.AsXia"]));
        }
    }
    // Both sides are in mm² per metre. This sentence is written whatever bSideGouZao says, unlike
    // the face texts above.
    if (GJ1.m_dArea >= r.Av)
        vsGJ.SetVar("Zhu.XuanJin.RTF.Avy", "箍筋", "%s，%d肢。(%.0fmm^2~/m ρ`sv~=%.2f%%) > Asv=%.0fmm^2~/m，配筋满足。",
                    GJ1.m_szPJ, d.nGJZhiShu, GJ1.m_dArea, 100.0 * GJ1.m_fRatio, r.Av);
    else
        vsGJ.SetVar("Zhu.XuanJin.RTF.Avy", "箍筋",
                    "%s%s，%d肢。(%.0fmm^2~/m ρ`sv~=%.2f%%) < Asv=%.0fmm^2~/m，配筋不满足!", kFailPrefix,
                    GJ1.m_szPJ, d.nGJZhiShu, GJ1.m_dArea, 100.0 * GJ1.m_fRatio, r.Av);
    return 1;
}

int CZhuXuanJinRes::Get_vs_YX() {
    if (!pData || !pResult) return 1;
    const CZhuJMData& d = *pData;
    if (d.nJMType != 1 && d.nJMType != 2) return 1;
    const CZhuJMResult& r = *pResult;
    // The ring is judged as a whole against AsAll, without a split into faces.
    if (ZJYuan.m_dArea >= r.AsAll)
        vsZJ.SetVar("Zhu.XuanJin.RTF.AsAll", "全部纵筋", "%s(%.0fmm^2~ ρ=%.2f%%) > As=%.0fmm^2~，配筋满足。",
                    ZJYuan.m_szOneEdgePJ, ZJYuan.m_dArea, 100.0 * ZJYuan.m_fRatio, r.AsAll);
    else
        vsZJ.SetVar("Zhu.XuanJin.RTF.AsAll", "全部纵筋", "%s%s(%.0fmm^2~ ρ=%.2f%%) < As=%.0fmm^2~，配筋不满足!",
                    kFailPrefix, ZJYuan.m_szOneEdgePJ, ZJYuan.m_dArea, 100.0 * ZJYuan.m_fRatio, r.AsAll);
    if (GJ1.m_dArea >= r.Av)
        vsGJ.SetVar("Zhu.XuanJin.RTF.Avy", "圆箍筋", "%s(%.0fmm^2~/m ρ`sv~=%.2f%%) > Asv=%.0fmm^2~/m，配筋满足。",
                    GJ1.m_szPJ, GJ1.m_dArea, 100.0 * GJ1.m_fRatio, r.Av);
    else
        vsGJ.SetVar("Zhu.XuanJin.RTF.Avy", "圆箍筋",
                    "%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%) < Asv=%.0fmm^2~/m，配筋不满足!", kFailPrefix, GJ1.m_szPJ,
                    GJ1.m_dArea, 100.0 * GJ1.m_fRatio, r.Av);
    return 1;
}
