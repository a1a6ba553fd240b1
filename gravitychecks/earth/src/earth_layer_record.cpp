// The layer list's text record and its growing and shrinking.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>

#include "gravitychecks/earth_layers.h"

namespace {
constexpr int kLineBuffer = 290;
// The fewest bytes a layer record can take (its standard layer's lines and
// the thickness line); a count beyond what the file holds is refused.
constexpr std::size_t kMinLayerBytes = 16;
}  // namespace

// The standard record comes first because its friction angles and SoilPar12 are then overwritten
// from the extra line. The field order must match SaveData.
int CStdTuCeng::LoadData(calcframe::TextFile* f) {
    if (!f || !Load_Data(f)) return 0;
    std::string line;
    if (!fgets_skip_comment(line, kLineBuffer, f)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g\n", &thickness, &DeltaAbove, &DeltaBelow, &SoilPar12);
    return 1;
}

int CStdTuCeng::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    Save_Data(f);
    f->Printf("%f,%f,%f,%f\n", thickness, DeltaAbove, DeltaBelow, SoilPar12);
    return 1;
}

int CTuYaLiTuCeng::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!fgets_skip_comment(line, kLineBuffer, f)) return 0;
    int count = 0;
    if (calcframe::vsscanf(line, "%d\n", &count) != 1) return 0;
    // Checked before the vector is sized, so a damaged count cannot ask for a huge allocation:
    // with 160 bytes left, at most 10 layers are accepted.
    const auto most = static_cast<long long>(f->BytesLeft() / kMinLayerBytes);
    if (count < 0 || count > most) {
        calcframe::NoteReadFault(calcframe::CountOutOfRangeText(*f, count, 0, most));
        return 0;
    }
    // The layers are read into a separate list and moved in only after the last one succeeds,
    // which is what keeps the old list intact on failure.
    std::vector<CStdTuCeng> read(static_cast<std::size_t>(count));
    for (CStdTuCeng& layer : read)
        if (!layer.LoadData(f)) return 0;
    layers = std::move(read);
    return 1;
}

int CTuYaLiTuCeng::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", static_cast<int>(layers.size()));
    for (const CStdTuCeng& layer : layers) layer.SaveData(f);
    return 1;
}

int CTuYaLiTuCeng::AddTuCeng() {
    if (layers.empty())
        layers.emplace_back();
    else
        layers.push_back(layers.back());
    return static_cast<int>(layers.size());
}

// A single layer is kept although the result is then 0, so the return value is not the list's size
// in that case.
int CTuYaLiTuCeng::SubTuCeng() {
    const int count = static_cast<int>(layers.size());
    if (count >= 2) layers.pop_back();
    return count - 1;
}
