/*
 * Fills models with nodes, bars, beams, loads and supports for the tests, and searches the
 * messages a run leaves behind. The freedom count must be set before the first node, because each
 * node is created with it. Bars and beams store only node numbers, which SetNodeInElement resolves
 * once everything is in the list. BuildGrid runs through this whole order by itself.
 */
#include "support/model_builders.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

#include "calcframe/messages.h"

namespace femtest {

void MakePlaneTruss(CFemBase& model) {
    model.m_nNodeFreeNum = 2;
    model.m_nFreedomMap[0] = 0;
    model.m_nFreedomMap[1] = 1;
}

void MakePlaneFrame(CFemBase& model) {
    model.m_nNodeFreeNum = 3;
    model.m_nFreedomMap[0] = 0;
    model.m_nFreedomMap[1] = 1;
    model.m_nFreedomMap[2] = 5;
}

CFemNode& AddNode(CFemBase& model, double x, double y, double z) {
    auto node = std::make_unique<CFemNode>(static_cast<char>(model.m_nNodeFreeNum));
    node->m_x = x;
    node->m_y = y;
    node->m_z = z;
    // Numbers follow list positions, which is what lets elements refer to nodes by number.
    node->m_nNum = static_cast<int>(model.m_nodes.size()) + 1;
    model.m_nodes.push_back(std::move(node));
    return *model.m_nodes.back();
}

TrussBar& AddBar(CFemBase& model, int first, int second, double EA) {
    auto bar = std::make_unique<TrussBar>();
    bar->m_nodeNumbers[0] = first;
    bar->m_nodeNumbers[1] = second;
    bar->m_fEA = EA;
    TrussBar& added = *bar;
    model.m_elements.push_back(std::move(bar));
    return added;
}

CEleBeamV2D& AddBeam(CFemBase& model, int first, int second, double EA, double EI) {
    auto beam = std::make_unique<CEleBeamV2D>();
    beam->m_nNodeNum[0] = first;
    beam->m_nNodeNum[1] = second;
    // With a modulus of 1 the area and inertia can take EA and EI directly.
    beam->m_fModulus = 1.0;
    beam->m_fArea = EA;
    beam->m_fInertia = EI;
    CEleBeamV2D& added = *beam;
    model.m_elements.push_back(std::move(beam));
    return added;
}

CFemNodeLoad& AddNodeLoad(CFemNode& node, int loadCase, std::array<double, 6> values) {
    auto load = std::make_unique<CFemNodeLoad>();
    load->m_nCase = static_cast<std::int16_t>(loadCase);
    std::copy(values.begin(), values.end(), load->m_fValue);
    node.m_loads.push_back(std::move(load));
    return *node.m_loads.back();
}

void Fix(CFemNode& node, std::initializer_list<int> positions) {
    for (int p : positions) node.AddYueShu(p, YUESHU_FIXED, 0.0);
}

void BuildGrid(TestModel& model, int nx, int ny, unsigned seed) {
    MakePlaneTruss(model);
    std::vector<int> slot(static_cast<std::size_t>(nx) * ny);
    std::iota(slot.begin(), slot.end(), 0);
    // Shuffling separates grid neighbours in the node list, so the numbering is a poor one until
    // the model renumbers. The seed makes the order repeatable.
    std::shuffle(slot.begin(), slot.end(), std::mt19937(seed));
    // slot[g] is the list position of grid point g = i * ny + j.
    std::vector<std::pair<double, double>> at(slot.size());
    // Inverts slot, so that nodes can be created in list order. On a 6 x 4 grid point (2, 3) is g
    // = 11; if slot[11] is 5, at[5] becomes (2, 3) and the point gets node number 6.
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) at[static_cast<std::size_t>(slot[static_cast<std::size_t>(i * ny + j)])] = {i, j};
    for (const auto& [x, y] : at) {
        CFemNode& node = AddNode(model, x, y);
        if (x == 0) Fix(node, {0, 1});
        if (x == nx - 1) AddNodeLoad(node, 1, {1.0, -1.0});
    }
    auto number = [&](int i, int j) { return slot[static_cast<std::size_t>(i * ny + j)] + 1; };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            // The bounds checks leave out bars beyond the last column and row: a 6 x 4 grid gets
            // 20 horizontal, 18 vertical and 15 diagonal bars. The diagonals keep the pin-jointed
            // cells from shearing freely.
            if (i + 1 < nx) AddBar(model, number(i, j), number(i + 1, j), 1000.0);
            if (j + 1 < ny) AddBar(model, number(i, j), number(i, j + 1), 1000.0);
            if (i + 1 < nx && j + 1 < ny) AddBar(model, number(i, j), number(i + 1, j + 1), 1000.0);
        }
    // Has to follow the last bar, since it ties the stored numbers to the node objects.
    model.SetNodeInElement();
}

std::vector<std::string> InfoLines() {
    std::vector<std::string> lines;
    for (const auto& message : calcframe::Messages())
        if (message.code == calcframe::kInfoCode) lines.push_back(message.text);
    return lines;
}

bool HasInfo(const std::string& text) {
    const auto lines = InfoLines();
    // The whole line must match, including spaces and punctuation.
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

}  // namespace femtest
