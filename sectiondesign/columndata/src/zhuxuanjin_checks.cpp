// Checks of a hand-edited column bar selection, the bar marks, the split of
// row texts into bar kinds and the tendon form of the face areas.

#include <cmath>
#include <numbers>
#include <string>

#include <calcframe/messages.h>
#include <drawpens/tb_env.h>

#include "sectiondesign/liang_xuan_jin_res.h"
#include "sectiondesign/zhujm_data.h"
#include "sectiondesign/zhuxuanjin.h"

namespace {

// A counted-bar parser with the data's grade and the given text parsed; the
// parse result in `status`.
CGangJin ParsedWithGrade(const CZhuJMData& d, const std::string& text, int& status) {
    CGangJin gj;
    gj.m_nType = GJ_COUNTED;
    gj.m_nGrade = d.Get_ZJGrade();
    // The grade has to be in place before the text is parsed, since it is the starting value for
    // the bars read from it.
    status = sectiondesign::ParseCleared(gj, text);
    return gj;
}

// Drops the parse status. CheckDrawSGTData can rely on this because it runs CheckszPJ first, which
// stops at a row text that does not parse.
int BarCount(const CZhuJMData& d, const std::string& text) {
    int status = 0;
    const CGangJin gj = ParsedWithGrade(d, text, status);
    return gj.n1 + gj.n2;
}

bool IsEven(int n) { return n % 2 == 0; }

void ClearRowKinds(CZongJinPai& row) {
    row.m_szPJ1.clear();
    row.m_szPJ2.clear();
}

}  // namespace

// Returns 1 when the bars fit and 0 otherwise, with a message to the user for each problem found.
// Without section data it returns 0 silently.
int CZhuXuanJinRes::CheckDataOK() {
    if (!pData) return 0;
    const CZhuJMData& d = *pData;
    if (d.nJMType == 1 || d.nJMType == 2) {
        int status = 0;
        const CGangJin gj = ParsedWithGrade(d, ZJYuan.m_szOneEdgePJ, status);
        if (status == -1) {
            tell_error(201, "钢筋格式错误!");
            return 0;
        }
        // Every bar with a clear gap of 50 mm on the circle through the bar centres.
        if (gj.n1 * (gj.d1 + 50) + gj.n2 * (gj.d2 + 50) > std::numbers::pi * (d.fD - 2 * d.asXia)) {
            // With fD 1000 and asXia 60 the circle is π·880 = 2765 mm long: 36 bars of 25 need
            // 2700 and pass, 37 need 2775 and end up here.
            tell_error(0, "纵向钢筋净距太小，需调整!");
            return 0;
        }
        return 1;
    }
    const bool topBottom = d.nPJFangXiang == 1;
    const CZongJinOneEdge* faces[2] = {topBottom ? &ZJShang : &ZJZuo, topBottom ? &ZJXia : &ZJYou};
    const char* sides[2] = {topBottom ? "上部" : "左部", topBottom ? "下部" : "右部"};
    double available = d.fD;
    if (d.nJMType == 0 || d.nJMType == 3) available = topBottom ? d.fB : d.fH;
    int result = 1;
    for (int i = 0; i < 2; ++i) {
        int status = 0;
        const CGangJin gj = ParsedWithGrade(d, faces[i]->m_szOneEdgePJ, status);
        if (status == -1) {
            tell_error(201, "钢筋格式错误!");
            return 0;
        }
        const double cover = d.asXia - std::max(gj.d1, gj.d2) / 2;
        // Cover on both sides, 50 mm between neighbours and the bars themselves. With asXia 60, 8
        // bars of 20 have a cover of 50 and need 100 + 350 + 160 = 610 mm, so a side of 600 is too
        // small.
        const double needed = 2 * cover + (gj.n1 + gj.n2 - 1) * 50.0 + gj.n1 * gj.d1 + gj.n2 * gj.d2;
        if (available < needed) {
            tell_error1(0, "%s钢筋净距太小，需调整!", sides[i]);
            // The loop goes on, so a second crowded face is reported in the same run; a format
            // error above ends the check at once.
            result = 0;
        }
    }
    return result;
}

