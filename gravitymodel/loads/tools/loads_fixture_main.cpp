// Writes the review drawing and document of the loads and profiles:
//   gravitymodel_loads_fixture <out.dxf> <out.rtf>
// The drawing holds drawn loads, an earth-pressure diagram and a residual
// water diagram; the document both distribution-table forms and the
// residual-water table.

#include <cstdio>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>

#include "gravitymodel/fenbuli.h"
#include "gravitymodel/mt_load.h"
#include "gravitymodel/report_header.h"
#include "gravitymodel/tuyali.h"

namespace {

using namespace gravitymodel;

// Builds a five-point profile in memory, with pressures that jump between the upper and lower side
// at several points, so that the diagram and tables have both sides to show.
CMTTuYaLi SampleProfile() {
    CMTTuYaLi t;
    t.SetName("墙后填土");
    const double depths[] = {0, 2.5, 2.5, 6, 9};
    // Each pair is the pressure above and below the point of the same index in depths; both arrays
    // need the same length as the loop.
    const double e[][2] = {{0, 4.2}, {14.8, 18.5}, {18.5, 22.1}, {35.4, 30.2}, {44.6, 44.6}};
    for (int i = 0; i < 5; ++i) {
        CTYLKeyPt p;
        p.Depth = depths[i];
        p.e = {e[i][0], e[i][1]};
        p.eH = {e[i][0] * 0.97, e[i][1] * 0.97};
        p.eV = {e[i][0] * 0.26, e[i][1] * 0.26};
        p.k = {0.33, 0.33};
        p.kx = {0.32, 0.32};
        p.ky = {0.09, 0.09};
        p.Gama = 18;
        // One unit weight of 18 applies throughout, so the sum is simply 18 times the depth, for
        // example 45 at 2.5.
        p.SumGamaH = 18 * depths[i];
        t.KeyPts.push_back(p);
    }
    return t;
}

void Draw(CBase_SGT& c, const CMTTuYaLi& profile, const CMTShengYuSYL& water) {
    // Text and arrow sizes are set before the first load is drawn, so all the drawings below share
    // them.
    c.m_fTextH = 0.3f;
    c.m_fTextGap = 0.1f;
    c.m_fArrowK1 = 1.25f;
    c.m_fArrowK2 = 0.4f;

    CMTLoadJiZhong point;
    point.Value = 150;
    point.Unit = "kN";
    point.x = 0;
    point.y = 2;
    point.DrawMe(&c, 0, 0, 1);
    // Copied from the first load to keep its value, unit and y; just the angle and the position
    // differ.
    CMTLoadJiZhong up = point;
    up.Angle = 90;
    up.x = 3.5;
    up.DrawMe(&c, 0, 0, 1);

    CMTLoadFenBu inclined;
    inclined.x1 = 5, inclined.y1 = 2, inclined.x2 = 9, inclined.y2 = 3;
    inclined.Angle = 250;
    inclined.q1 = 20, inclined.q2 = 35;
    inclined.Unit = "kPa";
    inclined.DrawMe(&c, 0, 0, 1);

    CMTLoadDuiHuo yard;
    yard.StartX = 11, yard.Length = 6, yard.q1 = yard.q2 = 30;
    yard.Unit = "kPa";
    yard.DrawMe(&c, 0, 2, 1);

    // The text style is changed for the earth-pressure diagram alone, hence the save and restore
    // around it.
    c.Push_ENV();
    c.SetCurStyle("HZ");
    // With a top of 4.5 the five depths are labelled 4.50, 2.00, 2.00, -1.50 and -4.50.
    profile.DrawFenBuLi(&c, 4, 0.3, 2, -2, 1, 4.5);
    c.Pop_ENV();
    water.DrawLoad(&c, 12, water.Top, 1, 1);  // drawn at its own elevations
}

void Write(CRTF& rtf, const CMTTuYaLi& profile, const CMTShengYuSYL& water) {
    OutPutJSSHead(&rtf, "土压力计算书", {"《码头结构设计规范》(JTS 167-2018)"});
    rtf.InsertText("1. 主动土压力分布\n");
    // Load 0, form 0 without cohesion gives the ten-column component table; the call in the next
    // section uses form 1 with cohesion and gives nine columns with the total pressure.
    profile.OutFenBuLiNew(&rtf, 4.5, 0, 0, 0, 1);
    rtf.InsertText("2. 合力形式\n");
    profile.OutFenBuLiNew(&rtf, 4.5, 0, 1, 1, 1);
    rtf.InsertText("3. 结果表\n");
    profile.OutFenBuLi(10, &rtf, 0);
    rtf.InsertText("4. 剩余水压力\n");
    water.Out_RTF(&rtf);
}

}  // namespace

// Exit codes are 2 for a wrong argument count, 1 when an output cannot be opened or written, and 0
// on success. The drawing is finished first, so it may already exist when the document fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gravitymodel_loads_fixture <out.dxf> <out.rtf>\n");
        return 2;
    }
    const CMTTuYaLi profile = SampleProfile();
    CMTShengYuSYL water;
    // The upper level is 0.5 + 1.0 = 1.5 and the base at -8 lies below 0.5, so the profile gets
    // three points: 0, -10 and -10, spaced 1 and 8.5 apart.
    water.Caculate(0.5, 1.0, -8, 10);

    auto canvas = CBase_SGT::NewMemDxf();
    Draw(*canvas, profile, water);
    if (canvas->Write_MemDxf_To_File(argv[1]) != 1) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    CRTF rtf;
    if (rtf.Open(argv[2]) != 1) {
        std::fprintf(stderr, "cannot open %s\n", argv[2]);
        return 1;
    }
    Write(rtf, profile, water);
    // The result of closing is tested too, so that a document that could not be completed ends the
    // program with an error.
    if (rtf.Close() != 1) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
