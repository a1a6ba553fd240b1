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

namespace gravitymodel {

class CSoilLayerDomain;

// Appends the pieces of the region: each layer's share, split by the line
// (side 0 above, 1 below) when the line has points. A one-point line, or a
// two-point line level within 0.0001, splits at its elevation. Nothing for
// an empty region or a domain without regions.
void GetDomains(const CDPtArray& region, const CDPtArray& line, const CSoilLayerDomain& domain,
                std::vector<CDPtArray>& parts, std::vector<int>* layerOf, std::vector<int>* sideOf);

// Total weight of the region; optionally the weight centroid (set only when
// the total is positive), each piece's weight (appended) and the areas above
// (areas[0]) and below (areas[1]) the line.
double GetDomainW(const CDPtArray& region, const CDPtArray& line, const CSoilLayerDomain& domain, int saturated,
                  CDPoint* centroid, std::vector<double>* weights, double* areas);

// The four-point region and two-point line, layer by layer: with a time,
// a layer weighs nothing before its load start, ramps up linearly to its
// load end and weighs fully from then on (also at the start itself).
double GetDomainW(const CDPoint region[4], const CDPoint line[2], const CSoilLayerDomain& domain, const double* time,
                  double* centroidY, int saturated);

// The weight record of the region, the sum of one record per piece (parts
// above and below with their unit weights); the piece records through
// `pieces` when given.
CMTGouJianGravity GetDomainW_new(const CDPtArray& region, const CDPtArray& line, const CSoilLayerDomain& domain,
                                 int saturated, std::vector<CMTGouJianGravity>* pieces);

// Areas and centroids of the polygon above and below a level; a centroid
// is set only when its area is positive, the areas always.
void GetVBySameMat(double level, const CDPtArray& polygon, double& areaAbove, CDPoint& centroidAbove,
                   double& areaBelow, CDPoint& centroidBelow);

}  // namespace gravitymodel
