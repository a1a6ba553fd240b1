#pragma once
// CFemEasy3D: the 3D driver. It turns a 3D calculation model
// (CFemDataEasy3D) into the finite-element problem of CFem3D: nodes keyed
// by their coordinates in hundredths, thick shells on the area members
// (meshed one by one in their own planes, with retries on a failed mesh),
// 3D beams on the line members, supports, rigid-plate groups and loads;
// then the results of members, points and sections, contour fields and
// the temporary files of a run.
//
// The declaration is the whole class; each group of operations lives in
// its own source. Trees are owned; the nodes and elements they hold belong
// to the problem model once numbered, and before that to whoever made
// them. The node keys and the axis order of the keyed comparisons are
// process-wide (G_nNodeKeyTol, G_nMeshDirection): two drivers must not
// mesh at the same time.

#include <array>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "elemsolver/braided_search_tree.h"
#include "elemsolver/fem_3d.h"
#include "elemsolver/fem_data_easy3d.h"
#include "elemsolver/fem_node_key_tree.h"
#include "elemsolver/tree_compare.h"
#include "elemsolver/tri_generator.h"

#include "elemsolver_export.h"

class CChang;
class CDXF_3D;
class CBase_SGT;
class CEleBeam3D;
class CEleShellTri3Thick;
class CEleShellQua4Thick;
class CFemZhuCongGuanXi;

class ELEMSOLVER_EXPORT CFemEasy3D : public CFem3D {
public:
    using Generators = std::vector<std::unique_ptr<elemsolver::CTriGeneratorRegular>>;

    CFemEasy3D();
    ~CFemEasy3D() override;
    CFemEasy3D(const CFemEasy3D&) = delete;
    CFemEasy3D& operator=(const CFemEasy3D&) = delete;

    // ---- lifecycle and pipeline ----------------------------------------------
    // New trees and zoom buffer: 1; 0 after Clear with "有限元初始化时分配内存错"
    // (level 6) when memory runs out.
    int Init();
    // Frees the trees, the contour field and the zoom buffer, then the
    // problem model; the calculation model stays. 1.
    int Clear();
    int FillFemData();
    int PouFen(int unused);
    int FreedomCheck();
    int DanYuanZiZhong();
    // G_nMeshDirection from the extents of the model's points (the largest
    // first); unchanged without points.
    void GetMeshDirection();
    // Recombines the displacements when the load-case factors changed by
    // more than 0.001 since the last time (a single case of factor below
    // 1e-5 counts as 1.0).
    void RefreshCombinedResults();
    int IfGuLiDian(CFemNode* node) override;
    // The model's ShuJian(1), then the kernel's check.
    int CheckData() override;

    // ---- finite-element nodes --------------------------------------------------
    int GetFemNodeIntCoor(CFemNode* node);
    // Inserts a node made with new unless one is at its position (null: the
    // caller keeps and deletes it); an inserted node belongs to the driver.
    CFemNode* InsertNodeToFemTree(CFemNode* node);
    CFemNode* FindNodeInFemTree(CFemNode* probe);
    CTriPointN* FindNodeInNodeTree(CTriPointN* point, BraidedSearchTree<CTriPointN*>& tree);
    int AddTriAnglePoint(Generators& generators);
    int AddGanJianPoint();
    int ArrangeFemNode(Generators& generators);
    int TransformTriNodeToFemNode(CJsMianGouJian3D* member, double x, double y, CFemNode* node, const double* lamda);
    int _GetLineSNode(double x1, double y1, double z1, double x2, double y2, double z2, std::vector<CFemNode*>& out);
    int _GetArcSNode(CJsLine3D* line, double x1, double y1, double z1, double x2, double y2, double z2,
                     std::vector<CFemNode*>& out);
    int NodeCheck();
    CJsLine3D* FindJsLine3DByNodes(const std::vector<CJsLine3D*>& lines, int a, int b);
    int FindJointNum(float x, float y, float z);
    // A new node (6 dofs) at (x, y, z) numbered tree count + 1 that goes
    // into the node tree, or the node already there (the new one dropped).
    CFemNode* MakeSharedNode(double x, double y, double z, int id = 0);
    // A retained copy of the position into the retain tree, numbered its
    // count + 1; a refused copy is dropped.
    void AddRetainCopy(double x, double y, double z);

