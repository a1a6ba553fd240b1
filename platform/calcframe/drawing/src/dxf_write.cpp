// ASCII R12 DXF output (GBK, LF, reals "%.12g" in the C locale).
#include <algorithm>
#include <set>

#include <winport/format.h>
#include <winport/text_file.h>

#include "calcframe/dxf_text_codes.h"
#include "dxf_geometry.h"
#include "dxf_hatch.h"

namespace calcframe::drawing {



namespace {

using calcframe::DxfReal;

// Collects group code and value pairs in memory. Several of these are filled independently and
// their bytes joined, so sections can be produced in another order than they appear in the file.
class DxfOut {
public:
    DxfOut() : file_(calcframe::TextFile::ToMemory()) {}
    void Group(int code, std::string_view value) {
        file_->Puts(winport::Format("%3d\n", code));
        file_->Puts(value);
        file_->Puts("\n");
    }
    void Int(int code, int value) { Group(code, std::to_string(value)); }
    void Real(int code, double value) { Group(code, DxfReal(value)); }
    // The y and z codes follow from the x code: 11 gives 11, 21 and 31, and 1010 gives 1010, 1020
    // and 1030.
    void Point(int code, const CFPoint& p) {
        Real(code, p.x);
        Real(code + 10, p.y);
        Real(code + 20, p.z);
    }
    calcframe::TextFile& File() { return *file_; }
    std::string Bytes() const { return file_->Bytes(); }

private:
    std::unique_ptr<calcframe::TextFile> file_;
};

// A block still to be written for a hatch. The pointer borrows the entity from the drawing, which
// must stay unchanged until Run is done.
struct HatchBlock {
    std::string name;
    const ACAD_HATCH* hatch;
};

// Writes one drawing as R12 text. BLOCKS comes before ENTITIES in the file, yet the blocks that
// stand in for hatches are found only while entities are written, so Run fills separate buffers
// and joins them at the end. The name set and the hatch list grow during Run, so a Writer serves
// for one run.
class Writer {
public:
    explicit Writer(const DXF& dxf) : dxf_(dxf) {
        // The drawing's own block names are taken from the start, so a generated hatch name cannot
        // clash with one.
        for (const auto& b : dxf.m_aBlock) usedNames_.insert(b->name);
    }

    std::string Run() {
        DxfOut blocks, entities;
        // Hatches inside blocks queue themselves here too, so both loops must finish before the
        // hatch blocks are written.
        for (const auto& b : dxf_.m_aBlock) WriteBlock(blocks, *b);
        for (const auto& e : dxf_.m_aEntity) WriteEntity(entities, *e, {});
        // Hatch blocks may add further hatch blocks of their own: none, as
        // they hold only solids and lines.
        for (const auto& h : hatchBlocks_) WriteHatchBlock(blocks, h);
        DxfOut out;
        WriteHeader(out);
        WriteTables(out);
        out.Group(0, "SECTION");
        out.Group(2, "BLOCKS");
        // The out buffer ends with the opened BLOCKS section, which the block bytes continue; mid
        // then closes it and opens ENTITIES.
        std::string text = out.Bytes() + blocks.Bytes();
        DxfOut mid;
        mid.Group(0, "ENDSEC");
        mid.Group(0, "SECTION");
        mid.Group(2, "ENTITIES");
        DxfOut tail;
        tail.Group(0, "ENDSEC");
        tail.Group(0, "EOF");
        return text + mid.Bytes() + entities.Bytes() + tail.Bytes();
    }

private:
    void WriteHeader(DxfOut& o) {
        o.Group(0, "SECTION");
        o.Group(2, "HEADER");
        o.Group(9, "$ACADVER");
        // AC1009 is the version mark of R12, and ANSI_936 below names the GBK code page.
        o.Group(1, "AC1009");
        o.Group(9, "$DWGCODEPAGE");
        o.Group(3, "ANSI_936");
        const CFPoint lo = dxf_.Get_Min_Point(), hi = dxf_.Get_Max_Point();
        o.Group(9, "$EXTMIN");
        o.Point(10, lo);
        o.Group(9, "$EXTMAX");
        o.Point(10, hi);
        o.Group(9, "$LTSCALE");
        o.Real(40, 1.0);
        o.Group(0, "ENDSEC");
    }

