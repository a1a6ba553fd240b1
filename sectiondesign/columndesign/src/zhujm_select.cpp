// The column driver's bar selection: longitudinal bars per face (or all
// round), tendons of prestressed faces, stirrups, the normalised result
// variables and the default (constructional) reinforcement.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <drawpens/gang_jin.h>
#include <drawpens/tb_env.h>
#include <sectiondesign/bar_select.h>

#include "sectiondesign/zhujm_jisuan.h"

namespace {

// Moments below this count as zero when the load type is named and the tension faces are chosen.
constexpr float kSelectTol = 1e-6f;

// One face's bars: the text as its only row, the groups and area anew.
void SetFaceText(CZongJinOneEdge& face, const std::string& text) {
    for (std::string& row : face.m_szPJ) row.clear();
    face.m_szPJ[0] = text;
    face.Reset(0);
    face.m_szOneEdgePJ = text;
}

// "%f" of a diameter without its trailing zeros and point.
std::string TrimmedDiameter(double d) {
    std::string text = calcframe::FormatTyped("%f", d);
    // Trimming stops at the point, so only decimals are lost: 12.700000 becomes 12.7, and
    // 100.000000 becomes "100." and then 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Tendons "<count>s<diameter>".
std::string TendonText(int count, double diameter) {
    // Four tendons of 12.7 read "4s12.7".
    return calcframe::FormatTyped("%ds%s", count, TrimmedDiameter(diameter));
}

}  // namespace

// Turns required areas into bar texts on the faces and a stirrup text. The result is 1, or -100
// when a tendon face cannot reach its area; the faces are filled in either case, so a failed
// selection still shows something.
int CZhuJMJiSuan::ColumnJMXuanJin(CZhuJMResult* rp) {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *rp;
    const double k = d.fAsFactor;
    // The enlarged requirements go into a scratch result, so the areas in r stay as calculated.
    // With a factor of 1.1, 1000 is selected as 1100 but still reported as 1000.
    CZhuJMResult& s = scratchResult;
    s.AsReqShang = r.AsReqShang * k;
    s.AsReqXia = r.AsReqXia * k;
    s.AsReqZuo = r.AsReqZuo * k;
    s.AsReqYou = r.AsReqYou * k;
    s.AsAll = r.AsAll * k;
    s.Avx = r.Avx * k;
    s.Avy = r.Avy * k;
    s.Av = r.Av * k;
    s.dTendonD = r.dTendonD * k;

    CZhuXuanJinRes& sel = r.XuanJin;
    int status = 1;
    const CColuYYLData* p = Prestress();
    const bool facesOfTendons = p && (d.nJMType == 0 || d.nJMType == 3);
    std::string text;
    if (!facesOfTendons) {
        if (d.nJMType == 1 || d.nJMType == 2) {
            XuanZongJin(static_cast<float>(std::max(s.AsAll, 0.0)), text);
            SetFaceText(sel.ZJYuan, text);
        } else {
            // One selection serves both faces, which keeps the reinforcement symmetric; the bottom
            // area is not read here.
            const auto topBottom = [&] {
                XuanZongJin(static_cast<float>(std::max(s.AsReqShang, 0.0)), text);
                SetFaceText(sel.ZJShang, text);
                SetFaceText(sel.ZJXia, text);
            };
            const auto leftRight = [&] {
                XuanZongJin(static_cast<float>(std::max(s.AsReqZuo, 0.0)), text);
                SetFaceText(sel.ZJZuo, text);
                SetFaceText(sel.ZJYou, text);
            };
            if (d.nPJFangXiang == 1) {
                topBottom();
                leftRight();
            } else {
                leftRight();
                topBottom();
            }
        }
    } else {
        // Needed only for its diameter lookup, so just the prestress data is attached and none of
        // the section values are loaded.
        CColuYYLCalc lookup;
        lookup.m_pYYLData = const_cast<CColuYYLData*>(p);
        const int n = p->m_nNum;
        const double areas[4] = {s.AsReqShang, s.AsReqXia, s.AsReqZuo, s.AsReqYou};
        CZongJinOneEdge* faces[4] = {&sel.ZJShang, &sel.ZJXia, &sel.ZJZuo, &sel.ZJYou};
        for (int i = 0; i < 4; ++i) {
            double phi = 0;
            // The anticrack search has already fixed a diameter in this case, and a lookup by area
            // could return a different one.
            if (r.KangLieRaised()) {
                phi = s.dTendonD;
            } else {
                std::vector<double> diameters;
                const int index = lookup.GetCurApD(areas[i], n, diameters, 0);
                if (diameters.empty()) {
                    status = -100;
                } else {
                    phi = diameters[index];
                    // The lookup may return a diameter that is still too small. Four of 10 give
                    // 314, so a need of 400 takes the last diameter in the list and marks the
                    // selection as failed.
                    if (n * std::numbers::pi * phi * phi / 4 < areas[i]) {
                        phi = diameters.back();
                        status = -100;
                    }
                }
            }
            // The minimum also covers the case of an empty list, where phi is still 0, so that
            // every face gets a usable text.
            phi = std::max(phi, static_cast<double>(p->m_nDMin));
            // The tendon notation the selection record reads back.
            const int diameter = static_cast<int>(phi);
            const std::string faceText = TendonText(n, diameter);
            for (std::string& row : faces[i]->m_szPJ) row.clear();
            faces[i]->m_szPJ[0] = faceText;
            faces[i]->m_szOneEdgePJ = faceText;
            // Text and area come from the same whole diameter. The area per tendon is taken from
            // the prestress data, not from the circle formula used in the test above.
            faces[i]->m_dArea = n * p->Get_YYLGJ_Ap(diameter);
        }
    }

    if (d.nJMType == 0 || d.nJMType == 1 || d.nJMType == 3) {
        // Must come before XuanGuJin, which reads the number of legs for both the spacing and the
        // text.
        if (d.nJMType == 1) d.nGJZhiShu = 2;
        XuanGuJin(static_cast<float>(std::max(s.Av, 0.0)), text);
        sel.GJ1.m_szPJ = text;
        sel.GJ1.m_nLegs = d.nGJZhiShu;
    }
    // Both pointers are set before Get_A_as, so that it works on this selection's own data and
    // result.
    sel.pData = &d;
    sel.pResult = &r;
    sel.Get_A_as();
    return status;
}

// Selects counted bars for one face, or for the whole ring of a round section, from the two given
// diameters. Prestressed sections of types 0 and 3 are passed on to the tendon version.
int CZhuJMJiSuan::XuanZongJin(float area, std::string& text) {
    const CZhuJMData& d = *Data();
    if (Prestress() && (d.nJMType == 0 || d.nJMType == 3)) return XuanZongJinYYL(area, text);
    const int dMin = std::min(d.nZJDia1, d.nZJDia2);
    CXuanZongJin selector;
    selector.m_nGrade = d.Get_ZJGrade();
    selector.m_fD1 = static_cast<float>(d.nZJDia1);
    selector.m_fD2 = static_cast<float>(d.nZJDia2);
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    XuanZongJin_ByAs(selector, area, &n1, &d1, &n2, &d2, dMin);
    // At least one bar in every stirrup leg.
    const int missing = d.nGJZhiShu - n1 - n2;
    if (missing > 0) {
        // Fills up to one bar per leg. With 4 legs, two bars of the smallest diameter simply
        // become four, while two 25 with a smallest diameter of 20 gain a second group of two 20.
        if (d1 == dMin) {
            n1 = d.nGJZhiShu - n2;
        } else {
            n2 += missing;
            d2 = dMin;
        }
    }
    FormZongJinString(n1, d1, n2, d2, text);
    return 1;
}

// Tries the diameters in list order and, for each, the smallest count whose area is above the
// need; the first hit wins. The return is 1 for a hit and 0 otherwise, and a text is written in
// both cases. Without prestress data the text is one tendon of 18.
int CZhuJMJiSuan::XuanZongJinYYL(double area, std::string& text) {
    const CZhuJMData& d = *Data();
    int count = 1;
    double diameter = 18;
    int found = 0;
    if (const CColuYYLData* p = d.pYYLData) {
        std::vector<double> diameters;
        if (p->m_bDiameterGiven)
            diameters.push_back(p->m_dDiameter);
        else
            p->Get_Rein_DAry(diameters);
        const double usable = d.fB - 70 + 25;
        for (double phi : diameters) {
            diameter = phi;
            // The most tendons that fit, counted as two rows with different gaps. For B = 400 the
            // usable width is 355; a diameter of 15 gives 355 / 40 = 8 and 355 / 50 = 7, so 15 in
            // all.
            const int most =
                static_cast<int>(std::floor(usable / (phi + 25))) + static_cast<int>(std::floor(usable / (phi + 35)));
            // One more than fits stays in place when no count is enough, so the text then shows a
            // number beyond the limit.
            count = most + 1;
            for (int n = 1; n <= most; ++n) {
                if (n * p->Get_YYLGJ_Ap(phi) > area) {
                    count = n;
                    found = 1;
                    break;
                }
            }
            if (found) break;
        }
    }
    text = TendonText(count, diameter);
    return found;
}

// The notation comes from the bar record itself, so GetDengXiaD can read the same text back with
// FromString.
int CZhuJMJiSuan::FormZongJinString(int n1, int d1, int n2, int d2, std::string& text) {
    CGangJin bars;
    bars.m_nType = GJ_COUNTED;
    bars.m_nGrade = Data()->Get_ZJGrade();
    bars.n1 = n1;
    bars.d1 = d1;
    bars.n2 = n2;
    bars.d2 = d2;
    text = bars.ToString(0);
    return 1;
}

// The caller's array must hold kGJSpacingCount entries; nothing here checks its length.
int CZhuJMJiSuan::GetGJJianJu(int* count, int* spacings) {
    *count = kGJSpacingCount;
    std::copy(std::begin(kGJSpacings), std::end(kGJSpacings), spacings);
    return 1;
}

// Finds the widest standard spacing that still gives the required stirrup area per metre. The
// table has to run from narrow to wide, since its first and last entries serve as the limits.
int CZhuJMJiSuan::XuanGuJin(float asvPerMetre, std::string& text) {
    const CZhuJMData& d = *Data();
    int count = 0;
    int spacings[kGJSpacingCount];
    GetGJJianJu(&count, spacings);
    const int phi = d.nGJDia;
    // Without a requirement the widest standard spacing.
    int s = spacings[count - 1];
    if (asvPerMetre > 0) {
        // Area of all legs over the need per metre, in mm. Diameter 8 with 2 legs is 100.5; a need
        // of 500 allows 201, which is then lowered to the nearest table value.
        const double exact = std::numbers::pi * phi * phi / 4 * d.nGJZhiShu / asvPerMetre * 1000;
        // The comparison is made before the cast, because a very small need gives a spacing too
        // large for an int.
        s = exact >= spacings[count - 1] ? spacings[count - 1] : static_cast<int>(exact);
        // A need tighter than the table gets the narrowest spacing, still with 1 as the return
        // value.
        if (s < spacings[0]) {
            s = spacings[0];
        } else {
            for (int i = count - 1; i >= 0; --i) {
                if (spacings[i] <= s) {
                    s = spacings[i];
                    break;
                }
            }
        }
    }
    FormGuJinString(phi, s, text);
    return 1;
}

int CZhuJMJiSuan::FormGuJinString(int d, int s, std::string& text) {
    CGangJin stirrup;
    stirrup.m_nType = GJ_STIRRUP;
    stirrup.m_nGrade = Data()->Get_GJGrade();
    stirrup.n1 = Data()->nGJZhiShu;
    stirrup.d1 = d;
    stirrup.s1 = s;
    text = stirrup.ToString(0);
    return 1;
}

// Writes the load type texts for axial loading and hands the constructional flags, stored by
// tension and compression side, to the four faces by the sign of the moments. It depends on values
// the section calculation has just stored.
int CZhuJMJiSuan::ResetPeiJinMsg(CZhuJMResult* rp) {
    const CZhuJMData& d = *Data();
    CVarStore& vs = rp->vsWan;
    const bool axial = std::fabs(d.fM1) < kSelectTol && std::fabs(d.fM2) < kSelectTol;
    if (axial) {
        if (d.fN > tolNegative) {
            vs.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", "轴压");
            vs.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "轴心受压，稳定系数φ=%s。",
                      std::string(vs["Zhu.Wan.Fai"]));
        } else {
            vs.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", "轴拉");
            Rein_Prop steel;
            d.Get_ZJProp(steel);
            if (G_guifan != 2011 && steel.fy > 360)
                vs.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "轴心受拉，fy=%.0f>360N/mm^2~，按fy=360N/mm^2~计算。",
                          steel.fy);
            else
                vs.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "%s", "轴心受拉。");
        }
    }
    const bool moment = std::fabs(d.fM1) > kSelectTol || std::fabs(d.fM2) > kSelectTol;
    // The faces get no flags here in eccentric tension of these types; JiSuan marks all four as
    // constructional itself.
    if ((d.nJMType == 2 || d.nJMType == 3) && d.fN < tolNegative && moment) return 1;

    const std::string la = vs["Zhu.Wan.bGouZaoLa_X"];
    const std::string ya = vs["Zhu.Wan.bGouZaoYa_X"];
    const auto flag = [&](const char* key, const char* description, const std::string& value) {
        vs.SetText(key, description, value);
    };
    const auto deleted = [&] {
        vs.SetText("Zhu.Wan.bGouZaoYa_Y", "删除", "");
        vs.SetText("Zhu.Wan.bGouZaoLa_Y", "删除", "");
    };
    // A positive fM1 pulls the top, so the top takes the tension flag and the bottom the
    // compression flag. A zero or negative moment swaps them.
    const bool topTension = d.fM1 > kSelectTol;
    flag("Zhu.Wan.bGouZaoShang", "上部配筋构造配筋", topTension ? la : ya);
    flag("Zhu.Wan.bGouZaoXia", "下部配筋构造配筋", topTension ? ya : la);
    deleted();
    const bool leftTension = d.fM2 > kSelectTol;
    flag("Zhu.Wan.bGouZaoZuo", "左部配筋构造配筋", leftTension ? la : ya);
    flag("Zhu.Wan.bGouZaoYou", "右部配筋构造配筋", leftTension ? ya : la);
    deleted();
    return 1;
}