    // ---- area meshing ------------------------------------------------------------
    int PouFenMianGouJian();
    // One member's mesh: the structured grid, the quadrilateral node grid or
    // the triangulation with its retries. 1 meshed (or nothing to mesh), 0
    // on abort, -10 when it could not be meshed.
    int MeshAreaMember(elemsolver::CTriGeneratorRegular* generator, CJsMianGouJian3D* member);
    int ReMeshForMeshErr(elemsolver::CTriGeneratorRegular* generator, CJsMianGouJian3D* member);
    int FormMianPouFenData(elemsolver::CTriGeneratorRegular* generator, CJsMianGouJian3D* member, int remesh,
                           int attempt);
    int JudgeMeshRegular(CJsMianGouJian3D* member);
    int NeedQuadrilateralMesh(CJsMianGouJian3D* member);
    int AddDomainToPouFen(CJsMianGouJian3D* member, BraidedSearchTree<CTriPointN*>& tree, const double* lamda);
    int AddHoleToPouFen(CJsMianGouJian3D* member, BraidedSearchTree<CTriPointN*>& tree, const double* lamda);
    int AddLocalLoadToPouFen(CJsMianGouJian3D* member, BraidedSearchTree<CTriPointN*>& tree, const double* lamda);
    int AddAreaBoundaryPoint(CJsMianGouJian3D* member, BraidedSearchTree<CTriPointN*>& tree,
                             const std::vector<CJsDomain3D*>& polygons, elemsolver::CTriGeneratorRegular* generator,
                             std::vector<std::vector<CTriPointN*>>& lists);
    int AddLineGJAndLineLoadToPouFen(CJsMianGouJian3D* member, BraidedSearchTree<CTriPointN*>& tree,
                                     const std::vector<CJsDomain3D*>& polygons,
                                     elemsolver::CTriGeneratorRegular* generator,
                                     std::vector<std::vector<CTriPointN*>>& lists, const double* lamda, int& count);
    int GetMESHZOOM();
    int TransformJsNodeToTriNode(CJsMianGouJian3D* member, CJsDomain3D* domain, CJsNode3D* point, double* out);
    int Save2DCoordinateofNode(CJsMianGouJian3D* member, CJsNode3D* point, const double* lamda);
    int SaveArcLinesCenterAndMidp(CJsMianGouJian3D* member, CJsLine3D* line, const double* lamda);
    int AddFemNodeForRigidPlate(CJsMianGouJian3D* plate);

    // ---- shells --------------------------------------------------------------------
    int AddTriAngle(Generators& generators);
    // The shells of one meshed member (its loads are applied by the caller).
    int MakeMemberShells(elemsolver::CTriGeneratorRegular* generator, CJsMianGouJian3D* member);
    int AddEleShellTri3Thick(const double* x, const double* y, const double* z, CJsMianGouJian3D* member,
                             CEleShellTri3Thick*& element, const double* lamda, const double* edge);
    int AddQuaShellElement(CJsMianGouJian3D* member);
    int AddEleShellQua4Thick(const double* x, const double* y, const double* z, CJsMianGouJian3D* member,
                             CEleShellQua4Thick*& element);
    int JudgePointInHole(CJsMianGouJian3D* member, double x, double y, double z, const double* lamda);
    void GetElementVn(CFemElement* element, double* out);

