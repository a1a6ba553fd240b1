/*
 * Keeps a drawing in memory: tables of layers, line types, text styles and dimension styles, plus
 * blocks and entities. The Write_ calls for single shapes build an entity with default properties
 * filled in and hand it to Add, while AddEntity stamps an entity with the current id and measures
 * its box. The drawing's extents are then merged from these stored boxes, without measuring again.
 * Names are compared without regard to case throughout, and adding a table entry under a known
 * name replaces it. Write_Tables comes last, since it supplies whatever the entities refer to but
 * nobody defined.
 */
#include "calcframe/dxf.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <winport/format.h>
#include <winport/text_file.h>

#include "calcframe/cad_color.h"
#include "calcframe/shape_font.h"
#include "dxf_geometry.h"

using calcframe::drawing::Affine;
using calcframe::drawing::Bounds;

// The cast to unsigned char is needed because toupper is undefined for negative char values, which
// bytes above 127 can be.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// Returns a colour number from 0 to 256, one of the two named constants, or -1 for anything else.
// Blanks around the text are ignored, so " 12 " gives 12, while "300" and "1x" give -1. The limit
// of three characters also keeps the sum from overflowing.
int ParseColorText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (SameName(text, "BYLAYER")) return kColorByLayer;
    if (SameName(text, "BYBLOCK")) return kColorByBlock;
    if (text.empty() || text.size() > 3) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value <= 256 ? value : -1;
}

// Packs the colour as 0xRRGGBB, so 255, 128, 0 becomes 0xFF8000. Numbers outside 1 to 255 have no
// colour of their own and give -1.
int ACAD_ENTITY::GetColorNew() const {
    int r = 0, g = 0, b = 0;
    if (m_nColor < 1 || m_nColor > 255 || !Get_AcadRGB(m_nColor, r, g, b)) return -1;
    return (r << 16) | (g << 8) | b;
}

namespace {

// Returns a pointer into the vector, which holds only until the list next grows or is cleared.
template <class T>
T* FindByName(std::vector<T>& list, std::string_view name) {
    for (auto& item : list)
        if (SameName(item.name, name)) return &item;
    return nullptr;
}

// A known name is overwritten in its place, so table order stays the same and the new spelling of
// the name is taken over.
template <class T>
void Upsert(std::vector<T>& list, T item) {
    if (T* found = FindByName(list, item.name)) {
        *found = std::move(item);
    } else {
        list.push_back(std::move(item));
    }
}

}  // namespace

DXF::DXF() { New_MemDxf(); }
DXF::~DXF() = default;

// Makes a deep copy, as blocks and entities are owned through unique_ptr. Copying onto itself must
// stop early, because clearing the lists would destroy the source. Clones are pushed directly, not
// through AddEntity, so they are neither stamped with a new id nor measured again.
void DXF::CopyFrom(const DXF& other) {
    if (&other == this) return;
    m_aLayer = other.m_aLayer;
    m_aLType = other.m_aLType;
    m_aStyle = other.m_aStyle;
    m_aDimStyle = other.m_aDimStyle;
    m_aBlock.clear();
    for (const auto& b : other.m_aBlock) {
        auto copy = std::make_unique<DXF_BLOCK>();
        copy->name = b->name;
        copy->base = b->base;
        copy->flags = b->flags;
        for (const auto& e : b->entities) copy->entities.push_back(e->Clone());
        m_aBlock.push_back(std::move(copy));
    }
    m_aEntity.clear();
    for (const auto& e : other.m_aEntity) m_aEntity.push_back(e->Clone());
    m_nCurEntityID = other.m_nCurEntityID;
    m_nSkipped = other.m_nSkipped;
}

int DXF::New_MemDxf() {
    m_aLayer.clear();
    m_aLType.clear();
    m_aStyle.clear();
    m_aDimStyle.clear();
    m_aBlock.clear();
    m_aEntity.clear();
    m_nCurEntityID = 0;
    m_nSkipped = 0;
    m_aLayer.push_back({"0", 7, "CONTINUOUS"});
    m_aLType.push_back({"CONTINUOUS", "Solid line", {}, 0.0f});
    // BYLAYER stands in the table as an entry of its own, so Write_Tables finds it and does not go
    // looking for a pattern of that name.
    m_aLType.push_back({"BYLAYER", "", {}, 0.0f});
    return 1;
}

void DXF::Clear() { New_MemDxf(); }

// Blocks go along with the entities, but the tables and the current entity id stay.
void DXF::ClearAllEntity() {
    m_aEntity.clear();
    m_aBlock.clear();
}

