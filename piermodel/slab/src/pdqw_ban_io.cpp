// The deck slab as an XML element and as a text record. Writers always
// write what their readers seek: NUM widths and gaps for unequal pieces,
// NUM hollow-core pieces for a hollow-core slab.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <markupio/xml_load_save.h>
#include <winport/text_file.h>

#include "piermodel/model_functions.h"
#include "piermodel/pdqw_ban.h"
#include "piermodel/read_check.h"

namespace {

// Moves one slab between memory and two stored forms, an XML element and a text record, with the
// same field order in both. The savers pad or cut the width, gap and hollow-piece lists to the
// piece count first, because the loaders size their reads by that count. Both loaders fill a copy
// and assign it to the slab as their last step, so a rejected read leaves the slab as it was. They
// report failure differently: the XML loader still returns 1 for a missing or rejected element,
// while the text loader returns 0.
constexpr const char* kElementScan = "%d,%d,%d,%d,%g,%g,%g,%g,%d,%d,%g,%g,%g,%g,%d,%d,%d,%d";
// Fields are matched by position, so the order here, in both savers and in both scan argument
// lists must change together. The three integers after HXJ, DKE and L are NUM, JZ and FX, with DJ
// following FX.
constexpr const char* kParamScan = "%g,%g,%g,%d,%g,%g,%g,%d,%g,%d,%d,%g,%g,%g,%g";

}  // namespace

// Works on a copy, so saving does not alter the slab. With NUM = 3 and one stored piece, that
// piece comes first and two default pieces with H = HYZ follow; stored pieces beyond NUM are
// dropped.
std::vector<CPDQWAirSlab> CPDQWBan::PiecesToWrite() const {
    if (NUM <= 0 || !IsHollow()) return {};
    std::vector<CPDQWAirSlab> pieces(pAirSlab);
    CPDQWAirSlab fill;
    fill.H = HYZ;
    pieces.resize(static_cast<std::size_t>(std::min(NUM, kMaxPieces)), fill);
    return pieces;
}

// Missing widths become 2.5 and missing gaps become JJ. An empty gap list also gets 0 as its first
// entry, since no piece lies before the first one: NUM = 3 and JJ = 0.02 give 0, 0.02, 0.02. A
// list that already has entries keeps them and is padded only at its end.
std::vector<double> CPDQWBan::ArrayToWrite(const std::vector<double>& a, bool gaps) const {
    std::vector<double> out(a);
    out.resize(static_cast<std::size_t>(std::min(NUM, kMaxPieces)), gaps ? JJ : 2.5);
    if (gaps && a.empty() && !out.empty()) out[0] = 0;
    return out;
}

// PARAM is closed before the lists and pieces are written, which makes them its siblings under the
// slab element. LoadData seeks them in this same order.
int CPDQWBan::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("ZIDS", "%d", ZIDS);
    xml->SetAttribute("ZIDE", "%d", ZIDE);
    xml->SetAttribute("HIDS", "%d", HIDS);
    xml->SetAttribute("HIDE", "%d", HIDE);
    xml->SetAttribute("XS", "%lf", XS);
    xml->SetAttribute("YS", "%lf", YS);
    xml->SetAttribute("XE", "%lf", XE);
    xml->SetAttribute("YE", "%lf", YE);
    xml->SetAttribute("SGFF", "%d", SGFF);
    xml->SetAttribute("WZ", "%d", WZ);
    xml->SetAttribute("OZS", "%lf", OZS);
    xml->SetAttribute("OZE", "%lf", OZE);
    xml->SetAttribute("OHS", "%lf", OHS);
    xml->SetAttribute("OHE", "%lf", OHE);
    xml->SetAttribute("MB", "%d", MB);
    xml->SetAttribute("SLABTYPE", "%d", SLABTYPE);
    xml->SetAttribute("SUPPORTAIR", "%d", SUPPORTAIR);
    xml->SetAttribute("VERSION", "%d", 1);
    xml->NewChild("PARAM");
    xml->SetAttribute("H", "%lf", H);
    xml->SetAttribute("HYZ", "%lf", HYZ);
    xml->SetAttribute("HXJ", "%lf", HXJ);
    xml->SetAttribute("NUM", "%d", NUM);
    xml->SetAttribute("JJ", "%lf", JJ);
    xml->SetAttribute("DKS", "%lf", DKS);
    xml->SetAttribute("DKE", "%lf", DKE);
    xml->SetAttribute("JZ", "%d", JZ);
    xml->SetAttribute("L", "%lf", L);
    xml->SetAttribute("FX", "%d", FX);
    xml->SetAttribute("DJ", "%d", DJ);
    xml->SetAttribute("ZLS", "%lf", ZLS);
    xml->SetAttribute("ZLE", "%lf", ZLE);
    xml->SetAttribute("HLS", "%lf", HLS);
    xml->SetAttribute("HLS", "%lf", HLE);  // the name repeats; read by position
    xml->EndNode();
    if (HasPieceArrays()) {
        std::string text;
        DoubleAryToCString(ArrayToWrite(DBK, false), text);
        xml->NewSimpleChild("DBK", "%s", text.c_str());
        DoubleAryToCString(ArrayToWrite(BJJ, true), text);
        xml->NewSimpleChild("BJJ", "%s", text.c_str());
    }
    for (const CPDQWAirSlab& piece : PiecesToWrite()) piece.SaveData(xml, "AIRSLAB");
    xml->EndNode();
    return 1;
}