    // ---- line members ----------------------------------------------------------------
    int AddLineSFemNode3D(CJsLine3D* line, std::vector<CFemNode*>& out);
    int _AddLineSFemNode3D(CJsLine3D* line, std::vector<CFemNode*>& out);
    int _AddArcSFemNode3D(CJsLine3D* line, std::vector<CFemNode*>& out);
    int _AddSpireSFemNode3D(CJsLine3D* line, std::vector<CFemNode*>& out);
    // Division points in the member's plane (owned by the caller, numbered
    // 1, 2, … in list order).
    int AddLineSFemNode(CJsMianGouJian3D* member, CJsLine3D* line, std::vector<std::unique_ptr<CFemNode>>& out);
    int _AddLineSFemNode(CJsMianGouJian3D* member, CJsLine3D* line, std::vector<std::unique_ptr<CFemNode>>& out);
    int _AddArcSFemNode(CJsMianGouJian3D* member, CJsLine3D* line, std::vector<std::unique_ptr<CFemNode>>& out);
    int GetLineSNode(CJsLine3D* line, double x0, double y0, double z0, double x1, double y1, double z1, double,
                     double, double, int isArc, std::vector<CFemNode*>& out);
    int PouFenLineGouJian();
    int AddEleBeam3D(const double* x, const double* y, const double* z, double area, const double* sections,
                     CJsLineGouJian3D* member, CEleBeam3D*& element, const double* rigid);
    int _AddEleBeam3D(CFemNode* first, CFemNode* second, CJsLineGouJian3D* member, CEleBeam3D*& element,
                      double area, const double* sections, const double* rigid);

    // ---- supports and rigid-plate groups -------------------------------------------
    int ChuLiYueShu();
    int AddDianYueShu(int node, int kind, int dof, const double* angles, double value, unsigned long unused);
    int ChuLiZhuCong();
    int AddCongNodeID(CFemZhuCongGuanXi* group, CFemNode* node);
    int testZhuCong(CFemZhuCongGuanXi* group, int id);

    // ---- loads ------------------------------------------------------------------------
    int FenPeiHeZai();
    int AddDianHeZai();
    int AddOneDianHeZai(double x, double y, double z, int loadCase, int id, double p1, double p2, double p3,
                        double p4, double p5, double p6);
    int HeZaiLieJie();
    int AddMianLoad(CJsMianGouJian3D* member);
    int AddLineLoad(CJsMianGouJian3D* area, CJsLineGouJian3D* member);
    int AddOneLineLoad(CJsMianGouJian3D* area, CJsLineGouJian3D* member, CJsLineLoad3D* load);
    int Trapezia_HeZaiLieJie(CJsMianGouJian3D* area, CJsLineGouJian3D* member, CJsLineLoad3D* load, double* p0,
                             double* p1, int loadCase, unsigned id, double* a, double* b, double rollAngle);
    int Trapezia_HeZaiLieJie_alt(CJsMianGouJian3D* area, CJsLineLoad3D* load, CJsLine3D* line, double x0, double y0,
                                 double z0, double x1, double y1, double z1, int loadCase, unsigned id, double* a,
                                 double* b, double rollAngle);
    int ManKuaTiXing_HeZaiLieJie(CJsMianGouJian3D* area, CJsLineGouJian3D* member, CJsLineLoad3D* load, double x0,
                                 double y0, double z0, double x1, double y1, double z1, int loadCase, unsigned id,
                                 double* a, double* b, double h, double rollAngle);
    int AddLineLoadToBeam(CJsLineGouJian3D* member, CFemElement* element, CJsLineLoad3D* load, double* a, double* b,
                          double* p0, double* p1, double* from, double* to, int loadCase, double rollAngle,
                          unsigned id);
    int AddLineLoadToShell(CFemElement* element, double* a, double* b, double* p0, double* p1, double* from,
                           double* to, int loadCase, double rollAngle, unsigned id);
    int TurnLineLoadFromTotalCoorToLocalCoor(CJsLineGouJian3D* member, CJsLineLoad3D* load);
    int IsLineHoleSide(CJsMianGouJian3D* area, double ax, double ay, double az, double bx, double by, double bz);

    // ---- element search ---------------------------------------------------------------
    int FindFemElementByPoint(std::vector<CFemElement*>* elements, double x, double y, double z,
                              CFemElement*& found, int curved);
    int FindFemElementByEdge(std::vector<CFemElement*>* elements, double x1, double y1, double z1, double x2,
                             double y2, double z2, CFemElement*& found);
    int FindFemElementByDomain(CJsMianGouJian3D* member, std::vector<CFemElement*>* elements, CJsDomain3D* host,
                               std::vector<CFemElement*>& out, double* unroll, CJsMianLoad3D* load);

