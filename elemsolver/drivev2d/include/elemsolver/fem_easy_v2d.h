#pragma once
// The vertical 2D driver: it turns a 2D calculation model of a plane frame
// and plane-stress regions in the x-y plane (CFemDataEasy2D) into the
// finite-element model it is itself: nodes with (Ux, Uy, Rz) from points,
// divided lines and triangle meshes, frame beams along line members, plane
// triangles in area members, supports (optionally as spring elements) and
// the loads of the model, whose line loads know directions in the plane.
//
// Calling order as the horizontal driver: set m_pFemData; Clear; Init;
// FillFemData; Calculate(0, 0, 0); read results through the members.

#include <memory>
#include <vector>

#include "elemsolver/braided_search_tree.h"
#include "elemsolver/drive2d_common.h"
#include "elemsolver/fem_data_easy2d.h"
#include "elemsolver/fem_plane_models.h"

#include "elemsolver_export.h"

class CChang;
class CEleBeamV2D;
class CElePlanTri3;
class CElePlanTri3Rot;

namespace elemsolver {
class CTriGenerator;
}

class ELEMSOLVER_EXPORT CFemEasyV2D : public CFemV2D {
public:
    CFemEasyV2D();
    ~CFemEasyV2D() override;
    CFemEasyV2D(const CFemEasyV2D&) = delete;
    CFemEasyV2D& operator=(const CFemEasyV2D&) = delete;

    // ---- lifecycle ----------------------------------------------------------
    // New, empty trees; 1. Out of memory: Clear, "有限类初始化时分配内存出错"
    // (level 6) and 0.
    int Init();
    // Frees the trees, the contour field and the finite-element model; the
    // calculation model and m_bSpringEle stay. 1.
    int Clear();
    // Check, link, mesh, supports, freedom check, hinges, loads; 1, or the
    // first failing stage's result (reported).
    int FillFemData();

    // ---- nodes and beams ----------------------------------------------------
    // Points, lines, area members (the virtual PouFenMianGouJian) and line
    // members, then the summary of nodes and elements (code 12): the sum of
    // the last two results (-9 when an area member could not be meshed).
    int PouFen(int flag);
    int GetLineSNode(double x1, double y1, double x2, double y2, double xc, double yc, int arc,
                     std::vector<CFemNode*>& out);
    // Nodes of the node array on the arc about (xc, yc) from the first to
    // the second point (radius within 1e-6, on the arc's side); the count.
    int _GetArcSNode(double xc, double yc, double x1, double y1, double x2, double y2, std::vector<CFemNode*>& out);
    int AddLineSFemNode(CJsLine* line, std::vector<CFemNode*>& out);
    int _AddLineSFemNode(CJsLine* line, std::vector<CFemNode*>& out);
    // Division nodes of an arc: n = trunc(length / divlen) pieces (at least
    // one, and a midpoint when only the ends remain); 0 for a radius not
    // above 0.001.
    int _AddArcSFemNode(CJsLine* line, std::vector<CFemNode*>& out);
    // Beam elements of every real line member, and their line loads; 1.
    int PouFenLineGouJian();
    // A frame beam between two numbered nodes with the member's E, I, A,
    // thermal factor, hinges, id and self weight (0, -gamma A) per length;
    // 0 (out null) when it would repeat an element.
    int AddEleBeamV2D(CFemNode* first, CFemNode* second, CJsLineGouJian* member, CEleBeamV2D** out);
    // The same between the nodes at (x[0], y[0]) and (x[1], y[1]); 0 when
    // either node is missing.
    int AddEleBeamV2D(const double* x, const double* y, CJsLineGouJian* member, CEleBeamV2D** out);

    // ---- supports and checks ------------------------------------------------
    int ChuLiYueShu();
    // One support of a node by number (see the table in the sources): kind
    // 0 or a number outside 1..N gives 0, else 1.
    int AddDianYueShu(int nodeNumber, int kind, int dof, double angle, double value, unsigned long id);
    // Fixes the rotation of every node no frame beam or drilling triangle
    // holds; 0 when there is no node.
    int FreedomCheck();
    // 3 when a frame beam (40) or a drilling triangle (24) uses the node,
    // else 2.
    int FindNodeFreedom(CFemNode* node);
    int CheckData() override;
    int IfGuLiDian(CFemNode* node) override;

    // ---- area members ------------------------------------------------------
    // Meshes every area member, numbers all nodes and makes the plane
    // triangles with their area loads: 1; 0 without members or nodes; -10
    // when a member could not be meshed.
    virtual int PouFenMianGouJian();
    // The triangulator input of one member (the largest triangle area that
    // of its last region): 1 written (at once for a virtual member), 0
    // without region or points.
    int FormMianPouFenData(elemsolver::CTriGenerator* generator, CJsMianGouJian* member);
    // A plane triangle at the corners; 0 when a corner has no node, 1
    // otherwise (also when it would repeat an element: out null).
    int AddElePlanTri3(const double* x, const double* y, CJsMianGouJian* member, CElePlanTri3** out);
    int AddElePlanTri3Rot(const double* x, const double* y, CJsMianGouJian* member, CElePlanTri3Rot** out);

