// Labels of one bar row of a rectangular or I-shaped column section: a
// notation on a leader that touches every bar of one kind, with the
// kind's mark; or, across the corners, one combined label for the
// matching rows of two opposite faces.

#include <algorithm>
#include <string>
#include <vector>

#include <drawpens/gang_jin.h>
#include <drawpens/pen_sgt.h>

#include "column_draw_common.h"
#include "sectiondesign/zhujm_data.h"
#include "sectiondesign/zhujm_result.h"

namespace zhujm_row_labels {

// An empty or unreadable notation leaves the zeros and the empty text, so a count of 0 means the
// row has no such kind.
struct Kind {
    int count = 0;
    int diameter = 0;
    std::string text;
};

Kind ParseKind(const std::string& notation, int grade) {
    CGangJin g;
    g.m_nGrade = grade;
    if (notation.empty() || g.FromString(notation) != 1) return {};
    // The diameter is cut to a whole number because it is compared with the integer m_nD of the
    // bars.
    return {g.n1, static_cast<int>(g.d1), g.ToString(1)};
}

// The text of a notation whose first count is multiplied.
std::string ScaledText(const std::string& notation, int grade, int factor) {
    CGangJin g;
    g.m_nGrade = grade;
    if (notation.empty() || g.FromString(notation) != 1) return {};
    // Only the count changes, so two bars per row with a factor of 4 are printed as eight of the
    // same diameter.
    g.n1 *= factor;
    return g.ToString(1);
}

// Returns 0 when there is nothing to read, which matches no bar of positive diameter.
int FirstDiameter(const std::string& notation) {
    CGangJin g;
    return notation.empty() || g.FromString(notation) != 1 ? 0 : static_cast<int>(g.d1);
}

// The coordinates of the row's bars of one diameter, in list order.
std::vector<float> Coordinates(const CZongJinPai& row, int diameter, bool skipEnds) {
    std::vector<float> out;
    const auto& bars = row.m_Bars;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (skipEnds && (i == 0 || i + 1 == bars.size())) continue;
        // Kinds are told apart by diameter alone. That is why two kinds of equal diameter need the
        // virtual diameter before this is called.
        if (bars[i].m_nD == diameter) out.push_back(bars[i].m_fX);
    }
    return out;
}

// A point-form label from the first point to all the others.
void PointLabel(CPenSGT* pen, const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
                float length, float angle, const std::string& text, int mark) {
    // The first point is read below, so an empty list must stop here. With one point the count of
    // further points is 0.
    if (xs.empty()) return;
    pen->Draw_LeaderSteelDim(xs[0], ys[0], dx, dy, length, angle, static_cast<int>(xs.size()) - 1, xs.data() + 1,
                             ys.data() + 1, text.c_str(), "TR", mark, true, false, "", nullptr, nullptr);
}

// A spacing-form label from the last bar of `along` back over the others.
void ReversedLabel(CPenSGT* pen, std::vector<float> along, float across, bool horizontal, float offset, float edge,
                   float e, const std::string& text, int mark) {
    if (along.empty()) return;
    // Reversing puts the furthest bar first, which makes each spacing positive: bars at -150, 0
    // and 150 become 150, 0 and -150 with two spacings of 150. The list is taken by value, so the
    // caller's order stays.
    std::reverse(along.begin(), along.end());
    std::vector<float> spacings;
    for (std::size_t j = 0; j + 1 < along.size(); ++j) spacings.push_back(along[j] - along[j + 1]);
    const float x0 = horizontal ? along[0] : across, y0 = horizontal ? across : along[0];
    // The leader has to cross the section from the last bar and pass the near edge by e. A bar 350
    // from that edge with e of 14 gives a length of 364.
    pen->Draw_LeaderSteelDim(x0, y0, horizontal ? 0 : offset, horizontal ? offset : 0, along[0] - edge + e,
                             horizontal ? 180.0f : 270.0f, static_cast<int>(spacings.size()), spacings.data(),
                             text.c_str(), "TL", mark, true, false, "", nullptr, nullptr);
}

// The offsets of the two kinds: the kind of the row's first bar takes
// offsetB.
std::pair<float, float> KindOffsets(const CZongJinOneEdge& face, int row, float offsetA, float offsetB) {
    const auto& bars = face.m_Pai[row].m_Bars;
    // The first bar is normally of the first kind. With one first-kind bar and two of the second,
    // the single bar sits in the middle, so the second kind leads and takes offsetB. An empty row
    // leaves the first kind with offsetA.
    const bool firstKindLeads = !bars.empty() && bars.front().m_nD == FirstDiameter(face.m_szPJ[row]);
    return firstKindLeads ? std::pair{offsetB, offsetA} : std::pair{offsetA, offsetB};
}

}  // namespace zhujm_row_labels

