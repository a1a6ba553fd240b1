// The section's stored actions reduced to a force and a moment about one of
// the three calculation levels.

#include <cmath>

#include "gravitymodel/duanmian.h"
#include "gravitymodel/seismic_sum.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

// Level t is 0 under the wall, 1 under the main structure and 2 at the bed's bottom. When this
// returns false, the callers here return before touching E and M, so the old values stay in place.
bool CGRQWDuanMianBase::GetCalcLevel(int t, CalcLevel& level) const {
    const CGRQWZhuTiJieGou* main = GetMainGouJianPtr();
    if (t < 0 || t > 2 || !main) return false;
    if (t == 0) {
        // The wall's bottom-left corner, from a copy so the query stays const.
        CGRQWXiongQiang wall = XiongQiang;
        CDPtArray pts;
        wall.GetGouJianJiaoDian(pts);
        const double xw = wall.Corners[2].x, xs = main->FrontX, b = XiongQiang.m_b;
        level.z = XiongQiang.BottomY;
        level.x = xs > xw ? xs : xw;
        level.full = b;
        // width is the part of the wall's base behind the structure's front, full the whole base.
        // A wall corner at x = -1, a structure front at 0 and b = 5 give level.x = 0, width = 4
        // and full = 5.
        level.width = xw < xs ? b - (xs - xw) : b;
    } else if (t == 1) {
        level.z = main->BottomY;
        level.x = main->GetLBX();
        level.full = level.width = main->GetB();
    } else {
        level.z = JiChuang.GetGCBottom();
        level.x = 0;
        level.full = level.width = 0;
    }
    return true;
}

// A result of 0 means that w is invalid or z lies above the wall's bottom. A result of 1 says just
// that the level was accepted: another type or a missing main structure also gives 1, with nothing
// added to out.
int CGRQWDuanMianBase::GetGravity(GRQWJIEGOU_TYPE type, CMTGouJianGravity& out, double z, MT_SHUIWEI w,
                                  int construction) const {
    const CGRQWZhuTiJieGou* main = GetMainGouJianPtr();
    if (!CGRQWDuanMianHeZai::ValidLevel(w) || z > XiongQiang.BottomY + kTol) return 0;
    if (type != JG_ChenXiang || !main) return 1;
    const auto i = static_cast<std::size_t>(w);
    if (!construction) out += HeZai.WallW[i];
    // Lower levels carry more, so the parts join as z goes down. kTol makes a z equal to a part's
    // bottom count as having reached it.
    if (z < main->BottomY + kTol) {
        out += HeZai.StructW[i];
        // PartW is indexed in blocks of 20 per water level, of which the first entry is taken.
        // CellFillW comes in pairs, where construction picks the first entry and the finished
        // state the second.
        out += HeZai.PartW[20 * i];
        out += HeZai.CellFillW[2 * i + (construction ? 0 : 1)];
    }
    if (z < JiChuang.GetGCBottom() + kTol) out += HeZai.BedW[i];
    return 1;
}

int CGRQWDuanMianBase::GetGravityTL(GRQWJIEGOU_TYPE type, CMTGouJianGravity& out, double z, MT_SHUIWEI w,
                                    int construction) const {
    const CGRQWZhuTiJieGou* main = GetMainGouJianPtr();
    if (!CGRQWDuanMianHeZai::ValidLevel(w) || z > XiongQiang.BottomY + kTol) return 0;
    if (type != JG_ChenXiang || !main) return 1;
    const auto i = static_cast<std::size_t>(w);
    // BackfillW holds three entries per water level. Entries 0 and 1 drop out during construction,
    // while entry 2 depends on BackFaceOption instead.
    if (!construction) out += HeZai.BackfillW[3 * i];
    if (z < main->BottomY + kTol) {
        if (!BackFaceOption) out += HeZai.BackfillW[3 * i + 2];
        if (!construction) out += HeZai.BackfillW[3 * i + 1];
    }
    return 1;
}

// zh and xv are written only when the sum is reached. A type mismatch returns 1 with zero forces
// and leaves both positions as they were, so the caller must initialise them, as GetJGGXLEAll
// does.
int CGRQWDuanMianBase::GetDiZhenGXL(GRQWJIEGOU_TYPE type, double z, MT_SHUIWEI w, double& Fh, double& Fv, double& zh,
                                    double& xv) const {
    const CGRQWZhuTiJieGou* main = GetMainGouJianPtr();
    if (!CGRQWDuanMianHeZai::ValidLevel(w) || z > XiongQiang.BottomY + kTol) return 0;
    Fh = Fv = 0;
    if (type != JG_ChenXiang || !main) return 1;
    const auto i = static_cast<std::size_t>(w);
    SeismicSum sum;
    sum.Start(HeZai.WallDZ[i]);
    if (z < main->BottomY + kTol) {
        sum.Add(HeZai.StructDZ[i]);
        sum.Add(HeZai.PartDZ[i]);
        sum.Add(HeZai.CellFillDZ[i]);
    }
    if (z < JiChuang.GetGCBottom() + kTol) sum.Add(HeZai.BedDZ[i]);
    Fh = sum.Fh, Fv = sum.Fv, zh = sum.zh, xv = sum.xv;
    return 1;
}