// Adds a line type from n dash lengths, in which negative values are gaps and zero is a dot.
// Returns 0 for an empty name, a negative count, or missing dashes when n is positive.
int DXF::Add_LType(const std::string& name, const std::string& desc, int n, float cycle,
                   const float* dashes, float scale) {
    if (name.empty() || n < 0 || (n > 0 && !dashes)) return 0;
    DXF_LTYPE lt{name, desc, {}, 0.0f};
    for (int i = 0; i < n; ++i) lt.dashes.push_back(dashes[i] * scale);
    float sum = 0.0f;
    for (float d : lt.dashes) sum += std::fabs(d);
    // The cycle is the sum of the scaled lengths without sign: 6 and -3 at scale 2 give 12 + 6 =
    // 18. The cycle argument counts only when all dashes are zero.
    lt.cycle = n > 0 ? (sum > 0 ? sum : cycle * scale) : 0.0f;
    Upsert(m_aLType, std::move(lt));
    return 1;
}

// These dashes are shorter than those of the same names in StandardLTypes, and they replace any
// definition already present.
int DXF::Add_Default_LineType() {
    const float dashed[] = {6.0f, -3.0f};
    const float dashdot[] = {12.0f, -3.0f, 0.0f, -3.0f};
    const float dot[] = {0.0f, -3.0f};
    Add_LType("CONTINUOUS", "Solid line", 0, 0.0f, nullptr);
    Add_LType("DASHED", "__ __ __ __", 2, 9.0f, dashed);
    Add_LType("DASHDOT", "__ . __ . __", 4, 18.0f, dashdot);
    Add_LType("DOT", ". . . . . .", 2, 3.0f, dot);
    return 1;
}

// A width factor of zero or less becomes 1, so text in this style cannot collapse or be mirrored
// by it.
int DXF::Add_STyle(const std::string& name, const std::string& font, const std::string& bigFont,
                   float height, float widthFactor) {
    if (name.empty()) return 0;
    Upsert(m_aStyle, DXF_STYLE{name, font, bigFont, height, widthFactor > 0 ? widthFactor : 1.0f, false});
    return 1;
}

int DXF::Add_TrueType_STyle(const std::string& name, const std::string& fontName, float height,
                            float widthFactor) {
    if (name.empty()) return 0;
    Upsert(m_aStyle, DXF_STYLE{name, fontName, "", height, widthFactor > 0 ? widthFactor : 1.0f, true});
    return 1;
}

// A colour outside 1 to 255 becomes 7, and an empty line type becomes CONTINUOUS.
int DXF::Add_Layer(const std::string& name, int color, const std::string& ltype) {
    if (name.empty()) return 0;
    Upsert(m_aLayer, DXF_LAYER{name, color >= 1 && color <= 255 ? color : 7,
                               ltype.empty() ? std::string("CONTINUOUS") : ltype});
    return 1;
}

int DXF::Add_DimStyle(const DXF_DIMSTYLE& style) {
    if (style.name.empty()) return 0;
    Upsert(m_aDimStyle, style);
    return 1;
}

const DXF_STYLE* DXF::GetStyle(std::string_view name) const {
    // The const_cast only lets the one search template serve both cases; the result is const
    // again, so nothing is written through it.
    return FindByName(const_cast<std::vector<DXF_STYLE>&>(m_aStyle), name);
}
const DXF_LAYER* DXF::GetLayer(std::string_view name) const {
    return FindByName(const_cast<std::vector<DXF_LAYER>&>(m_aLayer), name);
}
const DXF_LTYPE* DXF::GetLTypeDef(std::string_view name) const {
    return FindByName(const_cast<std::vector<DXF_LTYPE>&>(m_aLType), name);
}
const DXF_DIMSTYLE* DXF::GetDimStyle(std::string_view name) const {
    return FindByName(const_cast<std::vector<DXF_DIMSTYLE>&>(m_aDimStyle), name);
}
DXF_DIMSTYLE* DXF::GetDimStyle(std::string_view name) { return FindByName(m_aDimStyle, name); }

const DXF_BLOCK* DXF::GetBlock(std::string_view name) const {
    for (const auto& b : m_aBlock)
        if (SameName(b->name, name)) return b.get();
    return nullptr;
}
DXF_BLOCK* DXF::GetBlock(std::string_view name) {
    return const_cast<DXF_BLOCK*>(static_cast<const DXF*>(this)->GetBlock(name));
}