    // ---- results of line members -------------------------------------------------------
    int Out_DispForLgj(CJsLineGouJian3D* member);
    int GetLgjMidNeiLi(int code, CJsLineGouJian3D* member, double* before, double* after, double t, int unused);
    int GetLgjCurveNeiLi(CJsLineGouJian3D* member, int code, int* count, double* t, double* before, double* after);
    int DrawLgjNeiLi(int code, CDXF_3D* dxf, float* options, CJsLineGouJian3D* member);
    int GetLgjMidWeiYi(int code, CJsLineGouJian3D* member, double* value, double* value2, double t, int unused);
    int GetLgjCurveWeiYi(int code, CJsLineGouJian3D* member, int count, double* t, double* value, double* value2,
                         double* unused);
    int DrawLgjWeiYi(int code, CDXF_3D* dxf, double* options);

    // ---- temporary files and base drawings ----------------------------------------------
    int SaveTotalData();
    int LoadTotalData();
    int SaveFemData(std::FILE* file);
    int LoadFemData(std::FILE* file);
    int writedisplacement(const char* path);
    int Draw_BaseJianTu(CDXF_3D* dxf);
    int Draw_BaseDisp(CDXF_3D* dxf, int unused, float scale, int* list);
    int SumFemElementinGJ(std::vector<CFemElement*>& out, std::vector<CJsLineGouJian3D*>* lines,
                          std::vector<CJsMianGouJian3D*>* areas);

