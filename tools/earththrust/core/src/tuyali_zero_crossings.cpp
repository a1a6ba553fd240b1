// Key points where a profile's pressure, cut at 0, turns.

#include "profile_points.h"

namespace earththrust {

// Inserts a filled key point where the pressure changes sign between neighbouring points, taking
// it as linear between them; a value of exactly 0 at an end adds none.
void AddZeroCrossings(TYLProfile& profile, const std::function<double(double depth, int upper)>& pressure,
                      const std::function<void(gravitymodel::CTYLKeyPt& point)>& fill) {
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const double top = profile[i].Depth, bottom = profile[i + 1].Depth;
        const double below = pressure(top, 0), above = pressure(bottom, 1);
        if (!((below < 0.0 && above > 0.0) || (below > 0.0 && above < 0.0))) continue;
        // With -10 at depth 2 and 30 at depth 6 the root is 2 + 4 * (-10) / (-40) = 3.
        const double root = top + (bottom - top) * below / (below - above);
        if (root - top <= kMergeGap || bottom - root <= kMergeGap) continue;
        gravitymodel::CTYLKeyPt point;
        point.Depth = root;
        fill(point);
        profile.insert(profile.begin() + static_cast<std::ptrdiff_t>(i) + 1, point);
        // Steps onto the new point, so the loop goes on from the old lower point.
        ++i;
    }
}

}  // namespace earththrust