// Returns the first problem as a message, or an empty string when there is none; missing data and
// type 1 also give an empty string. It is not a pure check: it clears rows that lie behind an
// empty one.
std::string CZhuXuanJinRes::CheckszPJ() {
    if (!pData) return {};
    const CZhuJMData& d = *pData;
    if (d.nJMType == 1) return {};

    const bool topBottom = d.nPJFangXiang == 1;
    CZongJinOneEdge* designed[2] = {topBottom ? &ZJXia : &ZJZuo, topBottom ? &ZJShang : &ZJYou};
    const char* missing[2] = {topBottom ? "下部无钢筋,错误!" : "左侧无钢筋,错误!",
                              topBottom ? "上部无钢筋,错误!" : "右侧无钢筋,错误!"};
    for (int i = 0; i < 2; ++i) {
        CZongJinOneEdge& face = *designed[i];
        // Rows fill from the first inwards. When the first is empty, the later rows and their
        // split kinds are cleared together, so no kind outlives its row text. Only the two
        // designed faces must have bars.
        if (face.m_szPJ[0].empty()) {
            face.m_szPJ[1].clear();
            face.m_szPJ[2].clear();
            ClearRowKinds(face.m_Pai[1]);
            ClearRowKinds(face.m_Pai[2]);
            return missing[i];
        }
        if (face.m_szPJ[1].empty()) {
            face.m_szPJ[2].clear();
            ClearRowKinds(face.m_Pai[2]);
        }
    }

    // Grade 1 bars are accepted only below this diameter; a bar equal to it is refused.
    const int threshold = G_TbEnv.dT;
    for (const CZongJinOneEdge* face : {&ZJShang, &ZJXia, &ZJZuo, &ZJYou}) {
        for (const std::string& text : face->m_szPJ) {
            int status = 0;
            const CGangJin gj = ParsedWithGrade(d, text, status);
            if (status == -1) return text + "钢筋格式错误!";
            if (gj.n1 + gj.n2 > 9) return "一排钢筋根数超过9根! 超出程序目前可处理范围.";
            if (d.Get_ZJGrade() == 1 && (gj.d1 >= threshold || gj.d2 >= threshold)) return "纵筋级别与直径不对应!";
        }
    }

    if (GJ1.m_szPJ.empty()) return "腹板箍筋不应空";
    if (d.nJMType == 4) {
        for (const CYiYuanJin* flange : {&YYShang, &YYXia}) {
            if (flange->m_szPJ2.empty()) return "翼缘筋不应空";
            if (flange->m_szPJ1.empty()) return "翼缘内侧纵筋不应空";
            int status = 0;
            const CGangJin gj = ParsedWithGrade(d, flange->m_szPJ1, status);
            if (status == -1) return flange->m_szPJ1 + "钢筋格式错误";
            if (d.Get_ZJGrade() == 1 && gj.d1 >= threshold) return "翼缘筋级别与直径不对应!";
        }
    }
    return {};
}

