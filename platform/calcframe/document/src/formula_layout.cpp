// Formula layout: boxes with a base line, drawn into a drawing with the
// shape fonts, and the pictures made from it.
#include <algorithm>
#include <cmath>

#include "calcframe/dxf.h"
#include "calcframe/dxf_render.h"
#include "calcframe/formula.h"
#include "calcframe/shape_font.h"
#include "formula_tree.h"
#include "picture_bytes.h"
#include "calcframe/numerics/clamp_to_int.h"

namespace calcframe {
namespace {

using formula::Node;

// Measuring in TextBox and drawing in Emit both pass this factor; if they differed, glyphs would
// no longer fit their boxes.
constexpr float kWidthFactor = 0.8f;
constexpr double kItalicSlant = 0.2;  // x shift per unit of height
constexpr double kScriptScale = 0.7;
constexpr int kColour = 7;
constexpr double kStrokeWidth = 0.07;  // of the character height: print weight

// Emit tells the two sorts apart by text alone. The points of line are relative to x and y, so a
// box moves by changing those two.
struct Item {
    std::string text;  // a text item, or a line when empty
    bool italic = false;
    double size = 0;
    double x = 0, y = 0;
    std::vector<CFPoint> line;
    std::string layer;
    double width = 0;  // of a line
};

// Items are placed from the left end of the base line, with y upwards. asc and desc are both
// distances from the base line, so desc is positive for a part that hangs below it.
struct Laid {
    double w = 0, asc = 0, desc = 0;
    std::vector<Item> items;

