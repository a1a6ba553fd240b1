// Nodes of the 2D drivers: the position tree with its pool, the division of
// model lines into nodes, the nodes on a line, the numbering walk and the
// point loads.

#include <calcframe/geo_measure.h>
#include <calcframe/random_order.h>

#include <algorithm>
#include <cmath>

#include "elemsolver/drive2d_common.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/tree_compare.h"

namespace elemsolver {

// The three functions give the tree its order by position: a full comparison, a rank taken from a
// node, and the order of two ranks, so many steps can be decided without reading the node.
DriverNodes::DriverNodes(int dofCount)
    : m_dofCount(dofCount), m_tree(CompareFemNodeXY, RankFemNodeXY, OrderFemNodeXYRank) {
    // These are probe nodes, one for each slot of a group search, so that a lookup allocates
    // nothing. They are only compared against and enter neither the tree nor the pool.
    for (std::size_t k = 0; k < BraidedSearchTree<CFemNode*>::kLocateGroup; ++k)
        m_keys.push_back(std::make_unique<CFemNode>(static_cast<char>(dofCount)));
}

// The returned node is shared: the next call with the same slot overwrites its position. Insert
// and Find both use slot 0, so a key must not be kept across calls. The slot must be below
// kLocateGroup.
CFemNode* DriverNodes::Key(std::size_t slot, double x, double y) {
    CFemNode* key = m_keys[slot].get();
    key->m_x = x;
    key->m_y = y;
    return key;
}

// The place must come from a search for this same position that found no equal node, with no
// insertion into the tree since. Otherwise the node is linked at the wrong spot and later searches
// miss it.
CFemNode* DriverNodes::Add(double x, double y, int id, const Place& place, const BraidedTreeRank& rank) {
    auto node = std::make_unique<CFemNode>(static_cast<char>(m_dofCount));
    node->m_x = x;
    node->m_y = y;
    node->m_nID = id;
    node->m_nNum = m_tree.Count() + 1;
    m_tree.InsertAt(node.get(), place, &rank);
    // The pool owns the node while the tree keeps the bare pointer. Moving the unique_ptr, here or
    // later into the model's array, leaves the node's address unchanged, so the tree's pointer
    // stays valid.
    m_pool.push_back(std::move(node));
    return m_pool.back().get();
}

// When a node already compares equal, that node is returned with its old id, and the id given here
// is ignored. The flag made may be null.
CFemNode* DriverNodes::Insert(double x, double y, int id, bool* made) {
    CFemNode* key = Key(0, x, y);
    const Place place = m_tree.Locate(key);
    if (made) *made = !place.equal;
    return place.equal ? place.equal : Add(x, y, id, place, m_tree.RankOf(key));
}

// The order array holds point indices and decides only when each point is inserted. Results go to
// out by point index: with order {2, 0, 1}, out[2] is filled first. Points that compare equal
// receive the same node, and out needs room for each point.
void DriverNodes::InsertAll(const std::vector<double>& xy, const std::vector<int>& order, int id, CFemNode** out) {
    constexpr std::size_t kGroup = BraidedSearchTree<CFemNode*>::kLocateGroup;
    CFemNode* keys[kGroup];
    BraidedTreeRank ranks[kGroup];
    Place places[kGroup];
    for (std::size_t first = 0; first < order.size(); first += kGroup) {
        const std::size_t count = std::min(kGroup, order.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            const auto k = static_cast<std::size_t>(order[first + i]);
            keys[i] = Key(i, xy[2 * k], xy[2 * k + 1]);
            ranks[i] = m_tree.RankOf(keys[i]);
        }
        // Each point's way down in the tree as the group found it, continued
        // past the points of the group inserted before it.
        m_tree.LocateGroup(keys, ranks, count, places, FemNodeXYRankOrder{});
        for (std::size_t i = 0; i < count; ++i) {
            const auto k = static_cast<std::size_t>(order[first + i]);
            // A point inserted earlier in this group may lie on this one's way down or even equal
            // it. The test for an equal node therefore has to use the resumed place, not the one
            // the group search returned.
            const Place place = m_tree.Resume(keys[i], ranks[i], places[i], FemNodeXYRankOrder{});
            out[k] = place.equal ? place.equal : Add(keys[i]->m_x, keys[i]->m_y, id, place, ranks[i]);
        }
    }
}

CFemNode* DriverNodes::Find(double x, double y) { return m_tree.Find(Key(0, x, y)); }

// Moves the pooled nodes to the end of the array in tree order and returns how many moved. With 3
// nodes already in the array and 2 in the pool, the new ones get numbers 4 and 5. The tree keeps
// its pointers, so Find works afterwards too.
int DriverNodes::NumberInto(FemNodeList& nodes) {
    // Pooled nodes carry -(place in the pool + 1) during the walk; nodes of
    // the array have numbers from 1 up. The nodes lie scattered in memory:
    // the walk takes the tree's order first and fetches the nodes some
    // places ahead, so that it does not wait on each node in turn.
    constexpr std::size_t kAhead = 16;
    for (std::size_t k = 0; k < m_pool.size(); ++k) {
        if (k + kAhead < m_pool.size()) __builtin_prefetch(&m_pool[k + kAhead]->m_nNum, 1);
        m_pool[k]->m_nNum = -static_cast<int>(k) - 1;
    }
    std::vector<CFemNode*> walk;
    m_tree.Items(walk);
    nodes.reserve(nodes.size() + m_pool.size());
    int count = 0;
    for (std::size_t k = 0; k < walk.size(); ++k) {
        if (k + kAhead < walk.size()) __builtin_prefetch(&walk[k + kAhead]->m_nNum, 1);
        CFemNode* node = walk[k];
        if (node->m_nNum >= 0) continue;  // already in the array
        // The negative mark is turned back into the pool place, -1 into 0 and -2 into 1. This must
        // happen before the next line overwrites the mark with the final number.
        nodes.push_back(std::move(m_pool[static_cast<std::size_t>(-node->m_nNum - 1)]));
        node->m_nNum = static_cast<int>(nodes.size());
        ++count;
    }
    // Only emptied pointers are left by now, because Add puts each pooled node into the tree as
    // well and the walk has met them all. A pooled node absent from the tree would be freed here.
    m_pool.clear();
    return count;
}

// The node keeps the number it has; only its ownership changes. A node that is not in the pool
// leaves both lists as they are.
void DriverNodes::MoveToArray(CFemNode* node, FemNodeList& nodes) {
    // Nodes move one by one right after they were made: search from the end.
    for (std::size_t k = m_pool.size(); k-- > 0;) {
        if (m_pool[k].get() != node) continue;
        nodes.push_back(std::move(m_pool[k]));
        // The last entry fills the gap instead of shifting the rest. This changes the pool's
        // order, which does no harm because NumberInto marks the places afresh on each run.
        m_pool[k] = std::move(m_pool.back());
        m_pool.pop_back();
        return;
    }
}

// The tree goes first, so that it does not hold pointers to freed nodes. Nodes already moved to
// the array live on but can no longer be found by position.
void DriverNodes::Clear() {
    m_tree.RemoveAll();
    m_pool.clear();
}

namespace {

// Fixed division points of a line into the sorted positions; the note
// for one off the line only when asked.
void AddFixedPoints(CJsLine& line, std::vector<double>& positions, bool noteOffLine) {
    for (std::size_t k = 0; k < line.m_cFixedDivPoint.size(); ++k) {
        const double t = line.m_cFixedDivPoint[k];
        // The margin of 0.0001 keeps rounding at the ends from raising the note. The note does not
        // drop the position, which is added either way.
        if (noteOffLine && (t > 1.0001 || t < -0.0001))
            tell_js_msg(7, "注意：线[id=%d]指定剖分点[%d]不在线上(小于0或大于1)", line.m_nID, static_cast<int>(k));
        AddOneDouble2SortedArray(positions, t, 0);
    }
}

// The nodes at the positions, out in position order. They enter the tree
// in a random order: in line order they would make a chain of it.
void InsertAll(DriverNodes& nodes, const std::vector<double>& positions, std::vector<CFemNode*>& out,
               const std::function<void(double, double&, double&)>& at) {
    const auto n = static_cast<int>(positions.size());
    std::vector<int> order(positions.size());
    if (n > 0) RandomArray(n, order.data());
    std::vector<double> xy(2 * positions.size());
    for (std::size_t k = 0; k < positions.size(); ++k) at(positions[k], xy[2 * k], xy[2 * k + 1]);
    const std::size_t first = out.size();
    // The new slots follow whatever the caller had already collected. Resizing comes before the
    // data pointer is taken, since it may move the storage.
    out.resize(first + positions.size(), nullptr);
    nodes.InsertAll(xy, order, 0, out.data() + first);
}

}  // namespace

// Works on positions t from 0 at the first point to 1 at the last. Fixed points are added to the
// even division and do not replace it.
int DivideStraightLine(DriverNodes& nodes, CJsLine& line, std::vector<CFemNode*>& out) {
    const CJsNode& s = *line.m_pNode[0];
    const CJsNode& e = *line.m_pNode[1];
    std::vector<double> positions;
    AddFixedPoints(line, positions, true);
    const double length = get_dist(s.m_fx, s.m_fy, e.m_fx, e.m_fy);
    if (length <= 1e-8) tell_js_msg(7, "注意：线[id=%d]的长度过短，请检查输入信息", line.m_nID);
    // The quotient is cut down, so parts are no shorter than the division length: length 10 with
    // division length 3 gives 3 parts of about 3.33. A division length near zero would blow up the
    // quotient and counts as one part.
    int n = line.m_fDivLen > 1e-8 ? static_cast<int>(length / line.m_fDivLen) : 1;
    if (n <= 0) n = 1;
    for (int k = 0; k < n; ++k) AddOneDouble2SortedArray(positions, static_cast<double>(k) / n, 0);
    AddOneDouble2SortedArray(positions, 0.0, 0);
    // The loop above stops at (n - 1) / n, so the end point has to be added separately.
    AddOneDouble2SortedArray(positions, 1.0, 0);
    InsertAll(nodes, positions, out, [&](double t, double& x, double& y) {
        x = s.m_fx + t * (e.m_fx - s.m_fx);
        y = s.m_fy + t * (e.m_fy - s.m_fy);
    });
    return 1;
}

// An arc with only its two ends would become its chord, so a middle node is forced in one of two
// ways. Without midpointWhenBare there are at least two parts; with it, 0.5 is added only when
// nothing else divides the arc. A lone fixed point at 0.3 thus gives 0, 0.3, 0.5, 1 in the first
// case and 0, 0.3, 1 in the second.
int DivideArcLine(DriverNodes& nodes, CJsLine& line, std::vector<CFemNode*>& out, bool midpointWhenBare) {
    const CJsNode& s = *line.m_pNode[0];
    const CJsNode& e = *line.m_pNode[1];
    std::vector<double> positions;
    AddFixedPoints(line, positions, false);
    const double radius = get_dist(line.m_fxc, line.m_fyc, s.m_fx, s.m_fy);
    const double start = get_line_angle(line.m_fxc, line.m_fyc, s.m_fx, s.m_fy);
    // Too small a radius ends the division before any node is made, and out is unchanged.
    if (radius <= 0.001) return 0;
    const double length =
        JH_GetLenArc(static_cast<float>(line.m_fxc), static_cast<float>(line.m_fyc), static_cast<float>(s.m_fx),
                     static_cast<float>(s.m_fy), static_cast<float>(e.m_fx), static_cast<float>(e.m_fy));
    const int fewest = midpointWhenBare ? 1 : 2;
    int n = line.m_fDivLen > 1e-8 ? static_cast<int>(length / line.m_fDivLen) : fewest;
    if (n < fewest) n = fewest;
    for (int k = 0; k <= n; ++k) AddOneDouble2SortedArray(positions, static_cast<double>(k) / n, 0);
    if (midpointWhenBare && positions.size() == 2) AddOneDouble2SortedArray(positions, 0.5, 0);
    InsertAll(nodes, positions, out, [&](double t, double& x, double& y) {
        JH_GetXYOnArc(radius, start, length, line.m_fxc, line.m_fyc, t, x, y, 1e-6);
    });
    return 1;
}

bool NodeOnLine(double x, double y, double x1, double y1, double x2, double y2, double xc, double yc, int arc) {
    // The detour over the node may exceed the straight length by less than 1e-5. The sideways
    // tolerance this allows grows with the length: in the middle of a segment of length 10 it is
    // about 0.007, while past an end it is only about 0.000005.
    if (!arc) return get_dist(x1, y1, x2, y2) + 1e-5 > get_dist(x1, y1, x, y) + get_dist(x, y, x2, y2);
    // The first test keeps the node on the circle through the first point. The second uses the
    // side of the chord to pick one of the two arcs between the ends, with a small margin so that
    // the ends themselves pass.
    return std::fabs(get_dist(xc, yc, x, y) - get_dist(xc, yc, x1, y1)) < 0.001 && det_tri(x1, y1, x, y, x2, y2) >= -0.001;
}

int CollectNodesOnLine(const FemNodeList& nodes, double x1, double y1, double x2, double y2, double xc, double yc,
                       int arc, std::vector<CFemNode*>& out) {
    int count = 0;
    for (const auto& node : nodes) {
        if (!NodeOnLine(node->m_x, node->m_y, x1, y1, x2, y2, xc, yc, arc)) continue;
        out.push_back(node.get());
        ++count;
    }
    return count;
}

void PointGrid::Clear() {
    m_cell = 0.0;
    m_start.clear();
    m_entries.clear();
}

// Positions outside the grid go to the nearest border column, so the result is a valid index. The
// limits are compared as doubles because converting a huge value to an integer first would be
// undefined.
std::int64_t PointGrid::Column(double x) const {
    const double i = std::floor((x - m_x0) / m_cell);
    if (!(i > 0.0)) return 0;  // NaN too
    return i >= static_cast<double>(m_columns - 1) ? m_columns - 1 : static_cast<std::int64_t>(i);
}

std::int64_t PointGrid::Row(double y) const {
    const double j = std::floor((y - m_y0) / m_cell);
    if (!(j > 0.0)) return 0;  // NaN too
    return j >= static_cast<double>(m_rows - 1) ? m_rows - 1 : static_cast<std::int64_t>(j);
}

void PointGrid::Build(const std::vector<double>& xy) {
    Clear();
    const std::size_t n = xy.size() / 2;
    if (n == 0) return;
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (std::size_t k = 0; k < n; ++k) {
        x1 = std::min(x1, xy[2 * k]), y1 = std::min(y1, xy[2 * k + 1]);
        x2 = std::max(x2, xy[2 * k]), y2 = std::max(y2, xy[2 * k + 1]);
    }
    const double count = static_cast<double>(n);
    // Points on one horizontal or vertical line span no area; the lower bound keeps the cell size
    // above zero.
    const double area = std::max((x2 - x1) * (y2 - y1), 1e-6);
    // Aims at about four points a cell: 100 points in a 10 by 10 box give a cell side of 2 and a
    // grid of 6 by 6.
    m_cell = std::max(std::sqrt(4.0 * area / count), 1e-3);
    // No more cells than points (a box thin in one direction).
    while (std::floor((x2 - x1) / m_cell + 1.0) * std::floor((y2 - y1) / m_cell + 1.0) > count + 16.0) m_cell *= 2.0;
    m_x0 = x1, m_y0 = y1;
    // The extra column takes the points on the far edge: a width of 10 with cell 2 needs index 5,
    // hence 6 columns.
    m_columns = static_cast<std::int64_t>((x2 - x1) / m_cell) + 1;
    m_rows = static_cast<std::int64_t>((y2 - y1) / m_cell) + 1;
    // The points sorted by cell, counting first.
    std::vector<std::size_t> cellOf(n);
    m_start.assign(static_cast<std::size_t>(m_columns * m_rows) + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        cellOf[k] = static_cast<std::size_t>(Row(xy[2 * k + 1]) * m_columns + Column(xy[2 * k]));
        // Counts are stored one place further on, so that the running sum turns them into start
        // offsets. Cells with 2, 0 and 3 points give {0, 2, 0, 3} and then {0, 2, 2, 5}; cell c
        // owns the entries from m_start[c] up to m_start[c + 1].
        ++m_start[cellOf[k] + 1];
    }
    for (std::size_t c = 1; c < m_start.size(); ++c) m_start[c] += m_start[c - 1];
    m_entries.resize(n);
    // Filling advances a copy, because lookups still need the original starts.
    std::vector<std::size_t> filled(m_start.begin(), m_start.end() - 1);
    for (std::size_t k = 0; k < n; ++k) m_entries[filled[cellOf[k]]++] = k;
}

double PointGrid::CellsUnder(double x1, double y1, double x2, double y2) const {
    if (Empty()) return 0.0;
    return static_cast<double>(std::max<std::int64_t>(Column(x2) - Column(x1) + 1, 0)) *
           static_cast<double>(std::max<std::int64_t>(Row(y2) - Row(y1) + 1, 0));
}

// Appends the points of whole cells, so some may lie outside the box and the caller must test each
// one. Clamping also makes a box beyond the grid return border cells.
void PointGrid::Near(double x1, double y1, double x2, double y2, std::vector<std::size_t>& out) const {
    if (Empty()) return;
    const std::int64_t i1 = Column(x1), i2 = Column(x2), j1 = Row(y1), j2 = Row(y2);
    // A box reversed in x would give a block ending before it begins. One reversed in y needs no
    // check, as the loop then does not run.
    if (i1 > i2) return;
    for (std::int64_t j = j1; j <= j2; ++j) {
        const auto first = static_cast<std::size_t>(j * m_columns + i1), last = static_cast<std::size_t>(j * m_columns + i2);
        // Cells are numbered along the rows, so the entries of neighbouring columns lie together
        // and one row is copied as a single block.
        out.insert(out.end(), m_entries.begin() + static_cast<std::ptrdiff_t>(m_start[first]),
                   m_entries.begin() + static_cast<std::ptrdiff_t>(m_start[last + 1]));
    }
}

void FemNodeIndex::Clear() {
    m_grid.Clear();
    m_indexed = 0;
    m_extra.clear();
}

// Only the size is compared, so the index relies on nodes being appended, and not moved or
// reordered, between calls.
void FemNodeIndex::Update(const FemNodeList& nodes) {
    if (nodes.size() < m_indexed) Clear();  // the model was emptied
    if (nodes.size() == m_indexed) return;
    // Nodes appended later are tested one by one until they are many.
    const std::size_t added = nodes.size() - m_indexed;
    // Rebuilding waits until the extra nodes exceed a quarter of the grid: with 100 points in it,
    // 25 extras are still tested singly and the 26th triggers a rebuild. This spares a full build
    // after each small addition.
    if (m_grid.Empty() || 4 * (m_extra.size() + added) > m_grid.Size()) {
        std::vector<double> xy;
        xy.reserve(2 * nodes.size());
        for (const auto& node : nodes) xy.insert(xy.end(), {node->m_x, node->m_y});
        m_grid.Build(xy);
        m_extra.clear();
    } else {
        for (std::size_t k = m_indexed; k < nodes.size(); ++k) m_extra.push_back(k);
    }
    m_indexed = nodes.size();
}

int FemNodeIndex::Collect(const FemNodeList& nodes, double x1, double y1, double x2, double y2, double xc, double yc,
                          int arc, std::vector<CFemNode*>& out) {
    Update(nodes);
    if (m_grid.Empty()) return 0;
    // A box holding every node the test can accept: the segment's, or the
    // arc's whole circle, widened beyond the tests' tolerances.
    constexpr double kReach = 0.01;
    double bx1 = std::min(x1, x2), by1 = std::min(y1, y2), bx2 = std::max(x1, x2), by2 = std::max(y1, y2);
    if (arc) {
        const double r = get_dist(xc, yc, x1, y1);
        bx1 = xc - r, by1 = yc - r, bx2 = xc + r, by2 = yc + r;
    }
    bx1 -= kReach, by1 -= kReach, bx2 += kReach, by2 += kReach;
    // When the box covers more cells than there are nodes, walking all nodes is the cheaper way.
    if (m_grid.CellsUnder(bx1, by1, bx2, by2) > static_cast<double>(nodes.size()))
        return CollectNodesOnLine(nodes, x1, y1, x2, y2, xc, yc, arc, out);
    // Nodes added since the last build are not in the grid and are tested wherever they lie. The
    // two sets do not overlap, so no node is found twice.
    std::vector<std::size_t> near = m_extra;
    m_grid.Near(bx1, by1, bx2, by2, near);
    std::vector<std::size_t> found;
    for (std::size_t k : near)
        if (NodeOnLine(nodes[k]->m_x, nodes[k]->m_y, x1, y1, x2, y2, xc, yc, arc)) found.push_back(k);
    // Cells deliver nodes in grid order; sorting the indices restores array order, the order
    // CollectNodesOnLine gives.
    std::sort(found.begin(), found.end());
    for (std::size_t k : found) out.push_back(nodes[k].get());
    return static_cast<int>(found.size());
}

// Only looks up a node and does not make one, so 0 means that no node lies at the position. The
// node owns the new load.
int AddNodeLoad(DriverNodes& nodes, double x, double y, int loadCase, int id, double p1, double p2, double p3) {
    CFemNode* node = nodes.Find(x, y);
    if (!node) return 0;
    auto load = std::make_unique<CFemNodeLoad>();
    load->m_nCase = static_cast<std::int16_t>(loadCase);
    load->m_nID = id;
    load->m_fValue[0] = p1;
    load->m_fValue[1] = p2;
    load->m_fValue[2] = p3;
    node->m_loads.push_back(std::move(load));
    return 1;
}

// Stops at the first load whose node is missing; loads placed before it stay on their nodes. A
// point without loads is not looked up at all.
int AddModelPointLoads(CFemDataEasy2D& model, DriverNodes& nodes) {
    for (const auto& point : model.m_cNode) {
        const auto x = static_cast<float>(point->m_fx), y = static_cast<float>(point->m_fy);
        for (const auto& load : point->m_cLoad) {
            if (!AddNodeLoad(nodes, x, y, load->m_nGongKuangHao, load->m_nID, load->m_fP[0], load->m_fP[1],
                             load->m_fP[2])) {
                tell_js_msg(7, "错误：处理结点荷载[id=%d]时，没有找到有限元结点", load->m_nID);
                return 0;
            }
        }
    }
    return 1;
}

}  // namespace elemsolver