    // Opens a table only. The caller writes the entries and the closing ENDTAB, and the count
    // should match the entries that follow.
    static void Table(DxfOut& o, const char* name, int count) {
        o.Group(0, "TABLE");
        o.Group(2, name);
        o.Int(70, count);
    }

    void WriteTables(DxfOut& o) {
        o.Group(0, "SECTION");
        o.Group(2, "TABLES");
        Table(o, "VPORT", 0);
        o.Group(0, "ENDTAB");
        std::vector<const DXF_LTYPE*> ltypes;
        // BYLAYER and BYBLOCK are references, not line types with a pattern. Filtering them first
        // keeps the count in the table head equal to the entries written.
        for (const auto& lt : dxf_.m_aLType)
            if (!SameName(lt.name, "BYLAYER") && !SameName(lt.name, "BYBLOCK")) ltypes.push_back(&lt);
        Table(o, "LTYPE", static_cast<int>(ltypes.size()));
        for (const DXF_LTYPE* lt : ltypes) {
            o.Group(0, "LTYPE");
            o.Group(2, lt->name);
            o.Int(70, 0);
            o.Group(3, lt->description);
            // 65 is the letter A, the alignment code of the format.
            o.Int(72, 65);
            // The number of dashes comes first, then the pattern length, then one group 49 for
            // each dash.
            o.Int(73, static_cast<int>(lt->dashes.size()));
            o.Real(40, lt->cycle);
            for (float d : lt->dashes) o.Real(49, d);
        }
        o.Group(0, "ENDTAB");
        Table(o, "LAYER", static_cast<int>(dxf_.m_aLayer.size()));
        for (const auto& l : dxf_.m_aLayer) {
            o.Group(0, "LAYER");
            o.Group(2, l.name);
            o.Int(70, 0);
            o.Int(62, l.color);
            o.Group(6, l.ltype);
        }
        o.Group(0, "ENDTAB");
        Table(o, "STYLE", static_cast<int>(dxf_.m_aStyle.size()));
        for (const auto& s : dxf_.m_aStyle) {
            o.Group(0, "STYLE");
            o.Group(2, s.name);
            o.Int(70, 0);
            o.Real(40, s.height);
            o.Real(41, s.widthFactor);
            o.Real(50, 0);
            o.Int(71, 0);
            // Group 42 is the last height used. A style with height 0 has no fixed height, so 2.5
            // is given instead.
            o.Real(42, s.height > 0 ? s.height : 2.5);
            o.Group(3, s.trueType ? s.font : s.font);
            o.Group(4, s.bigFont);
            // The TrueType mark travels as extended data under our application name, which other
            // readers can pass over.
            if (s.trueType) {
                o.Group(1001, kAppId);
                o.Group(1000, "TRUETYPE");
            }
        }
        o.Group(0, "ENDTAB");
        Table(o, "VIEW", 0);
        o.Group(0, "ENDTAB");
        Table(o, "UCS", 0);
        o.Group(0, "ENDTAB");
        // Extended data may only use application names registered here; the count must match the
        // list in the loop below.
        Table(o, "APPID", 2);
        for (const char* app : {"ACAD", kAppId}) {
            o.Group(0, "APPID");
            o.Group(2, app);
            o.Int(70, 0);
        }
        o.Group(0, "ENDTAB");
        Table(o, "DIMSTYLE", static_cast<int>(dxf_.m_aDimStyle.size()));
        for (const auto& d : dxf_.m_aDimStyle) {
            o.Group(0, "DIMSTYLE");
            o.Group(2, d.name);
            o.Int(70, 0);
            o.Real(40, d.scale);
            o.Real(41, d.arrowSize);
            o.Real(42, d.extOffset);
            o.Real(43, d.lineIncrement);
            o.Real(44, d.extBeyond);
            o.Real(46, d.lineExtend);
            o.Real(140, d.textHeight);
            o.Real(142, d.tickSize);
            o.Real(144, d.lengthFactor);
            o.Real(147, d.textGap);
            o.Int(77, d.textAbove);
            o.Int(176, d.lineColor);
            o.Int(177, d.extColor);
            o.Int(178, d.textColor);
            // The text style and the number of decimals go out as extended data, behind the
            // ordinary groups as the format requires.
            o.Group(1001, kAppId);
            o.Group(1000, d.textStyle);
            o.Int(1070, d.decimals);
        }
        o.Group(0, "ENDTAB");
        o.Group(0, "ENDSEC");
    }

