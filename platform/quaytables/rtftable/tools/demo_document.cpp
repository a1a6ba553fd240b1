/*
 * Builds a sample calculation report that exercises the writer from plain text to pictures.
 * WriteDemoDocument sends everything through one CRTF in reading order, so style, margin and tab
 * settings hold until they are changed or popped. DemoTable supplies the grid and DemoDrawing the
 * sketch, which is inserted once from a DXF file and once straight from memory. The DXF and WMF
 * files must be written to the scratch folder before the calls that read them.
 */
#include "demo_document.h"

#include <winport/encoding.h>

#include <calcframe/base_sgt.h>
#include <calcframe/easy_table.h>
#include <calcframe/formula.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <calcframe/yq_metafile.h>
#include <winport/text_file.h>

#include "quaytables/file_version.h"
#include "quaytables/output_time.h"
#include "quaytables/rtf_table.h"

namespace {

// An input table as the tools fill them: texts with markup, a number, a
// check box, a drop list and a hidden column.
class DemoTable : public CEasyTableWnd {
public:
    int ReSetCellData() override {
        ClearEasyTable();
        // Four widths stand between the leading 0 and the closing -1, one for each title.
        int widths[] = {0, 90, 70, 40, 60, -1};
        LieWid2LiePos(widths);
        const char* titles[] = {"参数", "数值", "内部", "说明"};
        IniEasyTable(1, 0, widths, titles);
        // Leaves column 3 out of the order. Cells keep their original numbers, so the notes below
        // still go to column 4.
        ReSetLieXu({1, 2, 4});
        AddText(1, 1, "波高H`s~(m)");
        AddDouble(1, 2, &height_, "%.2f");
        AddText(1, 4, "{用户}\\%s");
        AddText(2, 1, "考虑浮托力");
        AddCheck(2, 2, &uplift_);
        AddText(2, 4, "k`ax~=0.333, m^2~");
        AddText(3, 1, "波态");
        // Static, so the pointers handed to AddInt stay valid after the fill returns.
        static const char* kWaves[] = {"立波", "远破波", "近破波"};
        AddInt(3, 2, &wave_, 3, kWaves);
        // Counts the three data rows filled above, without the title row.
        m_nHangNum = 3;
        return 1;
    }

private:
    double height_ = 4.0;
    int uplift_ = 1;
    int wave_ = 1;
};

void DemoDrawing(CBase_SGT& canvas) {
    canvas.Draw_Line(0, 0, 60, 0, 0);
    canvas.Draw_Line(60, 0, 60, 30, 0);
    canvas.Draw_Line(60, 30, 0, 30, 0);
    canvas.Draw_Line(0, 30, 0, 0, 0);
    // Centred in the 60 by 30 outline, with 7 units left above and below.
    canvas.Draw_Circle(30, 15, 8);
    canvas.SetCurColor(1);
    canvas.Draw_Text(4, 34, 4, 0, "沉箱断面 B=15.0m");
}

}  // namespace

