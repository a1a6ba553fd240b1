// The floating-stability tool's calculation and document, with the
// irregular-caisson section whose tables the CaissonDialogs library writes.

#include <algorithm>
#include <array>
#include <string>

#include <calcframe/rtf.h>
#include <gravitychecks/fuyou_jisuan.h>
#include <gravitymodel/caisson_dialogs.h>
#include <gravitymodel/report_header.h>
#include <gravitymodel/structure_tables.h>
#include <toolframe/tool_values.h>
#include <ui/requests.h>
#include <winport/module.h>

#include "floatcheck/fywd_tool.h"

namespace floatcheck {

namespace {

using CorbelTableFn = int (*)(CRTF*, int*, gravitymodel::CGRQWNiuTui*);
using ChamberTableFn = int (*)(CRTF*, int*, int, double*);

// Checks the input, derives the floating parameters from the caisson and writes the calculation
// document. The check only reads the data, the calculation fills the parameters in place, and the
// document is written from those same parameters without deriving them again, so the calculation
// has to come first when the caisson has changed. The irregular-caisson section depends on a
// library loaded at run time; without it the section drops out, the later sections take lower
// numbers and the rest of the document is still written.
constexpr const char* kCaissonDialogsFile = "CaissonDialogs.so";

}  // namespace

// Works in three stages, the single fields, then the cell widths, then the ballast heights. A
// later stage runs only while no fault has been found, so the user gets one message about one
// field.
int CFuYouToolJiSuan::CheckData() {
    const gravitymodel::CGRQWChenXiang_JuXing& caisson = Data().m_ChenXiang;
    const gravitymodel::CMTMaterial& material = caisson.Material;
    const CGRQWFuYouWenDingParam& param = Data().m_Param;
    // The draft and the metacentre divide by the plan area and the weight:
    // a caisson without extent, walls or weight has neither.
    using toolframe::ToolRange;
    constexpr ToolRange kPositive = ToolRange::Positive;
    constexpr ToolRange kNonNegative = ToolRange::NonNegative;
    const std::string fault = toolframe::FirstFieldFault({
        {"沉箱底宽(m)", caisson.m_B, kPositive},
        {"沉箱长度(m)", caisson.m_L, kPositive},
        {"沉箱高度(m)", caisson.m_H, kPositive},
        {"底板厚度(m)", caisson.m_tDB, kPositive},
        {"前壁厚度(m)", caisson.m_tQB, kPositive},
        {"后壁厚度(m)", caisson.m_tHB, kPositive},
        {"侧壁厚度(m)", caisson.m_tCB, kPositive},
        {"纵隔墙厚度(m)", caisson.m_tZGB, kNonNegative},
        {"横隔墙厚度(m)", caisson.m_tHGB, kNonNegative},
        {"沉箱材料水上重度(kN/m³)", material.GamaAbove, kPositive},
        {"沉箱材料水下重度(kN/m³)", material.GamaBelow, kPositive},
        {"沉箱材料饱和重度(kN/m³)", material.GamaSat, kPositive},
        {"前趾长度(m)", caisson.m_ToeQ.m_Len, kNonNegative},
        {"前趾跟部高(m)", caisson.m_ToeQ.m_HRoot, kNonNegative},
        {"前趾端部高(m)", caisson.m_ToeQ.m_HEnd, kNonNegative},
        {"后趾长度(m)", caisson.m_ToeH.m_Len, kNonNegative},
        {"后趾跟部高(m)", caisson.m_ToeH.m_HRoot, kNonNegative},
        {"后趾端部高(m)", caisson.m_ToeH.m_HEnd, kNonNegative},
        {"竖向加强角尺寸(m)", caisson.m_JQJ_SX, kNonNegative},
        {"底板加强角宽度(m)", caisson.m_JQJ_DBB, kNonNegative},
        {"底板加强角高度(m)", caisson.m_JQJ_DBH, kNonNegative},
        {"纵腔宽度(m)", caisson.m_ZQB, kNonNegative},
        {"沉箱重度1(kN/m³)", param.m_dGama1, kPositive},
        {"沉箱重度2(kN/m³)", param.m_dGama2, kPositive},
        {"外水重度(kN/m³)", param.m_dGamaW, kPositive},
        {"压载重度(kN/m³)", param.m_dGamaYaZai, kPositive},
        {"封仓板重度(kN/m³)", param.m_dGamaFCB, kNonNegative},
        {"封仓板长度(m)", param.m_dLFCB, kNonNegative},
        {"封仓板宽度(m)", param.m_dBFCB, kNonNegative},
        {"封仓板厚度(m)", param.m_dHFCB, kNonNegative},
        {"沉箱倾角θ(°)", param.m_dQingJiao, kNonNegative},
        {"波高h(m)", param.m_dBoGao, kNonNegative},
        {"沉箱干舷的富裕高度S(m)", param.m_dFuYuS, kNonNegative},
    });
    // Then the values of each cell row: its width and its ballast height.
    const auto rowFault = [](const char* what, const double* values, int rows) {
        // An empty string means no fault and keeps the loop going. The label counts from one, so k
        // = 0 gives "第1横腔宽度(m)", and it is a named local because FirstFieldFault receives a
        // pointer into it.
        std::string first;
        for (int k = 0; k < rows && first.empty(); ++k) {
            const std::string label = "第" + std::to_string(k + 1) + what;
            first = toolframe::FirstFieldFault({{label.c_str(), values[k], kNonNegative}});
        }
        return first;
    };
    std::string refused = fault;
    // The count may come from a data file, so it is clamped before it drives the loop over the
    // widths: a negative count checks no row, and one above kMaxCells checks kMaxCells rows.
    const int cellRows = std::clamp(caisson.m_nHQ, 0, gravitymodel::CGRQWChenXiang_JuXing::kMaxCells);
    if (refused.empty()) refused = rowFault("横腔宽度(m)", caisson.m_HQB.data(), cellRows);
    // The ballast rows are counted by the parameters and not by the caisson's m_nHQ, so the number
    // of heights checked can differ from the number of widths.
    if (refused.empty()) refused = rowFault("横腔压载高度(m)", param.m_dYaZaiH.data(), param.RowCount());
    if (refused.empty()) return 1;
    ui::MessageBox(nullptr, refused + "，不计算浮游稳定!");
    return 0;
}

int CFuYouToolJiSuan::JiSuan() {
    CFuYouToolData& d = Data();
    // The parameters are updated inside the data object, which is where CreateJss later picks them
    // up.
    JuXingChenXiangToFYParam(&d.m_ChenXiang, &d.m_Param);
    return 1;
}

// Another tab or a null writer counts as done: nothing is written and the answer is still 1.
int CFuYouToolJiSuan::CreateJss(int tab, CRTF* writer) {
    if (tab != 0 || !writer) return 1;
    CFuYouToolData& d = Data();
    gravitymodel::OutPutJSSHead(writer, "浮游稳定计算", {"《重力式码头设计与施工规范》JTS 167-2-2009"});
    writer->InsertText("\n一、已知条件\n");
    writer->SetCurLeftMargin(2);
    writer->InsertText("\n1、沉箱尺寸\n");
    gravitymodel::CGRQWChenXiangTable sizes;
    sizes.m_pChenXiang = &d.m_ChenXiang;
    sizes.m_bNoPosition = 1;
    writer->InsertTable(&sizes, 2, 140, 0, 1, 1);

    // The section reports whether it wrote anything, and the numbering follows. When it is written
    // as 2, the parameters become 3 and the ballast heights 4; otherwise they are 2 and 3.
    const int next = WriteIrregularSection(*writer, 2) ? 3 : 2;
    writer->InsertText("\n%d、%s", next, "浮游参数\n");
    CGRQWFYWDCSTable parameters;
    parameters.m_pParam = &d.m_Param;
    parameters.m_bFull = 1;
    writer->InsertTable(&parameters, 2, 140, 0, 1, 1);
    writer->InsertText("\n%d、%s", next + 1, "压载高度\n");
    CGRQWFYWDYZTable ballast;
    ballast.m_pParam = &d.m_Param;
    writer->InsertTable(&ballast, 2, 140, 1, 1, 1);

    writer->SetCurLeftMargin(0);
    writer->InsertText("\n\n二、计算结果\n");
    writer->SetCurLeftMargin(2);
    CGRQWFuYouWenDingJiSuan check(&d.m_Param);
    // The null stands where the calculation dialog passes a pointer to receive the metacentric
    // height; here only the text is wanted.
    check.JiSuanFuYou(writer, nullptr);
    return 1;
}

int CFuYouToolJiSuan::WriteIrregularSection(CRTF& writer, int section) {
    // Only from the folder RunYXCX uses: never a search path or the
    // current folder.
    winport::Module library;
    // The functions found below are usable only while this local module stays loaded, so they are
    // called before the method returns and are not kept.
    if (!library.Load(gravitymodel::CaissonDialogsFolder() + kCaissonDialogsFile)) return 0;
    gravitymodel::CGRQWChenXiang_JuXing& c = Data().m_ChenXiang;
    // The order front wall, rear wall, transverse, longitudinal is relied on by the indices below.
    // Both tables work on this copy, so a change they make to a switch does not reach the caisson.
    std::array<int, 4> corbelSwitches = {c.m_bNT_QB, c.m_bNT_HB, c.m_bNT_HGQ, c.m_bNT_ZGQ};
    const bool corbels = corbelSwitches[0] || corbelSwitches[1] || corbelSwitches[2] || corbelSwitches[3];
    const bool chambers = c.m_bDLQLeft || c.m_bDLQRight;
    const bool partitions = c.m_bZGBVary != 0;
    // This return must stay ahead of the first InsertText, because the caller takes 0 to mean that
    // the section number is still free.
    if (!corbels && !chambers && !partitions) return 0;

    writer.InsertText("\n%d、异形沉箱信息\n", section);
    if (corbels) {
        gravitymodel::CGRQWChenXiangSetNTTable choice;
        choice.m_pFrontWall = &corbelSwitches[0];
        choice.m_pRearWall = &corbelSwitches[1];
        choice.m_pTransverse = &corbelSwitches[2];
        choice.m_pLongitudinal = &corbelSwitches[3];
        writer.InsertTable(&choice, 2, 140, 0, 1, 1);
        writer.InsertText("\n");
        // The cast is not checked by the compiler, so CorbelTableFn has to match the library's
        // function exactly. If the name is not found, the choice table above still stands and only
        // this table is left out.
        if (auto corbelTable = reinterpret_cast<CorbelTableFn>(library.Find("InsertNTTable"))) {
            // Four switches go with three corbel records. The records are copies too, which keeps
            // the caisson's corbels out of the library's reach.
            std::array<gravitymodel::CGRQWNiuTui, 3> copies = {c.m_NT_QB, c.m_NT_HB, c.m_NTInner};
            corbelTable(&writer, corbelSwitches.data(), copies.data());
        }
        writer.InsertText("\n");
    }
    if (chambers) {
        if (auto chamberTable = reinterpret_cast<ChamberTableFn>(library.Find("InsertDLQTable"))) {
            std::array<int, 2> buttJoints = {c.m_bDLQLeft, c.m_bDLQRight};
            // Unlike the corbels, the chambers are passed as the caisson's own array, so whatever
            // the library writes there stays in the data. The symmetry flag goes by value.
            chamberTable(&writer, buttJoints.data(), c.m_bDLQSym, c.m_DLQ.data());
            // The two switches went out in a temporary array, so the values the library leaves
            // there are carried back to the caisson by hand.
            c.m_bDLQLeft = buttJoints[0];
            c.m_bDLQRight = buttJoints[1];
        }
        writer.InsertText("\n");
    }
    if (partitions) {
        gravitymodel::CGRQWChenXiangZGBHTable thickness;
        thickness.m_bVary = c.m_bZGBVary;
        // The table points at the caisson's own thicknesses and takes one row for each of its
        // m_nHQ cells.
        thickness.m_pThickness = c.m_ZGB_T.data();
        thickness.m_nRows = c.m_nHQ;
        writer.InsertTable(&thickness, 2, 140, 1, 1, 1);
        writer.InsertText("\n");
    }
    return 1;
}

}  // namespace floatcheck