    // ---- loads -------------------------------------------------------------
    // Point loads, then the check of the virtual area members' loads.
    int FenPeiHeZai();
    int AddDianHeZai();
    int AddOneDianHeZai(double x, double y, int loadCase, int id, double p1, double p2, double p3);
    // Loads of virtual area members are not transferred: "错误：V2D不计算
    // 导算荷载" and on; a direct load (kind -1) stops with 0.
    int HeZaiLieJie();
    int FindFemElementByPoint(std::vector<CFemElement*>* list, double x, double y, CFemElement** out);
    int FindFemElementByEdge(std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2,
                             CFemElement** out);
    int FindFemElementByDomain(std::vector<CFemElement*>* list, CJsDomain* domain, std::vector<CFemElement*>& out);
    // A linear load qA at A to qB at B onto the member's beams (or, without
    // member, whatever elements lie along AB), split on each beam into its
    // transverse and axial parts by the load's type and angle; 1.
    int Trapezia_HeZaiLieJie(CJsLineGouJian* member, double xA, double yA, double xB, double yB, int loadCase,
                             unsigned long id, double qA, double qB, double angle, int type);
    int ManKuaTiXing_HeZaiLieJie(CJsLineGouJian* member, double xA, double yA, double xB, double yB, int loadCase,
                                 unsigned long id, double q, double h, double angle, int type);
    int AddLineLoad(CJsLineGouJian* member);
    int AddOneLineLoad(CJsLineGouJian* member, CJsLineLoad* load);
    int AddMianLoad(CJsMianGouJian* member);

    // ---- contour fields (after a solve) ------------------------------------
    // One value per node (kind 4 the mean of sqrt(Ux^2 + Uy^2) over the
    // node's plane triangles; 5, 6, 7, 9, 10, 11 a stress component at the
    // centroids, averaged; 0 at nodes of beams only) and one triangle per
    // plane triangle: 1; 0 (field untouched) for another kind or a load case
    // outside 1..count.
    int FillChang(CChang* field, int kind, int loadCase);
    int Draw_YunTu(int kind, CBase_SGT* sgt, CChang* field, int loadCase);
    int DrawDengGaoXian(int kind, CBase_SGT* sgt, CChang* field, int loadCase);

    CFemDataEasy2D* m_pFemData = nullptr;  // not owned
    std::unique_ptr<BraidedSearchTree<CFemElement*>> m_pEleTree;
    BraidedSearchTree<CFemNode*>* m_pNodeTree = nullptr;  // the tree of m_treeNodes
    CChang* m_pChang = nullptr;  // the field while a contour drawing runs; null otherwise
    // Nonzero: spring supports become spring elements. Kept by Clear and Init.
    int m_bSpringEle = 0;
    // Limit of segment-splitting steps per meshing run.
    int m_nMeshRecursion = 5000;

protected:
    // Self weight of the plane triangles as point loads from their unit
    // weight; no stage calls it. 1.
    int DanYuanZiZhong();

private:
    template <class Triangle, class AreaLoad>
    int MakeTriangle(CFemNode* const* corners, CJsMianGouJian* member, Triangle** out);
    // The steps of MakeTriangle: the triangle at the nodes of the corners'
    // numbers with the member's material (null when a number is not a
    // node's); then, once the element tree took it, its self weight and its
    // place in the model (listed at its nodes unless told not to).
    template <class Triangle>
    std::unique_ptr<Triangle> BuildTriangle(const int* numbers, CJsMianGouJian* member);
    template <class AreaLoad>
    CFemElement* CommitTriangle(std::unique_ptr<CFemElement> triangle, CJsMianGouJian* member,
                                bool listAtNodes = true);
    template <class Triangle, class AreaLoad>
    int AddTriangle(const double* x, const double* y, CJsMianGouJian* member, Triangle** out);
    // A line load piece on the geometry of `line` (the member's own, also
    // for a virtual member); host null searches all elements.
    int LinearLoad(CJsLineGouJian* host, CJsLine* line, double xA, double yA, double xB, double yB, int loadCase,
                   unsigned long id, double qA, double qB, double angle, int type);
    int AddSpringElement(CFemNode& node, int dof, double angle, double value, unsigned long id);

    std::unique_ptr<elemsolver::DriverNodes> m_treeNodes;
    elemsolver::DriverSearches m_searches;
};
