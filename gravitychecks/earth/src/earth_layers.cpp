// Soil values of the layer stack at a depth and the overburden.

#include "gravitychecks/earth_layers.h"

namespace {
// The shift that puts a depth on one side of a boundary.
constexpr double kSideShift = 0.00001;
}  // namespace

// Starts with one layer of 5 m, so a new stack answers depth queries at once.
CTuYaLiTuCeng::CTuYaLiTuCeng() {
    layers.resize(1);
    layers[0].thickness = 5.0;
}

void CTuYaLiTuCeng::SetDiZhenJiao(double above, double below) {
    seismicAngleAbove = above;
    seismicAngleBelow = below;
}

double CTuYaLiTuCeng::Get_DiZhenJiao(double depth, int upper) const {
    return IsUnderWater(depth, upper) ? seismicAngleBelow : seismicAngleAbove;
}

// Changes its argument in place. The callers here take depth by value, so their own caller's depth
// is untouched.
void CTuYaLiTuCeng::Get_Depth(double& depth, int upper) { depth += upper ? -kSideShift : kSideShift; }

// With layers of 2 m and 3 m, depth 2 becomes 1.99999 for the upper side and finds layer 0, or
// 2.00001 for the lower side and finds layer 1.
int CTuYaLiTuCeng::Get_TuCengID(double depth, int upper) const {
    if (layers.empty()) return -1;
    Get_Depth(depth, upper);
    // The upper side of depth 0 falls just above the stack and is given to the first layer.
    if (depth <= -kSideShift) return 0;
    double top = 0.0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const double bottom = top + layers[i].thickness;
        if (top <= depth && depth < bottom) return static_cast<int>(i);
        top = bottom;
    }
    // Depths below the stack belong to the last layer.
    return static_cast<int>(layers.size()) - 1;
}

// At exactly the water table the upper side counts as dry and the lower side as under water.
int CTuYaLiTuCeng::IsUnderWater(double depth, int upper) const {
    Get_Depth(depth, upper);
    return depth >= waterDepth ? 1 : 0;
}

// The index is not checked; the depth overloads obtain it from Get_TuCengID and handle -1 first.
double CTuYaLiTuCeng::Get_C(int layer, int underWater) const {
    return layers[static_cast<std::size_t>(layer)].GetC(valueMode, underWater);
}

double CTuYaLiTuCeng::Get_Fai(int layer, int underWater) const {
    return layers[static_cast<std::size_t>(layer)].GetFai(valueMode, underWater);
}

double CTuYaLiTuCeng::Get_Gama(int layer, int underWater) const {
    const CStdTuCeng& l = layers[static_cast<std::size_t>(layer)];
    return underWater ? l.GamaBelow : l.GamaAbove;
}

const CStdTuCeng* CTuYaLiTuCeng::LayerAt(double depth, int upper) const {
    const int id = Get_TuCengID(depth, upper);
    return id < 0 ? nullptr : &layers[static_cast<std::size_t>(id)];
}

// Both lookups get the original depth, since each applies the side shift itself; passing a shifted
// depth would move it twice.
double CTuYaLiTuCeng::Get_C(double depth, int upper) const {
    const int id = Get_TuCengID(depth, upper);
    return id < 0 ? 0.0 : Get_C(id, IsUnderWater(depth, upper));
}

double CTuYaLiTuCeng::Get_Fai(double depth, int upper) const {
    const int id = Get_TuCengID(depth, upper);
    return id < 0 ? 0.0 : Get_Fai(id, IsUnderWater(depth, upper));
}

double CTuYaLiTuCeng::Get_Gama(double depth, int upper) const {
    const int id = Get_TuCengID(depth, upper);
    return id < 0 ? 0.0 : Get_Gama(id, IsUnderWater(depth, upper));
}

void CTuYaLiTuCeng::Get_C_Fai(double& c, double& fai, double depth, int upper) const {
    c = Get_C(depth, upper);
    fai = Get_Fai(depth, upper);
}

// The switch for no friction outranks the cut depth, and both outrank the layer's own angle.
double CTuYaLiTuCeng::Get_Delta(double depth, int upper) const {
    if (noWallFriction) return 0.0;
    if (frictionCutOn) {
        const double cut = upper ? frictionCutDepth - kSideShift : frictionCutDepth + kSideShift;
        if (depth < cut) return 0.0;
    }
    const CStdTuCeng* layer = LayerAt(depth, upper);
    if (!layer) return 0.0;
    return IsUnderWater(depth, upper) ? layer->DeltaBelow : layer->DeltaAbove;
}

namespace {
// γ·h of the piece [top, bottom] with the water table splitting it.
double PieceWeight(double top, double bottom, double water, double gamaAbove, double gamaBelow) {
    if (water <= top) return gamaBelow * (bottom - top);
    if (water >= bottom) return gamaAbove * (bottom - top);
    // For a piece from 2 to 5 with water at 3 and unit weights 18 and 10, this is 18·1 + 10·2 =
    // 38.
    return gamaAbove * (water - top) + gamaBelow * (bottom - water);
}
}  // namespace

// Adds whole layers until one reaches past the depth and is cut there. With layers of 2 m and 3 m
// at 18 and no water, depth 7 gives 36 + 54, plus 36 for the 2 m below the stack, 126 in all.
double CTuYaLiTuCeng::Get_TuZhong(double depth) const {
    if (layers.empty()) return 0.0;
    double sum = 0.0;
    double top = 0.0;
    for (const CStdTuCeng& layer : layers) {
        double bottom = top + layer.thickness;
        // A depth exactly on a boundary goes on to the next layer, which then adds a piece of no
        // height.
        const bool last = bottom > depth;
        if (last) bottom = depth;
        sum += PieceWeight(top, bottom, waterDepth, layer.GamaAbove, layer.GamaBelow);
        top = bottom;
        if (last) return sum;
    }
    if (depth > top) {
        const CStdTuCeng& tail = layers.back();
        sum += PieceWeight(top, depth, waterDepth, tail.GamaAbove, tail.GamaBelow);
    }
    return sum;
}

double CTuYaLiTuCeng::GetHAll() const {
    double h = 0.0;
    for (const CStdTuCeng& layer : layers) h += layer.thickness;
    return h;
}
