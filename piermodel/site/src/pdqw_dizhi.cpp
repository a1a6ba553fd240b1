// Soil layers, boreholes, the geology and the standard stratum: text
// records, the stratum's element and the position and size-factor queries.

#include "piermodel/pdqw_dizhi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <calcframe/field_scan.h>
#include <winport/encoding.h>

#include "piermodel/model_functions.h"
#include "piermodel/read_check.h"
#include "piermodel/record_line.h"

namespace {

// Stores soil layers, boreholes, the borehole set and the standard stratum as text, and the
// stratum also as an XML element. Records nest by call: the geology reads its boreholes, a
// borehole reads its layers, and the stratum reads its layer line before its own parameters. The
// compound readers fill a copy and assign it to the object after the last check, so a failure deep
// inside leaves the object as it was. The stream is not wound back, so lines read before a failure
// are used up. The remaining queries place an elevation against a layer and reduce a factor for
// diameters above 0.8.
constexpr double kPositionTolerance = 0.001;
constexpr double kSizeFactorDiameter = 0.8;
constexpr int kNumberedLayers = 10;
// Paired by index with the void ratios below: index 2 joins pressure 100 to ratio 0.664. Both
// lists hold 16 entries and must stay equally long and within kMaxPoints, because the constructor
// copies them whole.
constexpr double kDefaultPressures[] = {0, 50, 100, 200, 300, 400, 500, 600, 800, 1000, 1200, 1600, 3200, 6400,
                                        12800, 25600};
constexpr double kDefaultVoidRatios[] = {0.754, 0.698, 0.664, 0.626, 0.595, 0.56, 0.5, 0.45, 0.25, 0.2, 0.15, 0.1,
                                         0.05, 0.025, 0.005, 0.001};

// The first `count` values of a text list; false (noted) when one is not
// finite.
bool PointsFromText(std::string text, int count, std::array<double, CPDQWBZDC_CS::kMaxPoints>& out,
                    const char* what) {
    if (count <= 0) return true;
    // Parsing into a copy means one bad number leaves the caller's whole list untouched. The count
    // must not exceed kMaxPoints, the size of this buffer; both readers cut YLNUM to it before
    // calling.
    std::array<double, CPDQWBZDC_CS::kMaxPoints> read = out;
    DoubleAryFromCString(text, count, read.data());
    for (int i = 0; i < count; ++i)
        if (!pier::CheckFinite(what, {read[static_cast<std::size_t>(i)]})) return false;
    out = read;
    return true;
}

std::string PointsText(int count, const std::array<double, CPDQWBZDC_CS::kMaxPoints>& values) {
    std::string text;
    // The clamp keeps the read inside the array and turns a negative count into an empty list.
    DoubleAryToCString(std::clamp(count, 0, CPDQWBZDC_CS::kMaxPoints), values.data(), text);
    return text;
}

}  // namespace

// The limit counts GBK bytes, in which a Chinese character takes two, not the bytes of the string
// as held in memory.
void CPDQWBZDC::SetName(const std::string& name) { MingCheng = winport::CutToGbkBytes(name, kMaxNameBytes); }

int CPDQWBZDC::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The name opens the line, and the reader skips lines that begin with "##", so a name starting
    // that way has to be escaped.
    f->Printf("%s,%f\n", calcframe::EscapeLineStart(MingCheng), HouDu);
    return 1;
}

int CPDQWBZDC::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "地层")) return 0;
    // Locals take the fields first, so name and thickness change together or not at all; SetName
    // then applies the length limit to names from a file too.
    std::string name;
    double thickness = HouDu;
    if (calcframe::vsscanf(line, "%s,%g\n", &name, &thickness) != 2) return pier::IncompleteRecord(f, "地层");
    if (!pier::CheckFinite("地层厚度", {thickness})) return 0;
    SetName(name);
    HouDu = thickness;
    return 1;
}

CPDQWBZZK::CPDQWBZZK() { IniDCBH(); }

// Numbers the first ten layers 0 to 9 and leaves BH of later layers as it is.
void CPDQWBZZK::IniDCBH() {
    for (int i = 0; i < kNumberedLayers; ++i) DiCeng[static_cast<std::size_t>(i)].BH = i;
}

// Walks down from the top elevation by the thicknesses above the layer. Returns -1 at or above its
// top, 1 at or below its bottom and 0 between. With a top of 5.0 and thicknesses 2 and 3, layer 1
// spans 3.0 to 0.0: y = 2.9995 gives -1 through the tolerance, y = 1 gives 0. An index outside the
// layers in use also gives 0, so callers must check the index themselves.
int CPDQWBZZK::GetWeiZhi(int layer, float y) const {
    if (layer < 0 || layer >= std::min(CengShu, kMaxLayers)) return 0;
    double top = DingGaoCheng;
    for (int i = 0; i < layer; ++i) top -= DiCeng[static_cast<std::size_t>(i)].HouDu;
    const double bottom = top - DiCeng[static_cast<std::size_t>(layer)].HouDu;
    if (y >= top - kPositionTolerance) return -1;
    if (y <= bottom + kPositionTolerance) return 1;
    return 0;
}