    void WriteBlock(DxfOut& o, const DXF_BLOCK& b) {
        o.Group(0, "BLOCK");
        o.Group(8, "0");
        o.Group(2, b.name);
        o.Int(70, b.flags);
        o.Point(10, b.base);
        o.Group(3, b.name);
        o.Group(1, "");
        // The path starts with the block itself, so an INSERT that leads back to it is recognised
        // as a cycle.
        for (const auto& e : b.entities) WriteEntity(o, *e, {&b});
        o.Group(0, "ENDBLK");
        o.Group(8, "0");
    }

    // True when following the block from the path would loop or nest too deep.
    bool Refused(const std::string& name, std::vector<const DXF_BLOCK*> path) const {
        // The path is a copy for each call, so the same block used twice side by side is not taken
        // for a cycle. Writing block A with an INSERT of B, where B inserts A: B is added to the
        // path, then A is found in it, and A's INSERT of B is left out.
        const DXF_BLOCK* block = dxf_.GetBlock(name);
        // An unknown block name leads nowhere, so it cannot loop and its INSERT is still written.
        if (!block) return false;
        if (std::find(path.begin(), path.end(), block) != path.end()) return true;
        // From the ENTITIES section the path starts empty, so a chain of exactly kMaxBlockNesting
        // blocks passes and one more is refused. The refusal travels back up and drops the outer
        // INSERT as well.
        if (path.size() >= static_cast<std::size_t>(kMaxBlockNesting)) return true;
        path.push_back(block);
        for (const auto& e : block->entities) {
            if (e->GetType() == DXF_INSERT && Refused(static_cast<const ACAD_INSERT&>(*e).block, path)) return true;
        }
        return false;
    }

    // Writes the groups the entity types share. Line type and colour are left out when they are by
    // layer, which is what a reader assumes without them; an empty layer becomes layer 0.
    static void Common(DxfOut& o, const char* type, const ACAD_ENTITY& e) {
        o.Group(0, type);
        o.Group(8, e.m_strLayer.empty() ? "0" : e.m_strLayer);
        if (!e.m_strLType.empty() && !SameName(e.m_strLType, "BYLAYER")) o.Group(6, e.m_strLType);
        if (e.m_nColor != kColorByLayer) o.Int(62, e.m_nColor);
    }

