/*
 * Writes and reads a crane as nested text records: the crane's lines, then its outriggers, each
 * followed by its own wheels and load states. Every level handles its own lines and calls the
 * level below for the rest. Nothing in the file marks where a record ends, so the counts alone
 * keep reader and writer in step, and each LoadData must take lines in exactly the order in which
 * SaveData writes them. Version 0 is still read but no longer written.
 */
#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>
#include <winport/format.h>

#include "counted_records.h"
#include "gravitymodel/crane.h"
#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {
// The layout the writers of the crane and its outriggers write (version 0
// read).
constexpr int kCraneRecordVersion = 1;
}  // namespace

int CMTMenJiLun::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%lf,%lf,%lf,%lf\n", Spacing, 0.0, 0.0, 0.0);
    return 1;
}

int CMTMenJiLun::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g", &Spacing);
    return 1;
}

CMTMenJiZhiTui::CMTMenJiZhiTui() {
    Wheels[0].Spacing = 0.177;
    for (int i = 0; i < kMaxStates; ++i) StateNames[static_cast<std::size_t>(i)] = winport::Format("状态%d", i + 1);
    StateLoads.fill(440.0);
}

int CMTMenJiZhiTui::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The leading "1" stands where version 0 kept the name, which now has a line of its own, so
    // the numeric fields keep their positions.
    f->Printf("%s,%d,%f,%f,%f,%f,%d,%d\n", "1", WheelCount, Reals[0], Reals[1], Reals[2], Reals[3], StateCount,
              kCraneRecordVersion);
    f->Printf("%s\n", TextLine(Name));
    // Both counts index the arrays directly here, so they must already be within 20 wheels and 10
    // states; LoadData clamps them, but code that sets them otherwise has to do the same.
    for (int i = 0; i < WheelCount; ++i) Wheels[static_cast<std::size_t>(i)].SaveData(f);
    for (int i = 0; i < StateCount; ++i) {
        f->Printf("%s\n", TextLine(StateNames[static_cast<std::size_t>(i)]));
        f->Printf("%f\n", StateLoads[static_cast<std::size_t>(i)]);
    }
    return 1;
}

int CMTMenJiZhiTui::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    std::string first = Name;
    // The counts are scanned into locals and reach the members only once their records have been
    // read, so a refused record leaves the old count in place.
    int wheels = WheelCount;
    int states = StateCount;
    int version = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%s,%d,%g,%g,%g,%g,%d,%d\n", &first, &wheels, &Reals[0], &Reals[1], &Reals[2], &Reals[3],
                       &states, &version);
    // Version 0 holds the name in field 1 and each state on one line.
    if (!RecordVersionKnown(*f, version, 0, kCraneRecordVersion, 8)) return 0;
    if (version > 0) {
        if (!ReadTextLine(f, kRecordLineCap, kNameBytes, Name)) return 0;
    } else {
        Name = winport::CutToGbkBytes(first, kNameBytes);
    }
    // A count of 23 fills the 20 wheels and reads 3 more lines into throwaway items, which leaves
    // the file at the first state.
    const int wheelsKept = ReadCountedRecords(f, wheels, Wheels, [f](CMTMenJiLun& w) { return w.LoadData(f); });
    if (wheelsKept < 0) return 0;
    WheelCount = wheelsKept;

    // One state: its name and load, on one line (version 0) or two.
    auto readState = [f, version](std::string& name, double& load) {
        std::string text;
        if (version > 0) {
            if (!ReadTextLine(f, kRecordLineCap, kNameBytes, name) || !ReadRecordLine(f, kRecordLineCap, text))
                return false;
            calcframe::vsscanf(text, "%g", &load);
            return true;
        }
        if (!ReadRecordLine(f, kRecordLineCap, text)) return false;
        // Starting from the current name keeps it when the line gives none.
        std::string read = name;
        calcframe::vsscanf(text, "%s,%g\n", &read, &load);
        name = winport::CutToGbkBytes(read, kNameBytes);
        return true;
    };
    // A state is spread over two parallel arrays instead of being one item, hence the callbacks;
    // surplus states are read through the same readState into locals.
    const int statesKept = ReadCounted(
        f, states, kMaxStates,
        [&](int i) {
            return readState(StateNames[static_cast<std::size_t>(i)], StateLoads[static_cast<std::size_t>(i)]);
        },
        [&] {
            std::string name;
            double load = 0;
            return readState(name, load);
        });
    if (statesKept < 0) return 0;
    StateCount = statesKept;
    return 1;
}

CMTMenJi::CMTMenJi() {
    // Without this all four outriggers would carry the default name "A".
    const char* names[kMaxOutriggers] = {"A", "B", "C", "D"};
    for (int i = 0; i < kMaxOutriggers; ++i) Outriggers[static_cast<std::size_t>(i)].Name = names[i];
}

int CMTMenJi::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%s,%s,%lf,%lf,%lf,%lf,%lf,%d,%d\n", "1", "1", MaxLift, MaxOutreach, SelfWeight, RailGauge,
              BaseDistance, OutriggerCount, kCraneRecordVersion);
    f->Printf("%s\n", TextLine(Code));
    f->Printf("%s\n", TextLine(Model));
    for (int i = 0; i < OutriggerCount; ++i) Outriggers[static_cast<std::size_t>(i)].SaveData(f);
    return 1;
}

int CMTMenJi::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    // Both texts start from the members so that a version-0 line lacking them changes nothing; in
    // version 1 these fields are only placeholders and the scanned texts are ignored.
    std::string first = Code;
    std::string second = Model;
    int outriggers = OutriggerCount;
    int version = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%s,%s,%g,%g,%g,%g,%g,%d,%d\n", &first, &second, &MaxLift, &MaxOutreach, &SelfWeight,
                       &RailGauge, &BaseDistance, &outriggers, &version);
    // Version 0 holds the code and model in fields 1 and 2.
    if (!RecordVersionKnown(*f, version, 0, kCraneRecordVersion, 9)) return 0;
    if (version > 0) {
        if (!ReadTextLine(f, kRecordLineCap, kNameBytes, Code) || !ReadTextLine(f, kRecordLineCap, kNameBytes, Model))
            return 0;
    } else {
        Code = winport::CutToGbkBytes(first, kNameBytes);
        Model = winport::CutToGbkBytes(second, kNameBytes);
    }
    // A surplus outrigger is also read in full, with its own wheels and states, so the next
    // crane's record starts where it is expected.
    const int kept = ReadCountedRecords(f, outriggers, Outriggers, [f](CMTMenJiZhiTui& o) { return o.LoadData(f); });
    if (kept < 0) return 0;
    OutriggerCount = kept;
    return 1;
}

}  // namespace gravitymodel
