#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>
#include <winport/format.h>

#include "counted_records.h"
#include "gravitymodel/crane.h"
#include "gravitymodel/record_lines.h"

namespace gravitymodel {

int CMTMenJiLun::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%lf,%lf,%lf,%lf\n", Spacing, 0.0, 0.0, 0.0);
    return 1;
}

int CMTMenJiLun::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (ReadRecordLine(f, kRecordLineCap, line)) calcframe::vsscanf(line, "%g", &Spacing);
    return 1;
}

CMTMenJiZhiTui::CMTMenJiZhiTui() {
    Wheels[0].Spacing = 0.177;
    for (int i = 0; i < kMaxStates; ++i) StateNames[static_cast<std::size_t>(i)] = winport::Format("状态%d", i + 1);
    StateLoads.fill(440.0);
}

int CMTMenJiZhiTui::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%s,%d,%f,%f,%f,%f,%d,%d\n", "1", WheelCount, Reals[0], Reals[1], Reals[2], Reals[3], StateCount, 1);
    f->Printf("%s\n", TextLine(Name));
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
    int wheels = WheelCount;
    int states = StateCount;
    int version = 0;
    if (ReadRecordLine(f, kRecordLineCap, line))
        calcframe::vsscanf(line, "%s,%d,%g,%g,%g,%g,%d,%d\n", &first, &wheels, &Reals[0], &Reals[1], &Reals[2],
                           &Reals[3], &states, &version);
    if (version > 0)
        ReadTextLine(f, kRecordLineCap, kNameBytes, Name);
    else
        Name = winport::CutToGbkBytes(first, kNameBytes);

    WheelCount = ReadCountedRecords(f, wheels, Wheels, [f](CMTMenJiLun& w) { w.LoadData(f); });

    // One state: its name and load, on one line (version 0) or two.
    auto readState = [f, version](std::string& name, double& load) {
        std::string text;
        if (version > 0) {
            ReadTextLine(f, kRecordLineCap, kNameBytes, name);
            if (ReadRecordLine(f, kRecordLineCap, text)) calcframe::vsscanf(text, "%g", &load);
        } else if (ReadRecordLine(f, kRecordLineCap, text)) {
            std::string read = name;
            calcframe::vsscanf(text, "%s,%g\n", &read, &load);
            name = winport::CutToGbkBytes(read, kNameBytes);
        }
    };
    StateCount = ReadCounted(
        f, states, kMaxStates,
        [&](int i) { readState(StateNames[static_cast<std::size_t>(i)], StateLoads[static_cast<std::size_t>(i)]); },
        [&] {
            std::string name;
            double load = 0;
            readState(name, load);
        });
    return 1;
}

CMTMenJi::CMTMenJi() {
    const char* names[kMaxOutriggers] = {"A", "B", "C", "D"};
    for (int i = 0; i < kMaxOutriggers; ++i) Outriggers[static_cast<std::size_t>(i)].Name = names[i];
}

int CMTMenJi::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%s,%s,%lf,%lf,%lf,%lf,%lf,%d,%d\n", "1", "1", MaxLift, MaxOutreach, SelfWeight, RailGauge,
              BaseDistance, OutriggerCount, 1);
    f->Printf("%s\n", TextLine(Code));
    f->Printf("%s\n", TextLine(Model));
    for (int i = 0; i < OutriggerCount; ++i) Outriggers[static_cast<std::size_t>(i)].SaveData(f);
    return 1;
}

int CMTMenJi::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    std::string first = Code;
    std::string second = Model;
    int outriggers = OutriggerCount;
    int version = 0;
    if (ReadRecordLine(f, kRecordLineCap, line))
        calcframe::vsscanf(line, "%s,%s,%g,%g,%g,%g,%g,%d,%d\n", &first, &second, &MaxLift, &MaxOutreach,
                           &SelfWeight, &RailGauge, &BaseDistance, &outriggers, &version);
    if (version > 0) {
        ReadTextLine(f, kRecordLineCap, kNameBytes, Code);
        ReadTextLine(f, kRecordLineCap, kNameBytes, Model);
    } else {
        Code = winport::CutToGbkBytes(first, kNameBytes);
        Model = winport::CutToGbkBytes(second, kNameBytes);
    }
    OutriggerCount = ReadCountedRecords(f, outriggers, Outriggers, [f](CMTMenJiZhiTui& o) { o.LoadData(f); });
    return 1;
}

}  // namespace gravitymodel