int CPDQWBZZK::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The name stands last here, so the line opens with a number and needs no escape.
    f->Printf("%d,%f,%s\n", CengShu, DingGaoCheng, MingCheng);
    const int layers = std::clamp(CengShu, 0, kMaxLayers);
    for (int i = 0; i < layers; ++i) DiCeng[static_cast<std::size_t>(i)].SaveData(f);
    return 1;
}

int CPDQWBZZK::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "钻孔")) return 0;
    // Starting from the current object keeps what the text does not carry: BH of the layers, and
    // any layers past the new count.
    CPDQWBZZK read(*this);
    if (calcframe::vsscanf(line, "%d,%g,%s\n", &read.CengShu, &read.DingGaoCheng, &read.MingCheng) != 3)
        return pier::IncompleteRecord(f, "钻孔");
    // The count must pass before the loop below, which uses it to index the fixed layer array.
    if (!pier::CheckCount("钻孔的地层数", read.CengShu, 0, kMaxLayers) ||
        !pier::CheckFinite("钻孔顶高程", {read.DingGaoCheng}))
        return 0;
    for (int i = 0; i < read.CengShu; ++i)
        if (!read.DiCeng[static_cast<std::size_t>(i)].LoadData(f)) return 0;
    *this = read;
    return 1;
}

int CPDQWDiZhi::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", ZuanKongShu);
    const int boreholes = std::clamp(ZuanKongShu, 0, kMaxBoreholes);
    for (int i = 0; i < boreholes; ++i) ZuanKong[static_cast<std::size_t>(i)].SaveData(f);
    return 1;
}

int CPDQWDiZhi::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "地质")) return 0;
    CPDQWDiZhi read(*this);
    if (calcframe::vsscanf(line, "%d\n", &read.ZuanKongShu) != 1) return pier::IncompleteRecord(f, "地质");
    // Bounds the index into the borehole array; boreholes past the new count keep their earlier
    // contents.
    if (!pier::CheckCount("钻孔数", read.ZuanKongShu, 0, kMaxBoreholes)) return 0;
    for (int i = 0; i < read.ZuanKongShu; ++i)
        if (!read.ZuanKong[static_cast<std::size_t>(i)].LoadData(f)) return 0;
    *this = read;
    return 1;
}

CPDQWBZDC_CS::CPDQWBZDC_CS() {
    std::copy(std::begin(kDefaultPressures), std::end(kDefaultPressures), P.begin());
    std::copy(std::begin(kDefaultVoidRatios), std::end(kDefaultVoidRatios), e.begin());
}

double CPDQWBZDC_CS::GetPxsi(double d) const {
    if (d <= kSizeFactorDiameter) return 1.0;
    return std::pow(kSizeFactorDiameter / d, TLB ? 1.0 / 3.0 : 1.0 / 5.0);
}

// Differs from GetPxsi only in the exponent used when TLB is 0: d = 1.6 gives 0.5 to the power
// 1/4, about 0.841.
double CPDQWBZDC_CS::GetPxp(double d) const {
    if (d <= kSizeFactorDiameter) return 1.0;
    return std::pow(kSizeFactorDiameter / d, TLB ? 1.0 / 3.0 : 1.0 / 4.0);
}

int CPDQWBZDC_CS::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    CPDQWBZDC::SaveData(f);
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f\n", GAMA, GAMA1, TAO, C, FAI, C1, FAI1, BI);
    f->Printf("%d\n", YLNUM);
    f->Printf("%s\n", PointsText(YLNUM, P));
    f->Printf("%s\n", PointsText(YLNUM, e));
    // The closing 1 tells the reader that a line with Further1 and Further2 follows; the two lines
    // must be written together.
    f->Printf("%f,%f,%f,%f,%f,%d,%d\n", CZ, DZ, KBXS, m, CZL, TLB, 1);
    f->Printf("%f,%f\n", Further1, Further2);
    return 1;
}

