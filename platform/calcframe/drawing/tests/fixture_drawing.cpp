/*
 * Builds the drawing that the file, fuzz and insert tests share. Layer and colour are current
 * settings that apply to what is drawn after them, so the order of the calls matters. The written
 * bytes are compared with a committed file, so a changed call, number or order here means that
 * file has to be regenerated.
 */
#include "drawing_test_support.h"

#include <winport/encoding.h>

namespace drawing_test {

std::unique_ptr<CBase_SGT> AllEntitiesDrawing() {
    auto c = CBase_SGT::NewMemDxf();
    c->Add_Layer("结构", 3, "DASHED");
    c->SetCurLayer("结构");
    c->Draw_Point(0, 0);
    c->Draw_Line(0, 0, 100, 0);
    c->SetCurColor(1);
    c->Draw_Circle(50, 50, 20);
    c->Draw_Arc(50, 50, 30, 30, 150);
    const float xs[4] = {0, 40, 40, 0}, ys[4] = {60, 60, 90, 90}, bulges[4] = {0, 0.5f, 0, 0};
    c->Draw_Pline(4, xs, ys, bulges, nullptr, nullptr, 1);
    c->Draw_Pline(110, 0, 150, 0, 2, 4);
    c->SetCurColor("BYLAYER");
    c->Draw_Solid(110, 10, 130, 10, 110, 30, 130, 30);
    const float face[12] = {110, 40, 0, 130, 40, 5, 130, 60, 5, 110, 60, 0};
    c->Write_3DFace(face, "0", "5", "BYLAYER");
    c->Draw_Text(0, -20, 5, 0, "中文 ABC 0.000");
    c->Draw_Text(0, -30, 5, 15, "角度30" + std::string("\u00B0") + " " + winport::SymbolText(0x80) + "0.000 " +
                                     winport::SymbolText(0x82) + "12 " + winport::SymbolText(0x83) + "14 " +
                                     winport::SymbolText(0x84) + "16 " + winport::SymbolText(0x8B) + "18 \u23005");
    DXF_BLOCK* block = c->AddBlock("MARK", {0, 0, 0});
    auto line = std::make_unique<ACAD_LINE>();
    line->p1 = {-5, 0, 0};
    line->p2 = {5, 0, 0};
    // Colour by block leaves the choice to the insert, which sets 4 below.
    line->m_nColor = kColorByBlock;
    block->entities.push_back(std::move(line));
    auto ins = std::make_unique<ACAD_INSERT>();
    ins->block = "MARK";
    ins->pt = {160, 20, 0};
    ins->angle = 30;
    ins->sx = ins->sy = 2;
    ins->m_nColor = 4;
    c->Add(std::move(ins));
    c->Draw_Dim_Points(0, 0, 100, 0, 0, 1.0f);
    const float hx[4] = {160, 200, 200, 160}, hy[4] = {40, 40, 70, 70};
    c->Draw_Hatch(4, hx, hy, "SOLID", "", 0, 1);
    c->Draw_Hatch(4, hx, hy, "ANSI31", "", 0, 2);
    // Comes last so that the tables cover the names used by everything drawn above.
    c->Write_Tables();
    return c;
}

}  // namespace drawing_test