namespace zrl = zhujm_row_labels;

// Labels one row of the top or bottom face, whose bars share one y and spread along x. It returns
// 0 for bad arguments or an empty face and 1 otherwise, even when no label was drawn.
int CZhuJMResult::Draw_GangJin_BiaoZhu_1_1(float X, float Y, CPenSGT* pen, float scale, int& /*counter*/,
                                           float offsetA, float offsetB, CZongJinOneEdge face, int row,
                                           float rowPosition, int& leftLabelDrawn, int laterRow) {
    if (!pData || !pen || row < 0 || row >= CZongJinOneEdge::kRows) return 0;
    // The count is set by FillBarPositions, so the face is skipped until that has run and found
    // bars in the first row.
    if (face.m_Pai[0].m_nNum == 0) return 0;
    const CZhuJMData& dat = *pData;
    const CZhuXuanJinRes& s = XuanJin;
    const int grade = dat.Get_ZJGrade();
    const float b = dat.fB, h = dat.fH, c = fDrawCover, d = fDrawBarD, p = fDrawRowPitch, u = pen->m_fUnit;
    float e = zhujm_draw::kLeaderExtension * scale;
    if (dat.nJMType == 4) e += (std::max(dat.fBfB, dat.fBfT) - b) / 2;
    const CZongJinPai& own = face.m_Pai[row];
    const zrl::Kind first = zrl::ParseKind(own.m_szPJ1, grade);
    zrl::Kind second = zrl::ParseKind(own.m_szPJ2, grade);
    const auto [offFirst, offSecond] = zrl::KindOffsets(face, row, offsetA, offsetB);

    // In this direction the side faces own the corners, and the inner bars of the top and bottom
    // rows share one upright label.
    if (dat.nPJFangXiang == 0) {
        // The bars of one row repeat in every row the label crosses: one row on each of two faces
        // makes 2, two rows on each make 4.
        const int factor = s.ZJXia.m_nPaiNum == 2 ? 4 : 2;
        const std::string text = zrl::ScaledText(own.m_szPJ1, grade, factor);
        const auto& L = s.ZJXia.m_Pai[0].m_Bars;
        const int m = static_cast<int>(L.size());
        const int rows = s.ZJXia.m_nPaiNum;
        // The label reaches across the corners only where there are bars
        // on both sides of them.
        if (m < 2 || rows < 1 || rows > 2) return 1;
        // Index 1 and m - 2 are the first and last bars between the corners. Five bars at -160,
        // -80, 0, 80 and 160 give -80 and 80, a span of 160.
        const float span = L[m - 2].m_fX - L[1].m_fX;
        const float xa = X + L[m - 2].m_fX, xb = X + L[1].m_fX, yB = Y + c + d / 2, yT = Y + h - c - d / 2;
        // A single inner bar, or a short row beside a single side row, is shown by one column of
        // points; otherwise the leader touches both outer columns of the inner bars.
        const bool few = (s.ZJZuo.m_nPaiNum == 1 && m < 5) || first.count == 1;
        std::vector<float> xs, ys;
        const auto column = [&](float cx) {
            // Points run from bottom to top. Two rows per face add one point a pitch inside each
            // outer row, to match the factor of 4.
            const std::vector<float> at = rows == 1 ? std::vector<float>{yB, yT} : std::vector<float>{yB, yB + p, yT - p, yT};
            for (float cy : at) {
                xs.push_back(cx);
                ys.push_back(cy);
            }
        };
        column(xa);
        if (!few) column(xb);
        // The offset is counted from xa, the right column. Taking off the span puts the leader
        // half a unit beside the left column: on its outer side for few bars, on its inner side
        // otherwise.
        const float dx = few ? -u / 2 - (first.count > 1 ? span : 0) : u / 2 - span;
        zrl::PointLabel(pen, xs, ys, dx, 0, Y + h + e - yB, 90, text, own.m_nMark1);
        return 1;
    }

    // FillBarPositions gave the second kind a virtual diameter when both were equal, so the same
    // call is repeated here to find those bars. The text was made earlier and still shows the real
    // diameter.
    if (first.diameter == second.diameter && first.diameter != 0) {
        int virtualD = second.diameter;
        CZhuXuanJinRes::SetVirtualD(second.diameter, virtualD);
        second.diameter = virtualD;
    }
    const float y0 = Y + rowPosition;
    const auto points = [&](int diameter, std::vector<float>& xs, std::vector<float>& ys) {
        for (float v : zrl::Coordinates(own, diameter, false)) {
            xs.push_back(X + v);
            ys.push_back(y0);
        }
    };
    std::vector<float> xs1, ys1;
    points(first.diameter, xs1, ys1);
    // The length is taken from the first bar to a fixed end, e past the right side, so labels of
    // different rows end in line.
    if (!xs1.empty()) zrl::PointLabel(pen, xs1, ys1, 0, offFirst, X + b / 2 + e - xs1[0], 0, first.text, own.m_nMark1);
    if (second.count > 0) {
        std::vector<float> xs2, ys2;
        points(second.diameter, xs2, ys2);
        if (xs2.empty()) return 1;
        // In the first row both kinds lead to the right at different offsets. In later rows the
        // second kind runs back to the left, and the caller is told through leftLabelDrawn.
        if (laterRow == 0) {
            zrl::PointLabel(pen, xs2, ys2, 0, offSecond, X + b / 2 + e - xs2[0], 0, second.text, own.m_nMark2);
        } else {
            leftLabelDrawn = 1;
            zrl::ReversedLabel(pen, xs2, y0, true, offSecond, X - b / 2, e, second.text, own.m_nMark2);
        }
    }
    return 1;
}

