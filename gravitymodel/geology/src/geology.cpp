/*
 * Holds the boreholes of a site, edits and stores them, and turns them into sections and soil
 * regions for calculation. The first borehole leads: its layer count and soil values apply to the
 * whole site, while each borehole has its own position, top and layer bottoms. Edits to the layers
 * therefore change Holes[0] first and then call CopyDCFromFirstZK to bring the rest into line.
 * GenPouMian joins equal layers across the boreholes into section lines, and
 * TransToSoilLayerDomain closes neighbouring lines into numbered polygons.
 */
#include "gravitymodel/geology.h"

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <winport/format.h>
#include <winport/message_box.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/soil_domain.h"

namespace gravitymodel {

namespace {
constexpr int kMaxAddedHoles = 9;     // AddZK stops here
constexpr double kNewLayerDepth = 5.0;
constexpr double kSideReach = 10000.0;  // section lines continued to both sides
constexpr double kDomainStartDay = -10000.0;
constexpr double kDomainEndDay = -9999.1;
}  // namespace

// Starts with three layers in the first borehole, 9, 6 and 5 thick from the top at -5 down to -25.
CMTDiZhi::CMTDiZhi() {
    CMTBZZK& first = Holes[0];
    first.TopElev = -5.0;
    first.Position = -5.0;
    first.LayerCount = 3;
    const char* names[3] = {"淤泥", "细砂", "卵石"};
    const double bottoms[3] = {-14.0, -20.0, -25.0};
    for (std::size_t i = 0; i < 3; ++i) {
        first.Layers[i].Name = names[i];
        first.Layers[i].BottomElev = bottoms[i];
    }
}

int CMTDiZhi::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    const int count = std::clamp(HoleCount, 0, kMaxHoles);
    f->Printf("%d\n", count);
    for (int i = 0; i < count; ++i) Holes[static_cast<std::size_t>(i)].Save_Data(f);
    return 1;
}

// A negative count returns 0 before anything is changed.
int CMTDiZhi::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    const int count = ReadIntLine(f, kRecordLineCap);
    if (count < 0) return 0;
    HoleCount = std::min(count, kMaxHoles);
    for (int i = 0; i < HoleCount; ++i)
        if (!Holes[static_cast<std::size_t>(i)].Load_Data(f)) return 0;
    if (count > kMaxHoles) {
        // The extra borehole records are read so the file stays in step.
        tell_error1(100, "地质资料共%d个钻孔，超过10个，只保留前10个。", count);
        CMTBZZK dropped;
        // The check on BytesLeft ends the loop at the end of the file even if the stored count is
        // larger than the records present.
        for (int i = kMaxHoles; i < count && f->BytesLeft() > 0; ++i) dropped.Load_Data(f);
    }
    return 1;
}

// The new borehole starts as a copy of the one before it, at the same position, until the caller
// moves it.
void CMTDiZhi::AddZK() {
    if (HoleCount >= kMaxAddedHoles) return;
    ++HoleCount;
    CopyLastZKFromPreZK();
}

// Asks before deleting, and does nothing without a parent window. The first borehole stays because
// the others take their layers from it.
void CMTDiZhi::DeleteZK(int index, ui::Window* parent) {
    if (index < 0 || index >= HoleCount || !parent) return;
    if (index == 0) {
        winport::MessageBox(parent, "第一个钻孔，不可删除!", "警告", winport::MB_OK);
        return;
    }
    const std::string ask = winport::Format("请确认是否要删除第%d个钻孔!", index + 1);
    if (winport::MessageBox(parent, ask, "警告", winport::MB_YESNO) != winport::IDYES) return;
    // Later boreholes move down one place: deleting index 1 of 4 puts 2 into 1 and 3 into 2.
    for (int i = index; i + 1 < HoleCount; ++i) {
        CMTBZZK& to = Holes[static_cast<std::size_t>(i)];
        const CMTBZZK& from = Holes[static_cast<std::size_t>(i + 1)];
        to.HoleName = from.HoleName;
        to.Position = from.Position;
        to.TopElev = from.TopElev;
        to.LayerCount = from.LayerCount;
        for (std::size_t k = 0; k < to.Layers.size(); ++k) to.Layers[k].BottomElev = from.Layers[k].BottomElev;
    }
    --HoleCount;
}

