// The ship-load data object and its data file.

#include <algorithm>
#include <memory>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <quaytables/record_arrays.h>

#include "record_line.h"
#include "vesselloads/cbhz_data.h"

namespace vesselloads {

namespace {

// Written as the first line of the file. ReadFrom stops when ReadVersionLine returns 0 for it,
// before anything else is read.
constexpr int kCbhzVersion = 1;
// Both the number of values on a result line and the stride of the row arrays: row r of Fxw and
// Fyw starts at cell r * 4.
constexpr int kRowReals = 4;
constexpr int kReservedReals = 5;

// Every array line of a block in file order: a cell range of one array.
// Visit(array pointer + first cell, count) is called for each line.
template <class Block, class Visit>
bool VisitArrayLines(Block& block, Visit visit) {
    using Cb = CPDQW_CBHZ;
    // The visiting order is the file format. SaveData and LoadData both walk it, so they agree by
    // construction, but a changed order or count makes existing files load into the wrong arrays.
    // The first visit that returns false ends the walk.
    for (int r = 0; r < Cb::kRows; ++r) {
        const auto rowCell = static_cast<std::size_t>(r * kRowReals);
        if (!visit(block.Fxw.data() + rowCell, kRowReals) || !visit(block.Fyw.data() + rowCell, kRowReals))
            return false;
        const auto reservedCell = static_cast<std::size_t>(r * kReservedReals);
        // Index 3 comes before index 2 here. The file holds the lines in this order, so sorting
        // the list would swap two arrays when an existing file is read.
        for (auto* reserved : {&block.Reserved15[0], &block.Reserved15[1], &block.Reserved15[3], &block.Reserved15[2],
                               &block.Reserved15More[0], &block.Reserved15More[1]})
            if (!visit(reserved->data() + reservedCell, kReservedReals)) return false;
        for (int m = 0; m < Cb::kLevels; ++m) {
            const std::size_t cell = Cb::MooringCell(r, m, 0);
            // Nz precedes Ny in the file, unlike the Nx, Ny, Nz order of the CalXLL parameters.
            for (auto* values : {&block.N, &block.Nx, &block.Nz, &block.Ny, &block.Reserved60, &block.Squeeze})
                if (!visit(values->data() + cell, kRowReals)) return false;
        }
    }
    if (!visit(block.E0.data(), kRowReals)) return false;
    for (int l = 0; l < Cb::kLevels; ++l) {
        for (int t = 0; t < Cb::kTides; ++t) {
            const std::size_t cell = Cb::CurrentCell(l, t, 0);
            for (auto* values : {&block.Fxsc, &block.Fxmc, &block.Fyc})
                if (!visit(values->data() + cell, kRowReals)) return false;
        }
        const std::size_t cell = Cb::ImpactCell(l, 0);
        for (auto* values : {&block.Ew0, &block.EwPier, &block.EwGroup})
            if (!visit(values->data() + cell, kRowReals)) return false;
    }
    return true;
}

}  // namespace

// The records go out in the order in which LoadData reads them, with the array lines last; the two
// lists must be changed together.
int CPDQW_CBHZ::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    ShipA.SaveData(f);
    ShipB.SaveData(f);
    Feng.SaveData(f);
    SLL.SaveData(f);
    XLL.SaveData(f);
    JKL.SaveData(f);
    KA.SaveData(f);
    XB.SaveData(f);
    VisitArrayLines(*this, [f](const double* values, int n) { return SaveDoubleAry(f, n, values) == 1; });
    return 1;
}

// Reads straight into this block, so a failure halfway leaves the earlier records already
// replaced. ReadFrom copes with that by loading into a copy that it drops on failure.
int CPDQW_CBHZ::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    if (!ShipA.LoadData(f) || !ShipB.LoadData(f) || !Feng.LoadData(f) || !SLL.LoadData(f) || !XLL.LoadData(f) ||
        !JKL.LoadData(f) || !KA.LoadData(f) || !XB.LoadData(f))
        return 0;
    // An array line counts only when all n values were read; a short one ends the walk and fails
    // the block.
    const bool whole =
        VisitArrayLines(*this, [f](double* values, int n) { return LoadDoubleAry(f, n, values) == n; });
    return whole ? 1 : 0;
}

// Sets elevations for the first four water levels and the scale and speed of the second wind;
// everything else keeps its member default.
CChuanBoHeZaiData::CChuanBoHeZaiData() {
    constexpr double elevations[] = {5.82, 4.73, 0.59, -0.6};
    for (std::size_t k = 0; k < std::size(elevations); ++k) ShuiWei[k].Elevation = elevations[k];
    Winds[1].Scale = 6;
    Winds[1].Speed = 13.8;
}

// Bounds the count so that loops over Ships stay inside the array, whatever ShipCount holds.
// ReadFrom also uses it as a range test.
int CChuanBoHeZaiData::UsedShips() const { return std::clamp(ShipCount, 0, kMaxShips); }

int CChuanBoHeZaiData::WriteTo(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kCbhzVersion);
    // The clamped count is written, not ShipCount itself, so the number on this line equals the
    // number of ship blocks written below.
    f->Printf("%f,%d,%f,%f,%d,%d\n", FrontBottom, UsedShips(), MooringDistance, MooringHeight, PortType, WharfType);
    ShuiLiu.Save_Data(f);
    for (const auto& level : ShuiWei) level.Save_Data(f);
    for (const auto& wind : Winds) wind.Save_Data(f);
    for (int s = 0; s < UsedShips(); ++s) Ships[static_cast<std::size_t>(s)].SaveData(f);
    return 1;
}

int CChuanBoHeZaiData::ReadFrom(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (ReadVersionLine(f, kCbhzVersion) == 0) return 0;

    // Read into a copy and take it only when the file held every line, so a
    // file cut short leaves this object as it was.
    auto next = std::make_unique<CChuanBoHeZaiData>(*this);
    if (!detail::ReadRecordLine(f, line)) return 0;
    calcframe::vsscanf(line, "%g,%d,%g,%g,%d,%d\n", &next->FrontBottom, &next->ShipCount, &next->MooringDistance,
                       &next->MooringHeight, &next->PortType, &next->WharfType);
    // Clamping changes a count only when it lies outside 0..kMaxShips, so a difference means a bad
    // count: -1 becomes 0 and is refused. This has to come before the ship loop, which indexes
    // Ships up to ShipCount.
    if (next->ShipCount != next->UsedShips()) {
        calcframe::NoteReadFault(calcframe::CountOutOfRangeText(*f, next->ShipCount, 0, kMaxShips));
        return 0;
    }
    if (!next->ShuiLiu.Load_Data(f)) return 0;
    for (auto& level : next->ShuiWei)
        if (!level.Load_Data(f)) return 0;
    for (auto& wind : next->Winds)
        if (!wind.Load_Data(f)) return 0;
    // Ships past the count are not read; they keep what this object held, because next began as
    // its copy.
    for (int s = 0; s < next->ShipCount; ++s)
        if (!next->Ships[static_cast<std::size_t>(s)].LoadData(f)) return 0;
    *this = *next;
    return 1;
}

}  // namespace vesselloads
