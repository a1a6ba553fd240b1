/*
 * Holds the soil regions of a section as outlines of node numbers, with the lookups, edits and
 * file records that go with them. Coordinates live in two node lists, NodesFix and NodesAdd, and
 * GetNodePtr turns an outline's numbers into points for the geometric queries. Changing a node's
 * number therefore means changing the outlines with it, as DeleteNode does. Loading builds each
 * list aside and swaps it in only once it has been read whole.
 */
#include "gravitymodel/soil_domain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include <calcframe/easy_input.h>
#include <calcframe/field_scan.h>
#include <calcframe/geo_crossing.h>
#include <calcframe/geo_measure.h>
#include <calcframe/geo_region.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <quaytables/polyline_query.h>
#include <winport/message_box.h>

#include "gravitymodel/mt_material.h"
#include "gravitymodel/record_lines.h"
#include "record_bounds.h"

namespace gravitymodel {

namespace {
constexpr int kNodeLineCap = 290;
// Starting value for the searches for a smallest area or distance; an outline of this area or more
// is not chosen as containing a point.
constexpr double kNoWinner = 9000000.0;
constexpr int kDomainLayerVersion = 1;  // the region line the writer writes
constexpr int kDomainVersion = 1;       // the one layout of the domain record
}  // namespace

int CDMDiCeng_Node::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // Coordinates are written with six decimals, so finer digits are lost on saving.
    f->Printf("%d,%f,%f\n", No, X, Y);
    return 1;
}

int CDMDiCeng_Node::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, kNodeLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%g,%g\n", &No, &X, &Y);
    return 1;
}

// Replaces the memberwise copy, so a field added to this class must be copied here too.
CDomainTuCeng& CDomainTuCeng::operator=(const CDomainTuCeng& o) {
    if (this == &o) return *this;
    CMTBZDC::operator=(o);
    DomainFlag = o.DomainFlag;
    NodeNos = o.NodeNos;
    DeltaRatio = o.DeltaRatio;
    return *this;
}

// Takes over the name and the soil values; the outline, DomainFlag and DeltaRatio stay as they
// are.
void CDomainTuCeng::UpdateMat(const CMTMaterial_TL& m) {
    Name = m.Name;
    GamaAbove = m.GamaAbove;
    GamaBelow = m.GamaBelow;
    GamaSat = m.GamaSat;
    FaiAbove = m.FaiAbove;
    FaiBelow = m.FaiBelow;
    CAbove = m.CAbove;
    CBelow = m.CBelow;
}

// Writes the base record, a line with the node count and the version in field 6, then the node
// numbers on one line. Outline 4, 7, 9 gives a count of 3 and then "4,7,9".
int CDomainTuCeng::Save_Data(calcframe::TextFile* f) const {
    if (!CMTBZDC::Save_Data(f)) return 0;
    f->Printf("%d,%d,%f,,,%d\n", static_cast<int>(NodeNos.size()), DomainFlag, DeltaRatio, kDomainLayerVersion);
    // An empty outline has no number line, and Load_Data expects none after a count of 0.
    if (NodeNos.empty()) return 1;
    std::string numbers;
    for (std::size_t i = 0; i < NodeNos.size(); ++i)
        numbers += std::to_string(NodeNos[i]) + (i + 1 < NodeNos.size() ? "," : "\n");
    f->Puts(numbers);
    return 1;
}

