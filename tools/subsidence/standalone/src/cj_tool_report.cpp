// The stand-alone settlement tool's calculation document and result
// figure. The figure draws every element at its true elevation.

#include <algorithm>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <gravitymodel/mt_load.h>
#include <gravitymodel/report_header.h>
#include <quaydraw/marks.h>

#include "cj_canvas_float.h"
#include "subsidence/cj_tool_calc.h"
#include "subsidence/cj_tool_tables.h"

namespace subsidence {

namespace {

// The list is built on the first call and shared afterwards; callers get a reference to it.
const std::vector<std::string>& ToolCodes() {
    static const std::vector<std::string> codes{"《重力式码头设计与施工规范》JTS 167-2-2009",
                                                "《港口工程地基规范》JTS 147-1-2010",
                                                "《水运工程抗震设计规范》JTS 146-2012"};
    return codes;
}

}  // namespace

// The input chapters reuse the grid classes of the pages, bound to the same data, so the document
// and the screen share columns and formats. The return value is 1 even when another tab or a null
// writer makes the call do nothing.
int CChenJiangToolJiSuan::CreateJss(int tab, CRTF* writer) {
    if (tab != 0 || !writer) return 1;
    CChenJiangToolData& d = Data();
    gravitymodel::OutPutJSSHead(writer, "沉降计算", ToolCodes());
    writer->InsertText("\n一、已知条件\n");
    writer->SetCurLeftMargin(2);

    writer->InsertText("\n1、基本信息\n");
    CTabChenJiangBasic basic;
    basic.m_pData = &d;
    writer->InsertTable(&basic, 2, 140, 0, 1, 1);

    writer->InsertText("\n2、边载信息\n");
    CTabChenJiangSideLoad side;
    side.m_pData = &d;
    writer->InsertTable(&side, 2, 140, 1, 1, 1);

    writer->InsertText("\n3、土层信息\n");
    CTabChenJiangSoil soil;
    soil.m_pZuanKong = &d.borehole;
    // The soil table takes the stand-alone columns but no e-p button: with m_nEpButton 0 the last
    // column has width 0 and an empty title.
    soil.m_nStandAlone = 1;
    soil.m_nConsolidation = d.atTime == 1 ? 1 : 0;
    soil.m_nEpButton = 0;
    writer->InsertTable(&soil, 2, 140, 1, 1, 1);

    writer->SetCurLeftMargin(0);
    writer->InsertText("\n\n二、计算结果\n");
    writer->SetCurLeftMargin(2);
    // The last argument is the time option turned round: 1 when atTime is 0, otherwise 0.
    Res().OutJss(writer, d.ms, d.atTime == 0 ? 1 : 0);
    return 1;
}

int CChenJiangToolJiSuan::CreateJt(int tab, CBase_SGT* canvas, CChang*) {
    if (tab != 0 || !canvas) return 1;
    const CChenJiangToolData& d = Data();
    const gravitymodel::CMTBZZK& hole = d.borehole;
    // Horizontal distances are halved in this figure while elevations stay true, so every x taken
    // from the data needs the same factor. A point at 2 m is drawn at x = 1.
    const double X = d.pointX / 2;

    canvas->Push_ENV();  // the diagram restores it
    // The diagram comes first because its returned W sets the reach of the layer lines: with X = 1
    // and W = 2 they run from -3 to 3.8.
    const double W = Res().Draw_JianTu(canvas, d.ms, X, 0.0, 0.25, 1.0);

    canvas->SetBiLiChi(0.05f);
    canvas->SetCurColor(4);
    const int layers = hole.UsedLayers();
    for (int i = 0; i < layers; ++i) {
        const gravitymodel::CMTBZDC& layer = hole.Layers[static_cast<std::size_t>(i)];
        const double y = layer.BottomElev;
        canvas->Draw_Line(Fl(X - 2 * W), Fl(y), Fl(X + 1.4 * W), Fl(y));
        canvas->Draw_Text(Fl(X - 2 * W), Fl(y), 0.25f, 0.0f,
                          calcframe::FormatTyped("Es = %.0f(MPa)", CompressionModulus(layer.EpCurve)));
    }

    // Without layers the axis ends where it starts, at the natural ground.
    const double bottom = layers > 0 ? hole.Layers[static_cast<std::size_t>(layers - 1)].BottomElev : d.naturalGround;
    canvas->Add_Default_LineType();
    canvas->SetCurColor(0);
    canvas->SetCurLType("DASHDOT");
    canvas->SetCurStyle("HZ");
    // Line widths are given at the canvas's scale ratio.
    canvas->Draw_Line(Fl(X), Fl(d.naturalGround), Fl(X), Fl(bottom), 0.5f * canvas->GetBiLiChi());
    canvas->SetCurLType("CONTINUOUS");
    canvas->SetCurColor(0);
    canvas->Draw_TuMing(Fl(X), Fl(bottom - 0.5), "沉降计算结果简图", 1, 1);

    // The marks start half a unit right of the canvas's right edge as it stands now, so they
    // belong after the diagram and the layer lines. The offset 0 and scale 1 keep them at true
    // elevations.
    d.DrawElevationMarks(canvas, canvas->GetFRect().x2 + 0.5, 0.0, 0.25, 1.0);

    canvas->SetCurColor(5);
    canvas->m_fTextH = 0.5f;
    // The right edge is read again here, after the elevation marks have been drawn.
    quaydraw::Draw_ShuiWei(canvas, canvas->GetFRect().x2 + 0.5, d.waterLevel, d.waterLevel, 0.5, "");

    canvas->SetCurColor(4);
    canvas->SetBiLiChi(50.0f);
    gravitymodel::CMTLoadFenBu base;
    base.Angle = 270.0;
    base.x2 = d.baseWidth;
    base.q1 = d.p0;
    base.q2 = d.p1;
    base.TextHeight = 0.5;
    // The scale 0.5 matches the halved horizontal distances of the figure.
    base.DrawMe(canvas, 0.0, d.groundLevel, 0.5);

    canvas->SetBiLiChi(0.1f);
    const float dims[] = {0.0f, 0.25f, 0.25f, 0.25f, 0.4f};
    std::copy(std::begin(dims), std::end(dims), canvas->DimSize);
    // The dimension lies 1.4 above the natural ground. It spans the halved width but states the
    // real one in millimetres: 4 m is drawn 2 long and labelled 4000.
    const double y1 = d.naturalGround + 1.4;
    canvas->Draw_Dim_Points(0.0f, Fl(y1), Fl(d.baseWidth / 2), Fl(y1),
                            calcframe::FormatTyped("%.0f", d.baseWidth * 1000), 0, 1.0f);
    return 1;
}

}  // namespace subsidence
