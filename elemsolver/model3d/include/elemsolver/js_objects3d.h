#pragma once
// The 3D calculation model that outside design programs fill: points,
// straight, arc, circle and spiral lines, planar and curved domains, line
// and area members with their loads, and substructures. Objects name each
// other by identifier (m_nID); the container links identifiers to pointers.
// Owned lists are std::vector<std::unique_ptr<T>> freed by Clear and the
// destructor; linked pointers are not owned. Each class reads and writes
// its untagged little-endian record field by field (LoadData/SaveData: 0
// for a null stream, and on reading for a short or damaged record).
// Angles are radians unless a field says degrees.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "calcframe/geo_types.h"

#include "elemsolver_export.h"

class CFemNode;
class CFemElement;
class CJsNode3D;
class CJsLine3D;
class CJsDomain3D;
class CJsLineGouJian3D;
class CJsMianGouJian3D;

class ELEMSOLVER_EXPORT CJsObj3D {
public:
    CJsObj3D() { CJsObj3D::Init(); }
    virtual ~CJsObj3D() = default;
    CJsObj3D(const CJsObj3D&) = default;
    CJsObj3D& operator=(const CJsObj3D&) = default;

    virtual int Clear() { return 1; }
    virtual int Init() {
        m_dwTmp = 0;
        m_nID = 0;
        return 1;
    }
    // The base has no record of its own.
    virtual int LoadData(std::FILE*) { return 1; }
    virtual int SaveData(std::FILE*) { return 1; }

    std::int32_t m_dwTmp = 0;  // the caller's word: stored and copied, never read
    std::int32_t m_nID = 0;
};

class ELEMSOLVER_EXPORT CJsNodeLoad3D : public CJsObj3D {
public:
    static constexpr long long kRecordBytes = 60;
    CJsNodeLoad3D() { CJsNodeLoad3D::Init(); }
    int Init() override;
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;

    std::int32_t m_nGongKuangHao = 0;  // load case
    double m_fP[6] = {};               // Fx, Fy, Fz, Mx, My, Mz in global axes
};

class ELEMSOLVER_EXPORT CJsNode3D : public CJsObj3D {
public:
    static constexpr long long kRecordBytes = 136;  // without its loads
    CJsNode3D() { CJsNode3D::Init(); }
    ~CJsNode3D() override { CJsNode3D::Clear(); }
    CJsNode3D(const CJsNode3D&) = delete;
    CJsNode3D& operator=(const CJsNode3D&) = delete;
    int Clear() override;
    int Init() override;
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;

    // m_nCoorInt[k] = the coordinate in hundredths, rounded half away from 0.
    int GetCoorInt();

    double m_fx = 0.0, m_fy = 0.0, m_fz = 0.0;
    double m_fAngle[3] = {};  // degrees: the axes the supports act in
    std::int32_t m_eYS[6] = {};  // Ux..Rz: 0 free, 1 spring, 2 fixed, 3 prescribed
    double m_fYSValue[6] = {};
    std::int32_t m_bDoubleNode = 0;  // nonzero: its FE node is a retained node
    std::vector<std::unique_ptr<CJsNodeLoad3D>> m_cLoad;

    // Not stored.
    int m_nCoorInt[3] = {};
    double m_fUnrollPt[3] = {};  // developed position (global axes of the development plane)
    double m_fLocalPt[2] = {};   // position in the member's mesh plane
};

class ELEMSOLVER_EXPORT CJsLine3D : public CJsObj3D {
public:
    static constexpr long long kRecordBytes = 232;  // without its division points
    CJsLine3D() { CJsLine3D::Init(); }
    ~CJsLine3D() override { CJsLine3D::Clear(); }
    CJsLine3D(const CJsLine3D&) = delete;
    CJsLine3D& operator=(const CJsLine3D&) = delete;
    int Clear() override;
    int Init() override;
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;

