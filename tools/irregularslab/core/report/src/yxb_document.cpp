// The slab's calculation document: title, sketch, conditions, results and,
// for concrete, the moment figures.

#include <cstddef>
#include <memory>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <ldjxkit/ldjx_draw.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_ji_suan.h"
#include "irregularslab/yxb_result.h"

namespace {

// Writes the slab's calculation document into a rich-text writer. CreateJss is the entry: it binds
// the result, and only a tab in figure group 0 leads on to WriteDocument, which numbers the
// chapters and calls the writers for sketches, conditions and results. Sketches are drawn by
// CreateJt into an in-memory drawing that is then inserted as a picture. WriteConditions and
// WriteResults switch to the body style themselves, so each chapter heading has to set its own
// style again. Design moments are combined with the load factors while the tables are written.
void TitleStyle(CRTF* w) { w->SetCurTextStyle(0, 32, 1, 1, 0, 0); }
void ChapterStyle(CRTF* w) { w->SetCurTextStyle(0, 24, 1, 1, 0, 0); }
void BodyStyle(CRTF* w) { w->SetCurTextStyle(0, 21, 1, 0, 0, 0); }

// Headings sit 4 blanks in, lines 8.
void Heading(CRTF* w) { InsertTextRepeated(w, " ", 4); }
void Line(CRTF* w) { InsertTextRepeated(w, " ", 8); }

// Any kind other than 1 falls back to text 0, so an odd stored value cannot index past the table.
const char* KindText(int kind) { return kYxbHeZaiKindTexts[kind == 1 ? 1 : 0]; }

}  // namespace

int CYxbJiSuan::CreateJss(int tab, CRTF* writer) {
    if (writer) writer->SetProcessTab(1);
    // Binding comes before the checks, so it happens even when the writer is null or the tab is
    // out of range.
    BindResultForOutput();
    if (!writer || !m_pYxbData || tab < 0 || tab >= static_cast<int>(m_pYxbData->m_aFigureGroup.size())) return 0;
    // Tabs of other groups write nothing yet still return 1; 0 is kept for a missing writer,
    // missing data or a tab out of range.
    if (m_pYxbData->m_aFigureGroup[static_cast<std::size_t>(tab)] == 0) WriteDocument(writer);
    return 1;
}

int CYxbJiSuan::DrawSketchPicture(int tab, CBase_SGT* canvas) {
    if (!canvas || !m_pYxbData) return 0;
    CChang fill;
    // CreateJt fills the contour copy only when the figure's fill switch is 1 and contour data
    // exist; otherwise it leaves the object as constructed.
    if (!CreateJt(tab, canvas, &fill)) return 0;
    // The filled contour, which the dialog shows over its figure, belongs
    // in the document's picture too.
    if (!fill.m_aTri.empty()) fill.Draw(*canvas, 0.0f, 0.0f, 0.0f, kFieldScale, 1);
    return 1;
}

int CYxbJiSuan::WriteSketch(CRTF* w, int tab) {
    auto canvas = CBase_SGT::NewMemDxf();
    // A null writer stops this before the figure is drawn. A tab that yields no figure inserts no
    // picture; WriteDocument ignores the 0 and carries on.
    if (!w || !DrawSketchPicture(tab, canvas.get())) return 0;
    return InsertDxfPicture(w, *canvas, 100, 100, 1, 1);
}

int CYxbJiSuan::WriteDocument(CRTF* w) {
    if (!w || !m_pYxbData || !m_pYxbResult) return 0;
    const CYxbData& d = *m_pYxbData;
    TitleStyle(w);
    w->InsertText("\n        异形板计算书：%s\n", d.m_strCaption);
    w->InsertText("%s", "========================================\n");
    int chapter = 0;
    ChapterStyle(w);
    w->InsertText("\n%d 计算简图：\n", ++chapter);
    WriteSketch(w, 0);
    ChapterStyle(w);
    w->InsertText("\n%d 计算条件：\n", ++chapter);
    WriteConditions(w);
    ChapterStyle(w);
    w->InsertText("\n%d 计算结果：\n", ++chapter);
    WriteResults(w);
    // Material 0 is concrete; the document of any other material ends after chapter 3.
    if (d.m_SheJi.m_nCaiLiao != 0) return 1;
    ChapterStyle(w);
    w->InsertText("\n%d 所有简图：\n", ++chapter);
    // Tab 0 is already in chapter 1. Without a free edge the loop takes tabs 1 and 2, with one it
    // takes 1 to 4; a tab beyond the figure list adds only its line break.
    const int lastTab = d.HasFreeEdge() ? 4 : 2;
    for (int tab = 1; tab <= lastTab; ++tab) {
        WriteSketch(w, tab);
        w->InsertText("%s", "\n");
    }
    return 1;
}