// Runs CheckszPJ first, then compares the first-row bar counts with the stirrup legs. An empty
// string lets the drawing go ahead. The leg count is the one in GJ1, which Get_A_as sets from
// nGJZhiShu.
std::string CZhuXuanJinRes::CheckDrawSGTData() {
    if (!pData) return {};
    const CZhuJMData& d = *pData;
    if (d.nJMType == 1) return {};
    std::string message = CheckszPJ();
    if (!message.empty()) return message;

    const int legs = GJ1.m_nLegs;
    const int crossLegs = GJ2.m_nLegs;
    if (d.nJMType != 4 && legs == 1) return "单肢箍!";
    if (legs == 0) return "无箍筋!";
    const char* mismatch = "纵筋根数和箍筋肢数不匹配";
    const bool oddLegs = !IsEven(legs);
    if (d.nJMType == 0) {
        const bool topBottom = d.nPJFangXiang == 1;
        const int k1 = BarCount(d, (topBottom ? ZJShang : ZJZuo).m_szPJ[0]);
        const int k2 = BarCount(d, (topBottom ? ZJXia : ZJYou).m_szPJ[0]);
        // Each leg needs a bar to hold it, and an odd number of legs has a middle leg that needs a
        // middle bar. So 3 legs go with 5 bars but not with 4.
        if (k1 < legs || k2 < legs || ((IsEven(k1) || IsEven(k2)) && oddLegs)) return mismatch;
        const int m = BarCount(d, (topBottom ? ZJZuo : ZJXia).m_szPJ[0]);
        // The two outer legs are taken off before the comparison with the cross face. 4 cross legs
        // leave 2, which 2 or 3 bars satisfy; 3 leave 1, which 4 bars do not, as an even row has
        // no middle bar.
        const int crossInner = crossLegs - 2;
        if (m < crossInner || (IsEven(m) && !IsEven(crossInner))) return mismatch;
        return {};
    }
    if (d.nJMType == 4) {
        const int top = BarCount(d, ZJShang.m_szPJ[0]);
        const int bottom = BarCount(d, ZJXia.m_szPJ[0]);
        // In type 4 each first row needs two bars more than the legs: 4 legs ask for at least 6.
        if (top < legs + 2 || bottom < legs + 2 || ((IsEven(top) || IsEven(bottom)) && oddLegs)) return mismatch;
    }
    return {};
}

// Returns the next free number, or 0 when there is no data or the first mark is below 1. Marks
// follow the split kinds of each row, so the row texts must have been split beforehand, as
// ResetInputZJ does. Starting at 1, one kind at the bottom, two at the top and one on the sides
// get 1, 2, 3 and 4, the stirrup gets 5, and 6 is returned.
int CZhuXuanJinRes::GetGangJinBianHao() {
    if (!pData) return 0;
    const CZhuJMData& d = *pData;
    int mark = d.m_nFirstBarMark;
    if (mark < 1) return 0;

    // Old marks go first, because the numbering below skips empty kinds and would leave their
    // former numbers standing.
    for (CZongJinOneEdge* face : {&ZJShang, &ZJXia, &ZJZuo, &ZJYou})
        for (CZongJinPai& row : face->m_Pai) row.m_nMark1 = row.m_nMark2 = 0;
    ZJYuan.m_Pai[0].m_nMark1 = ZJYuan.m_Pai[0].m_nMark2 = 0;
    GJ1.m_nMark = 0;
    for (CYiYuanJin* flange : {&YYShang, &YYXia}) flange->m_nMark1 = flange->m_nMark2 = 0;

    // Each row's kinds numbered in turn.
    auto numberRows = [&mark](CZongJinOneEdge& face) {
        for (CZongJinPai& row : face.m_Pai) {
            if (!row.m_szPJ1.empty()) row.m_nMark1 = mark++;
            if (!row.m_szPJ2.empty()) row.m_nMark2 = mark++;
        }
    };
    // The first kinds of the cross faces share one number.
    auto shareCross = [&mark](CZongJinOneEdge& numbered, CZongJinOneEdge& copying) {
        bool any = false;
        for (CZongJinPai& row : numbered.m_Pai)
            if (!row.m_szPJ1.empty()) {
                row.m_nMark1 = mark;
                any = true;
            }
        // The opposite face takes over the marks row by row, without a look at its own texts.
        for (int i = 0; i < CZongJinOneEdge::kRows; ++i) copying.m_Pai[i].m_nMark1 = numbered.m_Pai[i].m_nMark1;
        // The number is used up only if some row took it, so empty cross faces leave no gap.
        if (any) ++mark;
    };

    if (d.nJMType == 1) {
        CZongJinPai& ring = ZJYuan.m_Pai[0];
        if (!ring.m_szPJ1.empty()) ring.m_nMark1 = mark++;
        if (!ring.m_szPJ2.empty()) ring.m_nMark2 = mark++;
    } else if (d.nPJFangXiang == 1) {
        numberRows(ZJXia);
        numberRows(ZJShang);
        shareCross(ZJZuo, ZJYou);
    } else {
        numberRows(ZJZuo);
        numberRows(ZJYou);
        shareCross(ZJXia, ZJShang);
    }
    GJ1.m_nMark = mark;
    int result = mark + 1;

    if (d.nJMType == 4) {
        if (d.fHfT > 99.999f || d.fHfB > 99.999f) {
            // Both flanges share this mark; it is given as soon as one of them is at least about
            // 100 mm high.
            YYShang.m_nMark1 = YYXia.m_nMark1 = result;
            ++result;
        }
        // Flanges equal in width and height share one mark for the second kind; otherwise the
        // bottom gets the lower number. If result is 7 here, equal flanges return 8 and unequal
        // ones 9.
        if (std::fabs(d.fBfT - d.fBfB) < 0.0001 && std::fabs(d.fHfT - d.fHfB) < 0.0001) {
            YYShang.m_nMark2 = YYXia.m_nMark2 = result;
            return result + 1;
        }
        YYXia.m_nMark2 = result;
        YYShang.m_nMark2 = result + 1;
        return result + 2;
    }
    return result;
}

