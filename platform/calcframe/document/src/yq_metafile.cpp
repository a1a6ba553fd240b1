// CYqMetaFile: the WMF reader. Records are walked once; every count is
// bounded by the record's own size, which is bounded by the bytes left.
#include "calcframe/yq_metafile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include <winport/encoding.h>
#include <winport/text_file.h>

#include "calcframe/cad_color.h"
#include "picture_bytes.h"
#include "calcframe/numerics/clamp_to_int.h"

namespace {

// Turns the bytes of a WMF into drawing entities measured in millimetres. Loading empties the
// drawing, then a reader that lives for that one call checks the headers, gathers the records and
// settles the frame size before it plays them in order. State records change the origin, extent,
// selected objects and text settings; drawing records use whatever is current, so the order of
// records matters. Points pass from device units through one mapping into a frame with its top
// left corner at 0,0 and y running down to minus the height. A failed load leaves the drawing
// empty with both sizes at -1.
constexpr double kUnitsPerInchStandard = 1440;  // a metafile without placeable header
constexpr std::size_t kMaxObjects = 4096;
constexpr int kEllipseSegments = 64;
// Bounds a sweep that is not finite (a damaged record).
constexpr int kMaxEllipseSegments = 1 << 16;

struct Record {
    std::uint16_t function = 0;
    std::string_view params;  // little-endian words
    std::size_t Words() const { return params.size() / 2; }
    // Reads a parameter word as signed, and gives 0 past the end, so that a short record yields
    // zeros instead of reading beyond its bytes.
    int Int(std::size_t i) const {
        if (i >= Words()) return 0;
        return static_cast<std::int16_t>(static_cast<unsigned char>(params[2 * i]) |
                                         (static_cast<unsigned char>(params[2 * i + 1]) << 8));
    }
    unsigned Word(std::size_t i) const { return static_cast<std::uint16_t>(Int(i)); }
    // Swaps the byte order from blue-high to red-high: the words 0x00FF, 0x0000 (pure red) become
    // 0xFF0000.
    int Rgb(std::size_t i) const {  // COLORREF 0x00BBGGRR in two words
        const unsigned ref = Word(i) | (Word(i + 1) << 16);
        return static_cast<int>(((ref & 255) << 16) | (ref & 0xFF00) | ((ref >> 16) & 255));
    }
};

// Does no bounds check: the caller must have made sure that four bytes remain at this offset.
std::uint32_t U32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}
int I16(std::string_view b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

struct GdiObject {
    enum class Kind { Pen, Brush, Font, Other } kind = Kind::Other;
    int rgb = 0;
    bool null = false;
    // Create fills this for pens with the width in device units, for fonts with the height, which
    // may be negative.
    int height = 0;  // font height, or pen width
};

class MetafileReader {
public:
    MetafileReader(std::string_view bytes, CYqMetaFile& out) : in_(bytes), out_(out) {}

    bool Read() {
        std::string_view body = in_;
        double widthMm = 0, heightMm = 0;
        if (calcframe::doc::HasPlaceableHeader(in_)) {
            const int left = I16(in_, 6), top = I16(in_, 8), right = I16(in_, 10), bottom = I16(in_, 12);
            const int inch = static_cast<std::uint16_t>(I16(in_, 14));
            if (inch == 0 || right == left || bottom == top) return false;
            widthMm = std::abs(right - left) * 25.4 / inch;
            heightMm = std::abs(bottom - top) * 25.4 / inch;
            orgX_ = left;
            orgY_ = top;
            extX_ = right - left;
            extY_ = bottom - top;
            body = in_.substr(22);
        }
        if (body.size() < 18) return false;
        const int type = I16(body, 0), headerWords = I16(body, 2);
        if ((type != 1 && type != 2) || headerWords != 9) return false;
        // The cast to unsigned comes first because I16 is signed: a count of 40000 would otherwise
        // turn negative and then into a huge size.
        objects_.resize(std::min<std::size_t>(static_cast<std::uint16_t>(I16(body, 10)), kMaxObjects));
        std::vector<Record> records;
        for (std::size_t pos = 18; pos + 6 <= body.size();) {
            const std::uint32_t words = U32(body, pos);
            // The size counts words and includes the three header words. Less than 3 could not
            // hold the header, and 0 would never advance the loop. A record that claims more than
            // is left ends the walk, but the records before it are kept.
            if (words < 3 || words > (body.size() - pos) / 2) break;
            Record r;
            r.function = static_cast<std::uint16_t>(I16(body, pos + 4));
            if (r.function == 0) break;
            // A size of 5 words leaves (5 - 3) * 2 = 4 bytes, two parameter words. The view points
            // into the caller's bytes, which must outlive the reader.
            r.params = body.substr(pos + 6, (words - 3) * 2);
            records.push_back(r);
            pos += words * 2;
        }
        if (widthMm <= 0) {  // no placeable header: the first window extent, in twips
            for (const Record& r : records)
                if (r.function == 0x020C && r.Int(0) != 0 && r.Int(1) != 0) {
                    extX_ = r.Int(1);
                    extY_ = r.Int(0);
                    // An extent of 2880 units gives 2880 * 25.4 / 1440 = 50.8 mm.
                    widthMm = std::abs(extX_) * 25.4 / kUnitsPerInchStandard;
                    heightMm = std::abs(extY_) * 25.4 / kUnitsPerInchStandard;
                    break;
                }
            if (widthMm <= 0) return false;
        }
        widthMm_ = widthMm;
        heightMm_ = heightMm;
        // Playing waits until the frame size is known, since World scales by it. It also comes
        // after the last refusal, so a refused file adds no entities.
        for (const Record& r : records) Play(r);
        out_.m_dWidth = widthMm;
        out_.m_dHeight = heightMm;
        return true;
    }

private:
    // Maps the window onto the fixed frame, so a later change of extent alters the scale but not
    // the frame. With origin 0, extent 2880 and 50.8 mm, device (1440, 1440) becomes (25.4,
    // -25.4). The extents must not be 0, which Read and Play see to before they store one.
    CFPoint World(double x, double y) const {
        return {static_cast<float>((x - orgX_) / extX_ * widthMm_), static_cast<float>(-(y - orgY_) / extY_ * heightMm_)};
    }
    double ScaleY() const { return std::abs(heightMm_ / extY_); }

    static int Aci(int rgb) {
        if (rgb == 0) return 7;  // black contrasts the (white) background
        return RGB2AcadIndex((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
    }

    // Takes the lowest free slot, because later records name objects by slot number. When the
    // table is full the object is dropped.
    void Create(GdiObject object) {
        for (auto& slot : objects_)
            if (!slot) {
                slot = object;
                return;
            }
    }

    void Play(const Record& r) {
        switch (r.function) {
        case 0x020B: orgY_ = r.Int(0); orgX_ = r.Int(1); break;
        case 0x020C:
            // A zero extent is ignored, since World and ScaleY divide by it.
            if (r.Int(0) != 0 && r.Int(1) != 0) {
                extY_ = r.Int(0);
                extX_ = r.Int(1);
            }
            break;
        // Pen style 5 in the low four bits is the null pen, which draws no outline. The width is
        // word 1 and the colour starts at word 3.
        case 0x02FA: Create({GdiObject::Kind::Pen, r.Rgb(3), (r.Word(0) & 15) == 5, r.Int(1)}); break;
        case 0x02FC: Create({GdiObject::Kind::Brush, r.Rgb(1), r.Word(0) == 1, 0}); break;
        case 0x02FB: Create({GdiObject::Kind::Font, 0, false, r.Int(0)}); break;
        // These objects are not drawn with, but they must still take a slot, or the numbers of
        // later pens and brushes would shift.
        case 0x00F7: case 0x0142: case 0x01F9: case 0x06FF: Create({}); break;
        case 0x012D: Select(r.Word(0)); break;
        case 0x01F0:
            if (r.Word(0) < objects_.size()) objects_[r.Word(0)].reset();
            break;
        case 0x0209: textRgb_ = r.Rgb(0); break;
        case 0x012E: textAlign_ = r.Word(0); break;
        case 0x0214: current_ = {r.Int(1), r.Int(0)}; break;
        case 0x0213:
            Outline({current_, {r.Int(1), r.Int(0)}}, false);
            current_ = {r.Int(1), r.Int(0)};
            break;
        case 0x0325: Outline(Points(r, 1, r.Word(0)), false); break;
        case 0x0324: Shape({Points(r, 1, r.Word(0))}); break;
        case 0x0538: PolyPolygon(r); break;
        case 0x041B: case 0x061C: {
            // The rounded rectangle carries two extra words in front of its bounds. They are
            // skipped, and its corners are drawn square.
            const std::size_t k = r.function == 0x061C ? 2 : 0;
            const double b = r.Int(k), rt = r.Int(k + 1), t = r.Int(k + 2), l = r.Int(k + 3);
            Shape({{{l, t}, {rt, t}, {rt, b}, {l, b}}});
            break;
        }
        case 0x0418: Shape({EllipsePoints(r.Int(3), r.Int(2), r.Int(1), r.Int(0))}); break;
        case 0x0817: case 0x081A: case 0x0830: Arc(r); break;
        case 0x0521: {
            const std::size_t count = r.Word(0);
            // The string is padded to whole words and the position follows it. Five bytes take 3
            // words, so y is word 4 and x is word 5, and the record needs 6 words.
            const std::size_t words = (count + 1) / 2;
            if (1 + words + 2 > r.Words()) break;
            Text(r.params.substr(2, count), r.Int(1 + words + 1), r.Int(1 + words));
            break;
        }
        case 0x0A32: {
            const std::size_t count = r.Word(2);
            // An option bit of 2 or 4 means that a rectangle of four words lies between the
            // options and the string, which then starts at word 8 instead of 4.
            const std::size_t start = 4 + ((r.Word(3) & 6) ? 4 : 0);
            if (2 * start + count > r.params.size()) break;
            Text(r.params.substr(2 * start, count), r.Int(1), r.Int(0));
            break;
        }
        default: break;
        }
    }

    // Copies the object into the current state, so deleting its slot afterwards does not disturb
    // the selection. Empty slots and indexes out of range leave the state unchanged.
    void Select(unsigned index) {
        if (index >= objects_.size() || !objects_[index]) return;
        const GdiObject& o = *objects_[index];
        if (o.kind == GdiObject::Kind::Pen) pen_ = o;
        else if (o.kind == GdiObject::Kind::Brush) brush_ = o;
        else if (o.kind == GdiObject::Kind::Font) fontHeight_ = o.height;
    }

    using DevPoints = std::vector<std::pair<double, double>>;

    static DevPoints Points(const Record& r, std::size_t first, std::size_t n) {
        DevPoints pts;
        // Cuts the count down to the whole points the record really holds. The inner min keeps the
        // subtraction from wrapping when first lies past the end.
        n = std::min(n, (r.Words() - std::min(first, r.Words())) / 2);
        for (std::size_t i = 0; i < n; ++i) pts.emplace_back(r.Int(first + 2 * i), r.Int(first + 2 * i + 1));
        return pts;
    }

    static DevPoints EllipsePoints(double l, double t, double rt, double b, double from = 0, double sweep = 2 * std::numbers::pi) {
        DevPoints pts;
        const double cx = (l + rt) / 2, cy = (t + b) / 2, rx = std::abs(rt - l) / 2, ry = std::abs(b - t) / 2;
        // A full turn gets 64 segments and a quarter turn 16. The lower limit of 2 also keeps the
        // division by n valid.
        const int n = calcframe::ClampToInt(std::ceil(kEllipseSegments * sweep / (2 * std::numbers::pi)), 2, kMaxEllipseSegments);
        for (int i = 0; i <= n; ++i) {
            const double a = from + sweep * i / n;
            pts.emplace_back(cx + rx * std::cos(a), cy - ry * std::sin(a));  // device y grows downwards
        }
        return pts;
    }

    void PolyPolygon(const Record& r) {
        const std::size_t polys = r.Word(0);
        if (1 + polys > r.Words()) return;
        std::vector<DevPoints> rings;
        // The points start after the ring count and one length word for each ring.
        std::size_t at = 1 + polys;
        for (std::size_t i = 0; i < polys; ++i) {
            const std::size_t n = r.Word(1 + i);
            rings.push_back(Points(r, at, n));
            // Advances by the stated length even if Points returned fewer, so rings after an
            // overlong one come out short or empty.
            at += 2 * n;
        }
        Shape(rings);
    }

    void Arc(const Record& r) {
        const double yEnd = r.Int(0), xEnd = r.Int(1), yStart = r.Int(2), xStart = r.Int(3);
        const double b = r.Int(4), rt = r.Int(5), t = r.Int(6), l = r.Int(7);
        const double cx = (l + rt) / 2, cy = (t + b) / 2;
        // Device y grows downwards, so the differences are turned round to get angles that run
        // counterclockwise.
        const double from = std::atan2(cy - yStart, xStart - cx), to = std::atan2(cy - yEnd, xEnd - cx);
        // From 90 to -90 degrees gives -180, raised to 180 below. Equal start and end directions
        // give 0, which becomes a full turn.
        double sweep = to - from;
        while (sweep <= 0) sweep += 2 * std::numbers::pi;
        DevPoints pts = EllipsePoints(l, t, rt, b, from, sweep);
        if (r.function == 0x0817) {
            Outline(pts, false);
            return;
        }
        // The centre as last point makes the closed outline run along both radii. Without it the
        // ends are joined straight, as a chord.
        if (r.function == 0x081A) pts.emplace_back(cx, cy);  // pie
        Shape({pts});
    }

    std::vector<CFPoint> ToWorld(const DevPoints& pts) const {
        std::vector<CFPoint> w;
        for (const auto& [x, y] : pts) w.push_back(World(x, y));
        return w;
    }

    void Outline(const DevPoints& pts, bool closed) {
        if (pts.size() < 2 || pen_.null) return;
        auto pl = std::make_unique<ACAD_POLYLINE>();
        pl->m_nColor = Aci(pen_.rgb);
        if (closed) pl->flags = ACAD_POLYLINE::kClosed;
        // Pens wider than one unit keep their width (mm).
        const float w = pen_.height > 1 ? static_cast<float>(pen_.height * std::abs(widthMm_ / extX_)) : 0.0f;
        for (const CFPoint& p : ToWorld(pts)) pl->vertices.push_back(DxfVertex{p.x, p.y, 0.0f, 0.0f, w, w});
        out_.Add(std::move(pl));
    }

    // The fill is added before the outlines. The rings go into one hatch as separate loops, and a
    // ring of two points is not filled but still outlined.
    void Shape(const std::vector<DevPoints>& rings) {
        if (!brush_.null) {
            auto hatch = std::make_unique<ACAD_HATCH>();
            hatch->m_nColor = Aci(brush_.rgb);
            for (const DevPoints& ring : rings) {
                if (ring.size() < 3) continue;
                std::vector<DxfVertex> loop;
                for (const CFPoint& p : ToWorld(ring)) loop.push_back(DxfVertex{p.x, p.y});
                hatch->loops.push_back(std::move(loop));
            }
            if (!hatch->loops.empty()) out_.Add(std::move(hatch));
        }
        for (const DevPoints& ring : rings) Outline(ring, true);
    }

    void Text(std::string_view gbk, double x, double y) {
        const std::string text = winport::GbkToUtf8(gbk).text;
        if (text.empty()) return;
        // The sign of the font height is dropped, and 0 falls back to 12 device units.
        const double em = std::abs(fontHeight_ != 0 ? fontHeight_ : 12) * ScaleY();
        auto t = std::make_unique<ACAD_TEXT>();
        t->text = text;
        t->height = static_cast<float>(0.7 * em);
        t->widthFactor = 0.8f;
        t->m_nColor = Aci(textRgb_);
        CFPoint p = World(x, y);
        const bool baseline = (textAlign_ & 24) == 24, bottom = (textAlign_ & 8) != 0;
        // The entity is placed by its base line, so other alignments are shifted. With an em of 5
        // mm, top-aligned text moves down 4 mm and bottom-aligned text up 1 mm.
        if (!baseline) p.y += static_cast<float>((bottom ? 0.2 : -0.8) * em);
        const float width = out_.GetTextWidth(text, t->height, t->widthFactor, nullptr);
        // Centred is bits 2 and 4 together, so it must be tested before right-aligned, which has
        // bit 2 alone.
        if ((textAlign_ & 6) == 6) p.x -= width / 2;
        else if (textAlign_ & 2) p.x -= width;
        t->pt = p;
        out_.Add(std::move(t));
    }

    std::string_view in_;
    CYqMetaFile& out_;
    double widthMm_ = 0, heightMm_ = 0;
    double orgX_ = 0, orgY_ = 0, extX_ = 1, extY_ = 1;
    std::vector<std::optional<GdiObject>> objects_;
    GdiObject pen_{GdiObject::Kind::Pen, 0, false, 0};
    GdiObject brush_{GdiObject::Kind::Brush, 0xFFFFFF, false, 0};
    int fontHeight_ = 0;
    int textRgb_ = 0;
    unsigned textAlign_ = 0;
    std::pair<double, double> current_{0, 0};
};

}  // namespace

void CYqMetaFile::Clear() {
    New_MemDxf();
    m_dWidth = 0;
    m_dHeight = 0;
}

int CYqMetaFile::LoadData(const std::string& path) {
    std::string bytes;
    if (!winport::ReadFileBytes(path, bytes)) {
        Clear();
        m_dWidth = m_dHeight = -1;
        return 0;
    }
    return LoadBytes(bytes);
}

int CYqMetaFile::LoadBytes(std::string_view bytes) {
    Clear();
    if (MetafileReader(bytes, *this).Read()) return 1;
    Clear();
    m_dWidth = m_dHeight = -1;
    return 0;
}

// Negative sizes from a failed load count as 0, so the frame is then empty, not inverted.
CFRect CYqMetaFile::GetFrame() const {
    return {0.0f, static_cast<float>(-std::max(m_dHeight, 0.0)), static_cast<float>(std::max(m_dWidth, 0.0)), 0.0f};
}