// Always returns a new, empty block. One of the same name is destroyed, so pointers to it or its
// entities become invalid. Pointers to other blocks survive, since the list holds owners and not
// the blocks themselves.
DXF_BLOCK* DXF::AddBlock(const std::string& name, CFPoint base, int flags) {
    auto block = std::make_unique<DXF_BLOCK>();
    block->name = name;
    block->base = base;
    block->flags = flags;
    for (auto& b : m_aBlock) {
        if (SameName(b->name, name)) {
            b = std::move(block);
            return b.get();
        }
    }
    m_aBlock.push_back(std::move(block));
    return m_aBlock.back().get();
}

// Takes the highest number in use after the prefix and adds one: with *D1 and *D7 present, the
// prefix *D gives *D8. Endings that are not numbers count as 0. The name is not reserved, so a
// second call before AddBlock returns the same one.
std::string DXF::NewAnonymousBlockName(std::string_view prefix) {
    int highest = 0;
    for (const auto& b : m_aBlock) {
        if (b->name.size() > prefix.size() && SameName(std::string_view(b->name).substr(0, prefix.size()), prefix))
            highest = std::max(highest, std::atoi(b->name.c_str() + prefix.size()));
    }
    return std::string(prefix) + std::to_string(highest + 1);
}

// Writes no file; it completes the tables so that each reference made by a layer or entity has an
// entry. Existing definitions are left alone.
int DXF::Write_Tables() {
    auto needLayer = [&](const std::string& name) {
        if (!name.empty() && !GetLayer(name)) m_aLayer.push_back({name, 7, "CONTINUOUS"});
    };
    auto needLType = [&](const std::string& name) {
        if (name.empty() || SameName(name, "BYBLOCK") || GetLTypeDef(name)) return;
        // The empty file name selects the built-in patterns. A name unknown there gets an entry
        // without dashes, so the reference still resolves.
        if (Add_LType("", name) == 0) m_aLType.push_back({name, "", {}, 0.0f});
    };
    auto needStyle = [&](const std::string& name) {
        if (!name.empty() && !GetStyle(name)) m_aStyle.push_back({name, "txt", "", 0.0f, 1.0f, false});
    };
    auto visit = [&](const ACAD_ENTITY& e) {
        needLayer(e.m_strLayer);
        needLType(e.m_strLType);
        if (e.GetType() == DXF_TEXT) needStyle(static_cast<const ACAD_TEXT&>(e).style);
        if (e.GetType() == DXF_DIMENSION) {
            const auto& d = static_cast<const ACAD_DIMENSION&>(e);
            needStyle(d.textStyle);
            if (!GetDimStyle(d.dimStyle)) m_aDimStyle.push_back(DXF_DIMSTYLE{.name = d.dimStyle});
        }
        if (e.GetType() == DXF_INSERT) {
            const auto& ins = static_cast<const ACAD_INSERT&>(e);
            // An insert of an undefined block gets an empty one under that name.
            if (!GetBlock(ins.block)) AddBlock(ins.block);
        }
    };
    needStyle("STANDARD");
    if (!GetDimStyle("STANDARD")) m_aDimStyle.push_back(DXF_DIMSTYLE{.name = "STANDARD"});
    for (const auto& layer : std::vector<DXF_LAYER>(m_aLayer)) needLType(layer.ltype);
    for (const auto& e : m_aEntity) visit(*e);
    // Loops by index and reads the size anew each time, because visit may append a block and so
    // move the list's storage, which would break iterators.
    for (std::size_t i = 0; i < m_aBlock.size(); ++i)
        for (std::size_t k = 0; k < m_aBlock[i]->entities.size(); ++k) visit(*m_aBlock[i]->entities[k]);
    return 1;
}

// Takes ownership and returns a pointer that stays valid while the list grows. The box is measured
// here once, so a caller who alters the entity afterwards has to call UpdateExtents again.
ACAD_ENTITY* DXF::AddEntity(std::unique_ptr<ACAD_ENTITY> entity) {
    if (!entity) return nullptr;
    entity->m_nGJIndex = m_nCurEntityID;
    UpdateExtents(*entity);
    m_aEntity.push_back(std::move(entity));
    return m_aEntity.back().get();
}

// Unites the boxes of all primitives the entity resolves to, starting from the identity placement.
// An entity without any is flagged as having no extents, so its zero corners are not mistaken for
// a point at the origin.
void DXF::UpdateExtents(ACAD_ENTITY& entity) const {
    Bounds b;
    calcframe::drawing::ForEachPlacedOne(*this, entity, Affine{}, [&](const calcframe::drawing::Placed& p) {
        calcframe::drawing::AddPrimitiveBounds(*this, p.entity, p.place, b);
    });
    entity.m_bHasExtents = !b.empty;
    entity.m_min = b.empty ? CFPoint{} : b.min;
    entity.m_max = b.empty ? CFPoint{} : b.max;
}

