/*
 * Turns the geometry of a rectangular caisson into the volumes, centroids and plan data that the
 * floating check works with. Each solid or hollow becomes a signed volume item, and the total
 * volume and centroid are then summed from those items, so an item has to be added before the
 * summing loop. Toes are also summed separately, because the draught formula treats their volume
 * apart from the waterplane. Positions are measured from the front wall face and the underside,
 * which puts front ledges at negative x.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include <gravitymodel/chenxiang_juxing.h>
#include <spacekernel/dpoint.h>

#include "gravitychecks/fuyou_jisuan.h"

namespace {

constexpr double kPresentLength = 0.00001;

// A toe or corbel per metre: a plate of tip thickness v and extension w
// with a wedge up to the root thickness t.
struct FloatingLedge {
    double area = 0.0;      // Ar + At
    double distance = 0.0;  // centroid from the wall face
    double height = 0.0;    // centroid from the face it rests on
};

FloatingLedge LedgeOf(double w, double t, double v) {
    FloatingLedge ledge;
    const double Ar = v * w;
    const double At = w * (t - v) / 2;
    ledge.area = Ar + At;
    if (ledge.area != 0) {
        ledge.distance = w * (At / 3 + Ar / 2) / ledge.area;
        ledge.height = (At * (v + (t - v) / 3) + v * Ar / 2) / ledge.area;
    }
    return ledge;
}

CGRQWFuYouWenDingVXY VolumeItem(const std::string& name, double V, double X, double Y) {
    CGRQWFuYouWenDingVXY item;
    item.SetName(name);
    item.V = V;
    item.X = X;
    item.Y = Y;
    return item;
}

}  // namespace

void JuXingChenXiangToFYParam(gravitymodel::CGRQWChenXiang_JuXing* caisson, CGRQWFuYouWenDingParam* param) {
    if (!caisson || !param) return;
    gravitymodel::CGRQWChenXiang_JuXing& c = *caisson;
    CGRQWFuYouWenDingParam& p = *param;
    // The wall-to-wall width, with both toes taken off; the toes come back as items of their own.
    const double B = c.m_B - c.m_ToeQ.m_Len - c.m_ToeH.m_Len;
    const double L = c.m_L;
    const double H = c.m_H;
    p.m_bJuXing = 1;
    p.m_dB = B;
    p.m_dL = L;
    p.m_dH = H;
    // Limited by both arrays, as the loops below index the caisson's and the parameters' widths
    // with the same i.
    const int rows = std::clamp(c.m_nHQ, 0, std::min<int>(gravitymodel::CGRQWChenXiang_JuXing::kMaxCells,
                                                          CGRQWFuYouWenDingParam::kMaxRows));
    p.m_nHengQiang = rows;
    for (int i = 0; i < rows; ++i)
        p.m_dHengQiangB[static_cast<std::size_t>(i)] = c.m_HQB[static_cast<std::size_t>(i)];
    p.m_nZongQiang = c.m_nZQ;
    p.m_dZongQiangL = c.m_ZQB;

    // Old items go first, otherwise a second fill would count every volume twice.
    p.m_VXY.clear();
    p.m_VXY.push_back(VolumeItem("箱体外轮廓", B * H * L, B / 2, H / 2));
    double cellsAbove = 0, cellsBelow = 0;
    CDPoint cellsAt, below;
    c.GetV_RectCells(-1, cellsAbove, cellsAt, cellsBelow, below);
    p.m_VXY.push_back(VolumeItem("箱格", -cellsAbove, cellsAt.x, cellsAt.y));

    double toeV = 0, toeVX = 0, toeVY = 0;
    const auto toe = [&](const char* name, const gravitymodel::CGRQWToe& t, bool front) {
        if (!(t.m_Len > kPresentLength)) return;
        const FloatingLedge ledge = LedgeOf(t.m_Len, t.m_HRoot, t.m_HEnd);
        const double V = ledge.area * L;
        const double X = front ? -ledge.distance : B + ledge.distance;
        p.m_VXY.push_back(VolumeItem(name, V, X, ledge.height));
        toeV += V;
        toeVX += V * X;
        toeVY += V * ledge.height;
    };
    toe("前趾", c.m_ToeQ, true);
    toe("后趾", c.m_ToeH, false);
    const auto corbel = [&](const char* name, int present, const gravitymodel::CGRQWNiuTui& n, bool front) {
        if (!present) return;
        const FloatingLedge ledge = LedgeOf(n.Width, n.RootHeight, n.EndHeight);
        // A corbel's ledge is measured down from the top, hence H minus its height. Corbels stay
        // out of the toe sums.
        p.m_VXY.push_back(VolumeItem(name, ledge.area * L, front ? -ledge.distance : B + ledge.distance,
                                     H - ledge.height));
    };
    corbel("前壁牛腿", c.m_bNT_QB, c.m_NT_QB, true);
    corbel("后壁牛腿", c.m_bNT_HB, c.m_NT_HB, false);
    const double s1 = c.m_DLQ[0], s2 = c.m_DLQ[1], s3 = c.m_DLQ[2], s4 = c.m_DLQ[3];
    const double C = B - s1 - s4;
    // A trapezoid with parallel sides C and C - 2·s2 and depth s3, over the full height, negative
    // as a hollow. With C = 8, s2 = 0.5, s3 = 0.4 and H = 12 it is -(8 + 7)·0.4/2·12 = -36.
    const double chamberV = -H * (C + (C - 2 * s2)) * s3 / 2;
    if (c.m_bDLQLeft) p.m_VXY.push_back(VolumeItem("左侧倒虑腔", chamberV, C / 2 + s1, H / 2));
    if (c.m_bDLQRight) p.m_VXY.push_back(VolumeItem("右侧倒虑腔", chamberV, C / 2 + s1, H / 2));

    p.m_dVZhi = toeV;
    p.m_dYZhi = toeV != 0 ? toeVY / toeV : 0.0;
    p.m_dXZhi = toeV != 0 ? toeVX / toeV : 0.0;

    double sumV = 0, sumVX = 0, sumVY = 0;
    for (const CGRQWFuYouWenDingVXY& item : p.m_VXY) {
        sumV += item.V;
        sumVX += item.V * item.X;
        sumVY += item.V * item.Y;
    }
    p.m_dV0 = sumV;
    p.m_dY0 = sumV != 0 ? sumVY / sumV : 0.0;
    p.m_dX0 = sumV != 0 ? sumVX / sumV : 0.0;

    const double U = c.m_bDLQSym ? B - 2 * s1 : B - s1 - s4;
    const double chamberArea = (U + (U - 2 * s2)) * s3 / 2;
    p.m_dA = B * L - (c.m_bDLQLeft ? chamberArea : 0.0) - (c.m_bDLQRight ? chamberArea : 0.0);

    p.m_dDiBanH = c.m_tDB;
    p.m_dShuJiao = c.m_JQJ_SX;
    p.m_dDiJiaoB = c.m_JQJ_DBB;
    p.m_dDiJiaoH = c.m_JQJ_DBH;

    for (int i = 0; i < rows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Each centre builds on the previous one, so the rows must run upwards. With c.m_tQB =
        // 0.3, widths of 3 and a partition of 0.2, the centres are 1.8 and 1.8 + 1.5 + 0.2 + 1.5 =
        // 5.0.
        if (i == 0)
            p.m_dQiangX[0] = c.m_tQB + p.m_dHengQiangB[0] / 2;
        else
            p.m_dQiangX[k] = p.m_dQiangX[k - 1] + p.m_dHengQiangB[k - 1] / 2 + c.GetT_ZGB(i - 1) + p.m_dHengQiangB[k] / 2;
    }
}
