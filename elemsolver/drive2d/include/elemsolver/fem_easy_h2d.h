#pragma once
// The horizontal 2D driver: it turns a 2D calculation model of slabs and
// grillages in plan (CFemDataEasy2D) into the finite-element model it is
// itself: nodes with (Uz, Rx, Ry) from points, divided lines and plate
// meshes, grillage beams along line members, plate triangles in area
// members, supports, hinges and the loads of the model.
//
// Calling order: set m_pFemData to a filled model; Clear; Init;
// FillFemData; Calculate(0, 0, 0); read results through the model's
// members. FillFemData stops at the first stage whose result is 0 or
// negative, reports it and returns it.
//
// Until meshing has numbered them, nodes live in the position tree only
// (provisional number tree count + 1); after it a node's number is its
// place in m_nodes plus 1.

#include <memory>
#include <vector>

#include "elemsolver/braided_search_tree.h"
#include "elemsolver/drive2d_common.h"
#include "elemsolver/fem_data_easy2d.h"
#include "elemsolver/fem_plane_models.h"

#include "elemsolver_export.h"

class CChang;
class CEleBeamH2D;
class CElePlateTri3;
class CElePlateTri3thick;
class CElePlateQua4thick;

namespace elemsolver {
class CTriGenerator;
}

class ELEMSOLVER_EXPORT CFemEasyH2D : public CFemH2D {
public:
    CFemEasyH2D();
    ~CFemEasyH2D() override;
    CFemEasyH2D(const CFemEasyH2D&) = delete;
    CFemEasyH2D& operator=(const CFemEasyH2D&) = delete;

    // ---- lifecycle ----------------------------------------------------------
    // New, empty trees; 1. Out of memory: Clear, "有限类初始化时分配内存出错"
    // (level 6) and 0.
    int Init();
    // Frees the trees, the contour field and the finite-element model; the
    // calculation model stays. 1.
    int Clear();
    // Check, link, mesh, supports, freedom check, hinges, loads; 1, or the
    // first failing stage's result (reported).
    int FillFemData();

    // ---- nodes and beams ----------------------------------------------------
    // Points, lines, area members (PouFenMianGouJian) and line members
    // (PouFenLineGouJian): the sum of the last two results (2 normally, 1
    // without members, -9 when an area member could not be meshed).
    int PouFen(int flag);
    // Appends the nodes of the node array on the segment, or with arc set
    // on the arc about (xc, yc); the count.
    int GetLineSNode(double x1, double y1, double x2, double y2, double xc, double yc, int arc,
                     std::vector<CFemNode*>& out);
    // The division nodes of a model line from its first to its last point.
    int AddLineSFemNode(CJsLine* line, std::vector<CFemNode*>& out);
    int _AddLineSFemNode(CJsLine* line, std::vector<CFemNode*>& out);
    int _AddArcSFemNode(CJsLine* line, std::vector<CFemNode*>& out);
    // Beam elements of every real line member, and their line loads; 1.
    int PouFenLineGouJian();
    // A grillage beam between two numbered nodes with the member's
    // properties, hinges, id and self weight; 0 (out null) when it would
    // repeat an element.
    int AddEleBeamH2D(CFemNode* first, CFemNode* second, CJsLineGouJian* member, CEleBeamH2D** out);
    // The same between the nodes at (x[0], y[0]) and (x[1], y[1]); 0 when
    // either node is missing.
    int AddEleBeamH2D(const double* x, const double* y, CJsLineGouJian* member, CEleBeamH2D** out);

    // ---- supports and checks ------------------------------------------------
    int ChuLiYueShu();
    // One support of a node by number: kind 0 gives 0, a number outside
    // 1..N gives 0; else 1.
    int AddDianYueShu(int nodeNumber, int kind, int dof, double angle, double value, int id);
    int FreedomCheck();
    // Self weight is added where elements are made; no stage calls this.
    int DanYuanZiZhong();
    int CheckData() override;
    // With a node: 1 when no element uses it. Null: 0 when any node is
    // unused, else 1.
    int IfGuLiDian(CFemNode* node) override;

    // ---- area members ------------------------------------------------------
    // Meshes every area member, numbers all nodes and makes the plate
    // triangles with their area loads: 1; 0 without members or nodes; -10
    // when a member could not be meshed.
    int PouFenMianGouJian();
    // The triangulator input of one member: 1 written (at once for a
    // virtual member), 0 without region or points.
    int FormMianPouFenData(elemsolver::CTriGenerator* generator, CJsMianGouJian* member);
    // A plate triangle at the corners (x[k], y[k]); 0 when a corner has no
    // node, 1 otherwise (also when it would repeat an element: out null).
    int AddElePlateTri3(const double* x, const double* y, CJsMianGouJian* member, CElePlateTri3** out);
    int AddElePlateTri3thick(const double* x, const double* y, CJsMianGouJian* member, CElePlateTri3thick** out);
    // A thick plate quadrilateral at four corners, kept in the order given.
    // Meshing makes triangles only; this serves callers that build
    // quadrilaterals themselves.
    int AddElePlateQua4thick(const double* x, const double* y, CJsMianGouJian* member, CElePlateQua4thick** out);

