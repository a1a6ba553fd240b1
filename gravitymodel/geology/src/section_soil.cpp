/*
 * Draws the soil regions of a section, works out each region's area above and below a water level,
 * and saves and loads the record. An outline on one side of the level gives its whole area to that
 * side. One that straddles it first gets nodes where its edges cross the level, then is cut there
 * into pieces whose areas are summed. AreaAbove and AreaBelow hold the results and are indexed
 * like SoilDomain.Layers.
 */
#include "gravitymodel/section_soil.h"

#include <cmath>
#include <iterator>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/geo_measure.h>
#include <calcframe/numerics/vector_helpers.h>
#include <calcframe/text_file.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

constexpr int kSectionSoilVersion = 1;  // the layout the writer writes

// Keeps the sign of area_poli, which flips with the direction of the outline. DivideDomain needs
// that sign, while GetDomainVolume drops it.
template <class It>
double SignedArea(It first, It last) {
    std::vector<double> xs, ys;
    for (It it = first; it != last; ++it) {
        xs.push_back(it->X);
        ys.push_back(it->Y);
    }
    return xs.empty() ? 0.0 : area_poli(static_cast<int>(xs.size()), xs.data(), ys.data());
}
}  // namespace

int CDMDiCeng::Draw_TuCeng(CBase_SGT* canvas, double x0, double y0, double scale) const {
    if (ShowLayers == 0) return 0;
    SoilDomain.DrawLayer(canvas, x0, y0, scale, HatchLayers);
    return 1;
}

int CDMDiCeng::Draw_JieDian(CBase_SGT* canvas, float x0, float y0, double scale, int active) const {
    if (ShowNodes == 0) return 0;
    if (!canvas) return 1;
    // The early returns stand before this call, so each Push_ENV meets its Pop_ENV.
    canvas->Push_ENV();
    canvas->SetCurColor(active ? 1 : 8);
    SoilDomain.DrawNodeFix(canvas, x0, y0, scale);
    canvas->SetCurColor(active ? 5 : 2);
    SoilDomain.DrawNodeAdd(canvas, SelNodeAdd, x0, y0, scale);
    canvas->Pop_ENV();
    return 1;
}

// Clears both lists to the current number of layers before measuring region by region, so no area
// from an earlier level or layer set remains.
int CDMDiCeng::GetVolume(double waterLevel) {
    AreaAbove.assign(SoilDomain.Layers.size(), 0.0);
    AreaBelow.assign(SoilDomain.Layers.size(), 0.0);
    for (int i = 0; i < static_cast<int>(SoilDomain.Layers.size()); ++i) GetDomainVolume(waterLevel, i);
    return 1;
}

// Returns 0 for an outline at or below the level, 1 for one at or above it, 2 for one that
// straddles it. At level 3, heights 0..3 give 0, 3..5 give 1 and 1..5 give 2. An empty outline, or
// one lying flat on the level, gives 0 because that test comes first.
int CDMDiCeng::PanDuanSWInDomain(double w, const NodeList& nodes) const {
    if (nodes.empty()) return 0;
    std::vector<float> ys;
    for (const auto& n : nodes) ys.push_back(static_cast<float>(n.Y));
    const int n = static_cast<int>(ys.size());
    if (get_dim_max(ys.data(), n) - w < kTol) return 0;
    if (w - get_dim_min(ys.data(), n) < kTol) return 1;
    return 2;
}

double CDMDiCeng::JsNodeListArea(const NodeList& nodes) const { return SignedArea(nodes.begin(), nodes.end()); }

// Adds a node wherever an edge passes through the level, keeping the outline's order, so that
// DivideDomain can cut at nodes.
int CDMDiCeng::InsertSWNode(double w, NodeList& nodes) const {
    if (nodes.size() < 2) return 1;
    for (auto a = nodes.begin(); a != nodes.end(); ++a) {
        auto b = std::next(a);
        // The last node's edge closes the outline back to the first.
        const CDMDiCeng_Node& nb = b == nodes.end() ? nodes.front() : *b;
        const double ya = a->Y, yb = nb.Y;
        // Both ends must be farther than kTol from the level. A node already on it serves as the
        // cut, and no near double is added beside it.
        if (!(std::min(ya, yb) + kTol < w && w < std::max(ya, yb) - kTol)) continue;
        CDMDiCeng_Node cut;
        cut.No = 0;
        // Linear interpolation along the edge: from (0,0) to (4,8) at level 2, X is 0 + 2 · 4 / 8
        // = 1.
        cut.X = std::fabs(yb - ya) < kTol ? a->X : a->X + (w - ya) * (nb.X - a->X) / (yb - ya);
        cut.Y = w;
        a = nodes.insert(b, cut);  // the new node is not an edge start of its own crossing
    }
    return 1;
}