    // ---- space geometry, development and frames (the model tolerance) ----------------------
    int GetDist_Point_Line(double px, double py, double pz, double ax, double ay, double az, double bx, double by,
                           double bz, double* out);
    int Get3pLamda(double x0, double y0, double z0, double x1, double y1, double z1, double x2, double y2,
                   double z2, double* out);
    double Get_vector_dot_vector(const double* a, const double* b);
    double GetEleLoadonLocalTrap(CJsMianLoad3D* load, double x, double y, double z, const double* cx,
                                 const double* cy, const double* cz, double& out);
    int GetYuanTaiUnroll(CJsMianGouJian3D* member);
    int GetYuanTaiRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out);
    int GetQuMianUnroll(CJsMianGouJian3D* member);
    int GetQuMianRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out);
    int GetColumnUnroll(CJsMianGouJian3D* member);
    int GetColumnRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out);
    int GetSpiralUnroll(CJsMianGouJian3D* member);
    int GetSpiralRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out);
    int GetHoleUnrollVx(CJsMianGouJian3D* member, double* out);
    int GetHoleUnroll(CJsMianGouJian3D* member, CJsDomain3D* hole);
    int GetLineOnColumnUnroll(CJsMianGouJian3D* member, CJsLine3D* line);
    int PointInColumnDomain(CJsMianGouJian3D* member, CJsDomain3D* region, CJsMianLoad3D* load, double x, double y,
                            double z, double* vx, double& value);
    int GetDomainPoint(CJsMianGouJian3D* member, double* out);
    int Get3stPoint(CJsMianGouJian3D* member, double* out);
    int GetDomainSvector(CJsMianGouJian3D* member, CEleShellTri3Thick*& element, double* out);
    int GetSpiralSvector(CJsMianGouJian3D* member, CEleShellTri3Thick*& element, double* out);
    int GetYuanHuanSvector(CJsMianGouJian3D* member, CEleShellTri3Thick*& element, double* out);

    // ---- contour fields ---------------------------------------------------------------------
    int FillChangNew(CChang* field, int kind, int loadCase, int* members);
    int FillChangOld(CChang* field, int kind, int loadCase, int* members);
    int GetCurrentChangNo(int kind);
    int Draw_YunTu(int kind, CDXF_3D* dxf, CChang* field, int loadCase, int* members, int show);
    int DrawDengGaoXian(int kind, CDXF_3D* dxf, CChang* field, int loadCase, int* members);
    int CheckNoChongHe(CChang* field, CFemNode* node);
    int ShowNode();
    int ShowNode2();
    int ShowNode1(BraidedSearchTree<CTriPointN*>& points);

    // ---- results at points ---------------------------------------------------------------------
    int GetFemElement(std::vector<CFemElement*>* elements, CJsMianGouJian3D* member, CFemElement*& found, double x,
                      double y, double z);
    int GetFemElement(CJsLineGouJian3D* member, CFemElement*& found, double t, double& local);
    int GetNodeNeiLiEven(CFemElement* element, CJsMianGouJian3D* member, double* out, double x, double y, double z);
    double GetZhiFanLi(CFemElement* element, double x, double y, double z);
    int GetMidNeiLi(std::vector<CFemElement*>* elements, CJsMianGouJian3D* member, double* out, double x, double y,
                    double z, double* reaction);
    int GetMidWeiYi(CJsMianGouJian3D* member, double* out, double x, double y, double z, int unused,
                    std::vector<CFemElement*>* elements);

    // ---- results along lines and sections ----------------------------------------------------------
    int GetCurveNeiLi(int domainId, int n, double x0, double y0, double z0, double x1, double y1, double z1,
                      std::vector<float>& positions, std::vector<float>& c0, std::vector<float>& c1,
                      std::vector<float>& c2, std::vector<float>& c3, std::vector<float>& c4, std::vector<float>& c5,
                      std::vector<float>& c6, std::vector<float>& c7, std::vector<float>& reaction,
                      std::vector<CJsMianGouJian3D*>* members);
    int GetCurveNeiLi(int domainId, int kind, int n, double x0, double y0, double z0, double x1, double y1,
                      double z1, std::vector<float>& positions, std::vector<float>& values, std::vector<float>& third);
    int GetCurveWeiYiNew(int kind, int n, double x0, double y0, double z0, double x1, double y1, double z1,
                         std::vector<float>& positions, std::vector<float>& values,
                         std::vector<CJsMianGouJian3D*>* members);
    int GetCurveWeiYi(int kind, int n, double x0, double y0, double z0, double x1, double y1, double z1,
                      std::vector<float>& positions, std::vector<float>& values,
                      std::vector<CJsMianGouJian3D*>* members);
    int FindLineSectionCrossedTriangles(CJsMianGouJian3D* member, std::vector<CFemElement*>* elements,
                                        std::vector<CFemElement*>* crossed, double x0, double y0, double z0,
                                        double x1, double y1, double z1);
    int FindInterPoint_LineSection_Tri(CJsMianGouJian3D* member, double* X, double* Y, double* Z, double x0,
                                       double y0, double z0, double x1, double y1, double z1, double& ax, double& ay,
                                       double& az, double& bx, double& by, double& bz);
    int SumMianGJCrossedByLine(CJsLine3D* line, std::vector<CJsMianGouJian3D*>* found);
    int Get_SectionForce(std::vector<CJsLine3D*>* lines, int n, std::vector<float>& positions,
                         std::vector<float>& c0, std::vector<float>& c1, std::vector<float>& c2,
                         std::vector<float>& c3, std::vector<float>& c4, std::vector<float>& c5,
                         std::vector<float>& c6, std::vector<float>& c7, std::vector<float>& reaction);
    int Get_SectionDisp(int kind, std::vector<CJsLine3D*>* lines, int n, std::vector<float>& positions,
                        std::vector<float>& values);

    // ---- result diagrams ---------------------------------------------------------------------------
    int Get_Line_Angle3D(double* angles, double x0, double y0, double z0, double x1, double y1, double z1);
    int SelectaY(int kind, std::vector<float>& out, std::vector<float>& c0, std::vector<float>& c1,
                 std::vector<float>& c2, std::vector<float>& c3, std::vector<float>& c4, std::vector<float>& c5,
                 std::vector<float>& c6, std::vector<float>& c7, std::vector<float>& reaction);
    int DrawNeiLi(int domainId, int kind, double* X, double* Y, double* Z, double scale, CDXF_3D* dxf,
                  std::vector<CJsMianGouJian3D*>* members);
    int DrawWeiYi(int kind, double* X, double* Y, double* Z, double scale, CDXF_3D* dxf,
                  std::vector<CJsMianGouJian3D*>* members, int n);
    int Draw_SectionForce(int kind, CDXF_3D* dxf, int unused, std::vector<CJsLine3D*>* lines, int* unused2);
    int Draw_SectionDisp(int kind, CDXF_3D* dxf, int unused, std::vector<CJsLine3D*>* lines, int* unused2, int n);
    int DrawBeamNeiLi(CDXF_3D* dxf, CJsLineGouJian3D* member, double* t, double* endValue, double* startValue,
                      double scale, double textHeight, int count);
    int DrawColumnNeiLi(CDXF_3D* dxf, CJsLineGouJian3D* member, double* t, double* endValue, double* startValue,
                        double scale, double textHeight, int count);

    // ---- fields ------------------------------------------------------------------------------------
    CFemDataEasy3D* m_pFemData = nullptr;  // not owned
    int m_nNodeKeyTol = 1;                 // node tolerance in hundredths of a metre
    int m_nErrMianGJID = -1;
    int m_nErrMianGJKind = -1;
    double m_fMeshZoom = 1000.0;  // scale of the last snapping
    std::unique_ptr<int[]> m_pZoomOrder;
    int m_bNearNode = 0;
    int m_nMeshStatus = 1;
    int m_nMeshTry = 0;
    double m_fAreaFactor = 1.4;
    std::vector<double> m_fLastFactor;  // one per load case
    std::unique_ptr<BraidedSearchTree<CFemElement*>> m_pEleTree;
    std::unique_ptr<elemsolver::FemNodeKeyTree> m_pNodeTree;
    std::unique_ptr<BraidedSearchTree<CFemNode*>> m_pRetainTree;
    CChang* m_pChang = nullptr;  // held for drawing; not owned
    std::unique_ptr<elemsolver::FemNodeKeyTree> m_pFoundTree;
    std::vector<CFemNode*> m_cMasterNode;  // not owned