    // Shifts the other box's items into this box's coordinates and takes them over. w, asc and
    // desc of this box are left alone, so the caller has to set them.
    void Place(Laid&& other, double dx, double dy) {
        for (Item& item : other.items) {
            item.x += dx;
            item.y += dy;
            items.push_back(std::move(item));
        }
    }
    void Line(std::vector<CFPoint> pts, const char* layer, double h) {
        Item item;
        item.line = std::move(pts);
        item.layer = layer;
        item.width = kStrokeWidth * h;
        items.push_back(std::move(item));
    }
};

CFPoint P(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// A text's box: its advance, and at least the character height above and a
// quarter of it below the base line, more where the glyphs reach further.
Laid TextBox(const std::string& text, bool italic, double h) {
    Laid box;
    box.w = ShapeTextWidth(ActiveShapeFont(), text, static_cast<float>(h), kWidthFactor) + (italic ? 0.12 * h : 0.0);
    box.asc = h;
    box.desc = 0.25 * h;
    const TextOutline outline = ShapeTextOutline(ActiveShapeFont(), text, static_cast<float>(h), kWidthFactor);
    for (const auto* paths : {&outline.strokes, &outline.fills})
        for (const FontPath& path : *paths)
            for (const FontPoint& q : path) {
                box.asc = std::max(box.asc, static_cast<double>(q.y));
                box.desc = std::max(box.desc, -static_cast<double>(q.y));
                // Points below the base line slant to the left, hence the max with 0. An italic
                // point at x = 6, y = 10 reaches 6 + 0.2 * 10 = 8.
                box.w = std::max(box.w, q.x + (italic ? kItalicSlant * std::max(0.0f, q.y) : 0.0));
            }
    Item item;
    item.text = text;
    item.italic = italic;
    item.size = h;
    box.items.push_back(std::move(item));
    return box;
}

// Works from the leaves up: a case lays out its kids, derives its own size from theirs, then
// places them in its coordinates. h is the character height and shrinks just for scripts.
Laid Layout(const Node& n, double h) {
    switch (n.kind) {
    case Node::Kind::Text:
        return TextBox(n.text, n.italic, h);
    case Node::Kind::Op: {
        Laid box;
        const double space = n.space * h;
        // An empty text is a pure gap without an item, since Emit would take an empty text for a
        // line.
        if (!n.text.empty()) box.Place(TextBox(n.text, false, h), space, 0);
        box.w = (n.text.empty() ? 0.0 : ShapeTextWidth(ActiveShapeFont(), n.text, static_cast<float>(h), kWidthFactor)) + 2 * space;
        box.asc = 0.8 * h;
        return box;
    }
    case Node::Kind::Row: {
        Laid box;
        for (const auto& kid : n.kids) {
            Laid k = Layout(*kid, h);
            box.asc = std::max(box.asc, k.asc);
            box.desc = std::max(box.desc, k.desc);
            const double w = k.w;
            // box.w doubles as the pen: the kid starts at the width so far, on the shared base
            // line, and the pen then moves on by the kid's width.
            box.Place(std::move(k), box.w, 0);
            box.w += w;
        }
        return box;
    }
    case Node::Kind::Fraction: {
        Laid num = Layout(*n.kids[0], h), den = Layout(*n.kids[1], h);
        const double pad = 0.1 * h, gap = 0.15 * h, axis = 0.3 * h;
        Laid box;
        box.w = std::max(num.w, den.w) + 2 * pad;
        // The bar lies on the axis, and gap separates it from the bottom of the numerator and the
        // top of the denominator. With h = 10 and two plain texts (asc 10, desc 2.5), axis is 3
        // and gap 1.5, so numBase = 7, denBase = -8.5, asc = 17 and desc = 11.
        const double numBase = axis + gap + num.desc, denBase = axis - gap - den.asc;
        box.asc = numBase + num.asc;
        box.desc = den.desc - denBase;
        const double nw = num.w, dw = den.w;
        box.Place(std::move(num), (box.w - nw) / 2, numBase);
        box.Place(std::move(den), (box.w - dw) / 2, denBase);
        box.Line({P(pad / 2, axis), P(box.w - pad / 2, axis)}, "FRACTION", h);
        return box;
    }
    case Node::Kind::Radical: {
        Laid body = Layout(*n.kids[0], h);
        const double top = body.asc + 0.15 * h, bottom = -body.desc, sign = 0.55 * h;
        const double span = top - bottom;
        Laid box;
        box.w = sign + body.w + 0.12 * h;
        box.asc = top + 0.05 * h;
        box.desc = body.desc;
        // From the small hook down to the foot, up to the top and along over the body. For h = 10,
        // asc 10 and desc 2.5, the foot is at y = -2.5 and the top at 11.5.
        box.Line({P(0, bottom + 0.45 * span), P(0.12 * h, bottom + 0.52 * span), P(0.28 * h, bottom), P(sign, top),
                  P(sign + body.w + 0.08 * h, top)},
                 "RADICAL", h);
        box.Place(std::move(body), sign + 0.04 * h, 0);
        return box;
    }
    case Node::Kind::Bracket: {
        Laid body = Layout(*n.kids[0], h);
        // bottom is a depth here, a positive number, unlike in Radical. The minimum sizes give an
        // empty pair of brackets a height, as an empty row measures 0.
        const double top = std::max(body.asc, 0.9 * h), bottom = std::max(body.desc, 0.2 * h), side = 0.3 * h;
        Laid box;
        box.w = side + body.w + side;
        box.asc = top + 0.05 * h;
        box.desc = bottom + 0.05 * h;
        std::vector<CFPoint> left, right;
        for (int i = 0; i <= 12; ++i) {
            // Thirteen points of a parabola: t goes from -1 to 1, y from -bottom to top, and x is
            // 0.22 h at the ends and 0.06 h in the middle. The right bracket mirrors x in the box
            // width.
            const double t = i / 6.0 - 1.0;
            const double y = (top - bottom) / 2 + t * (top + bottom) / 2;
            const double x = 0.06 * h + 0.16 * h * t * t;
            left.push_back(P(x, y));
            right.push_back(P(box.w - x, y));
        }
        box.Line(std::move(left), "BRACKET", h);
        box.Line(std::move(right), "BRACKET", h);
        box.Place(std::move(body), side, 0);
        return box;
    }
    case Node::Kind::Sub:
    case Node::Kind::Super: {
        Laid base = Layout(*n.kids[0], h);
        Laid script = Layout(*n.kids[1], kScriptScale * h);
        const double shift = n.kind == Node::Kind::Super ? 0.45 * h : -0.25 * h;
        Laid box;
        // With h = 10 a plain script has asc 7 and desc 1.75. Raised by 4.5 it lifts asc to 11.5;
        // lowered by 2.5 it brings desc to 4.25.
        box.asc = std::max(base.asc, shift + script.asc);
        box.desc = std::max(base.desc, script.desc - shift);
        const double bw = base.w, sw = script.w;
        box.Place(std::move(base), 0, 0);
        // A second script takes the first scripted node as its base, so it lands to the right of
        // the first script.
        box.Place(std::move(script), bw + 0.03 * h, shift);
        box.w = bw + 0.03 * h + sw;
        return box;
    }
    }
    return {};
}

// Text becomes strokes and filled outlines, so the resulting drawing needs no font.
void Emit(const Laid& laid, DXF& out) {
    auto polyline = [&](const std::vector<CFPoint>& pts, const std::string& layer, double width) {
        auto pl = std::make_unique<ACAD_POLYLINE>();
        pl->m_strLayer = layer;
        pl->m_nColor = kColour;
        const float w = static_cast<float>(width);
        for (const CFPoint& p : pts) pl->vertices.push_back(DxfVertex{p.x, p.y, 0.0f, 0.0f, w, w});
        out.Add(std::move(pl));
    };
    for (const Item& item : laid.items) {
        if (item.text.empty()) {
            std::vector<CFPoint> pts;
            for (const CFPoint& q : item.line) pts.push_back(P(item.x + q.x, item.y + q.y));
            polyline(pts, item.layer, item.width);
            continue;
        }
        const TextOutline outline =
            ShapeTextOutline(ActiveShapeFont(), item.text, static_cast<float>(item.size), kWidthFactor);
        auto place = [&](const FontPoint& q) {
            return P(item.x + q.x + (item.italic ? kItalicSlant * q.y : 0.0), item.y + q.y);
        };
        for (const FontPath& stroke : outline.strokes) {
            std::vector<CFPoint> pts;
            for (const FontPoint& q : stroke) pts.push_back(place(q));
            if (pts.size() >= 2) polyline(pts, "TEXT", kStrokeWidth * item.size);
        }
        if (outline.fills.empty()) continue;
        auto hatch = std::make_unique<ACAD_HATCH>();
        hatch->m_strLayer = "TEXT";
        hatch->m_nColor = kColour;
        for (const FontPath& ring : outline.fills) {
            std::vector<DxfVertex> loop;
            for (const FontPoint& q : ring) {
                const CFPoint p = place(q);
                loop.push_back(DxfVertex{p.x, p.y});
            }
            if (loop.size() >= 3) hatch->loops.push_back(std::move(loop));
        }
        if (!hatch->loops.empty()) out.Add(std::move(hatch));
    }
}

// The drawing of a formula (or of a literal text) with a margin around its
// box: the window to render.
CFRect Draw(const formula::NodePtr& root, std::string_view literal, double h, DXF& out, FormulaBox& box) {
    // A null root stands for a failed parse or for plain text; the literal is then drawn upright
    // as one text.
    Laid laid = root ? Layout(*root, h) : TextBox(std::string(literal), false, h);
    Emit(laid, out);
    box = {laid.w, laid.asc, laid.desc};
    const double pad = 0.1 * h;
    return {static_cast<float>(-pad), static_cast<float>(-laid.desc - pad), static_cast<float>(laid.w + pad),
            static_cast<float>(laid.asc + pad)};
}

doc::Picture PictureOf(const formula::NodePtr& root, std::string_view literal, int halfPoints) {
    DXF dxf;
    FormulaBox box;
    // For 24 half points, or 12 pt, the height is 12 * 25.4 / 72 * 0.7, about 2.96 mm.
    const CFRect window = Draw(root, literal, FormulaHeightMm(halfPoints), dxf, box);
    RenderOptions options;
    options.window = &window;
    doc::Picture picture;
    picture.kind = doc::Picture::Kind::Wmf;
    picture.bytes = std::string(doc::StripPlaceableHeader(RenderWmf(dxf, window.Width(), window.Height(), options)));
    picture.widthTwips = doc::MmToTwips(window.Width());
    picture.heightTwips = doc::MmToTwips(window.Height());
    // The picture's bottom edge lies below the base line (y = 0) by this
    // much, in whole half points (the unit documents lower pictures by).
    const int halfPointsDown = (doc::MmToTwips(-window.y1) + 5) / 10;
    // 47 twips round to (47 + 5) / 10 = 5 half points, stored as 50 twips. Rounding up could
    // exceed the picture height, which the clamp prevents; std::clamp itself needs a height that
    // is not negative.
    picture.baselineTwips = std::clamp(halfPointsDown * 10, 0, picture.heightTwips);
    return picture;
}

// w and hh are set before render runs, as they are both its arguments and the caller's results.
// They include the margin.
template <class Render>
std::string RenderFormula(std::string_view formula, double h, double& w, double& hh, Render&& render) {
    DXF dxf;
    FormulaBox box;
    const formula::NodePtr root = formula::Parse(formula);
    const CFRect window = Draw(root, formula, h, dxf, box);
    RenderOptions options;
    options.window = &window;
    w = window.Width();
    hh = window.Height();
    return render(dxf, w, hh, options);
}

}  // namespace

// Tells beforehand whether the drawing functions will typeset the notation or fall back to its
// literal text. An empty string parses, as an empty row.
bool FormulaParses(std::string_view formula) { return formula::Parse(formula) != nullptr; }

FormulaBox TypesetFormula(std::string_view formula, double heightMm, DXF& out) {
    FormulaBox box;
    Draw(formula::Parse(formula), formula, heightMm, out, box);
    return box;
}

// The shape fonts' height is the capital height, about 0.7 of the size.
double FormulaHeightMm(int halfPoints) { return halfPoints / 2.0 * 25.4 / 72.0 * 0.7; }

doc::Picture FormulaPicture(std::string_view formula, int halfPoints) {
    return PictureOf(formula::Parse(formula), formula, halfPoints);
}

// Skips the parser, so "a/b" stays as typed and is not stacked.
doc::Picture TextPicture(std::string_view utf8, int halfPoints) { return PictureOf(nullptr, utf8, halfPoints); }

std::string FormulaWmf(std::string_view formula, double heightMm, double& widthMm, double& heightOutMm) {
    return RenderFormula(formula, heightMm, widthMm, heightOutMm, [](const DXF& d, double w, double h, const RenderOptions& o) {
        return RenderWmf(d, w, h, o);
    });
}

std::string FormulaSvg(std::string_view formula, double heightMm, double& widthMm, double& heightOutMm) {
    return RenderFormula(formula, heightMm, widthMm, heightOutMm, [](const DXF& d, double w, double h, const RenderOptions& o) {
        return RenderSvg(d, w, h, o);
    });
}

std::string FormulaPng(std::string_view formula, double heightMm, int dpi, double& widthMm, double& heightOutMm) {
    return RenderFormula(formula, heightMm, widthMm, heightOutMm, [dpi](const DXF& d, double w, double h, const RenderOptions& o) {
        // Millimetres to pixels: 50.8 mm at 96 dpi gives 192.
        return RenderPng(d, calcframe::RoundToInt(w / 25.4 * dpi), calcframe::RoundToInt(h / 25.4 * dpi), o);
    });
}

}  // namespace calcframe
