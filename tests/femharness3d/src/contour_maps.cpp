// The contour figure of the run command: the displacement map and the σx
// map of the area members side by side, each with a colour key of its own
// bands beside it.

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "calcframe/chang.h"
#include "calcframe/dxf_3d.h"
#include "calcframe/typed_format.h"
#include "elemsolver/fem_easy3d.h"
#include "femharness3d/harness3d.h"

namespace femharness3d {
namespace {

constexpr float kScale = 1000.0f;  // model metres to drawing millimetres

struct Extent {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

Extent PlanExtent(const CChang& field) {
    Extent e{1e30f, 1e30f, -1e30f, -1e30f};
    for (const CChangNode& n : field.m_aNode) {
        e.x0 = std::min(e.x0, n.x() * kScale), e.x1 = std::max(e.x1, n.x() * kScale);
        e.y0 = std::min(e.y0, n.y() * kScale), e.y1 = std::max(e.y1, n.y() * kScale);
    }
    return e;
}

void Box(CDXF_3D& dxf, float x, float y, float w, float h, int color) {
    const float xyz[12] = {x, y, 0, x + w, y, 0, x, y + h, 0, x + w, y + h, 0};
    dxf.Write_Solid(xyz, "0", std::to_string(color), "BYLAYER");
}

// The key of the field's bands from (x, y) up over `height`: one box of
// each band's colour with the band's lower value beside it, the top value
// above the last, the title above all. A field without a range is one band.
void ColourKey(CDXF_3D& dxf, const CChang& field, const std::string& title, float x, float y, float height) {
    const int bands = field.m_fMax > field.m_fMin ? CChang::kBands : 1;
    const float h = height / CChang::kBands, w = h * 1.5f, text = h * 0.4f;
    const auto level = [&](int k) {
        return static_cast<double>(field.m_fMin) + (static_cast<double>(field.m_fMax) - field.m_fMin) * k / bands;
    };
    for (int band = 0; band < bands; ++band) {
        const float at = y + static_cast<float>(band) * h;
        Box(dxf, x, at, w, h, CChang::kBandColor[band]);
        dxf.Draw_Text(x + w * 1.2f, at, 0, text, 0, calcframe::FormatTyped("%.4e", level(band)));
    }
    const float top = y + static_cast<float>(bands) * h;
    dxf.Draw_Text(x + w * 1.2f, top, 0, text, 0, calcframe::FormatTyped("%.4e", level(bands)));
    dxf.Draw_Text(x, top + h, 0, text * 1.5f, 0, title);
}

}  // namespace

bool WriteContourMaps(CFemEasy3D& driver, const std::string& path) {
    struct Map {
        int kind;
        const char* title;
    };
    static constexpr std::array<Map, 2> kMaps = {{{4, "位移 |u|"}, {12, "σx"}}};
    const std::unique_ptr<CDXF_3D> dxf = NewMem3DDxf();
    dxf->SetCurColor("3");
    float left = 0.0f;
    for (const Map& map : kMaps) {
        CChang field;
        // A model without shells, or whose analysis lacks the kind, has no map.
        if (!driver.FillChangNew(&field, map.kind, 1, nullptr) || field.m_aNode.empty()) continue;
        field.m_nSelect = driver.GetCurrentChangNo(map.kind);
        float low = 0.0f, high = 0.0f;
        field.GetMinMaxZ(low, high);
        const Extent e = PlanExtent(field);
        const float size = std::max({e.Width(), e.Height(), kScale});
        const float dx = left - e.x0, gap = size * 0.1f;
        field.Draw(*dxf, dx, -e.y0, 0.0f, kScale, 1);
        const float keyX = left + e.Width() + gap;
        ColourKey(*dxf, field, map.title, keyX, 0.0f, std::max(e.Height(), size * 0.5f));
        left = keyX + size * 0.5f + gap;
    }
    return dxf->Write_MemDxf_To_File(path) != 0;
}

}  // namespace femharness3d
