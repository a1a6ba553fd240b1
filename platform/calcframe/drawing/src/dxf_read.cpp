// ASCII DXF input, R12 to R2018 (the subset this drawing model holds).
// The file is read as a flat list of group pairs; nothing recurses on file
// data, lists grow only with the pairs actually present, and texts and
// names are cut to fixed byte limits.
#include <algorithm>
#include <cmath>
#include <set>

#include <winport/encoding.h>
#include <winport/format.h>
#include <winport/text_file.h>

#include "calcframe/dxf_text_codes.h"
#include "dxf_geometry.h"
#include "calcframe/numerics/clamp_to_int.h"

namespace calcframe::drawing {



namespace {

constexpr std::size_t kMaxName = 255;    // bytes of a table or block name
constexpr std::size_t kMaxText = 65535;  // bytes of a text

// One group of the file: the code line and the value line after it, the value without its line
// end.
struct Pair {
    int code;
    std::string value;
};

// Takes the lines two at a time. A code line that is not an integer, or one with no value line
// after it, fails the whole text, because from there on codes and values could no longer be told
// apart.
bool Tokenize(const std::string& text, std::vector<Pair>& pairs) {
    std::size_t pos = 0;
    auto line = [&](std::string& out) {
        // A last line without a line end is still returned; pos then lies one past the size, which
        // this test also covers.
        if (pos >= text.size()) return false;
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        out.assign(text, pos, end - pos);
        if (!out.empty() && out.back() == '\r') out.pop_back();
        pos = end + 1;
        return true;
    };
    std::string code, value;
    while (line(code)) {
        if (!line(value)) return false;
        int c = 0;
        if (!winport::ParseInt(code, c)) return false;
        pairs.push_back({c, std::move(value)});
    }
    return true;
}

// Infinite, NaN and huge values become 0. The limit of 1e30 lies well inside the float range, so
// the conversion cannot overflow.
float Real(const std::string& v) {
    const double d = winport::Atof(v);
    if (!std::isfinite(d) || std::fabs(d) > 1e30) return 0.0f;
    return static_cast<float>(d);
}

// Clamped while still a double: converting a value beyond the integer's
// range is undefined. NaN reads as 0.
int Int(const std::string& v) {
    const double d = winport::Atof(v);
    if (std::isnan(d)) return 0;
    // The limit also keeps std::abs on the result defined: "-3000000000" reads as -1000000000,
    // whose absolute value fits an int.
    return static_cast<int>(std::clamp(d, -1e9, 1e9));
}

// Definitions and references go through the same cut, so an overlong name still matches its table
// entry or block.
std::string Name(const std::string& v) { return v.substr(0, kMaxName); }

// Walks the pair list once with the cursor i_. Record hands out the index range of one record and
// leaves the cursor on the next 0 pair; the field readers then work on that range and need not
// move the cursor, except where further records belong to the entity.
class Reader {
public:
    Reader(DXF& dxf, std::vector<Pair> pairs) : dxf_(dxf), p_(std::move(pairs)) {}

    // Reads the sections in file order and leaves what depends on several of them to the end: by
    // then the blocks are known wherever they stood in the file.
    int Run() {
        while (i_ < p_.size()) {
            if (!Is(0, "SECTION")) {
                ++i_;
                continue;
            }
            ++i_;
            // The section name is the 2 pair right after SECTION. Without it the name stays empty
            // and the section is skipped.
            const std::string section = i_ < p_.size() && p_[i_].code == 2 ? p_[i_].value : "";
            ++i_;
            if (section == "TABLES") {
                Tables();
            } else if (section == "BLOCKS") {
                Blocks();
            } else if (section == "ENTITIES") {
                Entities(dxf_.m_aEntity, true);
            } else {
                SkipToEndSec();
            }
        }
        // Hatch blocks written for other readers: the hatches stand in for them.
        for (const auto& name : hatchBlocks_) {
            // Which blocks these are is known once the inserts with hatch data have been read, so
            // they cannot be left out while the blocks are being read.
            auto& blocks = dxf_.m_aBlock;
            blocks.erase(std::remove_if(blocks.begin(), blocks.end(),
                                        [&](const auto& b) { return SameName(b->name, name); }),
                         blocks.end());
        }
        for (auto& e : dxf_.m_aEntity) {
            // A dimension whose block is missing gets one built.
            if (e->GetType() == DXF_DIMENSION && !dxf_.GetBlock(static_cast<ACAD_DIMENSION&>(*e).block))
                dxf_.SetVirtDimInsert(static_cast<ACAD_DIMENSION&>(*e));
            // Extents come after the missing dimension blocks have been built, so the new pictures
            // are there when the dimension is measured.
            dxf_.UpdateExtents(*e);
        }
        return 1;
    }

    // Counts entities that could not be held: unknown types, polygon meshes, polyface meshes and
    // splines with fewer than two points. ReadDxfBytes passes it on to the drawing.
    int skipped = 0;

private:
    // Past the end of the list the answer is false, so callers can ask without checking the cursor
    // first.
    bool Is(int code, std::string_view value) const {
        return i_ < p_.size() && p_[i_].code == code && p_[i_].value == value;
    }
    void SkipToEndSec() {
        while (i_ < p_.size() && !Is(0, "ENDSEC")) ++i_;
        // May leave the cursor one past the end when ENDSEC is absent; the loops compare with <
        // and stop there too.
        ++i_;
    }
    // The pairs of the record at i_ (after its 0 pair) up to the next 0.
    std::pair<std::size_t, std::size_t> Record() {
        // The cursor must stand on a 0 pair. It moves on by at least that pair, which is what lets
        // the loops calling this come to an end.
        const std::size_t begin = ++i_;
        while (i_ < p_.size() && p_[i_].code != 0) ++i_;
        return {begin, i_};
    }