int CGRQWDuanMianBase::GetDiZhenGXLTL(GRQWJIEGOU_TYPE type, double z, MT_SHUIWEI w, double& Fh, double& Fv,
                                      double& zh, double& xv) const {
    const CGRQWZhuTiJieGou* main = GetMainGouJianPtr();
    if (!CGRQWDuanMianHeZai::ValidLevel(w) || z > XiongQiang.BottomY + kTol) return 0;
    Fh = Fv = 0;
    if (type != JG_ChenXiang || !main) return 1;
    const auto i = static_cast<std::size_t>(w);
    SeismicSum sum;
    sum.Start(HeZai.BackfillDZ[3 * i]);
    if (z < main->BottomY + kTol) {
        sum.Add(HeZai.BackfillDZ[3 * i + 1]);
        if (!BackFaceOption) sum.Add(HeZai.BackfillDZ[3 * i + 2]);
    }
    Fh = sum.Fh, Fv = sum.Fv, zh = sum.zh, xv = sum.xv;
    return 1;
}

void CGRQWDuanMianBase::GetTYLEAll(const CMTTuYaLi* profile, int t, int component, double& E, double& M) const {
    CalcLevel level;
    if (!GetCalcLevel(t, level)) return;
    E = M = 0;
    if (!profile || profile->KeyPts.empty()) return;
    const double last = profile->KeyPts.back().Depth, zb = JiChuang.GetGCBottom();
    // The profile's last depth is taken to lie at the bed's bottom, and the level's depth is
    // counted up from there: last = 12, bottom -10 and level -7 give ht = 9. With hbar = 6 the
    // horizontal force then has an arm of 3.
    const double ht = t == 2 ? last : last - (level.z - zb);
    double hbar = 0;
    profile->GetEAll(ht, hbar, E, component);
    if (t == 2) return;
    if (component == 1) M = (ht - hbar) * E;
    if (component == 2) M = (GetTYLX(level.z) - level.x) * E;
}

void CGRQWDuanMianBase::GetBLLEAll(int t, int s, int trough, MT_SHUIWEI w, int reverse, int uplift, double& E,
                                   double& M) const {
    CalcLevel level;
    if (!GetCalcLevel(t, level) || !CGRQWDuanMianHeZai::ValidLevel(w) || s < 0 || s > 2) return;
    E = M = 0;
    const CMTBoLangLi& wave = HeZai.Wave[static_cast<std::size_t>(3 * w + s)];
    const CBLOneResData& profile = trough ? wave.Trough : wave.Crest;
    if (profile.PointCount() == 0) return;
    const double z = t == 2 ? BedTopLevel : level.z;
    if (!uplift) {
        double zE = z;
        profile.GetBoLangHeLi(E, zE, TopLevel, z);
        // The sign flips when exactly one of trough and reverse is set. M is formed afterwards
        // from the signed E, so it follows.
        if ((trough != 0) != (reverse != 0)) E = -E;
        if (t < 2) M = (zE - z) * E;
        return;
    }
    double p = 0;
    profile.GetBoLangLiPz(p, z, BedTopLevel, 1);
    const double r = t == 2 ? 0.0 : level.width;
    const double e0 = p * r / 2;
    E = trough ? -e0 : e0;
    if (t == 2) return;
    const double g = level.full - level.width;
    // The pressure is a triangle over width r plus a uniform strip of width g. With r = 4, g = 1
    // and p = 30, e0 is 60; the plain case gives 160 + 4.5 * 30 = 295, the reverse case -80 + 15 =
    // -65.
    M = reverse ? -e0 * r / 3 + g * (g * p) / 2 : 2.0 / 3.0 * r * e0 + (r + g / 2) * (g * p);
    if (trough && M > 0) M = -M;
}

void CGRQWDuanMianBase::GetJGZZEAll(int t, GRQWJIEGOU_TYPE type, MT_SHUIWEI w, int construction, int aboutFront,
                                    int structure, double& E, double& M) const {
    CalcLevel level;
    if (!GetCalcLevel(t, level) || !CGRQWDuanMianHeZai::ValidLevel(w)) return;
    CMTGouJianGravity g;
    if (structure)
        GetGravity(type, g, level.z, w, construction);
    else
        GetGravityTL(type, g, level.z, w, construction);
    E = -g.W;
    M = 0;
    if (t == 2) return;
    // The arm runs from the front edge or from the back edge of the effective width. W = 100 at x
    // = 3 on a base from 0 to 5 gives -300 about the front and -200 about the back.
    M = aboutFront ? -g.W * (g.x - level.x) : -g.W * (level.x + level.width - g.x);
}

void CGRQWDuanMianBase::GetJGGXLEAll(int t, GRQWJIEGOU_TYPE type, MT_SHUIWEI w, int horizontal, int structure,
                                     double& E, double& M) const {
    CalcLevel level;
    if (!GetCalcLevel(t, level) || !CGRQWDuanMianHeZai::ValidLevel(w)) return;
    double fh = 0, fv = 0, zh = 0, xv = 0;
    if (structure)
        GetDiZhenGXL(type, level.z, w, fh, fv, zh, xv);
    else
        GetDiZhenGXLTL(type, level.z, w, fh, fv, zh, xv);
    SeismicSum sum;
    sum.Fh = fh, sum.Fv = fv, sum.zh = zh, sum.xv = xv;
    E = horizontal ? fh : fv;
    M = t == 2 ? 0.0 : sum.Moment(horizontal, level.z, level.x);
}

}  // namespace gravitymodel
