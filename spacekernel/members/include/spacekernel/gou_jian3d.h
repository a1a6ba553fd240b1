#pragma once
// The 3D members: points, lines, triangles, polygons, triangle meshes and
// triangle solids, under their common base CGouJian3D. A member's id
// (m_dwGouJianID) holds the type byte in bits 24-31 and the serial number in
// bits 0-23. Members refer to other members by pointer and never own them;
// the document's container owns every member. Records keep two reference
// numbers per referenced member; loading restores the numbers, and turning
// them back into pointers is the host's.
//
// Picking: in GL_SELECT mode every drawing member first loads its id
// m_dwGouJianID as the OpenGL selection name. No pointer is ever a GL name;
// the view resolves a hit with CYqCADDataBase::FindGouJian(name).

#include <cstdint>
#include <string>
#include <vector>

#include <calcframe/geo_types.h>

#include "spacekernel/box3d.h"
#include "spacekernel/dpoint.h"
#include "spacekernel/matrix44.h"
#include "spacekernel_export.h"

namespace calcframe {
class TextFile;
}

class CYqCADDataBase;
class IViewPort;

// out[0..2] = red, green, blue of a 0x00BBGGRR colour, each byte / 255;
// out[3] is not written.
SPACEKERNEL_EXPORT void RGBToGLColor(std::uint32_t colour, float* out);

class SPACEKERNEL_EXPORT CGouJian3D {
public:
    float m_fColor[3];
    CYqCADDataBase* m_pCADDataBase = nullptr;
    IViewPort* m_pViewPort = nullptr;
    std::uint32_t m_dwGouJianID = 0;
    std::uint32_t m_dwGouJianNO = 0;
    std::uint8_t m_byteStatus = 0;  // 0 normal, 1 selected, 2 hidden, 5 highlighted
    CYqBox3D m_Extent;
    int m_nUserData1 = 0;
    int m_nUserData2 = 0;
    int m_nUserData3 = 0;
    int m_bRecordUndo = 1;
    double m_dUserValue = 0.3;
    int m_bUseVertexArray = 0;
    CYqMatrix44* m_pTempMatrix = nullptr;   // owned
    CYqMatrix44* m_pWorldMatrix = nullptr;  // owned, identity from every constructor
    int m_bParamsCalculated = 0;

    CGouJian3D();
    // Takes the document's view too when the document has one.
    explicit CGouJian3D(CYqCADDataBase* document);
    // Copies every field; the copy gets matrices of its own.
    CGouJian3D(const CGouJian3D& other);
    // Copies only the document and view pointers, the extent and m_nUserData3.
    CGouJian3D& operator=(const CGouJian3D& other);

    virtual ~CGouJian3D();
    virtual int IsPhysicalGouJian();
    virtual void CalExtent();
    virtual void OnCalcParameters();
    virtual CDPoint GetCentroid();
    // Called by the document when it drops the member.
    virtual void OnDestroy();
    virtual int QueryBasicType();
    // 1, or 0 for a null file.
    virtual int SaveData(calcframe::TextFile* file);
    // 1; 0 for a null file or a refused record, which leaves the member as it was.
    virtual int LoadData(calcframe::TextFile* file);
    virtual int ApplyTempMatrix();
    // mode GL_RENDER or GL_SELECT; the second argument is not read.
    virtual void DrawGL(unsigned mode, int unused, int highlighted);
    virtual void DrawGL_RoundBox();
    virtual void FormDingDianAry();

    std::uint32_t get_m_dwGouJianID() const { return m_dwGouJianID; }
    void set_m_dwGouJianID(std::uint32_t id) { m_dwGouJianID = id; }
    std::uint8_t get_Gjlx() const { return static_cast<std::uint8_t>(m_dwGouJianID >> 24); }
    void set_Gjlx(std::uint8_t type) { m_dwGouJianID = (m_dwGouJianID & 0xFFFFFFu) | (std::uint32_t{type} << 24); }
    std::uint32_t get_m_dwGouJianNO() const { return m_dwGouJianNO; }
    void set_m_dwGouJianNO(std::uint32_t no) { m_dwGouJianNO = no; }
    std::uint8_t get_m_byteStatus() const { return m_byteStatus; }
    void set_m_byteStatus(std::uint8_t status) { m_byteStatus = status; }
    int IsVisable() const { return m_byteStatus != 2; }
    void SetExtent(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax);
    void GetExtent(double& xmin, double& ymin, double& zmin, double& xmax, double& ymax, double& zmax) const;
    CYqMatrix44* GetTempMatrix() const { return m_pTempMatrix; }
    CYqMatrix44* GetWorldMatrix() const { return m_pWorldMatrix; }
    // Replaces any temporary transform with a new identity one.
    CYqMatrix44* InitTempMatrix();
    int DestroyTempMatrix();
};