    // Writes one entity, with the path naming the blocks being written around it: empty for
    // ENTITIES, the block itself for BLOCKS. Only INSERT looks at the path. A type without a case
    // writes nothing.
    void WriteEntity(DxfOut& o, const ACAD_ENTITY& e, const std::vector<const DXF_BLOCK*>& path) {
        switch (e.GetType()) {
        case DXF_POINT:
            Common(o, "POINT", e);
            o.Point(10, static_cast<const ACAD_POINT&>(e).pt);
            break;
        case DXF_LINE: {
            const auto& l = static_cast<const ACAD_LINE&>(e);
            Common(o, "LINE", e);
            o.Point(10, l.p1);
            o.Point(11, l.p2);
            break;
        }
        case DXF_TEXT: {
            const auto& t = static_cast<const ACAD_TEXT&>(e);
            // Common is not called here, as WriteDxfText writes the type, layer, line type and
            // colour itself.
            calcframe::WriteDxfText(o.File(), {.x = t.pt.x, .y = t.pt.y, .z = t.pt.z, .height = t.height,
                                               .angle = t.angle, .widthFactor = t.widthFactor,
                                               .layer = t.m_strLayer, .ltype = t.m_strLType, .color = t.m_nColor,
                                               .style = t.style, .text = t.text});
            break;
        }
        case DXF_CIRCLE: {
            const auto& c = static_cast<const ACAD_CIRCLE&>(e);
            Common(o, "CIRCLE", e);
            o.Point(10, c.center);
            o.Real(40, c.radius);
            break;
        }
        case DXF_ARC: {
            const auto& a = static_cast<const ACAD_ARC&>(e);
            Common(o, "ARC", e);
            o.Point(10, a.center);
            o.Real(40, a.radius);
            o.Real(50, a.startAngle);
            o.Real(51, a.endAngle);
            break;
        }
        case DXF_POLYLINE: {
            const auto& pl = static_cast<const ACAD_POLYLINE&>(e);
            Common(o, "POLYLINE", e);
            // Announces that VERTEX entities follow; they run up to the SEQEND.
            o.Int(66, 1);
            o.Point(10, {});
            // Passes on only the closed and 3D bits; other flags are dropped because the vertices
            // are written without the data they would announce.
            o.Int(70, pl.flags & (ACAD_POLYLINE::kClosed | ACAD_POLYLINE::k3D));
            for (const auto& v : pl.vertices) {
                o.Group(0, "VERTEX");
                o.Group(8, e.m_strLayer.empty() ? "0" : e.m_strLayer);
                o.Point(10, {v.x, v.y, v.z});
                // Widths and bulges apply to flat polylines only, so a 3D one leaves them out.
                if ((pl.flags & ACAD_POLYLINE::k3D) == 0) {
                    o.Real(40, v.startWidth);
                    o.Real(41, v.endWidth);
                    o.Real(42, v.bulge);
                }
                // 32 marks a vertex of a 3D polyline and has to agree with the 3D bit in the head.
                o.Int(70, (pl.flags & ACAD_POLYLINE::k3D) ? 32 : 0);
            }
            o.Group(0, "SEQEND");
            o.Group(8, e.m_strLayer.empty() ? "0" : e.m_strLayer);
            break;
        }
        case DXF_SOLID:
        case DXF_3DFACE: {
            const CFPoint* pts = e.GetType() == DXF_SOLID ? static_cast<const ACAD_SOLID&>(e).pts
                                                          : static_cast<const ACAD_3DFACE&>(e).pts;
            Common(o, e.GetType() == DXF_SOLID ? "SOLID" : "3DFACE", e);
            // The four corners take x codes 10 to 13, so y has 20 to 23 and z 30 to 33.
            for (int k = 0; k < 4; ++k) o.Point(10 + k, pts[k]);
            break;
        }
        case DXF_INSERT: {
            const auto& ins = static_cast<const ACAD_INSERT&>(e);
            if (Refused(ins.block, path)) break;  // a cycle or too deep: left out
            Common(o, "INSERT", e);
            o.Group(2, ins.block);
            o.Point(10, ins.pt);
            o.Real(41, ins.sx);
            o.Real(42, ins.sy);
            o.Real(43, ins.sz);
            o.Real(50, ins.angle);
            break;
        }
        case DXF_DIMENSION: {
            const auto& d = static_cast<const ACAD_DIMENSION&>(e);
            Common(o, "DIMENSION", e);
            // The block holds the drawn picture of the dimension; the points below give its
            // definition.
            o.Group(2, d.block);
            o.Group(3, d.dimStyle);
            if (d.dimType == ACAD_DIMENSION::kAngular) {
                // The angle lies between two lines: 13 to 14 is the vertex to ext1, and 15 to 10
                // is the vertex to ext2. Group 16 places the arc, so defPoint goes there and not
                // into group 10 as in the other branch.
                o.Point(10, d.ext2);
                o.Point(11, d.textPoint);
                // 2 is the angular type, and 32 says that the block belongs to this dimension
                // alone; together 34.
                o.Int(70, 2 | 32);
                o.Group(1, calcframe::EncodeDxfText(d.text));
                o.Point(13, d.vertex);
                o.Point(14, d.ext1);
                o.Point(15, d.vertex);
                o.Point(16, d.defPoint);
            } else {
                o.Point(10, d.defPoint);
                o.Point(11, d.textPoint);
                o.Int(70, d.dimType | 32);
                o.Group(1, calcframe::EncodeDxfText(d.text));
                o.Point(13, d.ext1);
                o.Point(14, d.ext2);
                o.Real(50, d.angle);
            }
            o.Group(1001, kAppId);
            o.Group(1000, "DIMSIZE");
            // Extended data has no field names, so a reader tells these five sizes apart by their
            // order alone. Changing the order changes their meaning in files already written.
            for (float v : {d.arrowSize, d.textHeight, d.extBeyond, d.extGap, d.textGap}) o.Real(1040, v);
            o.Int(1070, d.tick ? 1 : 0);
            o.Group(1000, d.textStyle);
            break;
        }
        case DXF_HATCH: {
            const auto& h = static_cast<const ACAD_HATCH&>(e);
            std::string name;
            // The search starts at the number of hatches so far plus one. If the drawing already
            // has *X1, the first hatch fails on it and takes *X2; the second starts at 2, fails
            // and takes *X3.
            for (int n = static_cast<int>(hatchBlocks_.size()) + 1;; ++n) {
                name = "*X" + std::to_string(n);
                if (usedNames_.insert(name).second) break;
            }
            // Only queued here; Run writes the block later into the BLOCKS section, since R12 has
            // no HATCH entity.
            hatchBlocks_.push_back({name, &h});
            Common(o, "INSERT", e);
            o.Group(2, name);
            // The block's geometry is in drawing coordinates, so it is inserted at the origin,
            // unscaled and unturned.
            o.Point(10, {});
            o.Real(41, 1);
            o.Real(42, 1);
            o.Real(43, 1);
            o.Real(50, 0);
            // The hatch itself, for readers that know our application.
            o.Group(1001, kAppId);
            o.Group(1000, "HATCH");
            o.Group(1000, calcframe::EncodeDxfText(h.pattern));
            o.Int(1070, h.solid ? 1 : 0);
            o.Real(1040, h.patternAngle);
            o.Real(1040, h.patternScale);
            // The loop count, and each loop's vertex count, precede their data, as nothing else
            // marks where a loop ends.
            o.Int(1070, static_cast<int>(h.loops.size()));
            for (const auto& loop : h.loops) {
                o.Int(1070, static_cast<int>(loop.size()));
                for (const auto& v : loop) {
                    o.Point(1010, {v.x, v.y, v.z});
                    o.Real(1040, v.bulge);
                }
            }
            break;
        }
        default: break;
        }
    }

