#pragma once
// What the wave rules share: the tolerance, report lines written only when
// there is a writer (the results never depend on it), and the storing of a
// computed profile into a wave-pressure profile of the data model.

#include <cstddef>
#include <vector>

#include <calcframe/rtf.h>
#include <gravitymodel/bl_one_res_data.h>

namespace gravitychecks::detail {

inline constexpr double kEps = 1e-5;

struct ProfilePoints {
    std::vector<double> z;  // top first
    std::vector<double> p;
    double uplift = 0;      // base uplift pressure

    void Add(double elevation, double pressure) {
        z.push_back(elevation);
        p.push_back(pressure);
    }
    // Keeps the first n points.
    void Keep(std::size_t n) {
        z.resize(n);
        p.resize(n);
    }
};

// Replaces the profile's points, sets its computed flag and base uplift
// pressure.
inline void Store(gravitymodel::CBLOneResData& profile, const ProfilePoints& points) {
    profile.n = static_cast<int>(points.z.size());
    profile.Elevations = points.z;
    profile.Pressures = points.p;
    profile.ModeFlag = 1;
    profile.BasePressure = points.uplift;
}

template <class... Args>
void Print(CRTF* writer, const char* format, const Args&... args) {
    if (writer) writer->InsertText(format, args...);
}

}  // namespace gravitychecks::detail
