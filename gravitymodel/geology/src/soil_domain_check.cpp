#include <cmath>
#include <vector>

#include <calcframe/geo_crossing.h>
#include <calcframe/typed_format.h>
#include <quaytables/polyline_query.h>
#include <spacekernel/polygon_set.h>

#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/soil_domain.h"

namespace gravitymodel {

namespace {
constexpr double kLevelGap = 0.001;
constexpr double kOnOutline = 1e-5;

bool OnOutline(const CDPoint& p, const std::vector<double>& xs, const std::vector<double>& ys) {
    const std::size_t n = xs.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        if (JH_TestPointIn_LineSection(p.x, p.y, xs[j], ys[j], xs[i], ys[i], kOnOutline)) return true;
    return false;
}

// A line vertex strictly inside the outline: regions are drawn over the
// lines' own vertices, so one on the outline is where it belongs.
bool AnyVertexInside(const CMTGeoTerrain& line, const std::vector<double>& xs, const std::vector<double>& ys) {
    CDPtArray pts;
    line.TransToPLine(pts);
    for (const CDPoint& p : pts)
        if (IsPointInRegion(p.x, p.y, xs.data(), ys.data(), static_cast<int>(xs.size()), 0) && !OnOutline(p, xs, ys))
            return true;
    return false;
}
}  // namespace

int CSoilLayerDomain::CheckLayer(const CMTGeoTerrain& ground, const CMTGeoTerrain& excavation,
                                 std::vector<std::string>& messages, const std::string& prefix) const {
    messages.clear();
    int result = 1;
    const int count = static_cast<int>(Layers.size());
    std::vector<std::vector<double>> xs(static_cast<std::size_t>(count)), ys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) GetLayerNode(i, xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(i)]);
    auto asSet = [&](int i) {
        CYqPolygonSet s;
        const auto k = static_cast<std::size_t>(i);
        s.Add_Polygon(static_cast<int>(xs[k].size()), xs[k].data(), ys[k].data(), 0);
        return s;
    };
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int no = i + 1;
        if (CheckEmptyOne(i)) {
            messages.push_back(calcframe::FormatTyped("编号为%d的地层无效，请重新定义该地层!", no));
            result = 0;
            continue;
        }
        std::vector<CDPoint> outline;
        for (std::size_t v = 0; v < xs[k].size(); ++v) outline.emplace_back(xs[k][v], ys[k][v], 0);
        if (IsSelfIntersectPolygon(outline)) {
            messages.push_back(calcframe::FormatTyped("编号为%d的地层不能自交，请重新定义该地层!", no));
            result = 0;
        }
        for (int j = i + 1; j < count; ++j) {
            CYqPolygonSet overlap;
            PolyA_InterSect_PolyB(asSet(i), asSet(j), overlap);
            if (overlap.Get_PolygonCount() > 0) {
                messages.push_back(calcframe::FormatTyped(
                    "编号为%d的地层与编号为%d的地层出现重叠区域，请重新定义这两个地层!", no, j + 1));
                result = 0;
            }
        }
        bool checkGround = true, checkExcavation = true;
        for (std::size_t v = 0; v < xs[k].size(); ++v) {
            const double x = xs[k][v], y = ys[k][v];
            if (ground.Get_XsY(x, 0) < y - kLevelGap && ground.Get_XsY(x, 1) < y - kLevelGap) {
                messages.push_back(calcframe::FormatTyped("编号为%d的地层不能超出地面，请重新定义该地层!", no));
                result = 0;
                checkGround = false;
                break;
            }
            if (excavation.Get_XsY(x, 0) > y + kLevelGap && excavation.Get_XsY(x, 1) > y + kLevelGap) {
                messages.push_back(calcframe::FormatTyped("编号为%d的地层不能在开挖线以下，请重新定义该地层!", no));
                result = 0;
                checkExcavation = false;
                break;
            }
        }
        if (checkGround && AnyVertexInside(ground, xs[k], ys[k])) {
            messages.push_back(calcframe::FormatTyped("编号为%d的地层不能在地面线以上，请重新定义该地层!", no));
            result = 0;
        }
        if (checkExcavation && AnyVertexInside(excavation, xs[k], ys[k])) {
            messages.push_back(calcframe::FormatTyped("编号为%d的地层不能在开挖线以下，请重新定义该地层!", no));
            result = 0;
        }
    }
    for (auto& m : messages) m = prefix + m;
    return result;
}

}  // namespace gravitymodel