    // ---- loads -------------------------------------------------------------
    // Point loads, then the transfers of virtual area members; 1 or the
    // failing step's result.
    int FenPeiHeZai();
    int AddDianHeZai();
    int AddOneDianHeZai(double x, double y, int loadCase, int id, double p1, double p2, double p3);
    // Searches among the list, or all elements when it is null: 1 and the
    // first holding element, else 0 and null.
    int FindFemElementByPoint(std::vector<CFemElement*>* list, double x, double y, CFemElement** out, int arc);
    int FindFemElementByEdge(std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2,
                             CFemElement** out);
    // Appends the elements whose centroid (beams: both nodes) lies in the
    // domain; 1.
    int FindFemElementByDomain(std::vector<CFemElement*>* list, CJsDomain* domain, std::vector<CFemElement*>& out);
    // A linear load qA at A to qB at B onto the member's beams (or, without
    // member, whatever elements lie along AB); 1.
    int Trapezia_HeZaiLieJie(CJsLineGouJian* member, double xA, double yA, double xB, double yB, int loadCase, int id,
                             double qA, double qB, double unused);
    // The same on a model line: through its real line member, else along
    // the line's elements.
    int Trapezia_HeZaiLieJie_alt(CJsLine* line, double xA, double yA, double xB, double yB, int loadCase, int id,
                                 double qA, double qB, double unused);
    // Full-span trapezoid of peak q rising over h at both ends; 1.
    int ManKuaTiXing_HeZaiLieJie(CJsLineGouJian* member, double xA, double yA, double xB, double yB, int loadCase,
                                 int id, double q, double h, double unused);
    // Transfers of the virtual area members' loads; 1 or 0.
    int HeZaiLieJie();
    int HeZaiLieJieByCentroid(CJsDomain* domain, CJsMianLoad* load);
    int AddMianLoad(CJsMianGouJian* member);
    int AddLineLoad(CJsLineGouJian* member);
    int AddOneLineLoad(CJsLineGouJian* member, CJsLineLoad* load);

    // ---- contour fields (after a solve) ------------------------------------
    // One value per node (kind 4 |Uz|; 5, 6, 7, 9, 10, 11 a plate force
    // component averaged over the node's plates, 0 at nodes of beams only)
    // and one triangle per plate: 1; 0 (the field untouched) for another
    // kind or a load case outside 1..count.
    int FillChang(CChang* field, int kind, int loadCase);
    // Filled contours with the extreme values; a given field stays the
    // caller's, without one the driver fills, shows and frees its own. 1.
    int Draw_YunTu(int kind, CBase_SGT* sgt, CChang* field, int loadCase);
    // The node values written at the nodes, the extremes and, without a
    // given field, contour lines at a tenth of the range, shown. 1.
    int DrawDengGaoXian(int kind, CBase_SGT* sgt, CChang* field, int loadCase);

    CFemDataEasy2D* m_pFemData = nullptr;  // not owned
    std::unique_ptr<BraidedSearchTree<CFemElement*>> m_pEleTree;
    BraidedSearchTree<CFemNode*>* m_pNodeTree = nullptr;  // the tree of m_treeNodes
    CChang* m_pChang = nullptr;  // the field while a contour drawing runs; null otherwise
    // Limit of segment-splitting steps per meshing run.
    int m_nMeshRecursion = 5000;

private:
    // A plate at the nodes found at the corners, or at the given nodes.
    template <class Plate, class AreaLoad, int Corners>
    int AddPlate(const double* x, const double* y, CJsMianGouJian* member, Plate** out);
    template <class Plate, class AreaLoad, int Corners>
    int MakePlate(CFemNode* const* corners, CJsMianGouJian* member, Plate** out);
    // The steps of MakePlate: the plate at the nodes of the corners' numbers
    // with the member's material (null when a number is not a node's);
    // then, once the element tree took it, its self weight and its place in
    // the model (listed at its nodes unless told not to).
    template <class Plate, int Corners>
    std::unique_ptr<Plate> BuildPlate(const int* numbers, CJsMianGouJian* member);
    template <class AreaLoad>
    CFemElement* CommitPlate(std::unique_ptr<CFemElement> plate, CJsMianGouJian* member, bool listAtNodes = true);
    int NumberNodes();
    void AddElementToModel(std::unique_ptr<CFemElement> element, std::vector<CFemElement*>& memberList,
                           bool listAtNodes = true);
    // The area load of an element's class, or null for other elements.
    std::unique_ptr<CFemEleLoad> MakeAreaLoad(const CFemElement& element, double q, int loadCase, int id) const;
    std::unique_ptr<CFemEleLoad> MakeEdgeLoad(const CFemElement& element, int loadCase, int id, double q1, double q2,
                                              double x1, double y1, double x2, double y2) const;
    CFemElement* FindInList(std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2, bool edge,
                            double tol, int arc);

    std::unique_ptr<elemsolver::DriverNodes> m_treeNodes;
    elemsolver::DriverSearches m_searches;
};
