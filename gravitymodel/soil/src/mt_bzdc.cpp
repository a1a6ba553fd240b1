/*
 * Reads, writes and copies a soil layer held as a text record with a fixed order of parts: the
 * base lines, two lines of soil values and the e-p curve. The CMTBZDC methods run their
 * CMTBZDCBase counterpart first, so the file already stands at the first soil line when the
 * derived part begins. Fields are known by position alone, so a save and its load must list them
 * in the same order.
 */
#include "gravitymodel/mt_bzdc.h"

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {
// The layouts the writer writes: the standard layer's first line and the
// soil parameters' line (each read from version 0 on).
constexpr int kLayerBaseVersion = 1;
constexpr int kLayerSoilVersion = 1;
}  // namespace

// The limit is in GBK bytes: 99 bytes hold at most 49 two-byte characters, and the 49 bytes of
// LayerNo hold 24.
void CMTBZDCBase::SetName(std::string_view name) { Name = winport::CutToGbkBytes(name, kNameBytes); }
void CMTBZDCBase::SetLayerNo(std::string_view number) { LayerNo = winport::CutToGbkBytes(number, kLayerNoBytes); }

int CMTBZDCBase::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%s,%f,%s,%d\n", "1", BottomElev, "1", kLayerBaseVersion);
    f->Printf("%s\n", TextLine(Name));
    f->Printf("%s\n", TextLine(LayerNo));
    return 1;
}

int CMTBZDCBase::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    std::string name = Name, number = LayerNo;
    int version = 0;
    // The texts are scanned into locals so that SetName and SetLayerNo can cut them to their byte
    // limits.
    calcframe::vsscanf(line, "%s,%g,%s,%d\n", &name, &BottomElev, &number, &version);
    // Version 0 holds the name and number in fields 1 and 3; version 1 on
    // lines of their own, where the writer puts "1" in those fields.
    if (!RecordVersionKnown(*f, version, 0, kLayerBaseVersion, 4)) return 0;
    // In a version-1 record these two calls store the placeholders, which the text lines read
    // below then replace.
    SetName(name);
    SetLayerNo(number);
    if (version == 0) return 1;
    return ReadTextLine(f, kRecordLineCap, kNameBytes, Name) && ReadTextLine(f, kRecordLineCap, kLayerNoBytes, LayerNo)
               ? 1
               : 0;
}

// The fields are listed by hand, so a field added to the class must be added here too; the
// defaulted copy constructor picks it up by itself.
CMTBZDC& CMTBZDC::operator=(const CMTBZDC& o) {
    if (this == &o) return *this;
    CMTBZDCBase::operator=(o);
    GamaAbove = o.GamaAbove;
    GamaSat = o.GamaSat;
    GamaBelow = o.GamaBelow;
    CAbove = o.CAbove;
    FaiAbove = o.FaiAbove;
    CBelow = o.CBelow;
    FaiBelow = o.FaiBelow;
    SoilPar1 = o.SoilPar1;
    SoilPar2 = o.SoilPar2;
    SoilPar3 = o.SoilPar3;
    SoilPar4 = o.SoilPar4;
    SoilPar5 = o.SoilPar5;
    SoilPar6 = o.SoilPar6;
    SoilPar7 = o.SoilPar7;
    PreConsolidationP = o.PreConsolidationP;
    SoilPar8 = o.SoilPar8;
    Ch = o.Ch;
    Cv = o.Cv;
    SoilPar9 = o.SoilPar9;
    SoilPar10 = o.SoilPar10;
    SoilPar11 = o.SoilPar11;
    IsDrainLayer = o.IsDrainLayer;
    EpCurve = o.EpCurve;
    SlopeRatio = o.SlopeRatio;
    DeltaAbove = o.DeltaAbove;
    DeltaBelow = o.DeltaBelow;
    SoilPar12 = o.SoilPar12;
    LoadStartDay = o.LoadStartDay;
    LoadEndDay = o.LoadEndDay;
    return *this;
}

int CMTBZDC::Save_Data(calcframe::TextFile* f) const {
    if (!CMTBZDCBase::Save_Data(f)) return 0;
    // The order differs from the declarations: SoilPar1 to SoilPar4 stand before the strengths and
    // SoilPar5 after them. The version is the last of 18 fields.
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%d\n", GamaAbove, GamaSat, GamaBelow, SoilPar1,
              SoilPar2, SoilPar3, SoilPar4, CAbove, FaiAbove, CBelow, FaiBelow, SoilPar5, DeltaAbove, DeltaBelow,
              SoilPar12, IsDrainLayer, SlopeRatio, kLayerSoilVersion);
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", SoilPar6, SoilPar7, PreConsolidationP, SoilPar8, Ch, Cv, SoilPar9,
              SoilPar10, SoilPar11, LoadStartDay, LoadEndDay);
    // The result needs no test: a null file has already returned at the base call.
    EpCurve.SaveData(f);
    return 1;
}

int CMTBZDC::Load_Data(calcframe::TextFile* f) {
    if (!CMTBZDCBase::Load_Data(f)) return 0;
    std::string line;
    int version = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%d,%g,%d\n", &GamaAbove, &GamaSat,
                       &GamaBelow, &SoilPar1, &SoilPar2, &SoilPar3, &SoilPar4, &CAbove, &FaiAbove, &CBelow, &FaiBelow,
                       &SoilPar5, &DeltaAbove, &DeltaBelow, &SoilPar12, &IsDrainLayer, &SlopeRatio, &version);
    if (!RecordVersionKnown(*f, version, 0, kLayerSoilVersion, 18)) return 0;
    // The oldest layers stored three further lines that no longer mean
    // anything; the curve keeps its points.
    if (version == 0) return SkipRecordLines(f, kRecordLineCap, 3) ? 1 : 0;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g\n", &SoilPar6, &SoilPar7, &PreConsolidationP, &SoilPar8,
                       &Ch, &Cv, &SoilPar9, &SoilPar10, &SoilPar11, &LoadStartDay, &LoadEndDay);
    // The curve ends the record, so its result is the result of the whole load.
    return EpCurve.LoadData(f);
}

}  // namespace gravitymodel