    // ---- geometry -----------------------------------------------------------
    // The arc frame: rows e1, e2, n; the arc runs counter-clockwise in it.
    int Get3pLamda(double* lamda);
    // The point at fraction t of the line's length.
    int GetXYZ(double t, double* x, double* y, double* z);
    double GetLength();
    // The chord, or the arc about the centre from the first point to the
    // second measured in this line's arc frame.
    double _GetLength(double x1, double y1, double z1, double x2, double y2, double z2, double xc, double yc,
                      double zc, int curved);
    // Number of divisions (kept in m_nMeshNum).
    int GetMeshNum(double length, int oneDivAllowed, int tries);
    int GetLineMeshNum(double length, int oneDivAllowed);
    int GetArcMeshNum(double length, int oneDivAllowed);
    int GetSpiralMeshNum(double length, int oneDivAllowed);
    // Straight: the plan direction of the normal; curved: the polar angle
    // in the arc frame of the point at fraction t.
    double GetMidAngle(double t);
    // 1 when the point lies on the line within 0.01.
    int PointInLine(double x, double y, double z);
    // Completes centre, radius and swept angle of a curved line.
    int GetArcInfoby3P();

    std::int32_t m_nNodeID[2] = {0, 0};
    CJsNode3D* m_pNode[2] = {nullptr, nullptr};  // linked
    std::int32_t m_nLineType = 0;  // 0 straight, 1 arc, 2 full circle, 3 spiral
    std::int32_t m_bArc = 0;
    std::int32_t m_bByCenter = 0;  // 1: ends and centre; 0: ends and a third point
    double m_fThirdPt[3] = {};
    double m_fCenter[3] = {};
    double m_fR = -1.0;
    double m_fArcAngle = -1.0;
    double m_fLength = -1.0;  // positive: taken as the length
    double m_fPitch = 0.0;
    double m_fStartAngle = 0.0;  // degrees
    double m_fSpiralParam = 0.0;  // height of the spiral's lower end
    std::int32_t m_bSpiralUp = 1;
    double m_fDivLen = 0.5;
    std::vector<double> m_cFixedDivPoint;
    std::int32_t m_nMeshNum = 1;
    std::int32_t m_bNoDivide = 0;
    std::int32_t m_bDoubleNode = 0;
    double m_fYSAngle[3] = {};  // degrees
    std::int32_t m_eYS[6] = {};
    double m_fYSValue[6] = {};
    double m_fTol = 0.01;  // copied from the container at linking

    // Not stored.
    double m_fExtraDivPoint = 0.0;  // one more division point (fraction), used above 1e-5
    std::int32_t m_bPointOnly = 0;  // enters an area mesh only as its start point
    std::int32_t m_bYSRadial = 0;   // curved line: support axes turn with the radius
    std::int32_t m_bYSNoEnds = 0;   // the line's supports leave out its end points
    double m_fUnrollR = 0.0;
    double m_fUnrollAngle = 0.0;
    double m_fUnrollCenter[3] = {};
    double m_fUnrollThirdPt[3] = {};
    double m_fLocalCenter[2] = {};
    double m_fLocalThirdPt[2] = {};
    double m_fLocalUnrollCenter[2] = {};
};

class ELEMSOLVER_EXPORT CJsDomain3D : public CJsObj3D {
public:
    static constexpr long long kRecordBytes = 20;  // without its line IDs
    CJsDomain3D() { CJsDomain3D::Init(); }
    ~CJsDomain3D() override { CJsDomain3D::Clear(); }
    CJsDomain3D(const CJsDomain3D&) = delete;
    CJsDomain3D& operator=(const CJsDomain3D&) = delete;
    int Clear() override;
    int Init() override;
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;

    // ---- measures in the domain's own plane (domain frames) -----------------
    int GetInfo(double* area, double* perimeter, double* cx, double* cy, double* cz, double* px, double* py,
                double* pz, int* project);
    double GetArea();
    double GetPerimeter();
    int GetCentroid(double* cx, double* cy, double* cz);
    int PointInDomain(double x, double y, double z, int* project);

