#pragma once
// CYq3DGouJian: one simple coloured member of the GL member window -
// triangles, grey edge lines, lines and points - with its bounding box, its
// interleaved vertex arrays and its record of the binary member file.
//
// Member file (little-endian): int32 count N, N records, int32 trailer 0.
// Record: int32 id, group, colour (0x00BBGGRR), visible, transparent, type;
// int32 T and T x 9 float32 triangles; int32 E and E x 6 float32 edges;
// int32 extension (1 when written; <= 0 ends an older record here); int32 L
// and L x 6 float32 lines; int32 P and P x 3 float32 points.
// The reader trusts nothing: counts must be >= 0 and fit the bytes left,
// every float must be finite, or the record is refused.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <glport/pick_names.h>

#include "spacekernel/box3d.h"
#include "spacekernel/dxf_wnd_gl.h"
#include "spacekernel_export.h"

// The host's member kind; its values mean what the host says.
using GOUJIAN_3D_TYPE = int;

// The GL_C4F_N3F_V3F layout: colour r, g, b, a, normal, position.
struct GouJianFaceVertex {
    float r, g, b, a;
    float nx, ny, nz;
    float x, y, z;
};
// The GL_C3F_V3F layout: colour r, g, b, position.
struct GouJianLineVertex {
    float r, g, b;
    float x, y, z;
};
static_assert(sizeof(GouJianFaceVertex) == 40 && sizeof(GouJianLineVertex) == 24);

// Colour of every member's edge lines.
inline constexpr std::uint32_t kGouJianEdgeColour = 0x646464;

class SPACEKERNEL_EXPORT CYq3DGouJian {
public:
    long m_nID = 0;
    long m_nZH = 0;  // the host's group number
    std::uint32_t m_dwColor = 0;
    int m_bVisible = 1;
    int m_bTransparent = 0;
    GOUJIAN_3D_TYPE m_nType = 0;
    std::vector<float> m_Tri;    // 9 floats per triangle
    std::vector<float> m_Edge;   // 6 floats per edge
    std::vector<float> m_Line;   // 6 floats per line
    std::vector<float> m_Point;  // 3 floats per point
    unsigned m_nListBase = 0;  // base faces, lines, points; +1 edges; +2 selection
    unsigned m_nPickName = 0;  // the selection name the window gave it
    CYqBox3D m_Box;
    std::vector<GouJianFaceVertex> m_FaceAry;  // three per triangle
    std::vector<GouJianLineVertex> m_EdgeAry;  // two per edge
    std::vector<GouJianLineVertex> m_LineAry;  // two per line
    std::vector<GouJianLineVertex> m_PointAry;  // one per point

    explicit CYq3DGouJian(std::uint32_t colour = 0);
    // Deletes its lists (in the context current now).
    virtual ~CYq3DGouJian();

    // Each widens the box by its vertices and appends the item.
    void AddTri(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3);
    void AddLine(float x1, float y1, float z1, float x2, float y2, float z2);
    void AddPoint(float x, float y, float z);
    // An outline edge: appended, the box is left alone.
    void AddEdge(float x1, float y1, float z1, float x2, float y2, float z2);

    // The box from the triangles alone, starting from the single-precision
    // extremes (so a member without triangles keeps an inverted box).
    void CalBox();
    void GetBox(CYqBox3D& box) const { box = m_Box; }
    // Rebuilds the four vertex arrays from the item lists.
    void FormArrays();
    // Compiles (and runs) the three lists on m_nListBase.
    void FormLists();
    // mode GL_RENDER: part 0 faces, lines and points, 1 edges, 2 both;
    // GL_SELECT: everything under the member's selection name.
    void DrawMe(unsigned mode, int part);
    // The face list (GL_SELECT: the selection list) when visible.
    void CallList(unsigned mode) const;
    void CallEdgeList(unsigned mode) const;
    // Shifts every vertex of the item lists; box and arrays stay.
    void MoveBy(float dx, float dy, float dz);

    // One record. LoadData returns 1, or 0 with the member untouched when the
    // record is short, holds a negative or oversized count or a non-finite
    // float. SaveData returns 1, 0 when the stream refuses the bytes.
    int LoadData(std::FILE* file);
    int SaveData(std::FILE* file) const;
};

// The GL member window: a DXF window drawing a list of members in place
// of a drawing. Transparent members' faces come after every opaque member;
// members are picked by double click (when enabled) by their selection
// names, which map back to the members, so host ids of any width survive.
class SPACEKERNEL_EXPORT CYqGLWnd : public CDxfWndGL {
public:
    CYqGLWnd();
    ~CYqGLWnd() override;

    // Takes the member: arrays, three lists, the scene box widened.
    void AddGouJian(CYq3DGouJian* member);
    // Faces then edges: edge j is item faceCount + j of the first six
    // arrays, and edges do not widen the box. Each returns id.
    long AddGouJian(long id, long zh, GOUJIAN_3D_TYPE type, int faceCount, int edgeCount, const float* x1,
                    const float* y1, const float* z1, const float* x2, const float* y2, const float* z2,
                    const float* x3, const float* y3, const float* z3, unsigned long colour, int transparent);
    long AddGouJian_Line(long id, long zh, GOUJIAN_3D_TYPE type, int count, const float* x1, const float* y1,
                         const float* z1, const float* x2, const float* y2, const float* z2, unsigned long colour);
    long AddGouJian_Point(long id, long zh, GOUJIAN_3D_TYPE type, int count, const float* x, const float* y,
                          const float* z, unsigned long colour);
    // Every member of the file, or (1 vs 0) none when any part is refused.
    int AddGjFromFile(std::FILE* file);
    int GenGjFile(std::FILE* file) const;
    // The members go; scene box and model offset stay.
    void ClearGouJian();

    int GetGouJianAryByID(long id, std::vector<CYq3DGouJian*>& out) const;
    int GetGouJianAryByZH(long zh, std::vector<CYq3DGouJian*>& out) const;
    int GetGouJianAryByType(GOUJIAN_3D_TYPE type, std::vector<CYq3DGouJian*>& out) const;
    const std::vector<std::unique_ptr<CYq3DGouJian>>& Members() const { return m_aGouJian; }
    // The member nearest the viewer among the hits, null for none.
    CYq3DGouJian* GetTopGouJian(SELECT_BUFFER_DXFWND buffer) const;

    int BuildListDxf() override { return 1; }
    void DrawScene(unsigned mode) override;
    void InitScene() override;
    // Recentres each axis lying wholly away from zero, then fits.
    void FitToScene() override;
    void MouseWheel(unsigned flags, short delta, ui::Point point) override;

    int m_bPickOnDblClk = 0;
    double m_dOffsetX = 0, m_dOffsetY = 0, m_dOffsetZ = 0;
    long m_nPickedGouJianID = -1;  // the member id of the last double-click pick

protected:
    void OnGLMouse(const ui::MouseEvent& event) override;

private:
    std::vector<std::unique_ptr<CYq3DGouJian>> m_aGouJian;
    glport::PickNames m_GouJianNames;
};

// A whole member file into members (replaced): 1, or 0 with members empty
// when any part of the file is refused.
SPACEKERNEL_EXPORT int ReadGouJianFile(std::FILE* file, std::vector<std::unique_ptr<CYq3DGouJian>>& members);
// Count, records, trailer 0; 1, or 0 when the stream refuses the bytes.
SPACEKERNEL_EXPORT int WriteGouJianFile(std::FILE* file, const std::vector<const CYq3DGouJian*>& members);