int CYxbJiSuan::WriteConditions(CRTF* w) {
    if (!w || !m_pYxbData) return 0;
    const CYxbData& d = *m_pYxbData;
    const CYxbHeZai& h = d.m_HeZai;
    BodyStyle(w);
    Heading(w);
    w->InsertText("%s", "荷载条件:\n");
    Line(w);
    w->InsertText("%s%10.2fkN/m^2~\t%s%10.2f\n", "均布恒载    :", h.m_fDead, "恒载分项系数    :", h.m_fDeadFactor);
    Line(w);
    w->InsertText("%s%10.2fkN/m^2~\t%s%10.2f\n", "均布活载    :", h.m_fLive, "活载分项系数    :", h.m_fLiveFactor);
    Line(w);
    w->InsertText("%s%10.2fkN/m^3~\t%s%10.2f\n", "板容重      :", h.m_fUnitWeight, "活载准永久值系数:",
                  h.m_fQuasiFactor);
    Line(w);
    w->InsertText("%s%10dmm\n", "板厚        :", d.m_nThickness);
    // Each local-load table appears only when its list has entries. Its first column is the
    // position in that list, counted from 1 and started afresh for each table.
    if (!h.m_aJunZai.empty()) {
        w->InsertText("%s", "\n");
        Heading(w);
        w->InsertText("%s", "局部均布荷载:\n");
        Line(w);
        w->InsertText("%2s%2s%4s%2s%8s(kN/m^2~)\n", "编号", " ", "荷载属性", " ", "荷载数值");
        int i = 0;
        for (const CYxbJuBuJunZai& load : h.m_aJunZai) {
            Line(w);
            w->InsertText("%4d%2s%8s%2s%12.2f\n", ++i, " ", KindText(load.m_nKind), " ", load.m_fValue);
        }
    }
    if (!h.m_aJiZhong.empty()) {
        Heading(w);
        w->InsertText("%s", "局部集中荷载:\n");
        Line(w);
        w->InsertText("%2s%2s%4s%2s%4s%2s%4s%2s%8s(kN)\n", "编号", " ", "荷载属性", " ", "   X(m)  ", " ", "   Y(m)  ",
                      " ", "荷载数值");
        int i = 0;
        for (const CYxbJuBuJiZhong& load : h.m_aJiZhong) {
            Line(w);
            w->InsertText("%4d%2s%8s%2s%8.3f%2s%8.3f%2s%12.2f\n", ++i, " ", KindText(load.m_nKind), " ", load.m_Point.x,
                          " ", load.m_Point.y, " ", load.m_fValue);
        }
    }
    if (!h.m_aXianZai.empty()) {
        Heading(w);
        w->InsertText("%s", "局部线荷载:\n");
        Line(w);
        w->InsertText("%2s%2s%4s%4s%6s%2s%6s%0s%4s(kN/m)%2s%6s%2s%6s%0s%4s(kN/m)\n", "编号", " ", "荷载属性", " ",
                      "x1(m)", " ", "y1(m)", " ", "q1", " ", "x2(m)", " ", "y2(m)", " ", "q2");
        int i = 0;
        for (const CYxbJuBuXianZai& load : h.m_aXianZai) {
            Line(w);
            w->InsertText("%4d%2s%8s%0s%8.3f%0s%8.3f%0s%8.2f%2s%8.3f%0s%8.3f%0s%8.2f\n", ++i, " ",
                          KindText(load.m_nKind), " ", load.m_ptStart.x, " ", load.m_ptStart.y, " ", load.m_fQ1, " ",
                          load.m_ptEnd.x, " ", load.m_ptEnd.y, " ", load.m_fQ2);
        }
    }
    const CYxbSheJiCanShu& s = d.m_SheJi;
    w->InsertText("%s", "\n");
    Heading(w);
    w->InsertText("%s", "配筋条件:\n");
    Line(w);
    // Material 0 takes the first text and any other value the second, which keeps the index within
    // 0 and 1.
    w->InsertText("%s%10s\t\t%s%10.2fMPa\n", "材料类型    :", kYxbCaiLiaoTexts[s.m_nCaiLiao == 0 ? 0 : 1],
                  "弹性模量        :", s.m_fE);
    Line(w);
    w->InsertText("%s%10.2f\t\t%s%10.2f\n", "跨中弯矩方向:", s.m_fMidAngle, "泊松比          :", s.m_fPoisson);
    return 1;
}

