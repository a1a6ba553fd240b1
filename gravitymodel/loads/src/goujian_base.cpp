/*
 * Keeps the base data of a member, derives outline edges from its solid, and works out the weight
 * and centroid of a section polygon cut at the water level. FormOutLine reads Solid and fills
 * OutLine, so the solid must be in place first; the two are cleared independently.
 * Get_GouJian_W_One uses only Material from the object and takes the polygon from its caller. The
 * record is a field line, a name line and then the material's own record, and reading must follow
 * that order.
 */
#include "gravitymodel/goujian_base.h"

#include <cmath>
#include <algorithm>
#include <list>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <spacekernel/solid_bool_model.h>
#include <winport/encoding.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/polygon_parts.h"
#include "load_angles.h"

namespace gravitymodel {

namespace {
constexpr double kGroupAngle = 10.0;  // degrees between normals of one group
constexpr int kMemberNameOnLine = 1;        // the record's name flag as written
}  // namespace

CMTGouJianBase::CMTGouJianBase() = default;
CMTGouJianBase::~CMTGouJianBase() = default;

// Assigns onto freshly default-constructed members, so the deep copy is written only once, in
// operator=.
CMTGouJianBase::CMTGouJianBase(const CMTGouJianBase& o) { *this = o; }

// Solid and the edges are owned through unique pointers, so both are cloned and the two members
// share nothing afterwards. A null edge stays null, which keeps the positions in OutLine the same.
CMTGouJianBase& CMTGouJianBase::operator=(const CMTGouJianBase& o) {
    if (this == &o) return *this;
    Name = o.Name;
    Material = o.Material;
    MaterialIndex = o.MaterialIndex;
    FrontX = o.FrontX;
    BottomY = o.BottomY;
    Corners = o.Corners;
    Solid.reset();
    if (o.Solid) {
        Solid = std::make_unique<CYQSBObject3D>();
        *Solid = *o.Solid;
    }
    ClearOutLine();
    for (const auto& e : o.OutLine) OutLine.push_back(e ? std::make_unique<CGeoEdge2D>(*e) : nullptr);
    return *this;
}

void CMTGouJianBase::Clear3DData() { Solid.reset(); }
void CMTGouJianBase::ClearOutLine() { OutLine.clear(); }

// Sorts the triangles into groups of nearly equal normals and keeps the edges that no other
// triangle of the same group shares. A cube of 12 triangles gives 6 groups of 2; each loses its
// diagonal and keeps 4 edges, so 24 is returned, with each cube edge present once from either
// side. Without a solid or faces it returns 0 and leaves the previous outline in place.
int CMTGouJianBase::FormOutLine() {
    if (!Solid || Solid->faces.empty()) return 0;
    ClearOutLine();
    std::list<const CYQSBFace*> work;
    for (const auto& f : Solid->faces)
        if (f) work.push_back(f.get());
    while (!work.empty()) {
        std::vector<const CYQSBFace*> group{work.front()};
        work.pop_front();
        // Normals are compared with this first face and not with the last one added, so a group on
        // a curved surface cannot creep on beyond the limit. The grouping therefore depends on the
        // order of the faces.
        const CGeoVector seed = group.front()->GetNormal();
        for (auto it = work.begin(); it != work.end();) {
            const CGeoVector n = (*it)->GetNormal();
            // Rounding can push the product of two equal unit normals just above 1, where acos
            // gives NaN and the face would miss its group; the clamp prevents that.
            const double dot = std::clamp(seed.x * n.x + seed.y * n.y + seed.z * n.z, -1.0, 1.0);
            if (std::acos(dot) * kDegPerRad < kGroupAngle) {
                group.push_back(*it);
                it = work.erase(it);
            } else {
                ++it;
            }
        }
        // Compares vertex pointers, not coordinates, and accepts either direction, because
        // neighbouring triangles may run along their common edge in opposite senses. Triangles
        // with separate vertex objects at the same place do not count as sharing an edge.
        auto hasEdge = [](const CYQSBFace* f, const CYQSBVertex* a, const CYQSBVertex* b) {
            const CYQSBVertex* v[3] = {f->V1, f->V2, f->V3};
            for (int k = 0; k < 3; ++k) {
                const CYQSBVertex* p = v[k];
                const CYQSBVertex* q = v[(k + 1) % 3];
                if ((p == a && q == b) || (p == b && q == a)) return true;
            }
            return false;
        };
        for (const CYQSBFace* f : group) {
            const CYQSBVertex* v[3] = {f->V1, f->V2, f->V3};
            for (int k = 0; k < 3; ++k) {
                const CYQSBVertex* a = v[k];
                const CYQSBVertex* b = v[(k + 1) % 3];
                bool inner = false;
                for (const CYQSBFace* g : group)
                    if (g != f && hasEdge(g, a, b)) {
                        inner = true;
                        break;
                    }
                if (inner || !a || !b) continue;
                auto edge = std::make_unique<CGeoEdge2D>(CGeoVertex(a->x, a->y, a->z), CGeoVertex(b->x, b->y, b->z));
                edge->SetEndZ(a->z, b->z);
                OutLine.push_back(std::move(edge));
            }
        }
    }
    return static_cast<int>(OutLine.size());
}

// Returns the split result 0, 1 or 2, or -1 for a null out or a polygon that cannot be split. V,
// V1 and V2 are section areas, so W is the weight per unit length of the member.
int CMTGouJianBase::Get_GouJian_W_One(const CDPtArray& polygon, double waterLevel, int noBuoyancy,
                                      CMTGouJianGravity* out) const {
    if (!out) return -1;
    CMTGouJianGravity& g = *out;
    detail::LevelSplit split;
    if (polygon.IsEmpty() || !detail::SplitAtLevel(polygon, waterLevel, split)) {
        g.W = g.V = g.x = g.y = g.V1 = g.V2 = 0;
        return -1;
    }
    const double gama = Material.GamaAbove;
    // With noBuoyancy set, the part under water keeps the unit weight used above it.
    const double gamaB = noBuoyancy ? Material.GamaAbove : Material.GamaBelow;
    const detail::PolygonPart& u = split.upper;
    const detail::PolygonPart& l = split.lower;
    switch (split.result) {
        case 0:
            g.W = gama * u.area;
            g.V = g.V1 = u.area;
            g.V2 = 0;
            g.x = u.cx;
            g.y = u.cy;
            g.c1 = CDPoint(u.cx, u.cy, 0);
            g.c2 = CDPoint();
            break;
        case 1:
            g.W = gamaB * l.area;
            g.V = g.V2 = l.area;
            g.V1 = 0;
            g.x = l.cx;
            g.y = l.cy;
            g.c2 = CDPoint(l.cx, l.cy, 0);
            g.c1 = CDPoint();
            break;
        default:
            // The centroid is weighted by weight, not area. Area 2 at 24 with centroid height 4
            // over area 3 at 14 with height 1.5 gives W = 48 + 42 = 90 and y = (63 + 192) / 90 =
            // 2.83. The test on W keeps a weightless material from dividing by zero.
            g.W = gama * u.area + gamaB * l.area;
            if (g.W > 0.00001) {
                g.x = (gamaB * l.area * l.cx + gama * u.area * u.cx) / g.W;
                g.y = (gamaB * l.area * l.cy + gama * u.area * u.cy) / g.W;
            } else {
                g.x = g.y = 0;
            }
            g.V1 = u.area;
            g.V2 = l.area;
            g.V = u.area + l.area;
            g.c1 = CDPoint(u.cx, u.cy, 0);
            g.c2 = CDPoint(l.cx, l.cy, 0);
            break;
    }
    // The operators of CMTGouJianGravity rebuild each part's weight as volume times unit weight,
    // so both are handed on here.
    g.Gama1 = gama;
    g.Gama2 = gamaB;
    return split.result;
}

int CMTGouJianBase::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The name field stays empty and the closing flag tells Load_Data to take the name from the
    // next line.
    f->Printf("%s,%f,%f,%d,%d\n", "", FrontX, BottomY, MaterialIndex, kMemberNameOnLine);
    f->Printf("%s\n", TextLine(Name));
    Material.Save_Data(f);
    return 1;
}

int CMTGouJianBase::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line, name = Name;
    int nameFollows = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%s,%g,%g,%d,%d\n", &name, &FrontX, &BottomY, &MaterialIndex, &nameFollows);
    // The flag: 0 the name is field 1, 1 it stands on the next line.
    if (!RecordFlagKnown(*f, nameFollows, 0, kMemberNameOnLine, 5)) return 0;
    // Field 1 was read into a local, so Name changes only once the flag is known to be valid. If
    // the flag is 1, the next line then replaces this value.
    Name = winport::CutToGbkBytes(name, CMTLoad::kNameBytes);
    if (nameFollows == kMemberNameOnLine && !ReadTextLine(f, kRecordLineCap, CMTLoad::kNameBytes, Name)) return 0;
    return Material.Load_Data(f);
}

int CMTGuiFanParam::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    ReadRecordLine(f, kRecordLineCap, line);
    return 1;
}

int CMTGuiFanParam::Save_Data(calcframe::TextFile* f) const { return f ? 1 : 0; }

}  // namespace gravitymodel