    // ---- boundary geometry --------------------------------------------------
    // 1 when the point lies on one of the boundary lines.
    int PointOnEdge(double x, double y, double z);
    // 1 for a rectangle; its corners go to corners when it is not null.
    int isRect(CFPoint* corners);
    // Half the square of the largest division length of the lines.
    double GetAreaConstraint();
    int isClosed();
    int _isClosed(const std::vector<CJsLine3D*>& lines);
    // The boundary point IDs in loop order, and when asked the lines in
    // that order (line k from point k to point k + 1); 0 (with a warning)
    // when the lines do not close into one loop.
    int LineArrayToNodeArray(const std::vector<CJsLine3D*>& lines, std::vector<int>& out,
                             std::vector<CJsLine3D*>* loop = nullptr);

    // ---- recognition of curved domains --------------------------------------
    int IsColumn();
    int IsYuantai();
    int IsCone();
    int IsSpiral();
    int IsYuanHuan();
    int LineInColumn(double x1, double y1, double z1, double x2, double y2, double z2);
    int LineInYuantai(double x1, double y1, double z1, double x2, double y2, double z2);
    int LineInSpiral(double x1, double y1, double z1, double x2, double y2, double z2);
    // A point fixing the plane of the first boundary line.
    int Get3stPointofCircle(double* out);

    // ---- development of truncated cones and cones ---------------------------
    int GetCurvePlaneInfo(double* rec);
    int GetUnrollInfo(double* rec);
    int GetClockWisePoint(int unused, double* rec);
    int GetUnrollCenTroid(double* rec, double* apex);
    int GetUnrollR(double* p, double* out);
    int GetUnrollPoint(double* rec, double* frame, double* unused);
    int GetxyzCur(int flag, double ra, double rb, double* frame, double* unused1, double* rec, double* unused2);
    int GetYuantaiDomainLamda(double* rec, double* out);
    double GetYuantaiDist_P0_OU(double x, double y, double z);
    int GetYuantai_P0_Circle(double* out, double x, double y, double z);
    double GetYuantaiMuxian_P0_Angle(double x, double y, double z, double* rec, double* frame);
    int GetYuantaiMuxian_P0(double* out, double x, double y, double z);

    // ---- frames -------------------------------------------------------------
    int GetDomainLamda(double* out);
    int GetDomainLamdaWithoutArc(double* out);
    int GetDomainLamdaWithArc(double* out);
    int GetCircularDomainLamda(double* out);
    int GetColumnDomainLamda(double* out);

    // ---- isoparametric mapping ----------------------------------------------
    int IsoparametricTranform(double& a, double& b, double& c);
    int TriangleIsoparametricTranform(double& a, double& b, double& c);
    int QuadrilateralIsoparametricTranform(double& a, double& b, double& c);

    std::vector<std::int32_t> m_cLineID;
    std::vector<CJsLine3D*> m_cLine;  // linked, in m_cLineID order
    std::vector<CJsNode3D*> m_cNode;  // linked, loop order
    std::int32_t m_nDomainType = 0;   // 0 plane, 1 cylinder, 2 frustum, 3 cone, 4 spiral, 5 annulus
    std::int32_t m_nDomainFlag = 0;   // nonzero: every mesh point is retained
    double m_fTol = 1e-5;

    // Not stored: positive for a hole that is a region of that thickness.
    double m_fRegionThick = -1.0;
};

class ELEMSOLVER_EXPORT CJsLineLoad3D : public CJsObj3D {
public:
    static constexpr long long kRecordBytes = 188;
    CJsLineLoad3D() { CJsLineLoad3D::Init(); }
    int Init() override;
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;

    std::int32_t m_bLocalCoor = 0;
    std::int32_t m_nGongKuangHao = 0;
    std::int32_t m_nLoadType = 0;  // 1 concentrated .. 6 temperature; 101..103 ignored
    double m_fStartP[6] = {};
    double m_fEndP[6] = {};
    double m_fConcP[6] = {};
    double m_fDist = 0.0;
    double m_fLoadLen = 0.0;
    double m_fExtra = 0.0;  // stored, not read by the system

    // Not stored.
    std::int32_t m_bSkipHoleSide = 0;
};

