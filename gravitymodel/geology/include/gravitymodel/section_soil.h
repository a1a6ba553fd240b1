#pragma once
// The soil-layer domain as a cross-section holds it: display switches, two
// stored reals, and for each region its area above and below a water level
// (in a section of unit length, volumes per metre).

#include <list>
#include <vector>

#include "gravitymodel/soil_domain.h"

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}
class CBase_SGT;

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CDMDiCeng {
public:
    using NodeList = std::list<CDMDiCeng_Node>;

    // The regions (filled when HatchLayers is set): 0 when hidden, else 1.
    int Draw_TuCeng(CBase_SGT* canvas, double x0, double y0, double scale) const;
    // Fixed nodes in colour 1 (active) or 8, extra nodes with the selected
    // one highlighted in colour 5 (active) or 2: 0 when hidden, else 1.
    int Draw_JieDian(CBase_SGT* canvas, float x0, float y0, double scale, int active) const;

    // Both area arrays get one entry per region, then every region is split
    // at the level. 1.
    int GetVolume(double waterLevel);
    // Splits one region at the level: areas above and below, positive
    // whatever the outline's orientation, a notch of a non-convex outline
    // taken off its side. 1.
    int GetDomainVolume(double waterLevel, int region);
    // 0 under water (highest node less than 1e-5 above w), 1 above it (w
    // less than 1e-5 above the lowest node), 2 the level passes through.
    int PanDuanSWInDomain(double w, const NodeList& nodes) const;
    // Signed area of the polygon through the nodes in order.
    double JsNodeListArea(const NodeList& nodes) const;
    // Inserts a node at the level into every edge (the closing one too)
    // that crosses it strictly. 1.
    int InsertSWNode(double w, NodeList& nodes) const;
    // Cuts the outline at its nodes on the level and adds each piece's area
    // to the region's side. 1.
    int DivideDomain(int region, double w, const NodeList& nodes);

    // Head ",,%d,%d,%d,%d,%f,%f,%d" (flags, reals, version 1) then the
    // domain record; the older form holds the counts in its head and the
    // nodes and regions directly after it. 1, or 0 for a null file.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    CSoilLayerDomain SoilDomain;
    int ModelFlag = 1;    // snapping of extra-node picking; read by the owner
    int ShowNodes = 1;
    int ShowLayers = 1;
    int HatchLayers = 0;
    double ModelReal1 = 0.0;
    double ModelReal2 = 0.0;
    int SelNodeAdd = -1;  // selected extra node; not stored
    std::vector<double> AreaAbove;
    std::vector<double> AreaBelow;
    int ShowOverlay = 0;  // not stored

private:
    // One area entry per region on each side.
    void SizeAreas();
};

}  // namespace gravitymodel
