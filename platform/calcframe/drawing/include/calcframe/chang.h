#pragma once
// Contour fields: nodes with values over triangles, interpolated linearly,
// traced into contour lines and drawn as colour bands.

#include <cstdio>
#include <memory>
#include <vector>

#include "calcframe/quad_tree.h"

#include "calcframe_export.h"

class CBase_SGT;
class CDXF_3D;
class DXF;

// A field node: x, y, z, then value slots 1..10 (m_fData[q + 2] is slot q).
// A plane field keeps its one value in slot 1; the slab field fills the
// entries 4..13 (slot q is entry q + 3 counted from 1).
class CALCFRAME_EXPORT CChangNode {
public:
    static constexpr int kSize = 13;
    static constexpr int kSlots = kSize - 3;

    CChangNode() = default;
    CChangNode(float x, float y, float value) {
        m_fData[0] = x;
        m_fData[1] = y;
        m_fData[3] = value;
    }
    CChangNode(float x, float y, float z, const float* values, int n);

    float x() const { return m_fData[0]; }
    float y() const { return m_fData[1]; }
    float z() const { return m_fData[2]; }
    // Slot q (1..10); 0 outside.
    float Value(int q) const { return q >= 1 && q <= kSlots ? m_fData[q + 2] : 0.0f; }
    void SetValue(int q, float v) {
        if (q >= 1 && q <= kSlots) m_fData[q + 2] = v;
    }

    float m_fData[kSize] = {};
};

// A triangle of three 1-based node numbers, each with a float value.
class CChangTri {
public:
    CChangTri() = default;
    CChangTri(int n1, int n2, int n3) : m_nNode{n1, n2, n3} {}
    int m_nNode[3] = {0, 0, 0};
    float m_fValue[3] = {0, 0, 0};
};

class CALCFRAME_EXPORT CChang {
public:
    // Band colours from the lowest band to the highest, and their levels
    // min + (max − min)(k + 1)/13, k = 0 … 11.
    static constexpr int kBands = 13;
    static constexpr int kBandColor[kBands] = {230, 10, 20, 30, 40, 2, 70, 3, 110, 4, 140, 150, 5};

    CChang();
    ~CChang();
    CChang(const CChang&) = delete;
    CChang& operator=(const CChang&) = delete;

    void Clear();
    // Indexes the triangles for Get_Value; called again after changes.
    void CreateQuadTree();
    // Every slot at (x, y) interpolated linearly in the triangle holding the
    // point (out: CChangNode::kSize floats, x and y included); 1 inside, 0
    // outside (out unchanged). Builds the index when it is missing.
    int Get_Value(float x, float y, float* out);
    // Smallest and largest value of the current slot (m_nSelect) over the
    // nodes; also stored in m_fMin, m_fMax. 1, or 0 without nodes.
    int GetMinMaxZ(float& min, float& max);
    // Contour lines at the multiples of interval into the canvas, at the
    // node positions × scale, in the canvas's current colour; each level
    // labelled once when the label height is > 0. 1, or 0 for interval ≤ 0
    // or no triangles.
    int Trace(CBase_SGT& canvas, float interval, float scale);
    // The same in space: z = node z × vertical factor.
    int Trace3D(CDXF_3D& canvas, float interval, float scale);
    // Colour bands of the current slot between m_fMin and m_fMax (filled:
    // solids; otherwise the band boundaries as lines), at (node position ×
    // scale) + (dx, dy, dz). 1.
    int Draw(DXF& canvas, float dx, float dy, float dz, float scale, int filled) const;

    // Binary form (our layout): "QBCHANG1", the settings, the nodes and the
    // triangles. Load refuses counts beyond the bytes left and triangles
    // naming missing nodes, leaving the field unchanged: 1 read, 0 refused.
    int SaveData(std::FILE* f) const;
    int LoadData(std::FILE* f);

    std::vector<CChangNode> m_aNode;
    std::vector<CChangTri> m_aTri;
    int m_nSelect = 1;            // current slot (1..10)
    float m_fMax = 0.0f;
    float m_fMin = 0.0f;
    float m_fSetting = 1e-5f;     // tolerance of the drawing
    int m_nFlag = 0;
    float m_fVertFactor = 1.0f;   // z factor of Trace3D
    float m_fLabelHeight = 0.0f;  // contour label height (model units)

private:
    const CChangNode* Node(int oneBased) const;
    std::unique_ptr<CYqQuadTree> tree_;
};