    // Records of other types, such as the TABLE and ENDTAB frames, are read past and ignored, so
    // entries are recognised by their own type and not by the table around them.
    void Tables() {
        while (i_ < p_.size() && !Is(0, "ENDSEC")) {
            if (p_[i_].code != 0) {
                ++i_;
                continue;
            }
            const std::string type = p_[i_].value;
            auto [b, e] = Record();
            if (type == "LTYPE") LType(b, e);
            else if (type == "LAYER") Layer(b, e);
            else if (type == "STYLE") Style(b, e);
            else if (type == "DIMSTYLE") DimStyle(b, e);
        }
        ++i_;
    }

    // Dashes keep their sign and the cycle adds their absolute lengths: 12, -3, 0, -3 gives 18.
    void LType(std::size_t b, std::size_t e) {
        DXF_LTYPE lt;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            if (q.code == 2) lt.name = Name(q.value);
            else if (q.code == 3) lt.description = q.value.substr(0, kMaxName);
            else if (q.code == 49) lt.dashes.push_back(Real(q.value));
        }
        // The cycle is what the dashes add up to; a file's own group 40 may
        // disagree with them and is not trusted.
        for (float d : lt.dashes) lt.cycle += std::fabs(d);
        if (lt.name.empty()) return;
        // A line type of the same name is overwritten in its place, so the last definition in the
        // file wins. The lookup returns a const pointer, but the drawing itself is not const here.
        if (DXF_LTYPE* old = const_cast<DXF_LTYPE*>(dxf_.GetLTypeDef(lt.name))) *old = lt;
        else dxf_.m_aLType.push_back(lt);
    }

    // A negative colour marks a layer that is switched off. The sign is dropped, so -7 is held as
    // colour 7.
    void Layer(std::size_t b, std::size_t e) {
        DXF_LAYER l;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            if (q.code == 2) l.name = Name(q.value);
            else if (q.code == 62) l.color = std::abs(Int(q.value));
            else if (q.code == 6) l.ltype = Name(q.value);
        }
        if (!l.name.empty()) dxf_.Add_Layer(l.name, l.color, l.ltype);
    }