class SPACEKERNEL_EXPORT CGjPoint3D : public CGouJian3D {
public:
    CDPoint m_Pt;
    double m_dV = 0.0;
    double m_dNormal[3] = {0.0, 0.0, 0.0};
    std::vector<CGouJian3D*> m_aLinkedGouJian;  // triangles using this point

    CGjPoint3D() = default;
    explicit CGjPoint3D(CYqCADDataBase* document);
    CGjPoint3D(const CGjPoint3D&) = default;
    CGjPoint3D& operator=(const CGjPoint3D& other);

    void CalExtent() override;
    CDPoint GetCentroid() override;
    int QueryBasicType() override;
    int SaveData(calcframe::TextFile* file) override;
    int LoadData(calcframe::TextFile* file) override;
    int ApplyTempMatrix() override;
    void DrawGL(unsigned mode, int unused, int highlighted) override;

    double GetX() const { return m_Pt.x; }
    double GetY() const { return m_Pt.y; }
    double GetZ() const { return m_Pt.z; }
    double GetV() const { return m_dV; }
    void SetX(double v) { m_Pt.x = v; }
    void SetY(double v) { m_Pt.y = v; }
    void SetZ(double v) { m_Pt.z = v; }
    void SetV(double v) { m_dV = v; }
};

class SPACEKERNEL_EXPORT CGjLine3D : public CGouJian3D {
public:
    CGjPoint3D* m_pStartPt = nullptr;
    int m_nStartRef1 = -1, m_nStartRef2 = -1;
    CGjPoint3D* m_pEndPt = nullptr;
    int m_nEndRef1 = -1, m_nEndRef2 = -1;
    CFPoint m_MidPt;
    double m_dLength = 0.0;

    CGjLine3D() = default;
    explicit CGjLine3D(CYqCADDataBase* document);
    CGjLine3D(const CGjLine3D&) = default;
    CGjLine3D& operator=(const CGjLine3D& other);

    void CalExtent() override;
    void OnCalcParameters() override;
    CDPoint GetCentroid() override;
    int QueryBasicType() override;
    int SaveData(calcframe::TextFile* file) override;
    int LoadData(calcframe::TextFile* file) override;
    void DrawGL(unsigned mode, int unused, int highlighted) override;

    CGjPoint3D* GetStartPt() const { return m_pStartPt; }
    CGjPoint3D* GetEndPt() const { return m_pEndPt; }
};

class SPACEKERNEL_EXPORT CGjTri3D : public CGouJian3D {
public:
    CGjPoint3D* m_pPt[3] = {nullptr, nullptr, nullptr};
    int m_nPtRef1[3] = {-1, -1, -1};
    int m_nPtRef2[3] = {-1, -1, -1};
    CFPoint m_Centroid;
    double m_dNormal[3] = {0.0, 0.0, 0.0};
    double m_dPlaneD = 0.0;
    double m_dArea = 0.0;

    CGjTri3D() = default;
    explicit CGjTri3D(CYqCADDataBase* document);
    CGjTri3D(const CGjTri3D&) = default;
    CGjTri3D& operator=(const CGjTri3D& other);

    void CalExtent() override;
    // Plane, signed projected area, centroid; appends itself to its corners'
    // link lists (again on every run). Nothing without all three corners.
    void OnCalcParameters() override;
    CDPoint GetCentroid() override;
    int QueryBasicType() override;
    int SaveData(calcframe::TextFile* file) override;
    // Leaves m_bParamsCalculated 0: the area and the corners' links are not
    // in the record, so the document recomputes them once the host has
    // resolved the corners and adds the triangle.
    int LoadData(calcframe::TextFile* file) override;