// Copies geometry only, not soil values; GenPouMian reads those from the first borehole anyway.
// Returns 0 when there is no earlier borehole to copy from.
int CMTDiZhi::CopyLastZKFromPreZK() {
    if (HoleCount < 2) return 0;
    CMTBZZK& last = Holes[static_cast<std::size_t>(HoleCount - 1)];
    const CMTBZZK& prev = Holes[static_cast<std::size_t>(HoleCount - 2)];
    last.LayerCount = prev.LayerCount;
    last.TopElev = prev.TopElev;
    last.Position = prev.Position;
    for (std::size_t k = 0; k < last.Layers.size(); ++k) last.Layers[k].BottomElev = prev.Layers[k].BottomElev;
    return 1;
}

// Adds a layer at the bottom of the first borehole and extends the others to match. With the
// starting layers the new bottom is -25 - 5 = -30 and the layer number is "4".
void CMTDiZhi::AddDiCeng() {
    CMTBZZK& first = Holes[0];
    if (first.LayerCount >= CMTBZZK::kMaxLayers) return;  // the borehole is full
    const int n = std::max(first.LayerCount, 0) + 1;
    first.LayerCount = n;
    if (n >= 2) {
        const auto at = static_cast<std::size_t>(n - 1);
        for (int h = 0; h < HoleCount; ++h) {
            CMTBZZK& hole = Holes[static_cast<std::size_t>(h)];
            // Set in each borehole here, since CopyDCFromFirstZK does not carry elevations over.
            hole.Layers[at].BottomElev = hole.Layers[at - 1].BottomElev - kNewLayerDepth;
        }
        first.Layers[at].LayerNo = std::to_string(n);
    }
    CopyDCFromFirstZK();
}

// With a null parent the confirmation is skipped and the layer is deleted at once. At least one
// layer always remains.
void CMTDiZhi::DelteDiCeng(int index, ui::Window* parent) {
    CMTBZZK& first = Holes[0];
    if (first.LayerCount <= 1) {
        winport::MessageBox(parent, "剩余一个地层，不可删除", "警告", winport::MB_OK);
        return;
    }
    if (index < 0 || index >= first.UsedLayers()) return;
    if (parent) {
        const std::string ask = winport::Format("请确认是否要删除序号为%d的地层!", index + 1);
        if (winport::MessageBox(parent, ask, "警告", winport::MB_YESNO) != winport::IDYES) return;
    }
    // LayerCount is lowered after this loop, because the loop still has to reach the old last
    // layer.
    for (int k = index; k + 1 < first.UsedLayers(); ++k)
        first.Layers[static_cast<std::size_t>(k)] = first.Layers[static_cast<std::size_t>(k + 1)];
    --first.LayerCount;
    CopyDCFromFirstZK();
}

// Gives the other boreholes the first one's layer count, names and soil values. BottomElev is left
// out on purpose: it belongs to each borehole.
void CMTDiZhi::CopyDCFromFirstZK() {
    const CMTBZZK& first = Holes[0];
    for (int h = 1; h < std::min(HoleCount, kMaxHoles); ++h) {
        CMTBZZK& hole = Holes[static_cast<std::size_t>(h)];
        hole.LayerCount = first.LayerCount;
        for (int k = 0; k < first.UsedLayers(); ++k) {
            const CMTBZDC& from = first.Layers[static_cast<std::size_t>(k)];
            CMTBZDC& to = hole.Layers[static_cast<std::size_t>(k)];
            to.Name = from.Name;
            to.LayerNo = from.LayerNo;
            to.GamaAbove = from.GamaAbove;
            to.GamaBelow = from.GamaBelow;
            to.CAbove = from.CAbove;
            to.FaiAbove = from.FaiAbove;
        }
    }
}