namespace {

// Unreadable colour text falls back to the layer's colour instead of failing the write.
int ColorOf(const std::string& text) {
    const int c = ParseColorText(text);
    return c < 0 ? kColorByLayer : c;
}

template <class T>
std::unique_ptr<T> Styled(const std::string& layer, const std::string& color, const std::string& ltype) {
    auto e = std::make_unique<T>();
    e->m_strLayer = layer.empty() ? "0" : layer;
    e->m_nColor = ColorOf(color);
    e->m_strLType = ltype.empty() ? "BYLAYER" : ltype;
    return e;
}

}  // namespace

int DXF::Write_Line(float x1, float y1, float z1, float x2, float y2, float z2, float width,
                    const std::string& layer, const std::string& color, const std::string& ltype) {
    // A width of exactly 1, or of zero or less, means a plain line. Any other width needs a
    // polyline, as the line entity built below is given no width.
    if (width != 1.0f && width > 0.0f) {
        return Write_Pline(x1, y1, z1, x2, y2, z2, width, width, 1.0f, layer, color, ltype);
    }
    auto line = Styled<ACAD_LINE>(layer, color, ltype);
    line->p1 = {x1, y1, z1};
    line->p2 = {x2, y2, z2};
    Add(std::move(line));
    return 1;
}

int DXF::Write_Pline(float x1, float y1, float z1, float x2, float y2, float z2, float w1,
                     float w2, float factor, const std::string& layer, const std::string& color,
                     const std::string& ltype) {
    auto pl = Styled<ACAD_POLYLINE>(layer, color, ltype);
    // Any height other than zero marks the polyline as three-dimensional.
    if (z1 != 0.0f || z2 != 0.0f) pl->flags |= ACAD_POLYLINE::k3D;
    const float k = factor > 0 ? factor : 1.0f;
    // The widths belong to the segment that starts at a vertex, so the first carries both and the
    // last has none.
    pl->vertices.push_back({x1, y1, z1, 0.0f, w1 * k, w2 * k});
    pl->vertices.push_back({x2, y2, z2, 0.0f, 0.0f, 0.0f});
    Add(std::move(pl));
    return 1;
}

int DXF::Write_3DFace(const float xyz[12], const std::string& layer, const std::string& color,
                      const std::string& ltype) {
    auto face = Styled<ACAD_3DFACE>(layer, color, ltype);
    for (int k = 0; k < 4; ++k) face->pts[k] = {xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2]};
    Add(std::move(face));
    return 1;
}

int DXF::Write_Solid(const float xyz[12], const std::string& layer, const std::string& color,
                     const std::string& ltype) {
    auto solid = Styled<ACAD_SOLID>(layer, color, ltype);
    for (int k = 0; k < 4; ++k) solid->pts[k] = {xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2]};
    Add(std::move(solid));
    return 1;
}

int DXF::Write_Text(float x, float y, float z, float height, float angle, const std::string& text,
                    const std::string& style, const std::string& layer, const std::string& color,
                    const std::string& ltype) {
    auto t = Styled<ACAD_TEXT>(layer, color, ltype);
    t->pt = {x, y, z};
    t->height = height;
    t->angle = angle;
    t->style = style.empty() ? "STANDARD" : style;
    // The width factor is copied from the style now, so the style has to be added before the text,
    // and later changes to it do not reach this entity.
    if (const DXF_STYLE* s = GetStyle(t->style)) t->widthFactor = s->widthFactor;
    t->text = text;
    Add(std::move(t));
    return 1;
}

// A negative factor counts by its size, and zero means the style's own factor, or 1 if there is no
// such style. Only the factor comes from the style; the glyph widths are those of the active shape
// font.
float DXF::GetTextWidth(std::string_view text, float h, float wf, const char* style) const {
    if (wf < 0) wf = -wf;
    if (wf == 0) {
        const DXF_STYLE* s = style ? GetStyle(style) : nullptr;
        wf = s ? s->widthFactor : 1.0f;
    }
    return calcframe::ShapeTextWidth(calcframe::ActiveShapeFont(), text, h, wf);
}