    // The TRUETYPE mark in the extended data decides which kind of style is added. A TrueType
    // style has no use for the big font, so group 4 is not passed on for it.
    void Style(std::size_t b, std::size_t e) {
        DXF_STYLE s;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            if (q.code == 2) s.name = Name(q.value);
            else if (q.code == 40) s.height = Real(q.value);
            else if (q.code == 41) s.widthFactor = Real(q.value);
            else if (q.code == 3) s.font = Name(q.value);
            else if (q.code == 4) s.bigFont = Name(q.value);
            else if (q.code == 1000 && q.value == "TRUETYPE") s.trueType = true;
        }
        if (s.name.empty()) return;
        if (s.trueType) dxf_.Add_TrueType_STyle(s.name, s.font, s.height, s.widthFactor);
        else dxf_.Add_STyle(s.name, s.font, s.bigFont, s.height, s.widthFactor);
    }

    void DimStyle(std::size_t b, std::size_t e) {
        DXF_DIMSTYLE d;
        // True while the pairs belong to this program's extended data. Groups 1000 and 1070 of
        // other applications carry other meanings and must not land in the text style or the
        // decimals.
        bool ours = false;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            switch (q.code) {
            case 2: d.name = Name(q.value); break;
            case 40: d.scale = Real(q.value); break;
            case 41: d.arrowSize = Real(q.value); break;
            case 42: d.extOffset = Real(q.value); break;
            case 43: d.lineIncrement = Real(q.value); break;
            case 44: d.extBeyond = Real(q.value); break;
            case 46: d.lineExtend = Real(q.value); break;
            case 140: d.textHeight = Real(q.value); break;
            case 142: d.tickSize = Real(q.value); break;
            case 144: d.lengthFactor = Real(q.value); break;
            case 147: d.textGap = Real(q.value); break;
            case 77: d.textAbove = Int(q.value); break;
            case 176: d.lineColor = Int(q.value); break;
            case 177: d.extColor = Int(q.value); break;
            case 178: d.textColor = Int(q.value); break;
            case 1001: ours = q.value == kAppId; break;
            case 1000: if (ours) d.textStyle = Name(q.value); break;
            // Keeps the number of decimals between 0 and 8 whatever the file says.
            case 1070: if (ours) d.decimals = std::clamp(Int(q.value), 0, 8); break;
            default: break;
            }
        }
        if (!d.name.empty()) dxf_.Add_DimStyle(d);
    }

    // Record takes the block's header fields, and Entities then goes on from the same cursor
    // through the contents up to ENDBLK.
    void Blocks() {
        while (i_ < p_.size() && !Is(0, "ENDSEC")) {
            if (!Is(0, "BLOCK")) {
                ++i_;
                continue;
            }
            auto [b, e] = Record();
            std::string name;
            CFPoint base;
            int flags = 0;
            for (std::size_t k = b; k < e; ++k) {
                const Pair& q = p_[k];
                if (q.code == 2) name = Name(q.value);
                else if (q.code == 70) flags = Int(q.value);
                else if (q.code == 10) base.x = Real(q.value);
                else if (q.code == 20) base.y = Real(q.value);
                else if (q.code == 30) base.z = Real(q.value);
            }
            // Of the block flags just bit 1, the mark of an anonymous block, is kept.
            DXF_BLOCK* block = dxf_.AddBlock(name, base, flags & 1);
            Entities(block->entities, false);
        }
        ++i_;
    }

    // Entities up to ENDSEC or ENDBLK.
    void Entities(std::vector<std::unique_ptr<ACAD_ENTITY>>& out, bool top) {
        while (i_ < p_.size()) {
            if (p_[i_].code != 0) {
                ++i_;
                continue;
            }
            const std::string type = p_[i_].value;
            if (type == "ENDSEC" || type == "ENDBLK") {
                // ENDBLK has fields of its own and is read as a record, while ENDSEC is a single
                // pair.
                if (type == "ENDBLK") Record();
                else ++i_;
                return;
            }
            // Done before the entity is built, so the cursor already stands on the next record.
            // Polyline and Insert rely on this to find the VERTEX and ATTRIB records that belong
            // to them.
            auto [b, e] = Record();
            std::unique_ptr<ACAD_ENTITY> entity = Entity(type, b, e);
            if (!entity) continue;
            if (top) {
                dxf_.m_aEntity.push_back(std::move(entity));
            } else {
                out.push_back(std::move(entity));
            }
        }
    }

    // Handles the groups shared by the entity types. Colours 0 (BYBLOCK) to 256 (BYLAYER) are kept
    // as they are; others lose their sign and stop at 255, so -7 becomes 7 and 300 becomes 255.
    static void Common(const Pair& q, ACAD_ENTITY& e) {
        if (q.code == 8) e.m_strLayer = Name(q.value);
        else if (q.code == 6) e.m_strLType = Name(q.value);
        else if (q.code == 62) {
            const int c = Int(q.value);
            e.m_nColor = c >= 0 && c <= 256 ? c : std::min(255, std::abs(c));
        }
    }

    // Picks the reader for a type. Null means there is nothing to add: stray parts are passed over
    // silently, while types without a reader are counted in skipped.
    std::unique_ptr<ACAD_ENTITY> Entity(const std::string& type, std::size_t b, std::size_t e) {
        if (type == "POINT") return Simple<ACAD_POINT>(b, e, [](ACAD_POINT& t, const Pair& q) { SetPoint(t.pt, 10, q); });
        if (type == "LINE") return Simple<ACAD_LINE>(b, e, [](ACAD_LINE& t, const Pair& q) {
            SetPoint(t.p1, 10, q);
            SetPoint(t.p2, 11, q);
        });
        if (type == "CIRCLE") return Simple<ACAD_CIRCLE>(b, e, [](ACAD_CIRCLE& t, const Pair& q) {
            SetPoint(t.center, 10, q);
            if (q.code == 40) t.radius = Real(q.value);
        });
        if (type == "ARC") return Simple<ACAD_ARC>(b, e, [](ACAD_ARC& t, const Pair& q) {
            SetPoint(t.center, 10, q);
            if (q.code == 40) t.radius = Real(q.value);
            if (q.code == 50) t.startAngle = Real(q.value);
            if (q.code == 51) t.endAngle = Real(q.value);
        });
        if (type == "SOLID" || type == "TRACE") return Simple<ACAD_SOLID>(b, e, [](ACAD_SOLID& t, const Pair& q) {
            // Corner k takes groups 10 + k, 20 + k and 30 + k, so corner 2 reads 12, 22 and 32.
            for (int k = 0; k < 4; ++k) SetPoint(t.pts[k], 10 + k, q);
        });
        if (type == "3DFACE") return Simple<ACAD_3DFACE>(b, e, [](ACAD_3DFACE& t, const Pair& q) {
            for (int k = 0; k < 4; ++k) SetPoint(t.pts[k], 10 + k, q);
        });
        if (type == "TEXT") return Text(b, e);
        if (type == "MTEXT") return MText(b, e);
        if (type == "POLYLINE") return Polyline(b, e);
        if (type == "LWPOLYLINE") return LwPolyline(b, e);
        if (type == "INSERT") return Insert(b, e);
        if (type == "DIMENSION") return Dimension(b, e);
        if (type == "HATCH") return Hatch(b, e);
        if (type == "ELLIPSE") return Ellipse(b, e);
        if (type == "SPLINE") return Spline(b, e);
        if (type == "VERTEX" || type == "SEQEND" || type == "ATTRIB") return nullptr;  // stray parts
        ++skipped;
        return nullptr;
    }

    // A point's y and z codes lie 10 and 20 above its x code: base 11 reads 11, 21 and 31. Other
    // codes leave the point alone, so a coordinate absent from the file keeps its earlier value.
    static void SetPoint(CFPoint& p, int code, const Pair& q) {
        if (q.code == code) p.x = Real(q.value);
        else if (q.code == code + 10) p.y = Real(q.value);
        else if (q.code == code + 20) p.z = Real(q.value);
    }

    // Shows each pair first to Common and then to fill, which picks out the codes of its own type.
    // This suits types whose groups can be read in any order.
    template <class T, class Fill>
    std::unique_ptr<ACAD_ENTITY> Simple(std::size_t b, std::size_t e, Fill fill) {
        auto t = std::make_unique<T>();
        for (std::size_t k = b; k < e; ++k) {
            Common(p_[k], *t);
            fill(*t, p_[k]);
        }
        return t;
    }

    // A text's left base-line anchor from an aligned anchor: h 0 left, 1
    // centre, 2 right; v 0 base line, 1 bottom, 2 middle, 3 top.
    void AnchorLeftBase(ACAD_TEXT& t, const CFPoint& at, int h, int v) {
        // Needs the final text, height, width factor, style and angle, so callers run this after
        // their loop over the pairs.
        const double w = dxf_.GetTextWidth(t.text, t.height, t.widthFactor, t.style.c_str());
        // Value 4 is the "middle" alignment, which centres the text both ways whatever v says.
        const double fx = h == 1 || h == 4 ? 0.5 : h == 2 ? 1.0 : 0.0;
        const double fy = v == 2 || h == 4 ? 0.5 : v == 3 ? 1.0 : 0.0;
        const double a = t.angle * kDeg, c = std::cos(a), s = std::sin(a);
        // Steps back from the anchor by the chosen part of the width and height, turned by the
        // text's angle. A text 10 wide and 2 high, centred on (50, 20) at 0° with h 1 and v 2,
        // starts at (45, 19).
        t.pt = {static_cast<float>(at.x - c * w * fx + s * t.height * fy),
                static_cast<float>(at.y - s * w * fx - c * t.height * fy), at.z};
    }

    // Group 10 is the start point and group 11 the alignment point. Which of them counts depends
    // on groups 72 and 73, so both are collected first and the choice is made after the loop.
    std::unique_ptr<ACAD_ENTITY> Text(std::size_t b, std::size_t e) {
        auto t = std::make_unique<ACAD_TEXT>();
        CFPoint align;
        int h = 0, v = 0;
        bool hasWf = false;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            Common(q, *t);
            SetPoint(t->pt, 10, q);
            SetPoint(align, 11, q);
            if (q.code == 40) t->height = Real(q.value);
            else if (q.code == 1) t->text = DecodeDxfText(q.value.substr(0, kMaxText));
            else if (q.code == 50) t->angle = Real(q.value);
            else if (q.code == 41) {
                t->widthFactor = Real(q.value);
                hasWf = true;
            } else if (q.code == 7) t->style = Name(q.value);
            else if (q.code == 72) h = Int(q.value);
            else if (q.code == 73) v = Int(q.value);
        }
        // A factor given by the text itself goes before the one of its style, which is found here
        // if the style table came earlier in the file.
        if (!hasWf)
            if (const DXF_STYLE* s = dxf_.GetStyle(t->style)) t->widthFactor = s->widthFactor;
        // Values 3 and 5 fit the text between two points, and their group 10 already is the left
        // end of the base line. The other alignments count from group 11.
        if ((h != 0 && h != 3 && h != 5) || v != 0) AnchorLeftBase(*t, align, h, v);
        return t;
    }

    // Reduces formatted text to one plain line. Grouping braces vanish, a paragraph break becomes
    // a blank, and codes with an argument are dropped up to their semicolon: "{\fArial;Beam}\P12"
    // becomes "Beam 12".
    static std::string PlainMText(const std::string& in) {
        std::string out;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const char c = in[i];
            if (c == '{' || c == '}') continue;
            // A backslash as the last character has nothing to escape and is kept as text.
            if (c != '\\' || i + 1 >= in.size()) {
                out += c;
                continue;
            }
            // Steps over the character after the backslash as well, so the second half of a
            // doubled backslash does not start another code.
            const char k = in[++i];
            if (k == 'P' || k == 'X' || k == '~') {
                out += ' ';
            } else if (k == '\\' || k == '{' || k == '}') {
                out += k;
            } else if (std::string_view("fFHWCcAaTtQqpS").find(k) != std::string_view::npos) {
                const std::size_t end = in.find(';', i);
                // Without a closing semicolon the argument has no end, and the rest of the text is
                // dropped with it.
                i = end == std::string::npos ? in.size() : end;
            }
            // \L \l \O \o \K \k: toggles, dropped
        }
        return out;
    }

    // Long texts come in pieces, groups 3 followed by a last group 1, and joining them in file
    // order restores the text. It is decoded after the loop, so a formatting code split between
    // two pieces is whole again.
    std::unique_ptr<ACAD_ENTITY> MText(std::size_t b, std::size_t e) {
        auto t = std::make_unique<ACAD_TEXT>();
        std::string text;
        int attach = 1;
        CFPoint dir{1, 0, 0};
        bool hasDir = false;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            Common(q, *t);
            SetPoint(t->pt, 10, q);
            if (q.code == 11 || q.code == 21) {
                SetPoint(dir, 11, q);
                hasDir = true;
            }
            if (q.code == 40) t->height = Real(q.value);
            else if ((q.code == 1 || q.code == 3) && text.size() < kMaxText) text += q.value;
            else if (q.code == 50) t->angle = Real(q.value);
            else if (q.code == 7) t->style = Name(q.value);
            else if (q.code == 71) attach = std::clamp(Int(q.value), 1, 9);
        }
        // The direction vector wins over group 50, whichever came first in the file. A zero vector
        // has no angle and is ignored.
        if (hasDir && (dir.x != 0 || dir.y != 0)) t->angle = static_cast<float>(std::atan2(dir.y, dir.x) / kDeg);
        t->text = DecodeDxfText(PlainMText(text.substr(0, kMaxText)));
        // Group 41 of an MTEXT is the width of its frame, not a stretch of its letters, so the
        // factor comes from the style.
        if (const DXF_STYLE* s = dxf_.GetStyle(t->style)) t->widthFactor = s->widthFactor;
        const CFPoint at = t->pt;
        const int row = (attach - 1) / 3;  // 0 top, 1 middle, 2 bottom
        // The nine attachment points run by rows from the top left. Point 5 gives column 1 and row
        // 1, so h 1 and v 2: centred both ways.
        AnchorLeftBase(*t, at, (attach - 1) % 3, row == 0 ? 3 : row == 1 ? 2 : 1);
        return t;
    }

    // The older polyline form: the header record holds flags and default widths, and the vertices
    // follow as records of their own, taken here from the cursor.
    std::unique_ptr<ACAD_ENTITY> Polyline(std::size_t b, std::size_t e) {
        auto pl = std::make_unique<ACAD_POLYLINE>();
        float w0 = 0, w1 = 0;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            Common(q, *pl);
            if (q.code == 70) pl->flags = Int(q.value);
            else if (q.code == 40) w0 = Real(q.value);
            else if (q.code == 41) w1 = Real(q.value);
        }
        // VERTEX records follow up to SEQEND.
        while (i_ < p_.size() && Is(0, "VERTEX")) {
            auto [vb, ve] = Record();
            // Vertices start with the widths of the header, which their own groups 40 and 41
            // replace.
            DxfVertex v{0, 0, 0, 0, w0, w1};
            CFPoint p;
            for (std::size_t k = vb; k < ve; ++k) {
                const Pair& q = p_[k];
                SetPoint(p, 10, q);
                if (q.code == 40) v.startWidth = Real(q.value);
                else if (q.code == 41) v.endWidth = Real(q.value);
                else if (q.code == 42) v.bulge = Real(q.value);
            }
            v.x = p.x;
            v.y = p.y;
            v.z = p.z;
            pl->vertices.push_back(v);
        }
        if (Is(0, "SEQEND")) Record();
        // Tested after the vertices have been consumed, so that reading goes on behind the mesh
        // and it counts as one skipped entity.
        if (pl->flags & (16 | 64)) {  // polygon meshes and polyface meshes are not held
            ++skipped;
            return nullptr;
        }
        // Just the closed and 3D bits have a meaning in this model; the others are cleared so that
        // they cannot be mistaken for something later.
        pl->flags &= ACAD_POLYLINE::kClosed | ACAD_POLYLINE::k3D;
        return pl;
    }

    // The compact form keeps its vertices in one record. Group 10 opens a vertex, and the groups
    // 20, 40, 41 and 42 after it belong to that one; before the first vertex they are ignored.
    std::unique_ptr<ACAD_ENTITY> LwPolyline(std::size_t b, std::size_t e) {
        auto pl = std::make_unique<ACAD_POLYLINE>();
        float elevation = 0, constant = 0;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            Common(q, *pl);
            if (q.code == 70) pl->flags = Int(q.value) & ACAD_POLYLINE::kClosed;
            else if (q.code == 38) elevation = Real(q.value);
            else if (q.code == 43) constant = Real(q.value);
            else if (q.code == 10) pl->vertices.push_back({Real(q.value), 0, 0, 0, -1, -1});
            else if (!pl->vertices.empty()) {
                DxfVertex& v = pl->vertices.back();
                if (q.code == 20) v.y = Real(q.value);
                else if (q.code == 40) v.startWidth = Real(q.value);
                else if (q.code == 41) v.endWidth = Real(q.value);
                else if (q.code == 42) v.bulge = Real(q.value);
            }
        }
        // Elevation and constant width hold for the whole polyline and are filled in last, so
        // their place in the record does not matter. The -1 set on opening a vertex marks a width
        // the file did not give.
        for (auto& v : pl->vertices) {
            v.z = elevation;
            if (v.startWidth < 0) v.startWidth = constant;
            if (v.endWidth < 0) v.endWidth = constant;
        }
        return pl;
    }

    // Reads an ordinary insert, or a hatch stored as one. The extended data tells them apart, and
    // its pairs are kept away from the insert's own fields.
    std::unique_ptr<ACAD_ENTITY> Insert(std::size_t b, std::size_t e) {
        auto ins = std::make_unique<ACAD_INSERT>();
        bool ours = false, hatch = false, attribs = false;
        std::size_t xdata = e;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            if (q.code == 1001) {
                ours = q.value == kAppId;
                if (ours) xdata = k;
                continue;
            }
            if (ours) {
                // The mark counts only directly behind the application name, because the hatch
                // data is then read from a fixed place, two pairs after that name.
                if (q.code == 1000 && q.value == "HATCH" && k == xdata + 1) hatch = true;
                continue;
            }
            Common(q, *ins);
            SetPoint(ins->pt, 10, q);
            if (q.code == 2) ins->block = Name(q.value);
            else if (q.code == 41) ins->sx = Real(q.value);
            else if (q.code == 42) ins->sy = Real(q.value);
            else if (q.code == 43) ins->sz = Real(q.value);
            else if (q.code == 50) ins->angle = Real(q.value);
            else if (q.code == 66) attribs = Int(q.value) != 0;
        }
        // The attribute records belong to this insert and are read past together with their
        // SEQEND; their texts are not held.
        if (attribs) {
            while (i_ < p_.size() && Is(0, "ATTRIB")) Record();
            if (Is(0, "SEQEND")) Record();
        }
        if (!hatch) return ins;
        // The block holds the hatch as drawn for other readers. Its name is noted so that Run can
        // remove it, or the hatch would be kept twice.
        hatchBlocks_.insert(ins->block);
        // The layer, line type and colour are taken from the insert, but not its position or
        // scale: the loop vertices are used as stored.
        return HatchFromXData(*ins, xdata + 2, e);
    }

    std::unique_ptr<ACAD_ENTITY> HatchFromXData(const ACAD_ENTITY& style, std::size_t k, std::size_t e) {
        auto h = std::make_unique<ACAD_HATCH>();
        h->m_strLayer = style.m_strLayer;
        h->m_strLType = style.m_strLType;
        h->m_nColor = style.m_nColor;
        // The data is told apart by position: pattern, solid flag, angle, scale, number of loops,
        // then the loops. A pair is consumed if it has the expected code; otherwise the index
        // stays and that field keeps its default.
        auto next = [&](int code) -> const std::string* {
            if (k >= e || p_[k].code != code) return nullptr;
            return &p_[k++].value;
        };
        const std::string* v = nullptr;
        if ((v = next(1000))) h->pattern = DecodeDxfText(Name(*v));
        if ((v = next(1070))) h->solid = Int(*v) != 0;
        if ((v = next(1040))) h->patternAngle = Real(*v);
        if ((v = next(1040))) h->patternScale = Real(*v);
        int loops = 0;
        if ((v = next(1070))) loops = Int(*v);
        for (int l = 0; l < loops && k < e; ++l) {
            int n = 0;
            if ((v = next(1070))) n = Int(*v);
            std::vector<DxfVertex> loop;
            for (int i = 0; i < n && k < e; ++i) {
                DxfVertex vx;
                // The four calls run from left to right, so they take x, y, z and bulge in the
                // order they are stored.
                const std::string *x = next(1010), *y = next(1020), *z = next(1030), *bulge = next(1040);
                if (!x || !y || !z || !bulge) break;
                vx.x = Real(*x);
                vx.y = Real(*y);
                vx.z = Real(*z);
                vx.bulge = Real(*bulge);
                loop.push_back(vx);
            }
            h->loops.push_back(std::move(loop));
        }
        return h;
    }

    std::unique_ptr<ACAD_ENTITY> Dimension(std::size_t b, std::size_t e) {
        auto d = std::make_unique<ACAD_DIMENSION>();
        CFPoint p10, p13, p14, p15, p16;
        int type = 0;
        bool ours = false;
        int reals = 0;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            if (q.code == 1001) {
                ours = q.value == kAppId;
                continue;
            }
            if (ours) {
                // The sizes share code 1040 and are known by their order alone: the first value is
                // the arrow size, the fifth the text gap, and further ones are ignored.
                float* sizes[5] = {&d->arrowSize, &d->textHeight, &d->extBeyond, &d->extGap, &d->textGap};
                if (q.code == 1040 && reals < 5) *sizes[reals++] = Real(q.value);
                else if (q.code == 1070) d->tick = Int(q.value) != 0;
                else if (q.code == 1000 && q.value != "DIMSIZE") d->textStyle = Name(q.value);
                continue;
            }
            Common(q, *d);
            SetPoint(p10, 10, q);
            SetPoint(d->textPoint, 11, q);
            SetPoint(p13, 13, q);
            SetPoint(p14, 14, q);
            SetPoint(p15, 15, q);
            SetPoint(p16, 16, q);
            if (q.code == 2) d->block = Name(q.value);
            else if (q.code == 3) d->dimStyle = Name(q.value);
            else if (q.code == 1) d->text = DecodeDxfText(q.value.substr(0, kMaxName));
            else if (q.code == 50) d->angle = Real(q.value);
            else if (q.code == 70) type = Int(q.value) & 7;
        }
        // The low three bits of group 70 give the kind; 33 therefore means 1, aligned. For angular
        // dimensions the points change roles: 13 is the vertex, 14 and 10 the ends of the two
        // sides, and 16 the place of the arc.
        if (type == 2) {
            d->dimType = ACAD_DIMENSION::kAngular;
            d->vertex = p13;
            d->ext1 = p14;
            d->ext2 = p10;
            d->defPoint = p16;
        } else {
            d->dimType = type == 1 ? ACAD_DIMENSION::kAligned : ACAD_DIMENSION::kRotated;
            d->defPoint = p10;
            d->ext1 = p13;
            d->ext2 = p14;
        }
        return d;
    }

    // R2000+ hatch: polyline paths and line and arc edges.
    std::unique_ptr<ACAD_ENTITY> Hatch(std::size_t b, std::size_t e) {
        auto h = std::make_unique<ACAD_HATCH>();
        std::size_t k = b;
        // Stops at the number of loops. Up to there group 10 is the elevation point and not a
        // vertex, so coordinates are not read yet.
        for (; k < e && p_[k].code != 91; ++k) {
            const Pair& q = p_[k];
            Common(q, *h);
            if (q.code == 2) h->pattern = Name(q.value);
            else if (q.code == 70) h->solid = Int(q.value) != 0;
        }
        for (; k < e; ++k) {
            const Pair& q = p_[k];
            if (q.code == 92) {
                // Bit 2 of the path type marks a polyline path, whose vertices come directly;
                // other paths are described edge by edge.
                const bool polyline = (Int(q.value) & 2) != 0;
                h->loops.emplace_back();
                auto& loop = h->loops.back();
                if (polyline) {
                    // Groups 92, 97 and 75 end a path: the next path, its source objects or the
                    // hatch style. Going on past them would take the seed points at the end of the
                    // record for vertices.
                    for (++k; k < e && p_[k].code != 92 && p_[k].code != 97 && p_[k].code != 75; ++k) {
                        if (p_[k].code == 10) loop.push_back({Real(p_[k].value), 0, 0});
                        else if (!loop.empty() && p_[k].code == 20) loop.back().y = Real(p_[k].value);
                        else if (!loop.empty() && p_[k].code == 42) loop.back().bulge = Real(p_[k].value);
                    }
                    // Goes back one pair, because the outer loop steps forward again and would
                    // otherwise miss the 92 that opens the next path.
                    --k;
                    continue;
                }
                EdgeLoop(k, e, loop);
                --k;
            } else if (q.code == 52) {
                h->patternAngle = Real(q.value);
            } else if (q.code == 41) {
                h->patternScale = Real(q.value);
            }
        }
        // The solid flag outweighs whatever pattern name the file gives.
        if (h->solid) h->pattern = "SOLID";
        return h;
    }

    // Collects the fields of one edge in v and writes the edge out when the next one starts or the
    // path ends. On return k stands on the pair that ended the path.
    void EdgeLoop(std::size_t& k, std::size_t e, std::vector<DxfVertex>& loop) {
        int edgeType = 0;
        double v[8] = {};
        int have = 0;
        auto flush = [&] {
            if (edgeType == 1 && have >= 2) {
                // One end of a line edge is enough, since the next edge begins at the other.
                loop.push_back({static_cast<float>(v[0]), static_cast<float>(v[1]), 0});
            } else if (edgeType == 2) {
                const double r = v[2];
                double a0 = v[3] * kDeg, a1 = v[4] * kDeg;
                const bool ccw = v[5] != 0;
                // The angles of a clockwise arc are measured clockwise, so they change sign. From
                // 0° to 90° becomes 0° to -90°; the points are made from -90° upwards and then
                // reversed to keep the direction of the path.
                if (!ccw) {
                    a0 = -a0;
                    a1 = -a1;
                }
                std::vector<CFPoint> pts;
                ArcPoints(v[0], v[1], 0, r, std::min(a0, a1), std::max(a0, a1), StepForTolerance(1e-3), pts);
                if (a0 > a1) std::reverse(pts.begin(), pts.end());
                // Leaves out the last point, which the next edge supplies as its first.
                for (std::size_t i = 0; i + 1 < pts.size(); ++i) loop.push_back({pts[i].x, pts[i].y, 0});
            }
            have = 0;
        };
        for (++k; k < e && p_[k].code != 92 && p_[k].code != 97 && p_[k].code != 75; ++k) {
            const Pair& q = p_[k];
            if (q.code == 72) {
                flush();
                edgeType = Int(q.value);
                // An arc counts as counterclockwise until its group 73 says otherwise; without
                // this the flag of the edge before would carry over.
                v[5] = 1;
            } else if (q.code == 10) {
                v[0] = Real(q.value);
                ++have;
            } else if (q.code == 20) {
                v[1] = Real(q.value);
                ++have;
            } else if (q.code == 40) {
                v[2] = Real(q.value);
            } else if (q.code == 50) {
                v[3] = Real(q.value);
            } else if (q.code == 51) {
                v[4] = Real(q.value);
            } else if (q.code == 73) {
                v[5] = Int(q.value);
            }
        }
        flush();
    }

    // The model has no ellipse, so it is turned into a polyline of 4 to 4096 segments, their
    // number following the swept angle.
    std::unique_ptr<ACAD_ENTITY> Ellipse(std::size_t b, std::size_t e) {
        ACAD_LINE style;
        CFPoint c, major;
        double ratio = 1, t0 = 0, t1 = 2 * kPi;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            Common(q, style);
            SetPoint(c, 10, q);
            SetPoint(major, 11, q);
            // Parameters in double: 2π rounded to float would exceed a turn.
            if (q.code == 40) ratio = Real(q.value);
            else if (q.code == 41) t0 = std::clamp(winport::Atof(q.value), -1e6, 1e6);
            else if (q.code == 42) t1 = std::clamp(winport::Atof(q.value), -1e6, 1e6);
        }
        const double sweep = Sweep(t0, t1);
        const int n = calcframe::ClampToInt(sweep / StepForTolerance(1e-3) + 1, 4, 4096);
        auto pl = std::make_unique<ACAD_POLYLINE>();
        pl->m_strLayer = style.m_strLayer;
        pl->m_strLType = style.m_strLType;
        pl->m_nColor = style.m_nColor;
        const bool full = std::fabs(sweep - 2 * kPi) < 1e-9;
        // A full turn leaves out the last point, which would repeat the first, and is flagged
        // closed instead. An open piece of n segments has n + 1 points.
        for (int i = 0; i <= (full ? n - 1 : n); ++i) {
            const double t = t0 + sweep * i / n;
            const double ct = std::cos(t), st = std::sin(t);
            // The minor axis is the major one turned by 90° and shortened by the ratio. Around (0,
            // 0) with major axis (4, 0) and ratio 0.5, the parameter π/2 gives (0, 2).
            pl->vertices.push_back({static_cast<float>(c.x + major.x * ct - major.y * ratio * st),
                                    static_cast<float>(c.y + major.y * ct + major.x * ratio * st), c.z});
        }
        if (full) pl->flags |= ACAD_POLYLINE::kClosed;
        return pl;
    }

    // Samples the curve into a polyline when knots and control points fit together. Otherwise the
    // fit points are joined directly, or the control points if there are none.
    std::unique_ptr<ACAD_ENTITY> Spline(std::size_t b, std::size_t e) {
        ACAD_LINE style;
        int degree = 3;
        std::vector<double> knots;
        std::vector<CFPoint> control, fit;
        for (std::size_t k = b; k < e; ++k) {
            const Pair& q = p_[k];
            Common(q, style);
            if (q.code == 71) degree = std::clamp(Int(q.value), 1, 10);
            else if (q.code == 40) knots.push_back(Real(q.value));
            else if (q.code == 10) control.push_back({Real(q.value), 0, 0});
            else if (q.code == 20 && !control.empty()) control.back().y = Real(q.value);
            else if (q.code == 30 && !control.empty()) control.back().z = Real(q.value);
            else if (q.code == 11) fit.push_back({Real(q.value), 0, 0});
            else if (q.code == 21 && !fit.empty()) fit.back().y = Real(q.value);
        }
        auto pl = std::make_unique<ACAD_POLYLINE>();
        pl->m_strLayer = style.m_strLayer;
        pl->m_strLType = style.m_strLType;
        pl->m_nColor = style.m_nColor;
        const std::size_t n = control.size();
        // The order of the tests matters: the knot count has to be right before knots[n] may be
        // read. Four control points of degree 3 need 8 knots, and the curve then runs from
        // knots[3] to knots[4].
        if (n > static_cast<std::size_t>(degree) && knots.size() == n + degree + 1 &&
            std::is_sorted(knots.begin(), knots.end()) && knots[degree] < knots[n]) {
            // Eight steps for a control point, up to 4096: four points give 32 steps and 33
            // vertices.
            const int samples = static_cast<int>(std::min<std::size_t>(4096, n * 8));
            for (int s = 0; s <= samples; ++s) {
                const double t = knots[degree] + (knots[n] - knots[degree]) * s / samples;
                pl->vertices.push_back(DeBoor(control, knots, degree, t));
            }
        } else {
            for (const auto& p : fit.empty() ? control : fit) pl->vertices.push_back({p.x, p.y, p.z});
        }
        if (pl->vertices.size() < 2) {
            ++skipped;
            return nullptr;
        }
        return pl;
    }

    // Finds the knot span holding t and blends its p + 1 control points in p rounds until one is
    // left. With degree 1, points (0, 0) and (10, 0), knots 0, 0, 1, 1 and t 0.25 the result is
    // (2.5, 0). Relies on the tests in Spline for the knot count and order.
    static DxfVertex DeBoor(const std::vector<CFPoint>& c, const std::vector<double>& u, int p, double t) {
        const std::size_t n = c.size();
        std::size_t span = static_cast<std::size_t>(p);
        while (span + 1 < n && u[span + 1] <= t) ++span;
        // The search stops at span n - 1, so the end value of t still falls in the last span and
        // these points stay inside the list.
        std::vector<CFPoint> d(c.begin() + static_cast<std::ptrdiff_t>(span) - p,
                               c.begin() + static_cast<std::ptrdiff_t>(span) + 1);
        for (int r = 1; r <= p; ++r) {
            // Runs downwards because each step needs the neighbour's value from the round before;
            // upwards it would already be overwritten.
            for (int j = p; j >= r; --j) {
                const std::size_t i = span - static_cast<std::size_t>(p) + static_cast<std::size_t>(j);
                const double den = u[i + static_cast<std::size_t>(p) + 1 - static_cast<std::size_t>(r)] - u[i];
                // Repeated knots make the interval empty; the weight 0 then avoids a division by
                // zero.
                const double a = den > 0 ? (t - u[i]) / den : 0.0;
                auto& q = d[static_cast<std::size_t>(j)];
                const auto& prev = d[static_cast<std::size_t>(j - 1)];
                q = {static_cast<float>((1 - a) * prev.x + a * q.x), static_cast<float>((1 - a) * prev.y + a * q.y),
                     static_cast<float>((1 - a) * prev.z + a * q.z)};
            }
        }
        const CFPoint& r = d[static_cast<std::size_t>(p)];
        return {r.x, r.y, r.z};
    }

    DXF& dxf_;
    std::vector<Pair> p_;
    // The cursor moves forward and never back, so reading takes time in proportion to the number
    // of pairs.
    std::size_t i_ = 0;
    std::set<std::string> hatchBlocks_;
};

