// The stand-alone bearing-capacity data, its file and its descriptor.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <calcframe/whole_record.h>

#include "bearingcheck/czl_tool_data.h"

namespace bearingcheck {

namespace {
// Length limit for each value line read in ReadFrom; the version line goes through ReadVersionLine
// instead.
constexpr int kValueLineBytes = 300;
}  // namespace

// Writes in exactly the order ReadFrom consumes: version, two lines of six values, the surcharge,
// then the geology. A change to one side needs the same change in the other, and a new line needs
// a new version number.
int CDiJiCZLToolData::WriteTo(calcframe::TextFile* f) const {
    if (!f) return 0;
    const CDiJiChengZaiLiJiSuan& b = bearing;
    f->Printf("%d\n", kFileVersion);
    // The right pressure goes before the left one, and ReadFrom scans them in that order. Six
    // decimals are kept, so a step of 0.001 is stored as 0.001000.
    f->Printf("%d,%f,%f,%f,%f,%f\n", b.soilMode, b.givenWidth, b.loadLevel, b.loadLeftX, b.pressureRight,
              b.pressureLeft);
    f->Printf("%f,%f,%f,%f,%d,%f\n", b.horizontalForce, b.checkFactorA, b.verticalFactor, b.checkFactorB,
              b.intervalCount, b.spiralStep);
    f->Printf("%f\n", b.surcharge);
    b.geology.Save_Data(f);
    return 1;
}

// Everything is parsed into a copy, so each early return of 0 leaves the current bearing data as
// it was.
int CDiJiCZLToolData::ReadFrom(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    const int version = ReadVersionLine(f, kFileVersion);
    if (version == 0) return 0;

    // Starting from the present values lets members that have no place in the file keep them.
    CDiJiChengZaiLiJiSuan next = bearing;
    if (!fgets_skip_comment(line, kValueLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%d,%g,%g,%g,%g, %g", &next.soilMode, &next.givenWidth, &next.loadLevel,
                       &next.loadLeftX, &next.pressureRight, &next.pressureLeft);
    if (!fgets_skip_comment(line, kValueLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%d,%g", &next.horizontalForce, &next.checkFactorA, &next.verticalFactor,
                       &next.checkFactorB, &next.intervalCount, &next.spiralStep);
    // The interval count sizes the calculation's arrays and the polar step
    // its spirals: both as the input table takes them.
    if (next.intervalCount < 1 || next.intervalCount > CDiJiChengZaiLiJiSuan::kMaxIntervals) {
        m_strLoadFault = calcframe::CountOutOfRangeText(*f, next.intervalCount, 1, CDiJiChengZaiLiJiSuan::kMaxIntervals);
        return 0;
    }
    // Written as a negated "inside the range" test so that a NaN is refused too: it fails both
    // comparisons, while "below or above" would let it through.
    if (!(next.spiralStep >= CDiJiChengZaiLiJiSuan::kMinSpiralStep &&
          next.spiralStep <= CDiJiChengZaiLiJiSuan::kMaxSpiralStep)) {
        m_strLoadFault = calcframe::FormatTyped("第%d行的极角增量%g不在0.001…360之内", static_cast<int>(f->LinesRead()),
                                                next.spiralStep);
        return 0;
    }
    // A version 1 file goes straight from the second value line to the geology. Reading a
    // surcharge there would swallow the first geology line, and without the explicit zero the
    // surcharge copied from the present data would remain.
    if (version < 2) {
        next.surcharge = 0.0;
    } else {
        if (!fgets_skip_comment(line, kValueLineBytes, f)) return 0;
        calcframe::vsscanf(line, "%g", &next.surcharge);
    }
    gravitymodel::CMTDiZhi& geology = next.geology;
    if (!calcframe::ReadWholeRecord(
            *f, [&geology](calcframe::TextFile* file) { return geology.Load_Data(file); },
            [&geology](calcframe::TextFile* file) { geology.Save_Data(file); })) {
        NoteReadStop(*f);
        return 0;
    }
    bearing = next;
    // Must follow the assignment, as the tabs depend on the soil mode just loaded.
    UpdateFigureTabs();
    return 1;
}

// The count returns to zero first, so repeated calls after a load or a mode change leave one
// figure tab for non-uniform soil and none otherwise.
void CDiJiCZLToolData::UpdateFigureTabs() {
    m_nNumJt = 0;
    if (bearing.soilMode == kNonUniformSoil) AddJtTitle("计算简图");
}

void DiJiCZLToolDescriptor(CDiJiCZLToolData& data) {
    data.m_strCode = "CZLT";
    data.m_strCaption = "地基承载力计算";
    data.m_strFileStem = "ZadeZuz_DiJiCZL";
    data.m_strFullName = "地基承载力计算工具";
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
    data.UpdateFigureTabs();
    data.AddJssTitle("计算书");
}

}  // namespace bearingcheck