protected:
    int WriteSAPTextModel_V8(const char* path);

private:
    // The retained copies: owned here until ArrangeFemNode deletes them.
    std::vector<std::unique_ptr<CFemNode>> m_retainCopies;
    // Nodes made and held in the node tree before numbering.
    std::vector<std::unique_ptr<CFemNode>> m_pendingNodes;
    // A new point of the mesh input, or the equal point already there.
    CTriPointN* InsertMeshPoint(BraidedSearchTree<CTriPointN*>& tree, std::vector<std::unique_ptr<CTriPointN>>& owned,
                                double x, double y, double z);
    double Snap(double v);
    // Shared nodes at the points of a line, in the line's order; retained
    // copies too when asked.
    void ShareNodes(const std::vector<std::array<double, 3>>& at, bool retained, std::vector<CFemNode*>& out);
    // The triangle on three found nodes (steps 3 on of AddEleShellTri3Thick).
    int AddShellOnNodes(CFemNode* const* corner, CJsMianGouJian3D* member, CEleShellTri3Thick*& element,
                        const double* edge);
    // Its parts: the element with its properties and load (null when the
    // triangle is refused), and, once in the element tree, its number and
    // its places in the lists.
    std::unique_ptr<CEleShellTri3Thick> MakeShell(CFemNode* const* corner, CJsMianGouJian3D* member,
                                                  const double* edge);
    CEleShellTri3Thick* RegisterShell(std::unique_ptr<CEleShellTri3Thick> made, CJsMianGouJian3D* member);
    // The member whose annulus test was taken last, and its answer: the
    // shells of one member ask it once.
    const CJsMianGouJian3D* m_annulusOf = nullptr;
    bool m_annulus = false;
    // The division counts of a member's quadrilateral node grid.
    void QuadGridCounts(CJsMianGouJian3D* member, int* n);
    // Where a mesh point the triangulator got moved (jittered) stood, by
    // point index, from the member's m_cMeshBuffer (index, x, y triples).
    static std::unordered_map<int, std::pair<double, double>> UnjitteredPoints(const CJsMianGouJian3D* member);
    // The mesh point k of a member's generator at its unjittered place.
    elemsolver::CTriPoint MeshPoint(elemsolver::CTriGeneratorRegular* generator,
                                    const std::unordered_map<int, std::pair<double, double>>& unjittered, int k);
    // Division points of the member's plane that the jitter moved, with
    // their places before it.
    std::unordered_map<const CFemNode*, std::pair<double, double>> m_unjittered;
    // The mesh input points (of the member being formed) that stand for a
    // jittered division point, with the place before the jitter.
    std::unordered_map<const CTriPointN*, std::pair<double, double>> m_unjitteredInput;
    std::vector<std::unique_ptr<CTriPointN>>* m_meshPoints = nullptr;  // the points of the input being formed
};
