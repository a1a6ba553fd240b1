// Checks of the geology and the geology below an elevation.

#include <algorithm>
#include <cmath>

#include <quaytables/polyline_query.h>
#include <winport/format.h>

#include "gravitymodel/geology.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

// Brings both lines to one x range, changing them in place. The first and last points are taken as
// the ends, so points must run left to right. A short left end is moved out, while a short right
// end gains a new point at the same height. With a over 0..10 and b over 2..8, b's first x becomes
// 0 and a point at x = 10 is added.
void CMTDiZhi::ExtendPolyLine(CDPtArray& a, CDPtArray& b) {
    std::vector<double> ends;
    for (const CDPtArray* line : {&a, &b})
        if (!line->IsEmpty()) {
            ends.push_back((*line)[0].x);
            ends.push_back((*line)[line->GetUpperBound()].x);
        }
    // Two empty lines have no range, and min_element on an empty vector would give nothing to
    // dereference.
    if (ends.empty()) return;
    const double xmin = *std::min_element(ends.begin(), ends.end());
    const double xmax = *std::max_element(ends.begin(), ends.end());
    for (CDPtArray* line : {&a, &b}) {
        if (line->IsEmpty()) continue;
        if ((*line)[0].x > xmin) (*line)[0].x = xmin;
        const CDPoint last = (*line)[line->GetUpperBound()];
        if (last.x < xmax) line->Add(CDPoint(xmax, last.y, 0));
    }
}

// Compares the excavation line with the first and last lines of the section built from the
// boreholes. Returns 1 if both tests pass, leaving message untouched. Returns 0 with the message
// of the first failed test otherwise.
int CMTDiZhi::CheckData(const CDPtArray& excavation, std::string& message) const {
    CMTDiZhiPouMian section;
    GenPouMian(section);
    // 1 when the excavation line lies above the section line somewhere and
    // not below it, −1 below only, 2 both; both lines extended to one range.
    auto compare = [&excavation](const CDPtArray& sectionLine) {
        // Works on copies because ExtendPolyLine rewrites both of its arguments.
        CDPtArray cut = excavation, other = sectionLine;
        ExtendPolyLine(cut, other);
        return TestCrossRegon_Polyline_Polyline(std::vector<CDPoint>(cut.begin(), cut.end()),
                                                std::vector<CDPoint>(other.begin(), other.end()), kTol);
    };
    const int againstTops = compare(section.Lines.front().Points);
    if (againstTops == 1 || againstTops == 2) {
        message = "孔口连线在开挖线以下，原始土层信息不足，请重新定义孔口标高";
        return 0;
    }
    const int againstBottom = compare(section.Lines.back().Points);
    // Mirrors the test on the tops: here the excavation must not dip under the last layer's
    // bottom.
    if (againstBottom == -1 || againstBottom == 2) {
        message = "原始地层最后一层的层底连线在开挖线以上，原始土层信息不足，请重新定义层底高程";
        return 0;
    }
    return 1;
}

// Adds a message for each fault in the borehole data. The result depends on the whole list, so
// messages already in it on entry also make it 0.
int CMTDiZhi::CheckData(std::vector<std::string>& messages) const {
    const int holes = std::clamp(HoleCount, 0, kMaxHoles);
    bool misplaced = false;
    for (int i = 0; i < holes; ++i) {
        const CMTBZZK& hole = Holes[static_cast<std::size_t>(i)];
        for (int k = 0; k < hole.UsedLayers(); ++k) {
            const double bottom = hole.Layers[static_cast<std::size_t>(k)].BottomElev;
            // The first layer needs real thickness, so equal elevations are refused, and the
            // negated form refuses NaN too. Later layers may have none: with the top at 5, bottoms
            // 3, 3, 1 pass.
            if (k == 0 && !(bottom < hole.TopElev))
                messages.push_back(winport::Format("错误:钻孔%d的第一层的底高程应小于孔口高程!", i + 1));
            else if (k > 0 && bottom > hole.Layers[static_cast<std::size_t>(k - 1)].BottomElev)
                messages.push_back(
                    winport::Format("错误:钻孔%d的第%d层的底高程不应超过前一地层的底高程!", i + 1, k + 1));
        }
        // Holes must stand strictly left to right by index. One flag gathers every wrong pair, so
        // the message appears once.
        if (i > 0 && !(hole.Position > Holes[static_cast<std::size_t>(i - 1)].Position)) misplaced = true;
    }
    if (misplaced) messages.push_back("错误:编号大的钻孔应位于编号小的钻孔右侧!");
    return messages.empty() ? 1 : 0;
}

// Makes target the geology left under the elevation. Layers wholly above it in every borehole are
// dropped, and the remaining ones are capped at it.
int GenNewDiZhiFromBG(const CMTDiZhi& source, double elevation, CMTDiZhi& target) {
    // The target is overwritten while the source is still being read, so a geology cut in place
    // needs a copy first. The second call sees two different objects and goes no deeper.
    if (&source == &target) {
        const CMTDiZhi copy = source;
        return GenNewDiZhiFromBG(copy, elevation, target);
    }
    const CMTBZZK& first = source.Holes[0];
    const int holes = std::clamp(source.HoleCount, 0, CMTDiZhi::kMaxHoles);
    const int count = first.UsedLayers();
    target.HoleCount = source.HoleCount;
    CMTBZZK& top = target.Holes[0];
    top.LayerCount = first.LayerCount;
    top.TopElev = first.TopElev;
    top.Position = first.Position;
    top.HoleName = first.HoleName;
    top.Layers = first.Layers;
    // The first layer that reaches down to the elevation in some borehole.
    int start = count;
    // The outer condition ends the search at the first layer found. At elevation 0 with bottoms 2,
    // −3 in one hole and −1, −4 in another, layer 0 is kept because of the second hole.
    for (int j = 0; j < count && start == count; ++j)
        for (int h = 0; h < holes; ++h)
            if (source.Holes[static_cast<std::size_t>(h)].Layers[static_cast<std::size_t>(j)].BottomElev <=
                elevation + kTol) {
                start = j;
                break;
            }
    const int kept = count - start;
    // Becomes 0 when every layer ends above the elevation by more than kTol.
    top.LayerCount = kept;
    for (int k = 0; k < kept; ++k) top.Layers[static_cast<std::size_t>(k)] = first.Layers[static_cast<std::size_t>(start + k)];
    for (int h = 0; h < holes; ++h) {
        CMTBZZK& to = target.Holes[static_cast<std::size_t>(h)];
        const CMTBZZK& from = source.Holes[static_cast<std::size_t>(h)];
        to.TopElev = elevation;
        // A kept layer that ends above the elevation in this hole shrinks to no thickness: a
        // bottom of 2 becomes 0 at elevation 0.
        for (int k = 0; k < kept; ++k)
            to.Layers[static_cast<std::size_t>(k)].BottomElev =
                std::min(elevation, from.Layers[static_cast<std::size_t>(start + k)].BottomElev);
    }
    return 1;
}

}  // namespace gravitymodel