// Reads what Save_Data writes, as well as the older layout. A failure may leave this object partly
// filled, which is why LoadRegions reads into fresh ones.
int CDomainTuCeng::Load_Data(calcframe::TextFile* f) {
    if (!CMTBZDC::Load_Data(f)) return 0;
    std::string line;
    int count = 0, version = 0;
    double real1 = 0, real2 = 0;
    if (!ReadRecordLine(f, kLongRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%g,%g,%g,%d\n", &count, &DomainFlag, &DeltaRatio, &real1, &real2, &version);
    // Version 0 holds the load days in fields 4 and 5, which version 1
    // leaves empty.
    if (!RecordVersionKnown(*f, version, 0, kDomainLayerVersion, 6)) return 0;
    if (version == 0) {
        // A line of version 0 holds the days; one without them (the fields
        // version 1 leaves empty) is not of that layout.
        const auto fields = calcframe::SplitFields(line);
        for (std::size_t k : {std::size_t{3}, std::size_t{4}})
            if (k >= fields.size() || fields[k].find_first_not_of(" \t") == std::string_view::npos) return 0;
        LoadStartDay = real1;
        LoadEndDay = real2;
    }
    // Drops any earlier outline before the early return below, so an object loaded again does not
    // keep it.
    NodeNos.clear();
    if (count <= 0) return 1;
    // Taken before the next read moves on, so that the message can name both lines.
    const std::size_t countLine = f->LinesRead();
    if (!ReadRecordLine(f, kLongRecordLineCap, line)) return 0;
    // The line comes back whole, so a long outline cannot spill into the
    // next record. It holds the outline's `count` node numbers: the count
    // stands twice, and two copies that differ refuse the record.
    const auto fields = calcframe::SplitFields(line);
    // The count is above 0 here, so the cast cannot wrap.
    if (fields.size() != static_cast<std::size_t>(count)) {
        calcframe::NoteReadFault("第" + std::to_string(countLine) + "行的边界点数" + std::to_string(count) + "与第" +
                                 std::to_string(f->LinesRead()) + "行的" + std::to_string(fields.size()) +
                                 "个点号不符");
        return 0;
    }
    for (std::string_view field : fields) {
        while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
        // Blanks and a carriage return from a Windows line end must go, because from_chars stops
        // at them and the field would be refused.
        while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r'))
            field.remove_suffix(1);
        int number = 0;
        // The whole field must be one integer: "12a", an empty field or a number too large for int
        // refuses the record.
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
        if (error != std::errc() || end != field.data() + field.size()) return 0;
        NodeNos.push_back(number);
    }
    return 1;
}

CDomainGouJian& CDomainGouJian::operator=(const CDomainGouJian& o) {
    if (this == &o) return *this;
    CMTBZDC::operator=(o);
    Outline = o.Outline;
    return *this;
}

// Fixed nodes are searched first, so they win when an added node bears the same number. Returns
// null for an unknown number. The pointer holds only until the node lists change.
const CDMDiCeng_Node* CSoilLayerDomain::GetNodePtr(int number) const {
    for (const auto& n : NodesFix)
        if (n.No == number) return &n;
    for (const auto& n : NodesAdd)
        if (n.No == number) return &n;
    return nullptr;
}

// Leaves out numbers without a node, so the result can be shorter than the outline. An index out
// of range gives empty lists.
void CSoilLayerDomain::GetLayerNode(int i, std::vector<double>& xs, std::vector<double>& ys) const {
    xs.clear();
    ys.clear();
    if (i < 0 || i >= static_cast<int>(Layers.size())) return;
    for (int no : Layers[static_cast<std::size_t>(i)].NodeNos)
        if (const CDMDiCeng_Node* n = GetNodePtr(no)) {
            xs.push_back(n->X);
            ys.push_back(n->Y);
        }
}

// Unlike GetLayerNode, keeps one entry per number and puts (0,0) where the node is not found. The
// index is not checked, so the caller must pass a valid one.
void CSoilLayerDomain::OutlineWithGaps(int i, std::vector<double>& xs, std::vector<double>& ys) const {
    xs.clear();
    ys.clear();
    for (int no : Layers[static_cast<std::size_t>(i)].NodeNos) {
        const CDMDiCeng_Node* n = GetNodePtr(no);
        xs.push_back(n ? n->X : 0.0);
        ys.push_back(n ? n->Y : 0.0);
    }
}

// Finds the region containing a point, or −1. With strict at 0, a point outside every region gets
// the one with the nearest edge, and −1 is left for a domain without outlines.
int CSoilLayerDomain::GetLayerNum(double x, double y, int strict) const {
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    int inside = -1, nearest = -1;
    double bestArea = kNoWinner, bestDist = kNoWinner;
    std::vector<double> xs, ys;
    for (int i = 0; i < static_cast<int>(Layers.size()); ++i) {
        OutlineWithGaps(i, xs, ys);
        const int n = static_cast<int>(xs.size());
        if (n == 0) continue;
        CFRegion region;
        for (int k = 0; k < n; ++k) region.shoots.push_back({static_cast<float>(xs[k]), static_cast<float>(ys[k]), 0.0f});
        if (region.InRegion(px, py)) {
            const double a = std::fabs(area_poli(n, xs.data(), ys.data()));
            // The smallest containing region wins, so a lens of area 2 inside a layer of area 50
            // is found rather than the layer. On equal areas the first one stays.
            if (a < bestArea) {
                bestArea = a;
                inside = i;
            }
        }
        if (strict == 0) {
            for (int k = 0; k < n; ++k) {
                // The index wraps, so the closing edge is measured too.
                const int k1 = (k + 1) % n;
                const double d = get_dist_point_segment_2d(px, py, xs[k], ys[k], xs[k1], ys[k1]);
                if (d < bestDist) {
                    bestDist = d;
                    nearest = i;
                }
            }
        }
    }
    if (strict || inside >= 0) return inside;
    return nearest;
}

// Lists the regions with at least one node on the chosen side of the line and returns their
// number. A region crossing the line is therefore listed for both sides.
int CSoilLayerDomain::GetLayerNum(const CDPtArray& line, std::vector<int>& indices, int leftSide) const {
    indices.clear();
    if (line.IsEmpty()) return 0;
    const std::vector<CDPoint> polyline(line.begin(), line.end());
    for (int i = 0; i < static_cast<int>(Layers.size()); ++i) {
        for (int no : Layers[static_cast<std::size_t>(i)].NodeNos) {
            const CDMDiCeng_Node* n = GetNodePtr(no);
            if (!n) continue;
            double lx = 0;
            // The line's x is looked up at the node's own height; nodes for which the lookup gives
            // none are passed over.
            if (GetXInPolyline(polyline, n->Y, lx, 1) != 1) continue;
            // A node exactly on the line counts for neither side. The break after a hit keeps each
            // region in the list once, in ascending order.
            if (leftSide ? n->X < lx : n->X > lx) {
                indices.push_back(i);
                break;
            }
        }
    }
    return static_cast<int>(indices.size());
}

// Uses a vertical line as the divider. It spans heights −10000 to 10000, which bounds the nodes it
// can judge.
void CSoilLayerDomain::GetLayerNumBeforeX(double x, std::vector<int>& indices) const {
    CDPtArray line;
    line.Add(CDPoint(x, -10000, 0));
    line.Add(CDPoint(x, 10000, 0));
    GetLayerNum(line, indices, 1);
}

// Returns the height where the vertical at x meets the first crossed segment of the fixed nodes,
// so their order decides which edge answers. The edge from the last node back to the first is not
// tested. If nothing is crossed the first node's height is returned, and 0 when there are no fixed
// nodes.
double CSoilLayerDomain::GetMainDomainDownY(double x) const {
    if (NodesFix.empty()) return 0.0;
    const float fx = static_cast<float>(x);
    for (std::size_t k = 0; k + 1 < NodesFix.size(); ++k) {
        float ix = 0, iy = 0;
        const auto& a = NodesFix[k];
        const auto& b = NodesFix[k + 1];
        if (JH_GetInterPoint_LineSection(fx, 10000.0f, fx, -10000.0f, static_cast<float>(a.X), static_cast<float>(a.Y),
                                         static_cast<float>(b.X), static_cast<float>(b.Y), ix, iy, 1e-5))
            return iy;
    }
    return NodesFix.front().Y;
}

// Asks for the coordinates and adds the node only if the form returns 1; otherwise nothing
// changes.
int CSoilLayerDomain::AddNode() {
    CDMDiCeng_Node node;
    CEasyInput form;
    form.AddDouble("x坐标(m)", &node.X, "%.3f");
    form.AddDouble("y坐标(m)", &node.Y, "%.3f");
    if (form.DoInput("添加附加节点") != 1) return 0;
    NodesAdd.push_back(node);
    for (std::size_t k = 0; k < NodesAdd.size(); ++k) NodesAdd[k].No = static_cast<int>(k) + 1;
    return 1;
}

// The index counts the added nodes first, so one at or past their number is taken as a fixed node
// and refused. Returns 1 only after a deletion.
int CSoilLayerDomain::DeleteNode(int index, ui::Window* parent) {
    if (index < 0) return 0;
    if (index >= static_cast<int>(NodesAdd.size())) {
        winport::MessageBox(parent, "固定点不能删除!", "", winport::MB_OK);
        return 0;
    }
    if (winport::MessageBox(parent, "请确认是否要删除选中的附加节点!", "警告", winport::MB_YESNO) == winport::IDNO)
        return 0;
    // The number must be read before the erase, since the outlines are adjusted by it.
    const int removed = NodesAdd[static_cast<std::size_t>(index)].No;
    NodesAdd.erase(NodesAdd.begin() + index);
    // Extra numbers are renumbered 1 … n−1: outlines follow, so every region
    // keeps its own points. Numbers a fixed node bears are left alone.
    auto isFixed = [this](int no) {
        return std::any_of(NodesFix.begin(), NodesFix.end(), [no](const CDMDiCeng_Node& n) { return n.No == no; });
    };
    for (auto& layer : Layers) {
        std::vector<int> kept;
        for (int no : layer.NodeNos) {
            // The fixed node is the one GetNodePtr finds for such a number, so the outline already
            // means that point and must keep it.
            if (isFixed(no)) {
                kept.push_back(no);
                continue;
            }
            if (no == removed) continue;
            // With added nodes 1 to 4 and number 2 removed, an outline 1, 2, 3, 4 becomes 1, 2, 3:
            // the old 3 and 4 move down by one.
            kept.push_back(no > removed ? no - 1 : no);
        }
        layer.NodeNos = std::move(kept);
    }
    // Gives the nodes the same shift the outlines just received; one without the other would tie
    // regions to wrong points.
    for (std::size_t k = 0; k < NodesAdd.size(); ++k) NodesAdd[k].No = static_cast<int>(k) + 1;
    return 1;
}

// Judges by the outlines, so a domain with nodes but no region using them counts as empty.
int CSoilLayerDomain::IsEmpty() const {
    for (const auto& layer : Layers)
        if (!layer.NodeNos.empty()) return 0;
    return 1;
}

// Counts an invalid index, an outline without known nodes and an area under 1e-5 as empty, so
// nodes all on one line are empty too.
int CSoilLayerDomain::CheckEmptyOne(int i) const {
    if (i < 0 || i >= static_cast<int>(Layers.size())) return 1;
    std::vector<double> xs, ys;
    GetLayerNode(i, xs, ys);
    if (xs.empty()) return 1;
    return std::fabs(area_poli(static_cast<int>(xs.size()), xs.data(), ys.data())) < 1e-5 ? 1 : 0;
}

int CSoilLayerDomain::HaveEmpty() const {
    for (int i = 0; i < static_cast<int>(Layers.size()); ++i)
        if (CheckEmptyOne(i)) return 1;
    return 0;
}

// Writes the version, then the added nodes and the regions, each after its count. The fixed nodes
// are not written, and LoadData leaves them as they stand.
int CSoilLayerDomain::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kDomainVersion);
    f->Printf("%d\n", static_cast<int>(NodesAdd.size()));
    for (const auto& n : NodesAdd) n.SaveData(f);
    f->Printf("%d\n", static_cast<int>(Layers.size()));
    for (const auto& layer : Layers) layer.Save_Data(f);
    return 1;
}

