// The stand-alone settlement data, its file and its descriptor.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <calcframe/whole_record.h>

#include "subsidence/cj_tool_data.h"

namespace subsidence {

namespace {
constexpr int kToolLineBytes = 290;
// A side-load record takes at least two lines of two bytes.
constexpr std::size_t kMinSideLoadBytes = 4;
}  // namespace

gravitymodel::CMTChenJiangLoad DefaultSideLoad() {
    gravitymodel::CMTChenJiangLoad load;
    load.x = -8.0;
    load.Width = 4.0;
    load.q1 = 30.0;
    load.q2 = 30.0;
    return load;
}

CChenJiangToolData::CChenJiangToolData() {
    sideLoads.push_back(DefaultSideLoad());
    // Indexing the first two layers relies on a default borehole already holding at least two.
    borehole.Layers[0].SetName("地层1");
    borehole.Layers[1].SetName("地层2");
}

int CChenJiangToolData::WriteTo(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kFileVersion);
    // The field order is the file format and must match the scan in ReadFrom; the water level
    // stands twelfth, away from the other levels.
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%d\n", groundLevel, naturalGround, baseWidth, p0, p1, tau,
              stressRatio, ms, pointX, atTime, months, waterLevel, soilState);
    f->Printf("%d\n", static_cast<int>(sideLoads.size()));
    for (const gravitymodel::CMTChenJiangLoad& load : sideLoads) load.SaveData(f);
    borehole.Save_Data(f);
    return 1;
}

int CChenJiangToolData::ReadFrom(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (ReadVersionLine(f, kFileVersion) == 0) return 0;

    // Everything is read into this copy, so an early return leaves the input values as they were.
    // A parameter the line does not supply keeps its present value.
    CChenJiangToolData next(*this);
    if (!fgets_skip_comment(line, kToolLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%d,%g,%g,%d\n", &next.groundLevel, &next.naturalGround,
                       &next.baseWidth, &next.p0, &next.p1, &next.tau, &next.stressRatio, &next.ms, &next.pointX,
                       &next.atTime, &next.months, &next.waterLevel, &next.soilState);
    // The consolidation state names one of three cases; any other number is damage.
    if (next.soilState < 0 || next.soilState > 2) return 0;
    if (!fgets_skip_comment(line, kToolLineBytes, f)) return 0;
    int count = 0;
    int ignored = 0;
    // A second number on the count line is accepted and dropped; a line with the count alone is
    // read just as well.
    calcframe::vsscanf(line, "%d,%d\n", &count, &ignored);
    // At most as many side loads as the bytes left can hold.
    const auto most = static_cast<long long>(f->BytesLeft() / kMinSideLoadBytes);
    // Tested before the resize, so a damaged count cannot ask for a huge allocation: with 40 bytes
    // left, at most 10 loads pass. The fault text is stored in this object, not in the copy, so it
    // outlasts the failed read.
    if (count < 0 || count > most) {
        m_strLoadFault = calcframe::CountOutOfRangeText(*f, count, 0, most);
        return 0;
    }
    next.sideLoads.resize(static_cast<std::size_t>(count));
    // The loads are filled in place inside the copy; one that fails discards the whole read,
    // including the loads before it.
    for (gravitymodel::CMTChenJiangLoad& load : next.sideLoads)
        if (!calcframe::ReadWholeRecord(
                *f, [&load](calcframe::TextFile* file) { return load.LoadData(file); },
                [&load](calcframe::TextFile* file) { load.SaveData(file); }))
            return 0;
    gravitymodel::CMTBZZK& hole = next.borehole;
    // The borehole comes last, as WriteTo puts it, and must be whole before the copy replaces this
    // object.
    if (!calcframe::ReadWholeRecord(
            *f, [&hole](calcframe::TextFile* file) { return hole.Load_Data(file); },
            [&hole](calcframe::TextFile* file) { hole.Save_Data(file); }))
        return 0;
    *this = next;
    return 1;
}

void ChenJiangToolDescriptor(CChenJiangToolData& data) {
    data.m_strCode = "CJT";
    data.m_strCaption = "沉降计算";
    data.m_strFileStem = "ZadeZuz_ChenJiang";
    data.m_strFullName = "沉降计算工具";
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
    data.AddJtTitle("沉降计算结果简图");
    data.AddJssTitle("计算书");
}

}  // namespace subsidence
