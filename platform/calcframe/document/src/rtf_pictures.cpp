// CRTF pictures: drawings and metafiles as WMF, bitmaps as PNG.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include <winport/text_file.h>

#include "calcframe/doc_layout.h"
#include "calcframe/dxf.h"
#include "calcframe/dxf_render.h"
#include "calcframe/resources.h"
#include "calcframe/rtf.h"
#include "calcframe/yq_metafile.h"
#include "picture_bytes.h"

using calcframe::doc::MmToTwips;
using calcframe::doc::Picture;

namespace {

// Turns drawings, metafiles and PNG data into Picture values and adds them to the document. The
// insert methods settle a size in mm, convert it to twips, copy the bytes into the picture and
// hand it to AddPicture; one of them first tries to place a drawing beside the table that ends the
// document. They return 1 when the picture went in and 0 when the source or its size could not be
// used.
constexpr double kPixelMm = 25.4 / 96;
constexpr double kMaxPictureMm = 1000;

// Written as positive tests, so that a NaN fails them too and is refused like 0 or a negative
// size.
bool ValidSize(double w, double h) { return w > 0 && h > 0 && w <= kMaxPictureMm && h <= kMaxPictureMm; }

}  // namespace

namespace calcframe::doc {

std::optional<Picture> DrawingPicture(const DXF& drawing, double widthMm, double heightMm) {
    if (!ValidSize(widthMm, heightMm) || drawing.GetEntityCount() == 0) return std::nullopt;
    const CFRect extent = drawing.GetFRect();
    const double ew = extent.Width(), eh = extent.Height();
    // One side may be 0, as for a single horizontal line; a drawing without extent in both
    // directions has no scale.
    if (!(ew > 0) && !(eh > 0)) return std::nullopt;
    // The largest scale at which the drawing fits; a flat drawing keeps a
    // thin band.
    const double inf = std::numeric_limits<double>::infinity();
    // A drawing of 200 by 100 in a box of 100 by 80 mm gets min(0.5, 0.8) = 0.5, so 100 by 50 mm.
    // A side of 0 yields infinity and leaves the choice to the other side.
    const double scale = std::min(ew > 0 ? widthMm / ew : inf, eh > 0 ? heightMm / eh : inf);
    const double w = std::clamp(ew * scale, 1.0, widthMm), h = std::clamp(eh * scale, 1.0, heightMm);
    calcframe::RenderOptions options;
    options.margin = 0.01;
    options.onPaper = true;
    Picture picture;
    picture.kind = Picture::Kind::Wmf;
    // RTF holds the bare metafile records, so the placeable header has to go.
    picture.bytes = std::string(calcframe::doc::StripPlaceableHeader(calcframe::RenderWmf(drawing, w, h, options)));
    picture.widthTwips = MmToTwips(w);
    picture.heightTwips = MmToTwips(h);
    return picture;
}

}  // namespace calcframe::doc

using calcframe::doc::DrawingPicture;

int CRTF::InsertDXF(const std::string& path, double widthMm, double heightMm) {
    DXF drawing;
    if (drawing.Read_FileDxf_To_Mem(path) != 1) return 0;
    return InsertDXF(drawing, widthMm, heightMm);
}

int CRTF::InsertDXF(const DXF& drawing, double widthMm, double heightMm) {
    std::optional<Picture> picture = DrawingPicture(drawing, widthMm, heightMm);
    if (!picture) return 0;
    AddPicture(std::move(*picture));
    return 1;
}

double CRTF::WidthBesideTable() const {
    // A paragraph that has been opened but holds no runs does not count as text after the table.
    const bool afterTable = (!paragraph_ || paragraph_->runs.empty()) && !document_.blocks.empty() &&
                            std::holds_alternative<calcframe::doc::Table>(document_.blocks.back());
    return afterTable ? calcframe::doc::TwipsToMm(
                            calcframe::doc::WidthBeside(std::get<calcframe::doc::Table>(document_.blocks.back())))
                      : 0.0;
}

int CRTF::InsertDXFBesideTable(const DXF& drawing, double widthMm, double heightMm) {
    std::optional<Picture> picture = DrawingPicture(drawing, widthMm, heightMm);
    if (!picture) return 0;
    const int least = picture->widthTwips / 2;
    // A positive width proves that the last block is a table; without that test std::get could
    // throw. The picture must still be whole when PlaceBeside returns false, because it is then
    // moved into the text below.
    if (WidthBesideTable() > 0 &&
        calcframe::doc::PlaceBeside(std::get<calcframe::doc::Table>(document_.blocks.back()), *picture, least)) {
        tableOpen_ = false;
        return 1;
    }
    AddPicture(std::move(*picture));
    EndParagraph();
    return 1;
}

int CRTF::InsertMeta(const std::string& path, double widthMm, double heightMm) {
    std::string bytes;
    if (!winport::ReadFileBytes(path, bytes)) return 0;
    return InsertMetaData(bytes, widthMm, heightMm);
}

int CRTF::InsertMetaData(std::string_view wmf, double widthMm, double heightMm) {
    CYqMetaFile check;
    if (check.LoadBytes(wmf) != 1) return 0;
    // One unusable side replaces both by the metafile's own size, so passing 0 asks for the
    // natural size.
    if (!ValidSize(widthMm, heightMm)) {
        widthMm = check.m_dWidth;
        heightMm = check.m_dHeight;
    }
    if (!ValidSize(widthMm, heightMm)) return 0;
    Picture picture;
    picture.kind = Picture::Kind::Wmf;
    picture.bytes = std::string(calcframe::doc::StripPlaceableHeader(wmf));
    picture.widthTwips = MmToTwips(widthMm);
    picture.heightTwips = MmToTwips(heightMm);
    AddPicture(std::move(picture));
    return 1;
}

int CRTF::InsertBitmap(int resId, int width, int height) {
    const auto png = calcframe::FindResourceData("BITMAP", std::to_string(resId));
    if (!png) return 0;
    // The arguments are in 0.01 mm: 5000 means 50 mm. Zero falls through to the size taken from
    // the pixels.
    return InsertPngData(*png, width / 100.0, height / 100.0);
}

int CRTF::InsertPngData(std::string_view png, double widthMm, double heightMm) {
    int pw = 0, ph = 0;
    if (!calcframe::doc::PngSize(png, pw, ph)) return 0;
    if (!ValidSize(widthMm, heightMm)) {
        // At 96 dpi, 96 pixels make 25.4 mm. An image more than 3779 pixels wide or high passes
        // the 1000 mm limit this way and is refused below.
        widthMm = pw * kPixelMm;
        heightMm = ph * kPixelMm;
    }
    if (!ValidSize(widthMm, heightMm)) return 0;
    Picture picture;
    picture.kind = Picture::Kind::Png;
    picture.bytes = std::string(png);
    picture.widthTwips = MmToTwips(widthMm);
    picture.heightTwips = MmToTwips(heightMm);
    AddPicture(std::move(picture));
    return 1;
}