class ELEMSOLVER_EXPORT CJsLineGouJian3D : public CJsObj3D {
public:
    static constexpr long long kRecordBytes = 176;  // format 2, without loads
    static constexpr long long kOldRecordBytes = 164;
    CJsLineGouJian3D() { CJsLineGouJian3D::Init(); }
    ~CJsLineGouJian3D() override { CJsLineGouJian3D::Clear(); }
    CJsLineGouJian3D(const CJsLineGouJian3D&) = delete;
    CJsLineGouJian3D& operator=(const CJsLineGouJian3D&) = delete;
    int Clear() override;
    int Init() override;
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;

    // Largest GetMaxDisp of the elements (from -1e-300).
    double GetMaxDisp();
    // Largest CEleBeam3D::GetMaxNeiLi(k) of the 3D beams (from -1e-300).
    double GetMaxNeiLi(int k);
    // The beam element holding fraction t; t becomes the fraction in it.
    int GetFemElement(CFemElement*& element, double& t);

    std::int32_t m_nStored1 = 1;  // stored, not read by the system
    std::int32_t m_nJsLineID = 0;
    CJsLine3D* m_pJsLine = nullptr;
    std::int32_t m_nGJType = 0;  // 1 beam, 2 column
    std::int32_t m_bVirtual = 0;
    std::int32_t m_bJiao[2] = {0, 0};
    double m_fPos[3] = {0.0, 1.0, 0.0};
    double m_fE = 0.0;
    double m_fSec1[2] = {};
    double m_fSec2[2] = {};
    double m_fSec3[2] = {};
    double m_fA[2] = {};
    double m_fG = 0.0;
    double m_fSecValue = 0.0;
    double m_fRollAngle = 0.0;
    double m_fGama = 0.0;
    double m_fAlfa = 1.0;
    std::vector<std::unique_ptr<CJsLineLoad3D>> m_cLoad;
    std::vector<CFemElement*> m_cFemEle;  // not owned
    std::vector<CFemNode*> m_cFemNode;    // not owned

    // Not stored.
    double m_fLoadCoef = 0.0;
};

class ELEMSOLVER_EXPORT CJsMianLoad3D : public CJsObj3D {
public:
    static constexpr long long kRecordBytes = 88;
    CJsMianLoad3D() { CJsMianLoad3D::Init(); }
    int Init() override;
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;

    std::int32_t m_nLoadType = 0;
    std::int32_t m_nGongKuangHao = 0;
    std::int32_t m_nHostType = 0;  // 0 member, 1 point, 2 line member, 3/4 domain, 5 corners, 6 water
    std::int32_t m_nHostID = 0;
    CJsNode3D* m_pHostNode = nullptr;
    CJsLineGouJian3D* m_pHostLineGJ = nullptr;
    CJsDomain3D* m_pHostDomain = nullptr;
    std::int32_t m_nDaoHeType = -1;  // -1 applied directly; 0..4 transferred
    double m_fQ = 0.0;
    double m_fQ2 = 0.0;
    double m_fQCoef[4] = {};
    double m_fQValue = -100.0;  // water level
    std::int32_t m_nQFlag = 1;

    // Not stored.
    double m_fCornerX[4] = {}, m_fCornerY[4] = {}, m_fCornerZ[4] = {};
    double m_fWaterGama = 9800.0;
};

class ELEMSOLVER_EXPORT CJsMianGouJian3D : public CJsObj3D {
public:
    static constexpr long long kRecordBytes = 204;  // without holes and loads
    CJsMianGouJian3D() { CJsMianGouJian3D::Init(); }
    ~CJsMianGouJian3D() override { CJsMianGouJian3D::Clear(); }
    CJsMianGouJian3D(const CJsMianGouJian3D&) = delete;
    CJsMianGouJian3D& operator=(const CJsMianGouJian3D&) = delete;
    int Clear() override;
    int Init() override;
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;

    // Appends the node unless it lies nearer than the domain's tolerance to
    // one already listed (then 0).
    int AddFemNodeToMGJofQuaEle(CFemNode* node);
    // Angles between the direction point 1 -> point 2 and the global axes.
    int Get_Line_Angle3D(double* out, double x1, double y1, double z1, double x2, double y2, double z2);
    int GetDomainLamda(double* out);
    int AddDisturbNode(int attempt);
    int AddDisturbLine(int attempt);