// Designs the section as if it carried only its axial force, with wide diameter and spacing
// ranges, to get the constructional bars. The user's loads and ranges are put back afterwards.
int CZhuJMJiSuan::SetDefPeiJin() {
    CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    const CZhuJMData kept = d;
    d.nGJJianJu = d.nGJJianJuMax;
    d.fM1 = d.fM2 = d.fV1 = d.fV2 = 0;
    d.fAsFactor = 1;
    const int base = G_TbEnv.dT;
    // Grade 1 bars are offered from 8 up to just below the base diameter, the other grades from
    // the base diameter up to 50. The stirrups below follow the same split.
    if (d.Get_ZJGrade() == 1) {
        d.nZJDiaMin = d.nZJDia1 = 8;
        d.nZJDia2 = base - 2;
    } else {
        d.nZJDiaMin = d.nZJDia1 = base;
        d.nZJDia2 = 50;
    }
    if (d.Get_GJGrade() == 1) {
        d.nGJDiaMin = d.nGJDia = 8;
        d.nGJDiaMax = base - 2;
    } else {
        d.nGJDiaMin = d.nGJDia = base;
        d.nGJDiaMax = 50;
    }
    d.nGJJianJuMin = 50;
    d.nGJJianJu = 500;
    d.nGJJianJuMax = 500;

    CZhuJMResult fresh;
    fresh.AttachData(&d);
    r = fresh;
    r.XuanJin.pData = &d;
    r.XuanJin.pResult = &r;
    const int value = JiSuan_MianJi_XuanJin();
    // On failure the selection is emptied, so that no bars are left that belong to no calculation.
    if (value == 0) {
        r.XuanJin = CZhuXuanJinRes();
        r.XuanJin.pData = &d;
        r.XuanJinList.clear();
        r.nXuanJinNum = 0;
    }
    // Restored field by field and not by assigning the whole copy, so that other values the run
    // wrote into the data, such as the cover distances, are kept.
    d.fN = kept.fN;
    d.fM1 = kept.fM1;
    d.fM2 = kept.fM2;
    d.fV1 = kept.fV1;
    d.fV2 = kept.fV2;
    d.fAsFactor = kept.fAsFactor;
    d.nZJDiaMin = kept.nZJDiaMin;
    d.nZJDia1 = kept.nZJDia1;
    d.nZJDia2 = kept.nZJDia2;
    d.nGJDiaMin = kept.nGJDiaMin;
    d.nGJDia = kept.nGJDia;
    d.nGJDiaMax = kept.nGJDiaMax;
    d.nGJJianJuMin = kept.nGJJianJuMin;
    d.nGJJianJuMax = kept.nGJJianJuMax;
    // The current spacing keeps the maximum spacing it was given.
    d.nGJJianJu = kept.nGJJianJuMax;
    return value;
}

// Gives the area of one bar of the larger diameter in the text: for 20 and 25 it is 490.9. With
// null, empty or unreadable text the area is left untouched and the return is still 1, so the
// caller must set a starting value.
int CZhuJMJiSuan::Get_AsJiao(float* area, const char* text) {
    if (!text || !*text) return 1;
    CGangJin bars;
    bars.m_nGrade = Data() ? Data()->Get_ZJGrade() : 2;
    if (bars.FromString(text) != 1) return 1;
    const double d = std::max(bars.d1, bars.d2);
    if (d > 0) *area = static_cast<float>(std::numbers::pi * d * d / 4);
    return 1;
}