// Looks in the undecoded bytes, because the answer decides how the text is to be decoded. After
// the variable's line and the code line comes the value: "$ACADVER", "1", "AC1015" gives "AC1015".
// Empty if the variable or its value line is not there.
std::string HeaderValue(const std::string& bytes, std::string_view variable) {
    const std::size_t at = bytes.find(variable);
    if (at == std::string::npos) return {};
    // "$VAR\n<code>\n<value>\n"
    std::size_t p = bytes.find('\n', at);
    if (p == std::string::npos) return {};
    p = bytes.find('\n', p + 1);
    if (p == std::string::npos) return {};
    std::size_t end = bytes.find('\n', p + 1);
    std::string v = bytes.substr(p + 1, (end == std::string::npos ? bytes.size() : end) - p - 1);
    while (!v.empty() && (v.back() == '\r' || v.back() == ' ')) v.pop_back();
    return v.substr(0, 32);
}

}  // namespace

}  // namespace calcframe::drawing

// The drawing is emptied first, so a failed read leaves an empty drawing and not the earlier one.
// Returns 1 on success and 0 for binary DXF or broken pairs; entities that could not be held do
// not make it fail.
int DXF::ReadDxfBytes(std::string_view bytes) {
    using namespace calcframe::drawing;
    New_MemDxf();
    if (bytes.substr(0, 18) == "AutoCAD Binary DXF") return 0;
    std::string raw(bytes);
    const std::string version = HeaderValue(raw, "$ACADVER");
    const std::string codePage = HeaderValue(raw, "$DWGCODEPAGE");
    std::string text;
    // Comparing as text works because the version names have the same form and length: AC1015
    // sorts before AC1021 and AC1032 after it. A file without a version goes on to the code page
    // test.
    if (version >= "AC1021") {
        text = raw;  // UTF-8 from R2007 on
    } else if (codePage.empty() || SameName(codePage, "ANSI_936")) {
        text = winport::GbkToUtf8(raw).text;
    } else {
        // Another single-byte code page: its upper half read as Latin-1.
        for (unsigned char c : raw) {
            if (c < 0x80) {
                text += static_cast<char>(c);
            } else {
                // Two UTF-8 bytes hold the upper half: 0xE9 becomes 0xC3 0xA9.
                text += static_cast<char>(0xC0 | (c >> 6));
                text += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
    std::vector<Pair> pairs;
    if (!Tokenize(text, pairs)) {
        New_MemDxf();
        return 0;
    }
    Reader reader(*this, std::move(pairs));
    reader.Run();
    m_nSkipped = reader.skipped;
    return 1;
}

// A file that cannot be read gives the same result as a broken one: an empty drawing and 0.
int DXF::Read_FileDxf_To_Mem(const std::string& path) {
    std::string bytes;
    if (!winport::ReadFileBytes(path, bytes)) {
        New_MemDxf();
        return 0;
    }
    return ReadDxfBytes(bytes);
}
