#pragma once
// The earth-pressure profile of one wall and load case: key points down the
// back of the wall (depths positive downward) with the soil data and the
// coefficients on both sides of each point, the resultant, the document
// table, the result table and the diagram.

#include <array>
#include <string>
#include <vector>

#include <quaytables/mt_table.h>

#include "gravitymodel/mt_load.h"

#include "gravitymodel_export.h"

class CRTF;

namespace gravitymodel {

// A pair: [0] the upper value (reached from the segment above the point),
// [1] the lower value (at the start of the segment below).
using TYLPair = std::array<double, 2>;

class CTYLKeyPt {
public:
    // "depth", the upper line and the lower line (k, e, eH, eV, kx, ky, kq,
    // spare, kc, kcx, kcy, c), then "γ,Σγh". 1, or 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);
    // Ordered by depth.
    int operator<(const CTYLKeyPt& o) const { return Depth < o.Depth ? 1 : 0; }

    double Depth = 0;
    TYLPair e{0, 0};     // earth pressure
    TYLPair k{1, 1};     // earth-pressure coefficient (ka or kp)
    TYLPair kc{1, 1};    // cohesion coefficient
    TYLPair eH{0, 0};    // horizontal component of e
    TYLPair eV{0, 0};    // vertical component of e
    TYLPair kx{1, 1};    // horizontal coefficient
    TYLPair kcx{1, 1};   // horizontal cohesion coefficient
    TYLPair ky{1, 1};    // vertical coefficient
    TYLPair kcy{1, 1};   // vertical cohesion coefficient
    double Gama = 0;     // unit weight
    double SumGamaH = 0; // overburden Σγh
    TYLPair c{0, 0};     // cohesion
    TYLPair kq{1, 1};    // surcharge coefficient
    TYLPair Spare{0, 0};
};

class GRAVITYMODEL_EXPORT CMTTuYaLi : public CMTLoad {
public:
    // Record v2: "2", the name, the count, the key points. Reading returns 0
    // for a version of 0 or less; a count is never taken beyond what the
    // bytes left can hold. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    // Largest |e| on both sides of all points; 0 without points.
    double GetMaxValue() const;
    // Both side values of component 0 (e), 1 (eH) or 2 (eV) at depth z:
    // a point's own pair within 1e-5 of it, else the segment's lower-to-
    // upper interpolation; zeros outside the profile. 1.
    int Gete(double z, double& upper, double& lower, int component) const;
    // Resultant E of the component from the first point down to depth z and
    // the depth zR where it acts. 0 (zeros) with fewer than two points.
    int GetEAll(double z, double& zR, double& E, int component) const;
    // One value of a point, "%.3f": 1 elevation (top − depth), 2 thickness,
    // 3 γ, 5 Σγh, 4 and 6 … 16 the pairs (side 1 upper, 0 lower).
    static std::string GetKeyPtValue(const CTYLKeyPt* point, int type, const CTYLKeyPt* previous, double top,
                                     int side);
    // The distribution table of the document for the load (0 soil weight,
    // 1 surcharge), form (0 components, 1 resultant), cohesion and active
    // (0: passive headings). 1.
    int OutFenBuLiNew(CRTF* writer, double top, int load, int form, int cohesion, int active) const;
    // The result table (variant 1 for a surcharge) inserted from left to
    // left + 170. 1.
    int OutFenBuLi(int left, CRTF* writer, int surcharge) const;
    // Elevation labels and the base line, then the stepped diagram. 1.
    int DrawFenBuLi(CBase_SGT* canvas, double width, double textHeight, double x0, double y0, double scale,
                    double top) const;

    std::vector<CTYLKeyPt> KeyPts;  // by increasing depth
};

// The key points of a profile as a table window: variant 0 the self-weight
// table, 1 the surcharge table.
class GRAVITYMODEL_EXPORT CTuYaLiResultTable : public CMTTable {
public:
    // Without a profile the table stays empty (0).
    int ReSetCellData() override;

    const std::vector<CTYLKeyPt>* KeyPts = nullptr;  // not owned
    int Variant = 0;
};

}  // namespace gravitymodel
