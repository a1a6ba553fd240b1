#pragma once
// Weights of soil regions of a cross-section: a region is cut by the
// soil-layer domain's regions and by a dividing line (water level or ground
// line), and each piece is weighed with its layer's unit weight for its side
// of the line (γ above; below γsat when saturated, else γ′). Weights in kN
// per metre of wharf, areas in m².

#include <vector>

#include <spacekernel/dpoint.h>
#include <spacekernel/dpt_array.h>

#include "gravitymodel/goujian_gravity.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

class CSoilLayerDomain;
class CMTDiCengXian;
class CMTGeoTerrain;
class CMTDiZhi;
class CMTChenJiangLoad;

// Appends the pieces of the region: each layer's share, split by the line
// (side 0 above, 1 below) when the line has points. A one-point line, or a
// two-point line level within 0.0001, splits at its elevation. Nothing for
// an empty region or a domain without regions.
GRAVITYMODEL_EXPORT void GetDomains(const CDPtArray& region, const CDPtArray& line, const CSoilLayerDomain& domain,
                std::vector<CDPtArray>& parts, std::vector<int>* layerOf, std::vector<int>* sideOf);

// Total weight of the region; optionally the weight centroid (set only when
// the total is positive), each piece's weight (appended) and the areas above
// (areas[0]) and below (areas[1]) the line.
GRAVITYMODEL_EXPORT double GetDomainW(const CDPtArray& region, const CDPtArray& line, const CSoilLayerDomain& domain, int saturated,
                  CDPoint* centroid, std::vector<double>* weights, double* areas);

// The four-point region and two-point line, layer by layer: with a time,
// a layer weighs nothing before its load start, ramps up linearly to its
// load end and weighs fully from then on (also at the start itself). The
// region counts by the even-odd rule (both loops of a bow tie); the line's
// points may come in either order. Clipped in double precision.
GRAVITYMODEL_EXPORT double GetDomainW(const CDPoint region[4], const CDPoint line[2], const CSoilLayerDomain& domain, const double* time,
                  double* centroidY, int saturated);

// The weight record of the region, the sum of one record per piece (parts
// above and below with their unit weights); the piece records through
// `pieces` when given.
GRAVITYMODEL_EXPORT CMTGouJianGravity GetDomainW_new(const CDPtArray& region, const CDPtArray& line, const CSoilLayerDomain& domain,
                                 int saturated, std::vector<CMTGouJianGravity>* pieces);

// Areas and centroids of the polygon above and below a level; a centroid
// is set only when its area is positive, the areas always.
GRAVITYMODEL_EXPORT void GetVBySameMat(double level, const CDPtArray& polygon, double& areaAbove, CDPoint& centroidAbove,
                   double& areaBelow, CDPoint& centroidBelow);

// The points at which the ground is divided into vertical strips, in this
// order: the outline's points, its crossings with each layer line, the
// points of layer line 0, each region's nodes and its crossings with the
// ground line, the ground line's crossings with layer line 0, and each
// layer line's crossings with each region. Duplicates stay; callers sort
// and thin the list (emptied first).
GRAVITYMODEL_EXPORT void Get_KeyPt_DivideBar(const CSoilLayerDomain& domain, const CDPtArray& outline,
                         const std::vector<CMTDiCengXian>& layerLines, const CMTGeoTerrain& ground,
                         CDPtArray& keyPoints);

// One trapezoidal strip load per strip (points: top-left and top-right,
// whose x are the edges, then bottom-right and bottom-left): the weight of
// the fill standing in the strip, less the natural ground's when a geology
// is given, spread over the width by the piece heights at the two edges;
// negative intensities become 0. With a layer index only that fill layer
// counts, ramped in over its loading time, and a strip it does not load
// gets no load. A strip narrower than 1e-5 carries nothing (kind 1).
GRAVITYMODEL_EXPORT void GetTiXingLoad(const std::vector<CDPtArray>& strips, const CSoilLayerDomain& fills, const CMTGeoTerrain& ground,
                   std::vector<CMTChenJiangLoad>& loads, const CMTDiZhi* geology, const int* layerIndex,
                   const double* time);

}  // namespace gravitymodel
