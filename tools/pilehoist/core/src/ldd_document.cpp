// The calculation document of one lifting position.

#include <calcframe/rtf.h>
#include <pilehoistkit/hoist_kit.h>

#include "pilehoist/ldd_tool.h"

namespace pilehoist {

// Writes the document from top to bottom: the input table, the hoisting picture, the sketch, then
// the weight, tensions, reactions, moment and shear. The inputs come from the data, but the
// results are read from m_calc, m_dM and m_dV as the last JiSuan left them, so that call has to
// come first.
int C6DDJiSuan::CreateJss(int, CRTF* writer) {
    if (!writer) return 1;
    C6DDData& d = Data();
    pilehoistkit::WriteDocumentHeading(*writer, d.m_strCaption);

    writer->InsertText("[ 计算条件 ]\n");
    writer->InsertText("\n  (%d)基本信息：\n", 1);
    CTab6DDParam table;
    pilehoistkit::SetTableMembers(table, d, false, pilehoistkit::kDocumentWallLimit);
    table.UpdateTable();
    writer->InsertTable(&table, 10, 70, 0, 0, 1);

    writer->InsertText("\n  (%d)吊运简图：\n", 2);
    writer->InsertText("            ");
    writer->InsertBitmap(kPictureBitmap, 10000, 10000);
    writer->InsertText("\n");
    writer->InsertText("            ");
    // The figure of tab 0 drawn afresh, never a file that may be stale.
    auto sketch = pilehoistkit::NewSketchCanvas();
    CreateJt(0, sketch.get());
    writer->InsertDXF(*sketch, 100, 100);
    writer->InsertText("\n");
    writer->InsertText("\n");

    writer->InsertText("[ 计算结果 ]\n");
    writer->InsertText("   \n(%d)桩身自重\n", 1);
    // Text between ` and ~ is set as a subscript, so L`c~ reads as L with a lowered c.
    writer->InsertText("       G = %.3f(kN), L`c~ = %.3f(m)\n", m_calc.m_dW, m_calc.m_dXc);
    writer->InsertText("   \n(%d)吊索拉力\n", 2);
    writer->InsertText("       T`1-2~ = %.3f(kN)\n", m_calc.m_dT12);
    writer->InsertText("       T`3-4~ = %.3f(kN)\n", m_calc.m_dT34);
    writer->InsertText("       T`5-6~ = %.3f(kN)\n", m_calc.m_dT56);
    writer->InsertText("   \n(%d)吊点反力\n", 3);
    // Points count from 1 in the text and from 0 in the array: R6 is m_dR[5].
    for (int i = 1; i <= 6; ++i) writer->InsertText("       R`%d~ = %.3f(kN)\n", i, m_calc.m_dR[i - 1]);
    writer->InsertText("   \n(%d)桩身内力\n", 4);
    writer->InsertText("         M = %.3f(kN*m), V = %.3f(kN)\n", m_dM, m_dV);
    writer->InsertText("\n");
    return 1;
}

}  // namespace pilehoist
