#pragma once
// CYxbQuYu: a closed slab region (outline, opening or load area) of edges
// entered counter-clockwise, with its corner coordinate input, geometric
// predicates, checks and record block.

#include <string>
#include <vector>

#include <calcframe/geo_region.h>

#include "yxbgeom/yxb_bian.h"
#include "yxbgeom/yxb_zuobiao.h"

class CYxbQuYu {
public:
    int m_nNo = -1;
    int m_nDomainNo = -1;         // model slots: copied, never saved
    int m_nMemberNo = -1;
    int m_nCornerCount = 3;
    std::vector<CYxbBian> m_aBian;
    CYxbZuoBiao m_ZuoBiao;

    CYxbQuYu();
    // Copies and moves take everything, the coordinate input included, and
    // relink the edges to the target.
    CYxbQuYu(const CYxbQuYu& other);
    CYxbQuYu& operator=(const CYxbQuYu& other);
    CYxbQuYu(CYxbQuYu&& other) noexcept;
    CYxbQuYu& operator=(CYxbQuYu&& other) noexcept;

    // The unit triangle (0, 0), (1, 0), (1, 1) and its coordinate texts.
    void SetDefault();
    // Resizes the edges to the corner count (nothing for a negative count).
    void SetCornerCount();
    // Numbers the edges, closes the chain and updates every edge.
    void Relink();
    // Corners from the coordinate input (CYxbZuoBiao::BuildQuYu).
    int RebuildFromZuoBiao();
    // The edge before edge i (the last for i = 0); null outside the edges.
    CYxbBian* GetPrevBian(int i);

    // The outline as region elements.
    void ToRegion(CFRegion& region) const;
    // Area centroid; the mean of the corners when the area is not above
    // 0.0001. 0 for a region without edges.
    int GetCentroid(float* x, float* y) const;
    // Inside or on the outline; strict ≠ 0: inside and on no edge.
    int IsPointIn(const CFPoint& point, int strict) const;
    // Whether the edge meets the outline.
    int IsCrossedBy(const CYxbBian& edge) const;
    // Both ends and twelve points of the edge pass IsPointIn.
    int ContainsBian(const CYxbBian& edge, int strict) const;
    int IsCrossedByQuYu(const CYxbQuYu& other) const;
    int ContainsQuYu(const CYxbQuYu& other, int strict) const;
    // Edge checks, crossing edges and a counter-clockwise area; messages
    // name the region. 0 (JS_ERROR_CODE 301) on the first failure.
    int Check(const std::string& name) const;

    // Sketch: every edge (CYxbBian::Draw), then with the dimension switch
    // the dimension chains in millimetres around the drawing so far (a
    // chain that repeats the opposite one is left out). Returns 1, nothing
    // for a null canvas or settings.
    int Draw(CBase_SGT* canvas, const CYxbDrawSet* set) const;
    int DrawThick(CBase_SGT* canvas, const CYxbDrawSet* set) const;
    // The dimension chains alone, around what the canvas holds so far.
    void DrawDimensions(CBase_SGT* canvas, const CYxbDrawSet& set) const;

    // The region block. Each corner is held twice, as an edge's end and
    // the next edge's start (its point and its restraint): a block whose
    // copies differ is refused, `fault` (when given) naming both lines. A
    // failed read leaves the region as it was. The writer writes each end
    // from the next edge's start.
    int LoadData(calcframe::TextFile* file, std::string* fault = nullptr);
    int SaveData(calcframe::TextFile* file) const;

private:
    // The unit triangle formatted from scratch; a new region copies one
    // made once, since formatting its coordinate texts is what costs.
    struct Formatted {};
    explicit CYxbQuYu(Formatted);
    static const CYxbQuYu& UnitTriangle();

    std::vector<CDomainEdge> DomainEdges() const;
    double SignedArea() const;
};