int CSoilLayerDomain::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    int version = 0;
    if (!ReadVersionLine(f, kLongRecordLineCap, kDomainVersion, kDomainVersion, version)) return 0;
    std::string line;
    int count = 0;
    // The order of the conditions is the order of the file: node count, nodes, region count. If
    // the regions fail afterwards, NodesAdd has already been replaced.
    if (!ReadRecordLine(f, kLongRecordLineCap, line) || calcframe::vsscanf(line, "%d", &count) != 1 ||
        !LoadNodes(f, count) || !ReadRecordLine(f, kLongRecordLineCap, line) ||
        calcframe::vsscanf(line, "%d", &count) != 1)
        return 0;
    return LoadRegions(f, count) ? 1 : 0;
}

// Serves the older layout, where both counts stand in the section's own line and nothing separates
// nodes from regions.
bool CSoilLayerDomain::LoadNodesAndRegions(calcframe::TextFile* f, int nodes, int regions) {
    return f && LoadNodes(f, nodes) && LoadRegions(f, regions);
}

bool CSoilLayerDomain::LoadNodes(calcframe::TextFile* f, int nodes) {
    // The check must come before the vector is sized: a negative count would turn into a huge size
    // in the cast.
    if (!CountFitsFile(*f, nodes, kMinNodeRecordBytes)) return false;
    std::vector<CDMDiCeng_Node> read(static_cast<std::size_t>(nodes));
    for (auto& n : read)
        if (!n.LoadData(f)) return false;
    NodesAdd = std::move(read);
    return true;
}