// The two array lines are written for every count (empty for none) and
// so read for every count; only a count above 0 takes values from them.
int CPDQWBZDC_CS::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    CPDQWBZDC_CS read(*this);
    // The base reader is named explicitly, as a plain LoadData would call this method again. It
    // fills the copy, so a later fault also undoes the name and thickness.
    if (!read.CPDQWBZDC::LoadData(f)) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "地层参数")) return 0;
    if (calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g\n", &read.GAMA, &read.GAMA1, &read.TAO, &read.C, &read.FAI,
                           &read.C1, &read.FAI1, &read.BI) != 8)
        return pier::IncompleteRecord(f, "地层参数");
    if (!pier::ReadRecordLine(f, line, "地层参数")) return 0;
    if (calcframe::vsscanf(line, "%d\n", &read.YLNUM) != 1) return pier::IncompleteRecord(f, "地层参数");
    // Only a negative count is refused here; one above kMaxPoints is cut to it, and the surplus
    // values on the lines are ignored.
    if (!pier::CheckCount("地层参数的点数", read.YLNUM, 0, std::numeric_limits<int>::max())) return 0;
    read.YLNUM = std::min(read.YLNUM, kMaxPoints);
    std::string pressures, ratios;
    if (!pier::ReadRecordLine(f, pressures, "地层参数") || !pier::ReadRecordLine(f, ratios, "地层参数")) return 0;
    DelEnter(pressures);
    DelEnter(ratios);
    if (!PointsFromText(pressures, read.YLNUM, read.P, "地层参数的压力") ||
        !PointsFromText(ratios, read.YLNUM, read.e, "地层参数的孔隙比"))
        return 0;
    if (!pier::ReadRecordLine(f, line, "地层参数")) return 0;
    int mark = 0;
    if (calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%d,%d\n", &read.CZ, &read.DZ, &read.KBXS, &read.m, &read.CZL, &read.TLB,
                           &mark) != 7)
        return pier::IncompleteRecord(f, "地层参数");
    // With any other mark no further line is read, and Further1 and Further2 keep their present
    // values.
    if (mark == 1) {
        if (!pier::ReadRecordLine(f, line, "地层参数")) return 0;
        if (calcframe::vsscanf(line, "%g,%g\n", &read.Further1, &read.Further2) != 2)
            return pier::IncompleteRecord(f, "地层参数");
    }
    // Covers the scalars of all the lines at once; the two lists were checked as they were parsed.
    if (!pier::CheckFinite("地层参数", {read.GAMA, read.GAMA1, read.TAO, read.C, read.FAI, read.C1, read.FAI1, read.BI,
                                        read.CZ, read.DZ, read.KBXS, read.m, read.CZL, read.Further1, read.Further2}))
        return 0;
    *this = read;
    return 1;
}

// The attribute order must match the field list in the XML reader, and it differs from the text
// record, where TAO comes before C. Further1 and Further2 are not written.
int CPDQWBZDC_CS::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("NAME", "%s", MingCheng.c_str());
    xml->SetAttribute("THICK", "%lf", HouDu);
    xml->SetAttribute("BH", "%d", BH);
    xml->SetAttribute("GAMA", "%lf", GAMA);
    xml->SetAttribute("GAMA1", "%lf", GAMA1);
    xml->SetAttribute("C", "%lf", C);
    xml->SetAttribute("C1", "%lf", C1);
    xml->SetAttribute("FAI", "%lf", FAI);
    xml->SetAttribute("FAI1", "%lf", FAI1);
    xml->SetAttribute("TAO", "%lf", TAO);
    xml->SetAttribute("BI", "%lf", BI);
    xml->SetAttribute("CZ", "%lf", CZ);
    xml->SetAttribute("DZ", "%lf", DZ);
    xml->SetAttribute("KBXS", "%lf", KBXS);
    xml->SetAttribute("m", "%lf", m);
    xml->SetAttribute("CZL", "%lf", CZL);
    xml->SetAttribute("YLNUM", "%d", YLNUM);
    xml->SetAttribute("TLB", "%d", TLB);
    xml->NewSimpleChild("P", "%s", PointsText(YLNUM, P).c_str());
    xml->NewSimpleChild("e", "%s", PointsText(YLNUM, e).c_str());
    xml->EndNode();
    return 1;
}

// Returns 0 only for a null reader. A missing or damaged element still gives 1 with the object
// unchanged, so the result does not show whether data was taken.
int CPDQWBZDC_CS::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    CPDQWBZDC_CS read(*this);
    if (!pier::ReadAttributes(xml, name, "%s,%g,%d,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%d,%d\n", &read.MingCheng,
                              &read.HouDu, &read.BH, &read.GAMA, &read.GAMA1, &read.C, &read.C1, &read.FAI, &read.FAI1,
                              &read.TAO, &read.BI, &read.CZ, &read.DZ, &read.KBXS, &read.m, &read.CZL, &read.YLNUM,
                              &read.TLB))
        return 1;
    // The attribute went straight into the member, so the name length limit is applied here.
    read.SetName(read.MingCheng);
    if (!pier::CheckCount("元素" + name + "的点数", read.YLNUM, 0, std::numeric_limits<int>::max())) return 1;
    read.YLNUM = std::min(read.YLNUM, kMaxPoints);
    std::string text;
    // P is sought before e, the order in which the writer adds them.
    if (!pier::SeekElement(xml, "P")) return 1;
    xml->GetValue(text);
    if (!PointsFromText(text, read.YLNUM, read.P, "地层参数的压力")) return 1;
    if (!pier::SeekElement(xml, "e")) return 1;
    xml->GetValue(text);
    if (!PointsFromText(text, read.YLNUM, read.e, "地层参数的孔隙比")) return 1;
    *this = read;
    return 1;
}