namespace {

// Adding the two opposite corners of each box is enough to enclose it. Entities without extents
// are skipped, since their zero corners would pull the result to the origin.
Bounds EntityExtents(const std::vector<std::unique_ptr<ACAD_ENTITY>>& entities) {
    Bounds b;
    for (const auto& e : entities) {
        if (!e->m_bHasExtents) continue;
        b.Add(e->m_min);
        b.Add(e->m_max);
    }
    return b;
}

}  // namespace

CFRect DXF::GetFRect() const {
    const Bounds b = EntityExtents(m_aEntity);
    if (b.empty) return {};
    return {b.min.x, b.min.y, b.max.x, b.max.y};
}

CFPoint DXF::Get_Min_Point() const {
    const Bounds b = EntityExtents(m_aEntity);
    return b.empty ? CFPoint{} : b.min;
}

CFPoint DXF::Get_Max_Point() const {
    const Bounds b = EntityExtents(m_aEntity);
    return b.empty ? CFPoint{} : b.max;
}

namespace {

struct StandardLType {
    const char* name;
    const char* description;
    std::vector<float> dashes;
};

// Built on first use and then shared. Write_Tables draws on these patterns for names used but
// never defined.
const std::vector<StandardLType>& StandardLTypes() {
    static const std::vector<StandardLType> types = {
        {"CONTINUOUS", "Solid line", {}},
        {"DASHED", "__ __ __ __", {12.7f, -6.35f}},
        {"HIDDEN", "_ _ _ _ _ _", {6.35f, -3.175f}},
        {"CENTER", "____ _ ____ _", {31.75f, -6.35f, 6.35f, -6.35f}},
        {"DASHDOT", "__ . __ . __", {12.7f, -6.35f, 0.0f, -6.35f}},
        {"DOT", ". . . . . .", {0.0f, -6.35f}},
        {"PHANTOM", "_____ _ _ _____", {31.75f, -6.35f, 6.35f, -6.35f, 6.35f, -6.35f}},
        {"DIVIDE", "__ . . __ . .", {12.7f, -6.35f, 0.0f, -6.35f, 0.0f, -6.35f}},
        {"BORDER", "__ __ . __ __", {12.7f, -6.35f, 12.7f, -6.35f, 0.0f, -6.35f}},
    };
    return types;
}

// The definition of `name` in .lin text: "*NAME,description" then
// "A,dash,dash,…"; complex elements in brackets are left out.
bool FindInLin(std::string_view text, std::string_view name, std::string& desc, std::vector<float>& dashes) {
    std::size_t pos = 0;
    bool found = false;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with("*")) {
            const std::size_t comma = line.find(',');
            // The count comma - 1 leaves out the star: in "*DOT,Dots" the comma is at 4, so three
            // characters from position 1 give DOT. Each header sets found afresh, so a pattern
            // line counts only under the header that matched.
            found = SameName(line.substr(1, comma == std::string_view::npos ? line.npos : comma - 1), name);
            if (found) desc = comma == std::string_view::npos ? "" : std::string(line.substr(comma + 1));
            continue;
        }
        if (!found || !(line.starts_with("A") || line.starts_with("a"))) continue;
        std::size_t at = line.find(',');
        while (at != std::string_view::npos) {
            // Each pass takes the text between two commas, so "A,12.7,-6.35" yields 12.7 and
            // -6.35. At most 12 dashes are kept.
            std::size_t next = line.find(',', at + 1);
            std::string_view field = line.substr(at + 1, next == std::string_view::npos ? line.npos : next - at - 1);
            if (!field.empty() && field.front() != '[' && dashes.size() < 12)
                dashes.push_back(static_cast<float>(winport::Atof(field)));
            at = next;
        }
        return true;
    }
    return false;
}

}  // namespace

// Looks the name up in a pattern file, or among the built-in types if no file is given or it
// cannot be read. A file that was read but lacks the name gives 0, with no fallback to the
// built-in types.
int DXF::Add_LType(const std::string& patFile, const std::string& name) {
    if (name.empty()) return 0;
    std::string text;
    if (!patFile.empty() && winport::ReadFileBytes(patFile, text)) {
        std::string desc;
        std::vector<float> dashes;
        if (!FindInLin(text, name, desc, dashes)) return 0;
        // The cycle is passed as 0 because the other overload works it out from the dashes.
        return Add_LType(name, desc, static_cast<int>(dashes.size()), 0.0f, dashes.data());
    }
    for (const auto& t : StandardLTypes()) {
        if (SameName(t.name, name))
            return Add_LType(t.name, t.description, static_cast<int>(t.dashes.size()), 0.0f, t.dashes.data());
    }
    return 0;
}