bool CSoilLayerDomain::LoadRegions(calcframe::TextFile* f, int regions) {
    if (!CountFitsFile(*f, regions, kMinRegionRecordBytes)) return false;
    // Reading into a local list leaves Layers untouched when a record fails. A count of 0 succeeds
    // and empties Layers.
    std::vector<CDomainTuCeng> read(static_cast<std::size_t>(regions));
    for (auto& layer : read)
        if (!layer.Load_Data(f)) return false;
    Layers = std::move(read);
    return true;
}

// Returns 1 for a point in_domain reports as inside and 0 otherwise, including fewer than three
// points or null arrays. The last argument is ignored.
int IsPointInRegion(double x, double y, const double* xs, const double* ys, int n, double) {
    if (n < 3 || !xs || !ys) return 0;
    std::vector<float> fx(xs, xs + n), fy(ys, ys + n);
    // An outline of negative area is reversed in both lists, so in_domain gets the points in the
    // same direction whichever way the caller listed them.
    if (area_poli(n, xs, ys) < 0) {
        std::reverse(fx.begin(), fx.end());
        std::reverse(fy.begin(), fy.end());
    }
    return in_domain(n, fx.data(), fy.data(), static_cast<float>(x), static_cast<float>(y)) == 1 ? 1 : 0;
}

}  // namespace gravitymodel
