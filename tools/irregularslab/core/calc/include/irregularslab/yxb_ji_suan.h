#pragma once
// The calculation of the irregular slab: the slab data turned into a plan
// model of thin plate triangles (the boundary polygon with its openings as
// one plate member, local uniform loads as virtual members over their
// regions, line loads on virtual line members), solved for the dead (case
// 1) and live (case 2) loads; the moments at the start, middle and end of
// every boundary edge, the largest mid-span moments in the two
// reinforcement directions, the contour data of moments and displacements,
// the largest displacement; the figures and the calculation document.
//
// Moments keep the thin plate's sign: positive loads give positive
// (sagging) mid-span moments.

#include <array>
#include <vector>

#include <calcframe/ji_suan_base.h>

class CBase_SGT;
class CChang;
class CFemDataEasy2D;
class CFemEasyH2D;
class CFemNode;
class CRTF;
class CYxbBianPeiJin;
class CYxbData;
class CYxbDrawSet;
class CYxbKuaZhongPeiJin;
class CYxbResult;

// Restraint codes (vertical displacement, two rotations) of a slab
// restraint: free (0, 0, 0), simply supported (2, 0, 0), fixed (2, 2, 2).
void YxbRestraintCodes(int slabRestraint, int codes[3]);

class CYxbJiSuan : public CJiSuanBase {
public:
    // −1111 with "", then the data's input check: 1 only when it passed.
    int CheckData() override;
    // The run: 1, or 0 at the first step that fails (the messages already
    // shown stay).
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    // ---- binding ----
    // The result's data pointer, one edge record per boundary edge, one
    // mid-span record, the contour pointer: 0 without result or data.
    int BindResult();
    // The same for showing stored results: a record whose edge lies beyond
    // the boundary's edges gets the numbers −1 and no references.
    int BindResultForOutput();

    // ---- the model (each 0 on a missing pointer) ----
    int ResetFem();
    int AddNodes();
    int AddLines();
    int AddDomains();
    int AddLineMembers();
    int AddSlabMembers();
    int AddNodeLoads();
    int AddLineLoads();
    int AddAreaLoads();
    // 1 when the model has nodes, lines, domains and the slab member.
    int HasFemData();

    // ---- solve and results ----
    // Two load cases, FillFemData, Calculate(0, 0, 0): 1 when both did;
    // else 0 with the slab's reason told in place of the solver's findings.
    int Solve();
    // Edge sections of both cases, then both mid-span searches.
    int ExtractMoments();
    // The largest design moment about direction a (0 along the mid-span
    // direction, 1 across it) at a node strictly inside the boundary.
    int FindMidSpanMax(int direction);
    // Nodes with the design moments and the characteristic displacement
    // (mm), triangles of the plate elements.
    int BuildContour(CChang* contour);
    // The averaged moments (Mx, My, Mxy) that a node reports for the current
    // combination: those of its first plate triangle (its first element when
    // it has none) at the node; 0 for a node without elements.
    static int NodeMoments(const CFemNode& node, double out[3]);
    // The same for every model node in order, each plate's moments worked
    // out once.
    int AllNodeMoments(std::vector<std::array<double, 3>>& out);
    // The design combination's moments of every node, worked out once per
    // solve (the design combination stays selected).
    const std::vector<std::array<double, 3>>& DesignNodeMoments();
    // The plotted value of a contour kind: 5 Mx, 6 My, 7 displacement, 8
    // displacement / long-term stiffness factor.
    int SetContourValue(int kind);

    // ---- figures ----
    // Figure tab `tab` drawn with its kind's settings; with `fill` and the
    // kind's filled-contour switch on, the contour nodes and triangles are
    // copied into it with the plotted value's range (m_fMin, m_fMax), node
    // positions × kFieldScale on the figure's own (the scale the dialog's
    // preview draws a fill at). 0 for a null canvas or a tab outside the
    // figure tabs.
    static constexpr float kFieldScale = 1000.0f;
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;
    // The figure settings' start values; 0 without data or record.
    int InitDrawSet(CYxbDrawSet* set);
    // The reinforcement sketch of the figure page: mode 0 perpendicular
    // edge marks and mid-span marks, 1 parallel edge marks, 2 mid-span
    // marks (no reinforcement is computed: the marks draw nothing). The
    // record is left as it was.
    int DrawReinforcementSketch(CBase_SGT* canvas, CYxbDrawSet* set, int mode);
    // The figure settings into `set`, with actual area and ratio off and
    // selected bars on; 1 (nothing copied) for a null record.
    int CopyResultDrawSet(CYxbDrawSet* set);
    int DrawFigure(CBase_SGT* canvas, int kind);
    int DrawTitle(CBase_SGT* canvas, const CYxbDrawSet& set, const char* title);
    int DrawMesh(CBase_SGT* canvas, const CYxbDrawSet& set);
    int DrawNodeValues(CBase_SGT* canvas, const CYxbDrawSet& set);
    int TraceContour(CBase_SGT* canvas, const CYxbDrawSet& set);
    int DrawEdgeMoments(CBase_SGT* canvas, const CYxbDrawSet& set, const CYxbBianPeiJin& record, int perpendicular);
    int DrawMidSpanMoment(CBase_SGT* canvas, const CYxbDrawSet& set, const CYxbKuaZhongPeiJin& record, int direction);

    // ---- the calculation document ----
    // Process tab 1; 0 for a null writer or a tab outside the figure-tab
    // group list; the document for group entry 0.
    int CreateJss(int tab, CRTF* writer) override;
    int WriteDocument(CRTF* writer);
    // Figure tab `tab` drawn again in memory and inserted as a picture.
    int WriteSketch(CRTF* writer, int tab);
    // The picture of figure tab `tab`: the figure with its filled contour
    // drawn in, as the document shows it; 0 when the figure is not drawn.
    int DrawSketchPicture(int tab, CBase_SGT* canvas);
    int WriteConditions(CRTF* writer);
    int WriteResults(CRTF* writer);
    int WriteEdgeMoments(CRTF* writer, int perpendicular);
    int WriteMidSpanMoments(CRTF* writer);
    int WriteDisplacement(CRTF* writer);

    // The design moment about direction `angle` of a section of an edge
    // record (0 left, 1 middle, 2 right).
    float EdgeDesignMoment(const CYxbBianPeiJin& record, int section, int perpendicular) const;
    float MidSpanDesignMoment(const CYxbKuaZhongPeiJin& record, int direction) const;

    CYxbData* m_pYxbData = nullptr;        // not owned
    CYxbResult* m_pYxbResult = nullptr;    // not owned
    CFemEasyH2D* m_pFem = nullptr;         // the result's driver
    CFemDataEasy2D* m_pFemData = nullptr;  // the result's model data
    CChang* m_pChang = nullptr;            // the result's contour object

private:
    // The typed pointers from the framework's data and result.
    bool LinkObjects();
    int Bind(bool forOutput);
    // The case factors of Out_Disp: design (the load factors), one case, or
    // characteristic (both 1).
    int SelectDesign();
    int SelectCase(int loadCase);

    std::vector<std::array<double, 3>> m_designMoments;
    bool m_bDesignMoments = false;  // m_designMoments holds the current solve's
};