// Builds the surface line and then one bottom line per layer, with one point per borehole in
// stored order; positions are not sorted.
void CMTDiZhi::GenPouMian(CMTDiZhiPouMian& section) const {
    section.Lines.clear();
    const int holes = std::clamp(HoleCount, 0, kMaxHoles);
    CMTDiCengXian tops;
    for (int h = 0; h < holes; ++h) {
        const CMTBZZK& hole = Holes[static_cast<std::size_t>(h)];
        tops.Points.Add(CDPoint(hole.Position, hole.TopElev, 0));
    }
    section.Lines.push_back(tops);
    for (int j = 0; j < Holes[0].UsedLayers(); ++j) {
        CMTDiCengXian line;
        // Points into this object's own first borehole, so the section must not outlive the
        // object, and later soil edits show through it.
        line.Layer = &Holes[0].Layers[static_cast<std::size_t>(j)];
        for (int h = 0; h < holes; ++h) {
            const CMTBZZK& hole = Holes[static_cast<std::size_t>(h)];
            line.Points.Add(CDPoint(hole.Position, hole.Layers[static_cast<std::size_t>(j)].BottomElev, 0));
        }
        section.Lines.push_back(line);
    }
}

// Returns 1 if each layer boundary is level from borehole to borehole. The surface and the bottom
// of the last layer are not compared, and a single borehole or layer counts as level.
int CMTDiZhi::IsHorizontal() const {
    const int layers = Holes[0].UsedLayers();
    if (HoleCount < 2 || layers < 2) return 1;
    for (int j = 0; j + 1 < layers; ++j)
        for (int h = 1; h < std::min(HoleCount, kMaxHoles); ++h) {
            const double a = Holes[static_cast<std::size_t>(h - 1)].Layers[static_cast<std::size_t>(j)].BottomElev;
            const double b = Holes[static_cast<std::size_t>(h)].Layers[static_cast<std::size_t>(j)].BottomElev;
            if (std::fabs(a - b) > 1e-5) return 0;
        }
    return 1;
}

// Highest top elevation among the boreholes in use.
double CMTDiZhi::GetMaxKKBG() const {
    double top = Holes[0].TopElev;
    for (int h = 1; h < std::min(HoleCount, kMaxHoles); ++h) top = std::max(top, Holes[static_cast<std::size_t>(h)].TopElev);
    return top;
}

// Writes the section lines as nodes numbered from 1, line after line, and one closed region
// between each pair of lines.
void CMTDiZhi::TransToSoilLayerDomain(CSoilLayerDomain& domain) const {
    domain.NodesFix.clear();
    domain.NodesAdd.clear();
    domain.Layers.clear();
    const CMTDiZhi copy = *this;
    CMTDiZhiPouMian section;
    copy.GenPouMian(section);
    int no = 1;
    for (const CMTDiCengXian& line : section.Lines) {
        const CDPtArray& p = line.Points;
        if (p.IsEmpty()) continue;
        // Each line gets an extra node kSideReach out on both sides, level with its end points, so
        // the regions reach well beyond the boreholes.
        domain.NodesFix.push_back({no++, p[0].x - kSideReach, p[0].y});
        for (const CDPoint& pt : p) domain.NodesFix.push_back({no++, pt.x, pt.y});
        domain.NodesFix.push_back({no++, p[p.GetUpperBound()].x + kSideReach, p[p.GetUpperBound()].y});
    }
    // The node numbers below rest on each line having this many nodes: one per borehole and two at
    // the sides.
    const int perLine = std::clamp(HoleCount, 0, kMaxHoles) + 2;
    for (int j = 0; j + 1 < static_cast<int>(section.Lines.size()); ++j) {
        CDomainTuCeng region;
        region = Holes[0].Layers[static_cast<std::size_t>(j)];
        // Goes along the upper line and back along the lower one, so the nodes run round the
        // region. Two boreholes give four nodes per line, and the first region is 1, 2, 3, 4, 8,
        // 7, 6, 5.
        for (int n = perLine * j + 1; n <= perLine * (j + 1); ++n) region.NodeNos.push_back(n);
        for (int n = perLine * (j + 2); n > perLine * (j + 1); --n) region.NodeNos.push_back(n);
        region.LoadStartDay = kDomainStartDay;
        region.LoadEndDay = kDomainEndDay;
        region.DomainFlag = 0;
        region.DeltaRatio = 1.0 / 3.0;
        domain.Layers.push_back(region);
    }
}

}  // namespace gravitymodel