    // Corner i, clamped to 0..2.
    CGjPoint3D* GetPt(int i) const;
    double GetArea() const { return m_dArea; }
    void GetNormal(double out[3]) const;
};

class SPACEKERNEL_EXPORT CGjPolygon3D : public CGouJian3D {
public:
    std::vector<CGjPoint3D*> m_aPt;  // closed: the last corner joins the first
    std::vector<int> m_aPtRef1;
    std::vector<int> m_aPtRef2;
    CFPoint m_Centroid;
    double m_dNormal[3] = {0.0, 0.0, 0.0};
    double m_dPlaneD = 0.0;
    double m_dArea = 0.0;

    CGjPolygon3D() = default;
    explicit CGjPolygon3D(CYqCADDataBase* document);
    CGjPolygon3D(const CGjPolygon3D&) = default;

    int SaveData(calcframe::TextFile* file) override;
    // Leaves m_bParamsCalculated 0 (see CGjTri3D::LoadData).
    int LoadData(calcframe::TextFile* file) override;
    void DrawGL(unsigned mode, int unused, int highlighted) override;

protected:
    CGjPolygon3D& operator=(const CGjPolygon3D& other);
    // Corner i clamped to the corners; null without corners.
    CGjPoint3D* GetPt(int i) const;
    double GetArea() const { return m_dArea; }
    void GetNormal(double out[3]) const;
    void CalExtent() override;
    // Nothing with fewer than three corners.
    void OnCalcParameters() override;
    CDPoint GetCentroid() override;
    int QueryBasicType() override;
};

class SPACEKERNEL_EXPORT CGjTriMesh : public CGouJian3D {
public:
    std::vector<CGjTri3D*> m_aTri;
    std::vector<int> m_aTriRef1, m_aTriRef2;
    std::vector<CGjPoint3D*> m_aBorderPt;  // outline of a selected or highlighted mesh
    std::vector<int> m_aBorderRef1, m_aBorderRef2;
    std::string m_strTexture;  // texture image file name
    std::uint32_t m_nTexture = 0;  // OpenGL texture name, 0 = none
    int m_bColorByHeight = 0;
    CDPoint m_Centroid;
    double m_dArea = 0.0;

    CGjTriMesh() = default;
    explicit CGjTriMesh(CYqCADDataBase* document);
    CGjTriMesh(const CGjTriMesh&) = default;
    CGjTriMesh& operator=(const CGjTriMesh& other);

    void CalExtent() override;
    // Area and centroid from the triangles; centroid (0, 0, 0) without any.
    void OnCalcParameters() override;
    CDPoint GetCentroid() override;
    int QueryBasicType() override;
    int SaveData(calcframe::TextFile* file) override;
    // Leaves m_bParamsCalculated 0 (see CGjTri3D::LoadData).
    int LoadData(calcframe::TextFile* file) override;
    void DrawGL(unsigned mode, int unused, int highlighted) override;
    // Host classes load the texture and set m_nTexture; 1.
    virtual int CreateTexture();
    // Deletes the OpenGL texture, if any, and sets m_nTexture to 0.
    virtual void DeleteTexture();

    double GetArea() const { return m_dArea; }
};

class SPACEKERNEL_EXPORT CGjTriSolid : public CGouJian3D {
public:
    std::vector<CGjTri3D*> m_aTri;
    std::vector<int> m_aTriRef1, m_aTriRef2;
    CFPoint m_Centroid;      // loaded, not computed
    double m_dArea = 0.0;    // never computed
    double m_dVolumn = 0.0;  // loaded, not computed

    CGjTriSolid() = default;
    explicit CGjTriSolid(CYqCADDataBase* document);
    CGjTriSolid(const CGjTriSolid&) = default;
    CGjTriSolid& operator=(const CGjTriSolid& other);

    void CalExtent() override;
    CDPoint GetCentroid() override;
    int QueryBasicType() override;
    int SaveData(calcframe::TextFile* file) override;
    int LoadData(calcframe::TextFile* file) override;

    double GetArea() const { return m_dArea; }
    double GetVolumn() const { return m_dVolumn; }
};
