#pragma once
// The base of every structural member of a wharf section: a named member of
// one member material, its place in the section, its corner points, an
// owned 3D solid and the outline edges formed from it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/geo_types.h>
#include <spacekernel/dpt_array.h>

#include "gravitymodel/goujian_gravity.h"
#include "gravitymodel/mt_material.h"

#include "gravitymodel_export.h"

class CYQSBObject3D;

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CMTGouJianBase {
public:
    CMTGouJianBase();
    // Deep copies: the target gets its own solid and its own outline edges
    // (a null edge stays null).
    CMTGouJianBase(const CMTGouJianBase& o);
    CMTGouJianBase& operator=(const CMTGouJianBase& o);
    virtual ~CMTGouJianBase();

    // Builds the solid (the base builds none). 1.
    virtual int Form3DData(double, double, double, double) { return 1; }
    // The member's weight record at the water level (the base has none: 0,
    // record untouched).
    virtual int GetGouJianW(int, double, CMTGouJianGravity&) { return 0; }
    // The member's corner points (the base has none: 0).
    virtual int GetGouJianJiaoDian(CDPtArray&) { return 0; }
    // Elevation of the member's top.
    virtual double GetTopBG() const = 0;

    // Record: ",frontX,bottomY,materialIndex,1", the name, the material's
    // record. Reading: a name line only when the last field is above 0
    // (missing: 0). 1, or 0 for a null file.
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f) const;

    // Outline edges from the solid's faces: faces within 10° of a group's
    // first face form a group; an edge that no other face of its group
    // shares (same two vertices, either order) is an outline edge. The
    // number of edges; 0 without a solid or faces.
    int FormOutLine();
    void Clear3DData();
    void ClearOutLine();

    std::string Name;
    CMTMaterial_GJ Material;
    int MaterialIndex = 0;   // index in the project's member materials
    double FrontX = 0;       // x of the member's front
    double BottomY = 0;      // elevation of the member's bottom
    // Top-left, top-right, bottom-left, bottom-right (x, y), set by the
    // subclasses.
    std::array<CDPoint, 4> Corners{};
    std::unique_ptr<CYQSBObject3D> Solid;
    std::vector<std::unique_ptr<CGeoEdge2D>> OutLine;

protected:
    // The weight record of a polygon of this member (its material): −1 for
    // an empty polygon (weights and volumes 0), else the split result (0
    // wholly above, 1 wholly below, 2 cut). The centroid z never changes.
    int Get_GouJian_W_One(const CDPtArray& polygon, double waterLevel, int noBuoyancy, CMTGouJianGravity* out) const;
};

// A holder without data, kept for files that carry its line.
class GRAVITYMODEL_EXPORT CMTGuiFanParam {
public:
    virtual ~CMTGuiFanParam() = default;
    // Consumes one data line. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f);
    // Writes nothing. 1, or 0 for a null file.
    int Save_Data(calcframe::TextFile* f) const;
};

}  // namespace gravitymodel