    std::int32_t m_nDomainID = 0;
    CJsDomain3D* m_pDomain = nullptr;
    std::vector<std::int32_t> m_cHoleID;
    std::vector<CJsDomain3D*> m_cHole;  // not owned
    std::int32_t m_nShellType = 2;
    std::int32_t m_nStored1 = 1;  // stored, not read by the system
    std::int32_t m_bVirtual = 0;
    double m_fE = 0.0, m_fMju = 0.0, m_fK = 0.0, m_fThick = 0.0;
    double m_fGama = 0.0;
    double m_fAxisRef[3] = {};
    std::int32_t m_eYS[6] = {};
    double m_fYSValue[6] = {};
    double m_fYSAngle[3] = {};
    std::int32_t m_nMianKind = 5;
    std::vector<std::unique_ptr<CJsMianLoad3D>> m_cLoad;
    std::vector<std::unique_ptr<CJsNode3D>> m_cNode;  // inner mesh points
    std::vector<CFemElement*> m_cFemEle;  // not owned
    std::vector<CFemNode*> m_cFemNode;    // not owned

    // Not stored: meshing state.
    std::unique_ptr<CJsLine3D> m_pDisturbLine;
    std::vector<double> m_cMeshBuffer;
    std::vector<std::unique_ptr<CJsNode3D>> m_cUnrollNode;
    std::int32_t m_bHorizontal = 0;
    std::int32_t m_bQuadAllowed = 0;
    std::int32_t m_bQuadMeshed = 0;
    std::int32_t m_nPlateType = 0;  // 2 rigid plate
    std::int32_t m_bNoHoleCorners = 0;
    std::int32_t m_bSnapEdgeZ = 0;
    std::int32_t m_bPlateLinkOff = 0;
    std::int32_t m_bPlateLink = 0;
    std::int32_t m_nPlateLinkID = 0;
};

class ELEMSOLVER_EXPORT CJsSubStructure3D : public CJsObj3D {
public:
    // Longest text line of the record, its line end included.
    static constexpr int kLineBytes = 290;
    CJsSubStructure3D() { CJsSubStructure3D::Init(); }
    ~CJsSubStructure3D() override { CJsSubStructure3D::Clear(); }
    CJsSubStructure3D(const CJsSubStructure3D&) = delete;
    CJsSubStructure3D& operator=(const CJsSubStructure3D&) = delete;
    // Empties the lists; the member copies read with the record are freed
    // with the substructure.
    int Clear() override;
    int Init() override;
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;

    std::int32_t m_nType = 1;
    std::int32_t m_nFlag = 0;
    std::vector<CJsLineGouJian3D*> m_cLineGJ;
    std::vector<CJsMianGouJian3D*> m_cMianGJ;
    std::vector<CFemElement*> m_cFemEle;
    std::vector<CFemNode*> m_cFemNode;
    std::vector<CFemElement*> m_cFemEleOut;
    std::vector<CFemNode*> m_cFemNodeOut;

    // The member copies its record carries (the lists point into them until
    // linking replaces them by the container's members).
    std::vector<std::unique_ptr<CJsLineGouJian3D>> m_cOwnLineGJ;
    std::vector<std::unique_ptr<CJsMianGouJian3D>> m_cOwnMianGJ;
};

class ELEMSOLVER_EXPORT CFemIndex : public CJsObj3D {
public:
    CFemIndex() = default;
    ~CFemIndex() override { CFemIndex::Clear(); }
    CFemIndex(const CFemIndex&) = delete;
    CFemIndex& operator=(const CFemIndex&) = delete;
    int Clear() override;

    std::vector<CJsNode3D*> m_cNode;
    std::vector<CJsLine3D*> m_cLine;
    std::vector<CJsDomain3D*> m_cDomain;
    std::vector<CJsLineGouJian3D*> m_cLineGJ;
    std::vector<CJsMianGouJian3D*> m_cMianGJ;
    double m_fValue[3] = {};
};