int CPDQWBan::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    // A missing element counts as "nothing to load": the slab keeps its values and the result is
    // 1.
    if (!pier::SeekElement(xml, name)) return 1;
    CPDQWBan read(*this);
    int version = 0;
    xml->GetAttribute(kElementScan, &read.ZIDS, &read.ZIDE, &read.HIDS, &read.HIDE, &read.XS, &read.YS, &read.XE,
                      &read.YE, &read.SGFF, &read.WZ, &read.OZS, &read.OZE, &read.OHS, &read.OHE, &read.MB,
                      &read.SLABTYPE, &read.SUPPORTAIR, &version);
    // Without a PARAM element the copy keeps the slab's present dimensions and NUM, and the steps
    // below work with those.
    if (pier::SeekElement(xml, "PARAM"))
        xml->GetAttribute(kParamScan, &read.H, &read.HYZ, &read.HXJ, &read.NUM, &read.JJ, &read.DKS, &read.DKE,
                          &read.JZ, &read.L, &read.FX, &read.DJ, &read.ZLS, &read.ZLE, &read.HLS, &read.HLE);
    // The count is checked before it sizes anything, since it comes straight from the document.
    if (!pier::CheckCount("元素" + name + "的板块数", read.NUM, 0, kMaxPieces)) return 1;
    if (read.HasPieceArrays()) {
        // The parser below receives a bare pointer and NUM, so both vectors need their NUM entries
        // beforehand. If DBK or BJJ is absent, the values left by this call stand.
        read.SetBanNum(read.NUM);
        std::string text;
        for (auto* array : {&read.DBK, &read.BJJ})
            if (pier::SeekElement(xml, array == &read.DBK ? "DBK" : "BJJ")) {
                xml->GetValue(text);
                DoubleAryFromCString(text, read.NUM, array->data());
            }
    }
    if (read.NUM > 0 && read.IsHollow()) {
        // Clearing first keeps the pieces of the slab being replaced from surviving into the
        // loaded one. The elements share the name AIRSLAB, so order alone ties them to pieces.
        read.pAirSlab.clear();
        read.InitAirSlab(read.NUM);
        for (CPDQWAirSlab& piece : read.pAirSlab) piece.LoadData(xml, "AIRSLAB");
    }
    // The finite checks run on the copy before it is assigned, so one NaN or infinity rejects the
    // whole element.
    if (!pier::CheckFinite("元素" + name, {read.XS, read.YS, read.XE, read.YE, read.OZS, read.OZE, read.OHS,
                                           read.OHE, read.H, read.HYZ, read.HXJ, read.JJ, read.DKS, read.DKE, read.L,
                                           read.ZLS, read.ZLE, read.HLS, read.HLE}))
        return 1;
    for (const auto* array : {&read.DBK, &read.BJJ})
        for (double v : *array)
            if (!pier::CheckFinite("元素" + name + "的板宽", {v})) return 1;
    *this = read;
    return 1;
}

