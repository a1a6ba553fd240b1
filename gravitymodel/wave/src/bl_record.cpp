// Text records of the wave-pressure profile and of the further wave data.

#include <algorithm>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <winport/format.h>

#include "gravitymodel/bl_one_res_data.h"
#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {

constexpr int kPerLine = 15;

void SaveValues(calcframe::TextFile* f, const std::vector<double>& values, int count) {
    std::string line;
    for (int i = 0; i < count; ++i) {
        line += winport::Format("%g,", values[static_cast<std::size_t>(i)]);
        if ((i + 1) % kPerLine == 0 || i + 1 == count) {
            f->Printf("%s\n", line);
            line.clear();
        }
    }
}

// Reads values line by line, at most 15 from each line, until the list is
// full or the file ends; values a short file lacks stay 0.
void LoadValues(calcframe::TextFile* f, std::vector<double>& values) {
    std::size_t read = 0;
    std::string line;
    while (read < values.size() && ReadRecordLine(f, kShortRecordLineCap, line)) {
        auto fields = calcframe::SplitFields(line);
        // "%g," leaves an empty field after the line's last comma.
        if (!fields.empty() && fields.back().find_first_not_of(" \t") == std::string_view::npos) fields.pop_back();
        const std::size_t take = std::min({fields.size(), static_cast<std::size_t>(kPerLine), values.size() - read});
        for (std::size_t k = 0; k < take; ++k) calcframe::ScanField(fields[k], &values[read + k]);
        read += take;
    }
}

}  // namespace

int CBLOneResData::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    const int m = PointCount();
    f->Printf("%f,%f,%f,%f\n", CurrentTopP, CurrentTopElev, CurrentBottomP, CurrentBottomElev);
    f->Printf("%d,%f,%f,%f,%d\n", ModeFlag, BasePressure, Result1, Result2, m);
    SaveValues(f, Elevations, m);
    SaveValues(f, Pressures, m);
    return 1;
}

int CBLOneResData::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (ReadRecordLine(f, kShortRecordLineCap, line))
        calcframe::vsscanf(line, "%g,%g,%g,%g\n", &CurrentTopP, &CurrentTopElev, &CurrentBottomP, &CurrentBottomElev);
    int count = n;
    if (ReadRecordLine(f, kShortRecordLineCap, line))
        calcframe::vsscanf(line, "%d,%g,%g,%g,%d\n", &ModeFlag, &BasePressure, &Result1, &Result2, &count);
    // A negative count ends the record; the profile stays as it was.
    if (count < 0) return 1;
    // Every value takes at least one byte of the file.
    n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), f->BytesLeft()));
    Elevations.assign(static_cast<std::size_t>(n), 0.0);
    Pressures.assign(static_cast<std::size_t>(n), 0.0);
    LoadValues(f, Elevations);
    LoadValues(f, Pressures);
    return 1;
}

int CBLExtData::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f,%f,%d,%f,%f,%f\n", Value1, Value2, BedSlope, HasShoulderBlock, ShoulderBlockHeight, Value6,
              Value7);
    return 1;
}

int CBLExtData::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (ReadRecordLine(f, kShortRecordLineCap, line))
        calcframe::vsscanf(line, "%g,%g,%g,%d,%g,%g,%g\n", &Value1, &Value2, &BedSlope, &HasShoulderBlock,
                           &ShoulderBlockHeight, &Value6, &Value7);
    return 1;
}

}  // namespace gravitymodel
