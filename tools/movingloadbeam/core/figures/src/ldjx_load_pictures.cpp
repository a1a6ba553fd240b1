// The load-type pictures, drawn on a canvas and rendered to PNG.

#include "movingloadbeam/ldjx_load_pictures.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_render.h>
#include <ldjxkit/ldjx_draw.h>
#include <ui/requests.h>

#include "movingloadbeam/ldjx_symbols.h"

namespace {

// Load type `type` on a 4-unit span under a 1-unit symbol, without values.
void DrawLoadPicture(CBase_SGT& canvas, int type) {
    // Draws each load type on a small canvas, renders it to PNG and registers the bytes under two
    // image names. RegisterLdjxLoadPictures runs the loop once per process and DrawLoadPicture
    // sets up the symbol. The type number is used directly as the load kind of DrawLoadSymbol, so
    // types 0 to 5 must keep the meaning of kinds 0 to 5.
    CLdjxCurve span;
    span.Set({0, 0}, {4, 0}, 0.0f, 1e-5f);
    canvas.SetCurColor(7);
    span.Draw(&canvas, 0, 0, 1);
    CLdjxLoadStyle style;
    style.m_nKind = type;
    style.m_bText = 0;
    style.m_nArrowCount = 8;
    style.m_fArrowLength = 0.25f;
    style.m_fArrowWidth = 0.15f;
    style.m_bAbsLength = style.m_bAbsWidth = 1;
    style.m_strLineColor = "1";
    switch (type) {
    case 0:
    case 1: style.m_fPos = 2.0f; break;
    case 4: style.m_fPos = 1.0f; break;
    // The partial load is centred: it starts at 0.8 and ends at 0.8 + 2.4 = 3.2, leaving 0.8 free
    // at each end of the 4-unit span.
    case 5:
        style.m_fPos = 0.8f;
        style.m_fLen = 2.4f;
        style.m_fValue1 = 0.5f;
        style.m_fValue2 = 1.0f;
        break;
    default: break;
    }
    DrawLoadSymbol(&canvas, span, style);
}

}  // namespace

std::string LdjxLoadPictureName(int type) {
    // Names count from 1, so type 5 gives the name ending in 6, while -1 or 6 falls back to the
    // one ending in 1.
    const int n = type >= 0 && type < kLdjxLoadTypes ? type + 1 : 1;
    return "IDB_BITMAP_HZLXTU" + std::to_string(n);
}

void RegisterLdjxLoadPictures() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int type = 0; type < kLdjxLoadTypes; ++type) {
            std::unique_ptr<CBase_SGT> canvas;
            if (!ResetCanvas(canvas) || !canvas) return;
            DrawLoadPicture(*canvas, type);
            calcframe::RenderOptions options;
            options.margin = 0.08;
            const std::string png = calcframe::RenderPng(*canvas, 96, 48, options);
            // A picture that renders to nothing is skipped and the other types are still
            // registered.
            if (png.empty()) continue;
            const std::vector<std::uint8_t> bytes(png.begin(), png.end());
            ui::RegisterImage(LdjxLoadPictureName(type), bytes);
            ui::RegisterImage("bmp" + std::to_string(kLdjxLoadPictureIds[type]), bytes);
        }
    });
}