// Writes two fixed lines, then one line of widths and one of gaps if the slab has piece arrays,
// then the hollow pieces. Nothing marks the optional parts; the reader infers them from the fields
// on the first two lines.
int CPDQWBan::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%d,%d,%d,%f,%f,%f,%f,%d,%d,%f,%f,%f,%f,%d,%d,%d,%d\n", ZIDS, ZIDE, HIDS, HIDE, XS, YS, XE, YE,
              SGFF, WZ, OZS, OZE, OHS, OHE, MB, SLABTYPE, SUPPORTAIR, 1);
    f->Printf("%f,%f,%f,%d,%f,%f,%f,%d,%f,%d,%d,%f,%f,%f,%f\n", H, HYZ, HXJ, NUM, JJ, DKS, DKE, JZ, L, FX, DJ, ZLS, ZLE,
              HLS, HLE);
    if (HasPieceArrays()) {
        std::string text;
        DoubleAryToCString(ArrayToWrite(DBK, false), text);
        f->Printf("%s\n", text.c_str());
        DoubleAryToCString(ArrayToWrite(BJJ, true), text);
        f->Printf("%s\n", text.c_str());
    }
    for (const CPDQWAirSlab& piece : PiecesToWrite()) piece.SaveData(f);
    return 1;
}

// On failure the slab is unchanged, but the file has already moved past the lines that were read.
int CPDQWBan::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line, param;
    CPDQWBan read(*this);
    int version = 0;
    // Both lines are fetched before either is parsed, and every field must convert: 18 on the
    // first line, counting the version, and 15 on the second.
    if (!fgets_skip_comment(line, kLineBytes, f) || !fgets_skip_comment(param, kLineBytes, f) ||
        calcframe::vsscanf(line, kElementScan, &read.ZIDS, &read.ZIDE, &read.HIDS, &read.HIDE, &read.XS, &read.YS,
                           &read.XE, &read.YE, &read.SGFF, &read.WZ, &read.OZS, &read.OZE, &read.OHS, &read.OHE,
                           &read.MB, &read.SLABTYPE, &read.SUPPORTAIR, &version) != 18 ||
        calcframe::vsscanf(param, kParamScan, &read.H, &read.HYZ, &read.HXJ, &read.NUM, &read.JJ, &read.DKS,
                           &read.DKE, &read.JZ, &read.L, &read.FX, &read.DJ, &read.ZLS, &read.ZLE, &read.HLS,
                           &read.HLE) != 15) {
        pier::NoteReadFault("板记录不完整");
        return 0;
    }
    if (!pier::CheckCount("板记录的板块数", read.NUM, 0, kMaxPieces)) return 0;
    if (read.HasPieceArrays()) {
        read.SetBanNum(read.NUM);
        for (auto* array : {&read.DBK, &read.BJJ}) {
            std::vector<double> values;
            // A list line holds one number per piece, hence a limit ten times that of the fixed
            // lines.
            if (!fgets_skip_comment(line, kLineBytes * 10, f)) {
                pier::NoteReadFault("板记录不完整");
                return 0;
            }
            DoubleAryFromCString(line, values);
            // The count must match exactly here, which is why ArrayToWrite pads and cuts. A list
            // of 4 widths with NUM = 5 rejects the record.
            if (values.size() != static_cast<std::size_t>(read.NUM)) {
                pier::NoteReadFault("板记录的板宽个数不符");
                return 0;
            }
            *array = std::move(values);
        }
    }
    if (read.NUM > 0 && read.IsHollow()) {
        read.pAirSlab.clear();
        read.InitAirSlab(read.NUM);
        for (CPDQWAirSlab& piece : read.pAirSlab)
            if (!piece.LoadData(f)) {
                pier::NoteReadFault("板记录的空心板不完整");
                return 0;
            }
    }
    *this = read;
    return 1;
}
