// The hollow-core piece's cross-section, long section and plan.

#include <algorithm>

#include <calcframe/base_sgt.h>

#include "piermodel/pdqw_airslab.h"

namespace {

float Mm(double v) { return static_cast<float>(v); }

// The left joint exists for Set 1 and 2, the right one for Set 1 and 3.
bool HasJoint(int set, int side) { return set == 1 || (side < 0 ? set == 2 : set == 3); }

}  // namespace

// Draws one side of the section, side −1 for the left and 1 for the right, with x and bottom at
// the corner of the bottom face. A side without a joint becomes a plain vertical line of height H.
void CPDQWAirSlab::DrawMortice(CBase_SGT* canvas, double x, double bottom, int side) const {
    const CPDQWMortice& m = mortice;
    if (!HasJoint(m.Set, side)) {
        canvas->Draw_Line(Mm(x), Mm(bottom), Mm(x), Mm(bottom + H));
        return;
    }
    // The profile's x runs outward from the bottom corner: the groove and
    // the narrower top lie inward.
    const double s = (m.Set == 1 ? DeltaB / 2 : DeltaB);
    const double px[] = {0, 0, -m.t, -m.t, -s, -s}, py[] = {0, m.h1, m.e, m.h3 + m.e, H - m.h2, H};
    float xs[6], ys[6];
    for (int i = 0; i < 6; ++i) {
        xs[i] = Mm(x - side * px[i]);
        ys[i] = Mm(bottom + py[i]);
    }
    canvas->Draw_Lines(6, xs, ys);
}

// Walks the holes from left to right by their centres, at height d1 above the bottom, and gathers
// those centres for the dimension line. The hole is drawn at least once, even when Num is below 1.
void CPDQWAirSlab::DrawHole(CBase_SGT* canvas, double x, double bottom, int dims) const {
    const double w = hole.d, yc = bottom + pos.d1;
    const int lead = mortice.Set == 1 || mortice.Set == 2 ? 1 : 0;
    const double left = x - B1 * 500;
    // A lone hole sits on the piece's axis. Otherwise the first centre is edge, joint depth, c1
    // and half a hole in from the left: x = 0, B1 = 1.2, c1 = 50, t = 20 and d = 150 with Set 1
    // give −600 + 50 + 20 + 75 = −455.
    double at = Num <= 1 ? x : left + pos.c1 + lead * mortice.t + w / 2;
    std::vector<float> centres;
    for (int i = 0; i < std::max(Num, 1); ++i) {
        hole.Draw(canvas, at, yc, dims && i == 0);
        centres.push_back(Mm(at));
        // The spacing list may be shorter than the hole count; without this bound the read would
        // run past its end.
        if (static_cast<std::size_t>(i) < pos.spaces.size()) at += pos.spaces[static_cast<std::size_t>(i)];
    }
    if (!dims) return;
    canvas->Draw_Dim_Points(Mm(left), Mm(bottom), Mm(left), Mm(yc), 1, 1);
    if (Num >= 2) {
        const double edge = left + lead * mortice.t;
        canvas->Draw_Dim_Points(Mm(edge), Mm(yc), Mm(edge + pos.c1), Mm(yc), 0, 1);
        // Equal spacings need one dimension, hence two centres; unequal ones take the full row of
        // centres.
        const std::size_t shown = pos.SameSpace ? std::min<std::size_t>(2, centres.size()) : centres.size();
        std::vector<float> ys(shown, Mm(yc));
        canvas->Draw_Dim_Points(static_cast<int>(shown), centres.data(), ys.data(), 0, 1, 1);
    }
}

// Places the drawing with its middle at (x, y): view 0 is the cross-section, 1 the long section,
// and other values give the plan outline.
void CPDQWAirSlab::Draw(CBase_SGT* canvas, double x, double y, int view, int dims) const {
    if (!canvas) return;
    const int colour = canvas->GetCurColor();
    const double width = B1 * 1000, bottom = y - H / 2, left = x - width / 2;
    if (view == 0) {
        DrawMortice(canvas, left, bottom, -1);
        DrawMortice(canvas, left + width, bottom, 1);
        canvas->Draw_Line(Mm(left), Mm(bottom), Mm(left + width), Mm(bottom));
        const int set = mortice.Set;
        const double topLength = set == 0 ? width : width - DeltaB;
        // The top edge is shorter by DeltaB once there is a joint. Set 1 splits the loss over both
        // ends, Set 2 puts it at the left and Set 3 at the right. With B1 = 1.2, DeltaB = 20 and
        // Set 1 the edge is 1180 long and starts 10 in.
        const double topStart = left + (set == 1 ? DeltaB / 2 : set == 2 ? DeltaB : 0);
        const double top = bottom + H;
        canvas->Draw_Line(Mm(topStart), Mm(top), Mm(topStart + topLength), Mm(top));
        if (dims) {
            if (set != 0 && B1 > B2) {
                const float xs[] = {Mm(left), Mm(topStart), Mm(topStart + topLength), Mm(left + width)};
                const float ys[] = {Mm(top), Mm(top), Mm(top), Mm(top)};
                canvas->Draw_Dim_Points(4, xs, ys, 0, 1, 1);
            }
            canvas->Push_ENV();
            canvas->DimSize[0] = -canvas->DimSize[0];
            canvas->Draw_Dim_Points(Mm(left), Mm(bottom), Mm(left + width), Mm(bottom), 0, 1);
            canvas->Pop_ENV();
        }
        DrawHole(canvas, x, bottom, dims);
    } else if (view == 1) {
        const double length = L * 1000;
        canvas->Draw_Rect_C(Mm(length), Mm(H), Mm(x), Mm(y), 0);
        // Half the hole height, so the two dashed lines mark its top and bottom about d1. Shape 0
        // takes its height from d, since h does not apply to a circle.
        const double half = (hole.shape == 0 ? hole.d : hole.h) / 2;
        canvas->Push_ENV();
        // Divides the dash lengths, so zero is replaced by 1. A scale of 0.5 gives dashes and gaps
        // of 100 and a pattern length of 200.
        const float scale = canvas->GetBiLiChi() != 0 ? canvas->GetBiLiChi() : 1.0f;
        const float dashes[] = {50.0f / scale, -50.0f / scale};
        canvas->Add_LType("DASHEDKXB", "- - - - -", 2, 100.0f / scale, dashes);
        canvas->SetCurLType("DASHEDKXB");
        for (double level : {bottom + pos.d1 - half, bottom + pos.d1 + half})
            canvas->Draw_Line(Mm(x - length / 2), Mm(level), Mm(x + length / 2), Mm(level));
        canvas->Pop_ENV();
        if (dims) {
            canvas->Push_ENV();
            canvas->DimSize[0] = -canvas->DimSize[0];
            canvas->Draw_Dim_Points(Mm(x - length / 2), Mm(bottom), Mm(x + length / 2), Mm(bottom), 0, 1);
            canvas->Pop_ENV();
        }
    } else {
        canvas->Draw_Rect_C(Mm(width), Mm(L * 1000), Mm(x), Mm(y), 0);
    }
    if (dims) canvas->SetCurColor(colour);
}