void WriteDemoDocument(CRTF& rtf, const std::string& scratchFolder) {
    rtf.SetCurTextStyle(0, 32, 1, 1, 0, 0);
    rtf.SetCurLeftMargin(15);
    rtf.InsertText("%s\n\n", "码头前沿底流速计算书");
    rtf.SetCurLeftMargin(0);
    rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);
    CFileVersion version;
    version.Open("libCalcFrame.so");
    rtf.InsertText("软件版本：%s\n", version.QueryValue("ProductVersion", 0));
    OutPutTime(&rtf);
    rtf.InsertText("\n依据规范：%s\n\n", "《防波堤设计与施工规范》JTS 154-1-2011");

    rtf.SetCurTextStyle(0, 24, 1, 1, 0, 0);
    rtf.InsertText("%d、已知条件\n", 1);
    rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);
    rtf.SetCurLeftMargin(2);
    DemoTable table;
    CRTFTable::InsertTable(&rtf, &table, rtf.GetRowParam(), 100, 1, 1, 1);
    rtf.InsertText("\n");

    rtf.SetCurTextStyle(0, 24, 1, 1, 0, 0);
    rtf.InsertText("%d、计算结果\n", 2);
    rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);
    rtf.SetProcessTab(1);
    rtf.InsertText("依据规范公式%s\n波浪底波速:\n ", "5.2.17.2");
    rtf.InsertFormula("V=0.33*sqr(g*(H+d))");
    rtf.InsertText("  ");
    rtf.InsertFormula("=0.33**sqr(9.81**(4.000+7.000))");
    // Agrees with the formula before it: 9.81 * 11 = 107.91, its root is 10.388, and times 0.33
    // that gives 3.428.
    rtf.InsertText("   =%.3f(m/s)\n", 3.428);
    rtf.InsertText("V`s~=");
    rtf.InsertFormula("greek(p)*H/sqr((greek(p)*L)/g*sinh(4*greek(p)*d/L))");
    rtf.InsertText("\t(公式未闭合: ");
    // The brackets are left open on purpose: a malformed formula must not stop the document.
    rtf.InsertFormula("sqr((");
    rtf.InsertText(")\n");
    rtf.SetProcessTab(0);

    rtf.InsertText("F`xw~=%.2fkN，q=%.1fkN/m^2~，倾角30\x7f，偏差%s5mm\n", 125.5, 20.0, winport::SymbolText(0x80));
    // The literals are split because a hex escape takes in every hex digit that follows: \x0102
    // would be one character.
    rtf.InsertText("\x01" "02 m = 1.000 ≥ 0.500m，浮游稳定验算满足。~\n");
    rtf.InsertText("\x01" "05警告：地基承载力富余不足\n");
    rtf.InsertText("\x01" "06超ξ`b~ 超筋\n");
    // The name comes in as an argument, so its braces, backslash and %s are data and not format.
    rtf.InsertText("配筋：%s20@150（纵筋）\u3000用户：%s\n", winport::SymbolText(0x82), "{张三}\\%s");
    rtf.InsertText("未给参数的格式 %d %s 原样输出\n");

    rtf.Push_ENV();
    rtf.SetCurBold(1);
    rtf.SetCurColor(3);
    rtf.SetCurZiGao(24);
    rtf.InsertText("蓝色加粗的小标题\n");
    rtf.Pop_ENV();
    rtf.Pop_ENV();  // one more than pushed: nothing happens

    // A merged table as the caisson reports write it.
    rtf.SetCurLeftMargin(15);
    rtf.InsertText("作用标准值表：\n");
    CRTFTable rows(&rtf);
    // Taken once so that all rows share one left edge. The widths 900, 2400, 1100 and 1100 repeat
    // in each row to keep the columns aligned.
    const int left = rtf.GetRowParam();
    rtf.SetCurBold(1);
    rows.StartRow(left, 25, 1, 0);
    rows.SetCellVmerge(rows.AddCell(900, "箱格号"), 1);
    rows.SetCellVmerge(rows.AddCell(1300 + 1100, "作用"), 1);
    // No bottom border here and no top border on the cell below, so the name and its unit look
    // like one cell without being merged.
    rows.SetCellBorder(rows.AddCell(1100, "q`1~"), 10, 10, 10, 0);
    rows.SetCellBorder(rows.AddCell(1100, "分项"), 10, 10, 10, 0);
    rows.EndRow(0);
    rows.StartRow(left, 20, 1, 0);
    // A continued cell still has to be added, though empty, or the later cells would slide one
    // column to the left.
    rows.SetCellVmerge(rows.AddCell(900, ""), 2);
    rows.SetCellVmerge(rows.AddCell(1300 + 1100, ""), 2);
    rows.SetCellBorder(rows.AddCell(1100, "(kPa)"), 10, 0, 10, 10);
    rows.SetCellBorder(rows.AddCell(1100, "系数"), 10, 0, 10, 10);
    rows.EndRow(0);
    // Cells take the text state in force when they are added, so bold ends before the data rows.
    rtf.SetCurBold(0);
    for (int i = 1; i <= 2; ++i) {
        rows.StartRow(left, 20, 0, 0);
        rows.AddCell(900, "%d", i);
        rows.AddCell(1300 + 1100, "%s", i == 1 ? "自重" : "填料压力");
        rows.AddCell(1100, "%.2f", 35.5 * i);
        rows.AddCell(1100, "%.2f", 1.2);
        rows.EndRow(0);
    }
    rows.EndTable();
    rtf.SetCurLeftMargin(0);

    rtf.InsertText("\n计算简图：\n");
    auto canvas = CBase_SGT::NewMemDxf();
    DemoDrawing(*canvas);
    const std::string dxfPath = scratchFolder + "rtfdemo_sketch.dxf";
    canvas->Write_MemDxf_To_File(dxfPath, 1);
    rtf.InsertDXF(dxfPath, 80, 60);
    rtf.InsertText("  ");
    rtf.InsertDXF(*canvas, 40, 40);
    rtf.InsertText("\n");
    rtf.InsertDXF(scratchFolder + "missing.dxf", 80, 60);  // nothing inserted

    double w = 0, h = 0;
    const std::string wmfPath = scratchFolder + "rtfdemo_formula.wmf";
    winport::WriteFileAtomic(wmfPath, calcframe::FormulaWmf("N`u~=greek(f)*f`c~*A", 4, w, h));
    CYqMetaFile metafile;
    // The insert takes its size from the file read back, not from w and h; a failed load or zero
    // width leaves a text note instead.
    if (metafile.LoadData(wmfPath) == 1 && metafile.m_dWidth > 0) {
        rtf.InsertText("%2s", " ");
        rtf.InsertMeta(wmfPath, metafile.m_dWidth, metafile.m_dHeight);
    } else {
        rtf.InsertText("没有找到图片");
    }
    rtf.InsertText("\n图例：");
    rtf.InsertBitmap(101, 1270, 635);
    rtf.InsertText("\n");

    calcframe::TextFile* notes = rtf.GetFile();
    // Passing the text through %s keeps its own percent signs from being read as format.
    notes->Printf("%s", "抗弯拉筋按构造配筋:  配筋率Us=0.15%   <   Us_min=0.20%\n");
    notes->Puts("用户注记 {\\rtf1 \\par} 原样\n");
    CorvaneScript_Text(notes, "抗剪截面不足:   V=520.00(kN)   >   截面强度=480.00(kN)\n", 255, 1.0f);
    rtf.InsertText("\nEND========================================================\n");
}