// Existing values survive the resize, so measuring one region leaves the others' areas alone.
void CDMDiCeng::SizeAreas() {
    AreaAbove.resize(SoilDomain.Layers.size(), 0.0);
    AreaBelow.resize(SoilDomain.Layers.size(), 0.0);
}

// Expects an outline that already went through InsertSWNode. It is cut at each node on the level,
// and each piece goes to the side it lies on.
int CDMDiCeng::DivideDomain(int region, double w, const NodeList& nodes) {
    if (region < 0 || region >= static_cast<int>(SoilDomain.Layers.size())) return 1;
    SizeAreas();
    const auto r = static_cast<std::size_t>(region);
    AreaAbove[r] = 0.0;
    AreaBelow[r] = 0.0;
    const std::vector<CDMDiCeng_Node> v(nodes.begin(), nodes.end());
    std::vector<std::size_t> onLevel;
    for (std::size_t k = 0; k < v.size(); ++k)
        if (std::fabs(v[k].Y - w) < kTol) onLevel.push_back(k);
    // A cut needs two nodes on the level; with fewer, both areas stay 0.
    if (onLevel.size() < 2) return 1;
    // Pieces come out in the outline's orientation: their signed areas,
    // turned by the outline's sign, add up to its absolute area, a notch of
    // a non-convex outline counting against its side.
    const double sign = JsNodeListArea(nodes) < 0 ? -1.0 : 1.0;
    auto addPiece = [&](const NodeList& piece) {
        const double a = sign * JsNodeListArea(piece);
        switch (PanDuanSWInDomain(w, piece)) {
        case 0: AreaBelow[r] += a; break;
        case 1: AreaAbove[r] += a; break;
        default: break;
        }
    };
    // Neighbouring pieces share their end node, hence the + 1. A square of side 4 from the origin
    // at level 1 has nodes (4,1) and (0,1) on the level; the piece between them has area 12 and
    // goes above.
    for (std::size_t k = 0; k + 1 < onLevel.size(); ++k)
        addPiece(NodeList(v.begin() + static_cast<std::ptrdiff_t>(onLevel[k]),
                          v.begin() + static_cast<std::ptrdiff_t>(onLevel[k + 1]) + 1));
    // The last piece runs through the start of the list: the nodes up to the first cut, then those
    // from the last cut on. In the square it is the strip below the level, with area 4, and 12 + 4
    // gives back 16.
    NodeList last(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(onLevel.front()) + 1);
    last.insert(last.end(), v.begin() + static_cast<std::ptrdiff_t>(onLevel.back()), v.end());
    addPiece(last);
    return 1;
}

int CDMDiCeng::GetDomainVolume(double waterLevel, int region) {
    if (region < 0 || region >= static_cast<int>(SoilDomain.Layers.size())) return 1;
    const auto r = static_cast<std::size_t>(region);
    SizeAreas();
    NodeList nodes;
    // The nodes are copied, so the crossings added below stay out of the domain. Numbers without a
    // node are passed over.
    for (int no : SoilDomain.Layers[r].NodeNos)
        if (const CDMDiCeng_Node* n = SoilDomain.GetNodePtr(no)) nodes.push_back(*n);
    const double area = std::fabs(JsNodeListArea(nodes));
    switch (PanDuanSWInDomain(waterLevel, nodes)) {
    case 0:
        AreaBelow[r] = area;
        AreaAbove[r] = 0.0;
        return 1;
    case 1:
        AreaAbove[r] = area;
        AreaBelow[r] = 0.0;
        return 1;
    default:
        break;
    }
    InsertSWNode(waterLevel, nodes);
    return DivideDomain(region, waterLevel, nodes);
}

int CDMDiCeng::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf(",,%d,%d,%d,%d,%f,%f,%d\n", ModelFlag, ShowNodes, ShowLayers, HatchLayers, ModelReal1, ModelReal2,
              kSectionSoilVersion);
    return SoilDomain.SaveData(f);
}

// Reads the header line and then the domain in the layout its version asks for. The flags and
// reals are already replaced if a later step fails.
int CDMDiCeng::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    int nodes = 0, regions = 0, version = 0;
    if (!ReadRecordLine(f, kLongRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d,%g,%g,%d\n", &nodes, &regions, &ModelFlag, &ShowNodes, &ShowLayers,
                       &HatchLayers, &ModelReal1, &ModelReal2, &version);
    // Version 0 holds the counts in this line, version 1 the domain record
    // (whose writer leaves fields 1 and 2 empty).
    if (!RecordVersionKnown(*f, version, 0, kSectionSoilVersion, 9)) return 0;
    if (version > 0) return SoilDomain.LoadData(f);
    return SoilDomain.LoadNodesAndRegions(f, nodes, regions) ? 1 : 0;
}

}  // namespace gravitymodel
