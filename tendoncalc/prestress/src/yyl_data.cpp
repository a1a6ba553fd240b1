/*
 * Stores the prestress block as comma-separated text lines and reads it back. The format has no
 * field names: position alone identifies a value, so SaveData and LoadData must list the same
 * fields in the same order. The block's own lines come first, then the two grids and the spiral,
 * which handle one line each. Values are parsed straight into the members, and a failed load
 * therefore leaves a partly changed object.
 */
#include "tendoncalc/yyl_data.h"

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/globals.h>
#include <calcframe/line_reader.h>

namespace {

constexpr int kBlockLineBuffer = 290;

// The next data line of the block into `line`; false at the end of the file.
bool NextLine(calcframe::TextFile* f, std::string& line) { return fgets_skip_comment(line, kBlockLineBuffer, f) != 0; }

}  // namespace

int LocGJ1::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%d,%f,%f\n", nCount, nDiameter, fLength, fSpacing);
    return 1;
}

// The parse result is not looked at, so a short line still counts as read: "4,8" sets the count
// and diameter and leaves the length and spacing as they were.
int LocGJ1::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!f || !NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%f,%f", &nCount, &nDiameter, &fLength, &fSpacing);
    return 1;
}

int LocGJ2::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f,%f\n", nDiameter, fCoreDiameter, fPitch);
    return 1;
}

int LocGJ2::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!f || !NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%f,%f", &nDiameter, &fCoreDiameter, &fPitch);
    return 1;
}

CYYLData::CYYLData() { G_guifan = 2002; }

int CYYLData::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    // The last number of the first line tells readers that the seismic
    // factors' line is present.
    f->Printf("%d,%d,%d,%d,%d\n", nTensionMethod, nSteelKind, nSteelGrade, nOverTension, 1);
    f->Printf("%d,%d,%d,%d\n", nRelaxation, nAnchorType, nShimPlates, nDuctType);
    // %f keeps six decimals, so finer digits are lost on saving: 1.0000004 is stored as 1.000000.
    f->Printf("%f,%f,%f,%f\n", dGamma0, dAnchorSlip, dTendonLength, dOverTensionFactor);
    f->Printf("%f,%f,%f,%f\n", dCurveRadius, dDistX, dAngle, dTempDiff);
    f->Printf("%d,%d\n", nEnvironment, nDaysToLoad);
    f->Printf("%f,%f,%f\n", dDuctArea, dStrengthRatio, dAl);
    f->Printf("%f,%f,%d,%d\n", dAb, dSigconCoef, nReserved, bSpiralRing);
    f->Printf("%d,%d,%d\n", nConcreteGrade, nRebarGrade, bSeismic);
    // Bending stands before shear, the reverse of their declaration; the reader relies on this
    // order.
    f->Printf("%f,%f\n", dSeismicBending, dSeismicShear);
    f->Printf("%d,%d,%d,%d\n", nShimGap, nIndirectForm, nCover, bLocalCompression);
    f->Printf("%d,%d\n", nFptk, nCrackGrade);
    f->Printf("%f,%f,%f\n", dAlphaCt, dGammaDBending, dGammaDShear);
    // The file is known to be non-null here, so these three calls can only return 1 and their
    // results are not tested.
    aGrid[0].SaveData(f);
    aGrid[1].SaveData(f);
    spiral.SaveData(f);
    return 1;
}

int CYYLData::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    // A file without the marker (or with 0) has no seismic factors' line.
    int seismicLine = 0;
    if (!NextLine(f, line)) return 0;
    // A line of four numbers, such as "1,0,2,1", leaves the marker at 0 and selects the layout of
    // 14 lines; a fifth number 1 selects 15. The four fields are already overwritten when a bad
    // marker refuses the block.
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d", &nTensionMethod, &nSteelKind, &nSteelGrade, &nOverTension,
                       &seismicLine);
    // The marker is 0 or 1; any other value is not a block of this format.
    if (seismicLine != 0 && seismicLine != 1) return 0;
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d", &nRelaxation, &nAnchorType, &nShimPlates, &nDuctType);
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g", &dGamma0, &dAnchorSlip, &dTendonLength, &dOverTensionFactor);
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g", &dCurveRadius, &dDistX, &dAngle, &dTempDiff);
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d", &nEnvironment, &nDaysToLoad);
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g", &dDuctArea, &dStrengthRatio, &dAl);
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%d,%d", &dAb, &dSigconCoef, &nReserved, &bSpiralRing);
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d", &nConcreteGrade, &nRebarGrade, &bSeismic);
    // Without this line both factors keep what the object held before, 1.0 in a fresh one. Reading
    // it regardless would take the shim line for it and shift everything after.
    if (seismicLine > 0) {
        if (!NextLine(f, line)) return 0;
        calcframe::vsscanf(line, "%g,%g", &dSeismicBending, &dSeismicShear);
    }
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d", &nShimGap, &nIndirectForm, &nCover, &bLocalCompression);
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d", &nFptk, &nCrackGrade);
    if (!NextLine(f, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g", &dAlphaCt, &dGammaDBending, &dGammaDShear);
    if (!aGrid[0].LoadData(f) || !aGrid[1].LoadData(f) || !spiral.LoadData(f)) return 0;
    return 1;
}

// The base constructor has already run and set 2002 and a slip of 3.0 mm, so both values are
// replaced here.
CYYLData_2011::CYYLData_2011() {
    G_guifan = 2011;
    dAnchorSlip = 1.0;
}

// The layout is the same in both classes, so a block saved through one loads through the other.
int CYYLData_2011::LoadData(calcframe::TextFile* f) { return CYYLData::LoadData(f); }

int CYYLData_2011::SaveData(calcframe::TextFile* f) { return CYYLData::SaveData(f); }
