// WMF back end: a placeable metafile in MM_ANISOTROPIC with pens, brushes,
// polylines and polygons, as RTF documents embed it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <winport/encoding.h>
#include <winport/text_file.h>

#include "calcframe/dxf_render.h"
#include "calcframe/numerics/clamp_to_int.h"

namespace calcframe {

namespace {

// Logical units are twips, 1440 to the inch.
constexpr int kUnitsPerInch = 1440;
constexpr std::size_t kMaxPoints = 8000;  // per record

// Collects metafile records in memory. Setup must come first, then the drawing calls, and Finish
// last, because the file header needs the total size and the largest record. Pens, brushes and
// fonts are created only when they change.
class WmfSink : public RenderSink {
public:
    explicit WmfSink(bool textRecords) : textRecords_(textRecords) {}

    void Line(const std::vector<DevicePoint>& pts, int rgb, double width) override {
        if (pts.size() < 2) return;
        UsePen(rgb, calcframe::RoundToInt(width));
        // Pieces overlap by one point so that the line stays joined. With 10000 points the first
        // record has points 0 to 7999 and the second 7999 to 9999.
        for (std::size_t start = 0; start + 1 < pts.size(); start += kMaxPoints - 1) {
            const std::size_t n = std::min(kMaxPoints, pts.size() - start);
            std::vector<std::uint16_t> p{static_cast<std::uint16_t>(n)};
            for (std::size_t i = 0; i < n; ++i) Point(p, pts[start + i]);
            Record(0x0325, p);
        }
    }
    void Fill(const std::vector<std::vector<DevicePoint>>& rings, int rgb) override {
        std::vector<std::uint16_t> counts, points;
        std::size_t total = 0;
        for (const auto& ring : rings) {
            // Fewer than three points enclose nothing. A ring that would push the record past
            // 32000 points is left out, while a smaller one after it may still fit.
            if (ring.size() < 3 || total + ring.size() > kMaxPoints * 4) continue;
            counts.push_back(static_cast<std::uint16_t>(ring.size()));
            for (const auto& q : ring) Point(points, q);
            total += ring.size();
        }
        if (counts.empty()) return;
        // The polygon's outline is drawn with the current pen, so it gets the fill's own colour.
        UsePen(rgb, 0);
        UseBrush(rgb);
        // The record holds the number of rings, then each ring's point count, then all points in
        // the same order.
        std::vector<std::uint16_t> p{static_cast<std::uint16_t>(counts.size())};
        p.insert(p.end(), counts.begin(), counts.end());
        p.insert(p.end(), points.begin(), points.end());
        Record(0x0538, p);
    }

    bool Text(const std::string& text, DevicePoint base, double height, int rgb) override {
        // False means nothing was recorded, so these checks come before any record is written.
        if (!textRecords_) return false;
        std::string gbk = winport::Utf8ToGbk(text).text;
        if (gbk.empty() || gbk.size() > kMaxPoints) return false;
        UseFont(height);
        if (textRgb_ != rgb) {
            Record(0x0209, ColorRef(rgb));
            textRgb_ = rgb;
        }
        // The count is taken before padding: three bytes give a count of 3 but fill two words.
        const std::uint16_t count = static_cast<std::uint16_t>(gbk.size());
        if (gbk.size() % 2) gbk.push_back('\0');
        std::vector<std::uint16_t> p{count};
        for (std::size_t i = 0; i < gbk.size(); i += 2)
            p.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(gbk[i]) |
                                                   (static_cast<unsigned char>(gbk[i + 1]) << 8)));
        Point(p, {base.y, base.x});  // TextOut: y before x
        Record(0x0521, p);
        return true;
    }

    std::string Finish(int w, int h) {
        Record(0x0000, {});
        std::string body;
        std::vector<std::uint16_t> header = {1, 9, 0x0300};
        // The size is in 16-bit words: 9 for this header plus the records. The placeable header is
        // not counted.
        const std::uint32_t words = static_cast<std::uint32_t>(9 + records_.size() / 2);
        header.push_back(static_cast<std::uint16_t>(words & 0xFFFF));
        header.push_back(static_cast<std::uint16_t>(words >> 16));
        // Objects: pen, brush, (font) and the one being replaced.
        header.push_back(textRecords_ ? 4 : 3);
        header.push_back(static_cast<std::uint16_t>(maxRecord_ & 0xFFFF));
        header.push_back(static_cast<std::uint16_t>(maxRecord_ >> 16));
        header.push_back(0);
        // The placeable key, low word first, then the handle, the bounds from 0, 0 to w, h, the
        // units per inch and a reserved pair.
        std::vector<std::uint16_t> placeable = {0xCDD7, 0x9AC6, 0, 0, 0, static_cast<std::uint16_t>(w),
                                                static_cast<std::uint16_t>(h), kUnitsPerInch, 0, 0};
        std::uint16_t sum = 0;
        // The checksum is the XOR of the ten words before it.
        for (auto v : placeable) sum ^= v;
        placeable.push_back(sum);
        std::string out;
        for (auto v : placeable) Put(out, v);
        for (auto v : header) Put(out, v);
        return out + records_;
    }