int CYxbJiSuan::WriteResults(CRTF* w) {
    // A missing result is not tested here: the table writers would return 0 and leave their
    // headings without rows. WriteDocument checks for it beforehand.
    if (!w || !m_pYxbData) return 0;
    const bool concrete = m_pYxbData->m_SheJi.m_nCaiLiao == 0;
    // Raised at each heading, so optional sections leave no gaps: for a material other than
    // concrete, the displacement is section 4 without a free edge and section 5 with one.
    int section = 0;
    BodyStyle(w);
    Heading(w);
    w->InsertText("%d 单位说明:\n", ++section);
    Line(w);
    w->InsertText("%s", concrete ? "弯    矩:kN.m/m\t钢筋面积:mm^2~/m\n" : "弯    矩:kN.m/m\n");
    w->InsertText("%s", "\n");
    Heading(w);
    w->InsertText("%d 垂直板边弯矩：\n", ++section);
    WriteEdgeMoments(w, 1);
    w->InsertText("%s", "\n");
    Heading(w);
    w->InsertText("%d 跨中弯矩：\n", ++section);
    WriteMidSpanMoments(w);
    if (m_pYxbData->HasFreeEdge()) {
        w->InsertText("%s", "\n");
        Heading(w);
        w->InsertText("%d 平行板边弯矩：\n", ++section);
        WriteEdgeMoments(w, 0);
    }
    if (!concrete) {
        w->InsertText("%s", "\n");
        Heading(w);
        w->InsertText("%d 弹性位移：\n", ++section);
        WriteDisplacement(w);
    }
    return 1;
}

int CYxbJiSuan::WriteEdgeMoments(CRTF* w, int perpendicular) {
    if (!w || !m_pYxbResult) return 0;
    Line(w);
    w->InsertText("%4s%6s%18s%18s%18s\n", "边号", " ", "左      ", "中      ", "右      ");
    int position = 0;
    for (const CYxbBianPeiJin& record : m_pYxbResult->m_aEdge) {
        // Counted before the skips, so the printed number stays the record's place in the list: if
        // records 1 and 3 are skipped, the rows read 2 and 4.
        ++position;
        if (!record.edge) continue;
        if (!perpendicular && record.edge->m_nEdgeRestraint != kYxbFree) continue;
        Line(w);
        // Sections 0, 1 and 2 go under left, middle and right; EdgeDesignMoment takes the edge's
        // direction at 0, 0.5 and 1 for them.
        w->InsertText("%4d%18.3f%18.3f%18.3f\n", position, EdgeDesignMoment(record, 0, perpendicular),
                      EdgeDesignMoment(record, 1, perpendicular), EdgeDesignMoment(record, 2, perpendicular));
    }
    return 1;
}

int CYxbJiSuan::WriteMidSpanMoments(CRTF* w) {
    if (!w || !m_pYxbResult) return 0;
    Line(w);
    w->InsertText("%s", "注:跨中弯矩是在用户指定方向上跨中弯矩的最大值(以下同)\n");
    Line(w);
    w->InsertText("%8s%8s%6s%18s%18s%18s\n", "x(m)", "y(m)", " ", "平行配筋方向    ", "垂直配筋方向    ", " ");
    for (const CYxbKuaZhongPeiJin& record : m_pYxbResult->m_aMidSpan) {
        // Both values become text first, so that one %18s column can hold a number or dashes. Each
        // direction has its own point, hence two rows for each record, with dashes under the
        // direction that does not belong to the point.
        const std::string along = calcframe::FormatTyped("%18.3f", MidSpanDesignMoment(record, 0));
        const std::string across = calcframe::FormatTyped("%18.3f", MidSpanDesignMoment(record, 1));
        Line(w);
        w->InsertText("%8.3f%8.3f%18s%18s\n", record.points[0].x, record.points[0].y, along, "----");
        Line(w);
        w->InsertText("%8.3f%8.3f%18s%18s\n", record.points[1].x, record.points[1].y, "----", across);
    }
    return 1;
}

int CYxbJiSuan::WriteDisplacement(CRTF* w) {
    if (!w || !m_pYxbResult) return 0;
    Line(w);
    w->InsertText("弹性位移最大值:%10.3fmm\n", m_pYxbResult->m_fMaxDisplacement);
    Line(w);
    w->InsertText("%s", "作用位置:\n");
    // There may be several positions, written one to a line; with none, the caption stands alone.
    for (const std::string& at : m_pYxbResult->m_aDisplacementAt) {
        Line(w);
        w->InsertText("%s\n", at);
    }
    return 1;
}
