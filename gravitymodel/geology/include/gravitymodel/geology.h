#pragma once
// The geology of a wharf: up to ten boreholes along the section sharing
// their layers (the first borehole carries the soil properties, the others
// their own bottoms), the geological section through their tops and layer
// bottoms, and the soil-layer domain built from it.

#include <array>
#include <string>
#include <vector>

#include <spacekernel/dpt_array.h>

#include "gravitymodel/borehole.h"

#include "gravitymodel_export.h"

namespace ui {
class Window;
}

namespace gravitymodel {

class CMTGeoTerrain;
class CSoilLayerDomain;

// A line of the geological section: one point per borehole, and the first
// borehole's layer whose bottom it is (null for the line of the tops).
class CMTDiCengXian {
public:
    // The points joined in order, in drawing coordinates as they stand.
    void Draw(CBase_SGT* canvas) const;

    CDPtArray Points;
    const CMTBZDC* Layer = nullptr;
};

// Line 0 through the borehole tops, line k through the bottoms of layer k.
class GRAVITYMODEL_EXPORT CMTDiZhiPouMian {
public:
    void Draw(CBase_SGT* canvas) const;
    // The borehole at x interpolated from the section (x clamped to the
    // section's range): 1 when x lies within it, else 0 (filled all the
    // same from the nearest end).
    int GenAnyZKData(double x, CMTBZZK& hole) const;
    // The layer numbers (from 1) holding the point, of the given borehole
    // or of the one interpolated at x. A point on layer 1's bottom lies in
    // no layer; on a lower layer's bottom, in that layer. 1 when any.
    int GetLayerNum(double x, double y, std::vector<int>& numbers, const CMTBZZK* hole) const;
    // The layer between two section lines at the point (0 when none); −1
    // with a message when y lies above the tops or below the last line.
    int GetLayerNum(double x, double y) const;
    // An excavation slope from the line's start up through the layers
    // above it, each at its layer's slope ratio; no segments when the
    // start lies in no layer.
    void GenFangPoXian(CMTGeoTerrain& line) const;

    std::vector<CMTDiCengXian> Lines;

private:
    // Carries (x, y) on the bottom of layer k up its slope to the layer's top.
    void GetInsection(int k, float& x, float& y) const;
};

class GRAVITYMODEL_EXPORT CMTDiZhi {
public:
    static constexpr int kMaxHoles = 10;

    // One borehole at −5 with its mouth at −5: "淤泥" to −14, "细砂" to
    // −20, "卵石" to −25.
    CMTDiZhi();
    CMTDiZhi(const CMTDiZhi&) = default;
    CMTDiZhi& operator=(const CMTDiZhi&) = default;
    virtual ~CMTDiZhi() = default;

    // The borehole count and the boreholes. At most 10 are kept; the
    // records of further ones are read and dropped (one message). 1, or 0
    // for a null file, a negative count or a borehole refused.
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f) const;

    // With fewer than 9 boreholes, a new one copied from the last.
    void AddZK();
    // Deletes borehole `index` after the question; the first is refused.
    // Nothing without a window.
    void DeleteZK(int index, ui::Window* parent);
    // The last borehole takes the layer count, mouth, position and layer
    // bottoms of the one before it; 0 with fewer than 2 boreholes.
    int CopyLastZKFromPreZK();
    // A layer 5 m thick below the last one in every borehole.
    void AddDiCeng();
    // Deletes layer `index` of the first borehole after the question (at
    // once without a window); the only layer is refused. The other
    // boreholes keep their bottoms by position.
    void DelteDiCeng(int index, ui::Window* parent);
    // Every later borehole takes the first one's layer count and each
    // layer's name, number, γ, γ′, c and φ above water.
    void CopyDCFromFirstZK();
    void GenPouMian(CMTDiZhiPouMian& section) const;
    // 1 when every layer but the last ends level from borehole to borehole.
    int IsHorizontal() const;
    // The highest mouth.
    double GetMaxKKBG() const;
    // The boreholes (columns when withColumns ≠ 0), the section lines
    // between them and the layer names. 1.
    int DrawMe(CBase_SGT* canvas, double x0, double y0, double scale, int withColumns) const;
    // The same, with the outer boreholes' lines drawn level out to left
    // and right. 1.
    int DrawMe(CBase_SGT* canvas, int withColumns, double left, double right, double x0, double y0,
               double scale) const;
    // Fixed nodes along the section lines (each continued 10000 m to both
    // sides) and one region per layer.
    void TransToSoilLayerDomain(CSoilLayerDomain& domain) const;
    // Brings both lines to the same x range: a first point moved out, a
    // level point appended at the end.
    static void ExtendPolyLine(CDPtArray& a, CDPtArray& b);
    // The excavation line against the tops and the last bottoms: 0 and a
    // message when it rises above the tops or sinks below the last layer.
    int CheckData(const CDPtArray& excavation, std::string& message) const;
    // Borehole checks appended to the list; 1 when it is empty afterwards.
    int CheckData(std::vector<std::string>& messages) const;

    int HoleCount = 1;
    std::array<CMTBZZK, kMaxHoles> Holes;
};

// The geology below an elevation in target: the layers from the first one
// reaching down to the elevation in some borehole, the mouths at the
// elevation and the bottoms cut to it. 1.
GRAVITYMODEL_EXPORT int GenNewDiZhiFromBG(const CMTDiZhi& source, double elevation, CMTDiZhi& target);

}  // namespace gravitymodel
