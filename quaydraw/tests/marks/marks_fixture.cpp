#include "marks/marks_fixture.h"

#include <calcframe/base_sgt.h>
#include <drawpens/pen_sgt.h>
#include <spacekernel/dpt_array.h>

#include <utility>

#include "quaydraw/marks.h"

void DrawMarksFixture(CBase_SGT& c) {
    c.m_fTextH = 0.25f;
    c.m_fTextGap = 0.08f;
    c.m_fArrowK1 = 0.25f;
    c.m_fArrowK2 = 0.06f;

    // Row 1: marks.
    quaydraw::Draw_BiaoGao(&c, 0, 10, 3.5, 1);
    quaydraw::Draw_BiaoGao(&c, 3, 10, 0.0, 1);
    quaydraw::Draw_ShuiWei(&c, 7, 10, 2.85, 1, "设计高水位");
    quaydraw::Draw_ShuiWei(&c, 12, 10, -0.6, 1, "");
    quaydraw::DrawWarterSign(&c, 15, 10, 1);

    // Row 2: a caisson-like polygon and the earth-pressure diagram.
    CDPtArray outline;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 5.0}, {1.0, 6.0}, {0.0, 5.0}})
        outline.Add(CDPoint(x, y, 0));
    quaydraw::Draw_Polygon(outline, &c, 0, 0, 1);
    const double depths[] = {0, 2, 2.05, 5, 8};
    const double upper[] = {0, 12.5, 20, 35, 48};
    const double lower[] = {5, 18, 20, 30, 48};
    c.Push_ENV();
    c.SetCurStyle("HZ");
    quaydraw::Draw_FenBuTuYaLi(&c, 5, depths, upper, lower, 3, 0.2, 7, 8, 1);
    c.Pop_ENV();

    // Distributed loads, right and down, with intermediate arrows.
    const double q[] = {2, 5, 3};
    const double l[] = {2, 3};
    quaydraw::Draw_FenBuLi(&c, 0, 3, q, l, 0.5, 1, 12, 7, 0.3);
    quaydraw::Draw_FenBuLi(&c, 1, 3, q, l, 0.5, 1, 22, 8, 0.3);

    // Dimensions drawn by a sketch pen and inserted.
    CPenSGT pen;
    pen.SetCurBiLi(0.1f);
    quaydraw::Draw_Dimension(&pen, 0, -1, 4, 4000, -0.8, 1, "TC");
    quaydraw::Draw_Dimension(&pen, 4.5, 0, 5, 5000, 0.8, 0, "TC");
    c.InsertDxf(&pen, 0, 0);

    // Colour ramp over the diagram labels (0 … 48).
    quaydraw::ReSetColor(&c, 48, 0);
}