    void Setup(int w, int h) {
        Record(0x0103, {8});  // MM_ANISOTROPIC
        Record(0x020B, {0, 0});
        // Height goes before width, since metafile records store parameters in reverse order of
        // the call.
        Record(0x020C, {static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(w)});
        Record(0x0102, {1});  // transparent text background
        Record(0x0106, {1});  // ALTERNATE fill
        if (textRecords_) Record(0x012E, {24});  // texts from their base line's start
    }

private:
    // Low byte first whatever the machine: 0x1234 becomes 34 12.
    static void Put(std::string& out, std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    }
    static void Point(std::vector<std::uint16_t>& p, const DevicePoint& q) {
        // Coordinates are signed 16-bit values. Clamping keeps a far point from wrapping round to
        // the other side; -1 is stored as 0xFFFF.
        auto clamp = [](double v) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(ClampToInt(std::round(v), -32767, 32767))); };
        p.push_back(clamp(q.x));
        p.push_back(clamp(q.y));
    }
    void Record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
        // The size counts words and includes itself and the function word: a pen with 5 parameters
        // takes 8.
        const std::uint32_t size = static_cast<std::uint32_t>(3 + params.size());
        maxRecord_ = std::max(maxRecord_, size);
        Put(records_, static_cast<std::uint16_t>(size & 0xFFFF));
        Put(records_, static_cast<std::uint16_t>(size >> 16));
        Put(records_, function);
        for (auto v : params) Put(records_, v);
    }
    static std::vector<std::uint16_t> ColorRef(int rgb) {
        // COLORREF 0x00BBGGRR as two words.
        const std::uint32_t ref = static_cast<std::uint32_t>(((rgb & 255) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 255));
        return {static_cast<std::uint16_t>(ref & 0xFFFF), static_cast<std::uint16_t>(ref >> 16)};
    }
    // Lowest free object slot (the metafile's own numbering).
    int Create(std::uint16_t function, const std::vector<std::uint16_t>& params) {
        // A player gives each new object the lowest free slot, so this count must follow the same
        // rule. At most three objects are held and one is being replaced, so four slots suffice.
        int slot = 0;
        while (used_[slot]) ++slot;
        used_[slot] = true;
        Record(function, params);
        // Selected at once, so that the old object is out of use before Replace deletes it.
        Record(0x012D, {static_cast<std::uint16_t>(slot)});
        return slot;
    }
    // The new object already exists here. With a pen in slot 0 and a brush in 1, a second pen
    // takes slot 2 and then frees 0, which the next object takes.
    void Replace(int& current, int fresh) {
        if (current >= 0) {
            Record(0x01F0, {static_cast<std::uint16_t>(current)});
            used_[current] = false;
        }
        current = fresh;
    }
    void UsePen(int rgb, int width) {
        if (pen_ >= 0 && penRgb_ == rgb && penWidth_ == width) return;
        // Style 0 is a solid line. The width is a point of which only x counts, hence the 0 behind
        // it.
        std::vector<std::uint16_t> p = {0, static_cast<std::uint16_t>(width), 0};
        auto c = ColorRef(rgb);
        p.insert(p.end(), c.begin(), c.end());
        Replace(pen_, Create(0x02FA, p));
        penRgb_ = rgb;
        penWidth_ = width;
    }
    void UseBrush(int rgb) {
        if (brush_ >= 0 && brushRgb_ == rgb) return;
        std::vector<std::uint16_t> p = {0};
        auto c = ColorRef(rgb);
        p.insert(p.end(), c.begin(), c.end());
        p.push_back(0);
        Replace(brush_, Create(0x02FC, p));
        brushRgb_ = rgb;
    }

    // A GB2312 font whose em is the text height / 0.7, as the pictures'
    // reader takes the text height from the em.
    void UseFont(double height) {
        // A text height of 70 gives an em of 100.
        const int em = ClampToInt(std::round(height / 0.7), 1, 32767);
        if (font_ >= 0 && fontEm_ == em) return;
        // A negative height asks for the em size rather than the cell height. 400 is normal
        // weight, and 134, in the high byte of its word, is the GB2312 character set that the GBK
        // text bytes need.
        std::vector<std::uint16_t> p = {static_cast<std::uint16_t>(-em), 0, 0, 0, 400, 0, 134 << 8, 0, 0};
        // The rest of the array is zero, which pads the name to its fixed 32 bytes.
        const char face[32] = "SimSun";
        for (int i = 0; i < 32; i += 2)
            p.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(face[i]) |
                                                   (static_cast<unsigned char>(face[i + 1]) << 8)));
        Replace(font_, Create(0x02FB, p));
        fontEm_ = em;
    }

    std::string records_;
    // Starts at 3 words, the size of a record without parameters.
    std::uint32_t maxRecord_ = 3;
    bool used_[4] = {false, false, false, false};
    bool textRecords_ = false;
    // -1 means no object or colour yet, so the first use always writes a record.
    int pen_ = -1, brush_ = -1, font_ = -1, fontEm_ = 0, textRgb_ = -1;
    int penRgb_ = -1, penWidth_ = -1, brushRgb_ = -1;
};

}  // namespace

std::string RenderWmf(const DXF& dxf, double widthMm, double heightMm, const RenderOptions& base) {
    RenderOptions o = base;
    // 210 mm becomes 210 / 25.4 * 1440 = 11906 units. The limit of 32767, about 578 mm, keeps the
    // size within a signed 16-bit word.
    const int w = calcframe::ClampToInt(std::round(widthMm / 25.4 * kUnitsPerInch), 1, 32767);
    const int h = calcframe::ClampToInt(std::round(heightMm / 25.4 * kUnitsPerInch), 1, 32767);
    // The drawing is scaled to the same units as the records, so the sink only rounds.
    o.width = w;
    o.height = h;
    WmfSink sink(o.textRecords);
    sink.Setup(w, h);
    RenderDxf(dxf, o, sink);
    return sink.Finish(w, h);
}

int WriteWmf(const DXF& dxf, const std::string& path, double widthMm, double heightMm, const RenderOptions& base) {
    return winport::WriteFileAtomic(path, RenderWmf(dxf, widthMm, heightMm, base)) ? 1 : 0;
}

}  // namespace calcframe