int CZhuXuanJinRes::ResetInputZJ() {
    if (pData && pData->nJMType == 1) {
        // Only the first row of the ring is used.
        CZongJinOneEdge ring = ZJYuan;
        // Cleared in the copy, so ZJYuan keeps its own row texts and receives just the two kinds
        // of the first row.
        ring.m_szPJ[1].clear();
        ring.m_szPJ[2].clear();
        ring.SplitszPJ();
        ZJYuan.m_Pai[0].m_szPJ1 = ring.m_Pai[0].m_szPJ1;
        ZJYuan.m_Pai[0].m_szPJ2 = ring.m_Pai[0].m_szPJ2;
        return 1;
    }
    for (CZongJinOneEdge* face : {&ZJXia, &ZJShang, &ZJZuo, &ZJYou}) face->SplitszPJ();
    return 1;
}

int CZhuXuanJinRes::GetGJZhiString(int legs, std::string& text) {
    static const char* const kNames[5] = {"单肢箍", "双肢箍", "三肢箍", "四肢箍", "五肢箍"};
    // Outside 1 to 5 the caller's text stays unchanged, and the status is still 1.
    if (legs >= 1 && legs <= 5) text = kNames[legs - 1];
    return 1;
}

int CZhuXuanJinRes::SetVirtualD(int d, int& substitute) { return CLiangXuanJinRes::SetVirtualD(d, substitute); }

// Replaces the face areas of a prestressed section and leaves the ratios alone; Get_A_as forms
// those from the new areas when it runs afterwards.
void CZhuXuanJinRes::Get_A_as_YYL() {
    if (!pData || !pData->bYYL || !pData->pYYLData) return;
    for (CZongJinOneEdge* face : {&ZJShang, &ZJZuo, &ZJXia, &ZJYou}) Get_A_as_YYL(*face);
}

void CZhuXuanJinRes::Get_A_as_YYL(CZongJinOneEdge& face) {
    // An empty text leaves the area as it was, whereas a text that cannot be used sets it to 0
    // below.
    if (!pData || !pData->bYYL || !pData->pYYLData || face.m_szOneEdgePJ.empty()) return;
    double count = 0, diameter = 0;
    const bool counted = sectiondesign::ParseCountedTendons(face.m_szOneEdgePJ, 's', count, diameter);
    // Only a whole, sensible count of a finite diameter gives tendons.
    if (!counted || !(count >= 0 && count < 1e6) || !std::isfinite(diameter)) {
        face.m_dArea = 0.0;
        return;
    }
    // A fractional count is rounded down, so 12.7 counts as 12 tendons, each with the area the
    // prestress record gives for the diameter.
    face.m_dArea = std::floor(count) * pData->pYYLData->Get_YYLGJ_Ap(diameter);
}