// The counterpart of Draw_GangJin_BiaoZhu_1_1 for the side faces: the bars share one x and spread
// in y about mid-depth, and the meaning of the direction flag is swapped.
int CZhuJMResult::Draw_GangJin_BiaoZhu_2_2(float X, float Y, CPenSGT* pen, float scale, int& /*counter*/,
                                           float offsetA, float offsetB, CZongJinOneEdge face, int row,
                                           float rowPosition, int& leftLabelDrawn, int laterRow) {
    if (!pData || !pen || row < 0 || row >= CZongJinOneEdge::kRows) return 0;
    if (face.m_Pai[0].m_nNum == 0) return 0;
    const CZhuJMData& dat = *pData;
    const CZhuXuanJinRes& s = XuanJin;
    const int grade = dat.Get_ZJGrade();
    const float b = dat.fB, h = dat.fH, c = fDrawCover, d = fDrawBarD, p = fDrawRowPitch, u = pen->m_fUnit;
    float e = zhujm_draw::kLeaderExtension * scale;
    const CZongJinPai& own = face.m_Pai[row];
    const zrl::Kind first = zrl::ParseKind(own.m_szPJ1, grade);
    zrl::Kind second = zrl::ParseKind(own.m_szPJ2, grade);
    const auto [offFirst, offSecond] = zrl::KindOffsets(face, row, offsetA, offsetB);

    if (dat.nPJFangXiang == 1) {
        // The overhang is added in this branch because its leader runs sideways and must clear the
        // flanges. The labels further down run up or down, past the depth of the section.
        if (dat.nJMType == 4) e += (std::max(dat.fBfB, dat.fBfT) - b) / 2;
        const int factor = s.ZJZuo.m_nPaiNum == 2 ? 4 : 2;
        const std::string text = zrl::ScaledText(own.m_szPJ1, grade, factor);
        const auto& L = s.ZJZuo.m_Pai[0].m_Bars;
        const int m = static_cast<int>(L.size());
        const int rows = s.ZJZuo.m_nPaiNum;
        // At least two bars are needed for the indexes below, and the label is laid out for one or
        // two rows per side only.
        if (m < 2 || rows < 1 || rows > 2) return 1;
        const float span = L[m - 2].m_fX - L[1].m_fX;
        const float xL = X - b / 2 + c + d / 2, xR = X + b / 2 - c - d / 2;
        const float ya = Y + h / 2 + L[1].m_fX, yb = Y + h / 2 + L[m - 2].m_fX;
        const bool few = (s.ZJShang.m_nPaiNum == 1 && m < 5) || first.count == 1;
        std::vector<float> xs, ys;
        const auto line = [&](float cy) {
            // Points run from the left face to the right one, with the second row of each side one
            // pitch inside the first.
            const std::vector<float> at = rows == 1 ? std::vector<float>{xL, xR} : std::vector<float>{xL, xL + p, xR - p, xR};
            for (float cx : at) {
                xs.push_back(cx);
                ys.push_back(cy);
            }
        };
        line(ya);
        if (!few) line(yb);
        // Counted from ya, the lower line of bars. Adding the span brings the leader to the upper
        // line, half a unit above it for few bars and half a unit below it otherwise.
        const float dy = few ? u / 2 + (first.count > 1 ? span : 0) : -u / 2 + span;
        zrl::PointLabel(pen, xs, ys, 0, dy, X + b / 2 + e - xL, 0, text, own.m_nMark1);
        return 1;
    }

    // Must mirror the choice made in FillBarPositions, or the filter by diameter would put both
    // kinds under the first label and leave the second without bars.
    if (first.diameter == second.diameter && first.diameter != 0) {
        int virtualD = second.diameter;
        CZhuXuanJinRes::SetVirtualD(second.diameter, virtualD);
        second.diameter = virtualD;
    }
    const float x0 = X + rowPosition;
    const auto points = [&](int diameter, std::vector<float>& xs, std::vector<float>& ys) {
        for (float v : zrl::Coordinates(own, diameter, false)) {
            xs.push_back(x0);
            ys.push_back(Y + h / 2 + v);
        }
    };
    std::vector<float> xs1, ys1;
    points(first.diameter, xs1, ys1);
    // The leader rises from the lowest bar of this kind to e above the top edge.
    if (!xs1.empty()) zrl::PointLabel(pen, xs1, ys1, offFirst, 0, Y + h + e - ys1[0], 90, first.text, own.m_nMark1);
    if (second.count > 0) {
        std::vector<float> xs2, ys2;
        points(second.diameter, xs2, ys2);
        if (xs2.empty()) return 1;
        if (laterRow == 0) {
            zrl::PointLabel(pen, xs2, ys2, offSecond, 0, Y + h + e - ys2[0], 90, second.text, own.m_nMark2);
        } else {
            leftLabelDrawn = 1;
            // Runs down from the highest bar to e below the bottom edge, away from the first
            // kind's label above the section.
            zrl::ReversedLabel(pen, ys2, x0, false, offSecond, Y, e, second.text, own.m_nMark2);
        }
    }
    return 1;
}