    void WriteHatchBlock(DxfOut& o, const HatchBlock& hb) {
        o.Group(0, "BLOCK");
        o.Group(8, "0");
        o.Group(2, hb.name);
        // 1 marks an anonymous block, which fits the *X names.
        o.Int(70, 1);
        o.Point(10, {});
        o.Group(3, hb.name);
        o.Group(1, "");
        const ACAD_HATCH& h = *hb.hatch;
        auto style = [&](const char* type) {
            o.Group(0, type);
            // Contents on layer 0 take the layer of the INSERT, just as colour 0 takes its colour.
            o.Group(8, "0");
            o.Int(62, 0);  // BYBLOCK: the insert's colour
        };
        // A solid hatch is filled with four-cornered SOLIDs, a patterned one drawn as single
        // LINEs.
        if (h.solid) {
            for (const auto& q : HatchFillQuads(h)) {
                style("SOLID");
                for (int k = 0; k < 4; ++k) o.Point(10 + k, q.pts[k]);
            }
        } else {
            for (const auto& s : HatchPatternSegments(h)) {
                style("LINE");
                o.Point(10, s.a);
                o.Point(11, s.b);
            }
        }
        o.Group(0, "ENDBLK");
        o.Group(8, "0");
    }

    // Borrowed, not copied: the drawing must outlive the Writer.
    const DXF& dxf_;
    // Block names in use, both the drawing's and the generated ones.
    std::set<std::string> usedNames_;
    // Hatches in the order they were met, each with the name its INSERT already refers to.
    std::vector<HatchBlock> hatchBlocks_;
};

}  // namespace

}  // namespace calcframe::drawing

std::string DXF::WriteDxfBytes() const { return calcframe::drawing::Writer(*this).Run(); }

// Returns 1 on success and 0 for an empty path or a failed write. The flag has no effect.
int DXF::Write_MemDxf_To_File(const std::string& path, int /*flag*/) const {
    if (path.empty()) return 0;
    return winport::WriteFileAtomic(path, WriteDxfBytes()) ? 1 : 0;
}