// Works from the row's whole notation instead of its two separate parts, and numbers its labels
// from counter, which goes up by one for each label drawn. A row whose notation is empty or
// unreadable uses no number.
int CZhuJMResult::Draw_GangJin_BiaoZhu_2(float X, float Y, CPenSGT* pen, float scale, int& counter, float offsetA,
                                         float offsetB, CZongJinOneEdge face, int row, float rowPosition,
                                         int& leftLabelDrawn, int laterRow) {
    if (!pData || !pen || row < 0 || row >= CZongJinOneEdge::kRows) return 0;
    if (face.m_Pai[0].m_nNum == 0) return 0;
    const CZhuJMData& dat = *pData;
    const int grade = dat.Get_ZJGrade();
    const bool flag1 = dat.nPJFangXiang == 1;
    const float h = dat.fH;
    CGangJin both;
    both.m_nGrade = grade;
    if (face.m_szPJ[row].empty() || both.FromString(face.m_szPJ[row]) != 1) return 1;
    CGangJin firstOnly = both;
    firstOnly.RemoveSecond();
    // Starting from the first-only copy keeps the grade and the other settings; only the count and
    // diameter are exchanged for those of the second kind.
    CGangJin secondOnly = firstOnly;
    secondOnly.n1 = both.n2;
    secondOnly.d1 = both.d2;
    // A notation that cannot be read counts as not having one kind, which leads to the longer
    // extension below.
    const bool topHasOneKind = [&] {
        CGangJin top;
        return top.FromString(XuanJin.ZJShang.m_szPJ[0]) == 1 && top.d2 == 0;
    }();
    const float e = (flag1 && topHasOneKind ? zhujm_draw::kLeaderExtension : zhujm_draw::kCounterLeaderExtension) * scale;
    const auto [offFirst, offSecond] = zrl::KindOffsets(face, row, offsetA, offsetB);
    const CZongJinPai& own = face.m_Pai[row];
    const float x0 = X + rowPosition;
    const auto points = [&](int diameter, std::vector<float>& xs, std::vector<float>& ys) {
        // With the direction flag set, the end bars belong to the top and bottom rows and are left
        // out of this label.
        for (float v : zrl::Coordinates(own, diameter, flag1)) {
            xs.push_back(x0);
            ys.push_back(Y + h / 2 + v);
        }
    };
    std::vector<float> xs1, ys1;
    points(static_cast<int>(both.d1), xs1, ys1);
    if (!xs1.empty()) zrl::PointLabel(pen, xs1, ys1, offFirst, 0, Y + h + e - ys1[0], 90, firstOnly.ToString(1), counter++);
    if (both.n2 > 0) {
        std::vector<float> xs2, ys2;
        points(static_cast<int>(both.d2), xs2, ys2);
        // Stops before counter is used, so a kind without bars leaves no gap in the numbering.
        if (xs2.empty()) return 1;
        if (laterRow == 0) {
            zrl::PointLabel(pen, xs2, ys2, offSecond, 0, Y + h + e - ys2[0], 90, secondOnly.ToString(1), counter++);
        } else {
            leftLabelDrawn = 1;
            zrl::ReversedLabel(pen, ys2, x0, false, offSecond, Y, e, secondOnly.ToString(1), counter++);
        }
    }
    return 1;
}
