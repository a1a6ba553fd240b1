// The pile as an XML element and as a text record. Both readers fill a
// scratch copy and take it only when the record is sound.

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <markupio/xml_load_save.h>
#include <winport/encoding.h>

#include "piermodel/model_functions.h"
#include "piermodel/pdqw_zhuang.h"
#include "piermodel/read_check.h"

namespace {

constexpr int kRecordLineBytes = 300;
constexpr int kRecordFields = 21;  // on the record's first line
constexpr int kWallValues = 2 * CPDQWZhuang::kMaxWallChanges;

// The walls, then the change points, as the one text of the record.
std::string WallText(const CPDQWZhuang& pile) {
    double values[kWallValues];
    for (int i = 0; i < CPDQWZhuang::kMaxWallChanges; ++i) {
        values[i] = pile.t[i];
        values[CPDQWZhuang::kMaxWallChanges + i] = pile.s[i];
    }
    std::string text;
    DoubleAryToCString(kWallValues, values, text);
    return text;
}

void ReadWallText(std::string text, CPDQWZhuang& pile) {
    double values[kWallValues];
    for (int i = 0; i < CPDQWZhuang::kMaxWallChanges; ++i) {
        values[i] = pile.t[i];
        values[CPDQWZhuang::kMaxWallChanges + i] = pile.s[i];
    }
    DoubleAryFromCString(text, kWallValues, values);
    for (int i = 0; i < CPDQWZhuang::kMaxWallChanges; ++i) {
        pile.t[i] = values[i];
        pile.s[i] = values[CPDQWZhuang::kMaxWallChanges + i];
    }
}

// The record's flags and choices, each with the values the pile table
// offers. The last field of the first line says that the type line follows:
// every writer writes 1; 0, or a line of the twenty fields before it, is
// a record without that line.
struct RecordChoice {
    int value;
    int low, high;
    int field;  // position on the record's first line, from 1
    const char* name;
};

// Why the first line of the record cannot be taken ("" when it can): a
// choice outside its values would read the later lines one line off or
// compute a pile no table makes.
std::string ChoiceFault(const CPDQWZhuang& pile, int typeLineFollows, std::size_t line) {
    const RecordChoice choices[] = {
        {pile.ZZ, 0, 1, 6, "直桩标志"},
        {pile.ZX, 0, 7, 8, "桩型"},
        {pile.GX, 0, 1, 15, "灌芯标志"},
        {pile.BJM, 0, 1, 18, "变壁厚标志"},
        {pile.ZJFK, 0, 4, 20, "桩尖封口方式"},
        {typeLineFollows, 0, 1, 21, "桩型名称行标志"},
    };
    for (const RecordChoice& c : choices) {
        if (c.value >= c.low && c.value <= c.high) continue;
        return "第" + std::to_string(line) + "行第" + std::to_string(c.field) + "项（" + c.name + "）为" +
               std::to_string(c.value) + "，应为" + std::to_string(c.low) + "…" + std::to_string(c.high);
    }
    return {};
}

// Whether the line holds the ten numbers of the walls and change points:
// without a type line it must, or the record was written with one.
bool IsWallLine(const std::string& line) {
    double v[kWallValues];
    return calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%g", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                              &v[7], &v[8], &v[9]) == kWallValues;
}

// The type name as stored: the line less its line ends, a carriage return
// before them included (the writer ends the line with one line feed), and
// like the C string it is written from, ending at a NUL byte.
std::string TypeNameOf(std::string line) {
    if (const std::size_t nul = line.find('\0'); nul != std::string::npos) line.erase(nul);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

bool CPDQWZhuang::IsSound() const {
    if (BJMNUM < 0 || BJMNUM > kMaxWallChanges) return false;
    for (double v : {XOFF, YOFF, DBG, ALFA, PB, X, Y, Z, LenIn, GXLEN})
        if (!std::isfinite(v)) return false;
    for (int i = 0; i < kMaxWallChanges; ++i)
        if (!std::isfinite(t[i]) || !std::isfinite(s[i])) return false;
    return true;
}

int CPDQWZhuang::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) {
    xml->NewChild(name.c_str());
    xml->SetAttribute("ZMID", "%d", ZMID);
    xml->SetAttribute("XOFF", "%lf", XOFF);
    xml->SetAttribute("YOFF", "%lf", YOFF);
    xml->SetAttribute("DBG", "%lf", DBG);
    xml->SetAttribute("ALFA", "%lf", ALFA);
    xml->SetAttribute("ZZ", "%d", ZZ);
    xml->SetAttribute("PB", "%lf", PB);
    xml->SetAttribute("ZX", "%d", ZX);
    xml->SetAttribute("CCLTX", "%d", CCLTX);
    xml->SetAttribute("BH", "%s", BH.c_str());
    xml->SetAttribute("X", "%lf", X);
    xml->SetAttribute("Y", "%lf", Y);
    xml->SetAttribute("Z", "%lf", Z);
    xml->SetAttribute("LenIn", "%lf", LenIn);
    xml->SetAttribute("GX", "%d", GX);
    xml->SetAttribute("GXLEN", "%lf", GXLEN);
    xml->SetAttribute("GXHNT", "%d", GXHNT);
    xml->SetAttribute("BJM", "%d", BJM);
    xml->SetAttribute("BJMNUM", "%d", BJMNUM);
    xml->SetAttribute("ZJFK", "%d", ZJFK);
    xml->SetAttribute("Off", "%d", Off);
    xml->SetAttribute("PileType", "%s", PileType.c_str());
    xml->SetValue("%s", WallText(*this).c_str());
    sect.SaveData(xml, "SECT");
    sect2.SaveData(xml, "SECT");
    xml->EndNode();
    return 1;
}

int CPDQWZhuang::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!pier::SeekElement(xml, name)) return 1;
    CPDQWZhuang read(*this);
    xml->GetAttribute("%d,%g,%g,%g,%g,%d,%g,%d,%d,%s,%g,%g,%g,%g,%d,%g,%d,%d,%d,%d,%d,%s", &read.ZMID, &read.XOFF,
                      &read.YOFF, &read.DBG, &read.ALFA, &read.ZZ, &read.PB, &read.ZX, &read.CCLTX, &read.BH, &read.X,
                      &read.Y, &read.Z, &read.LenIn, &read.GX, &read.GXLEN, &read.GXHNT, &read.BJM, &read.BJMNUM,
                      &read.ZJFK, &read.Off, &read.PileType);
    read.SetBH(read.BH);
    std::string walls;
    xml->GetValue(walls);
    ReadWallText(walls, read);
    read.sect.LoadData(xml, "SECT");
    if (G_nFileVersion == 2) read.sect2.LoadData(xml, "SECT");
    if (!read.IsSound()) {
        pier::NoteReadFault("元素" + name + "不是有限数值或变截面数超出范围");
        return 1;
    }
    *this = read;
    return 1;
}

int CPDQWZhuang::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The last field says that the standard type's line follows.
    f->Printf("%d,%f,%f,%f,%f,%d,%f,%d,%d,%s,%f,%f,%f,%f,%d,%f,%d,%d,%d,%d,%d\n", ZMID, XOFF, YOFF, DBG, ALFA, ZZ, PB,
              ZX, CCLTX, BH.c_str(), X, Y, Z, LenIn, GX, GXLEN, GXHNT, BJM, BJMNUM, ZJFK, 1);
    f->Printf("%s\n", calcframe::EscapeLineStart(PileType).c_str());
    f->Printf("%s\n", WallText(*this).c_str());
    sect.SaveData(f);
    sect2.SaveData(f);
    return 1;
}

int CPDQWZhuang::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    CPDQWZhuang read(*this);
    std::string line;
    if (!fgets_skip_comment(line, kRecordLineBytes, f)) return 0;
    int typeLineFollows = 0;
    const int fields = calcframe::vsscanf(line, "%d,%g,%g,%g,%g,%d,%g,%d,%d,%s,%g,%g,%g,%g,%d,%g,%d,%d,%d,%d,%d", &read.ZMID, &read.XOFF,
                       &read.YOFF, &read.DBG, &read.ALFA, &read.ZZ, &read.PB, &read.ZX, &read.CCLTX, &read.BH, &read.X,
                       &read.Y, &read.Z, &read.LenIn, &read.GX, &read.GXLEN, &read.GXHNT, &read.BJM, &read.BJMNUM,
                       &read.ZJFK, &typeLineFollows);
    if (fields < kRecordFields - 1) {
        pier::NoteReadFault("第" + std::to_string(f->LinesRead()) + "行的桩记录应有" +
                            std::to_string(kRecordFields) + "项，读到" + std::to_string(std::max(fields, 0)) + "项");
        return 0;
    }
    if (const std::string fault = ChoiceFault(read, typeLineFollows, f->LinesRead()); !fault.empty()) {
        pier::NoteReadFault(fault);
        return 0;
    }
    read.SetBH(read.BH);
    if (typeLineFollows == 1) {
        if (!fgets_skip_comment(line, kRecordLineBytes, f)) return 0;
        read.PileType = TypeNameOf(line);
    }
    if (!fgets_skip_comment(line, kRecordLineBytes, f)) return 0;
    if (typeLineFollows != 1 && !IsWallLine(line)) {
        pier::NoteReadFault("第" + std::to_string(f->LinesRead()) +
                            "行应为壁厚与变截面位置的10个数值：桩型名称行标志为0的记录没有桩型名称行");
        return 0;
    }
    DelEnter(line);
    ReadWallText(line, read);
    read.sect.LoadData(f);
    read.sect2.LoadData(f);
    if (!read.IsSound()) {
        pier::NoteReadFault("桩记录不是有限数值或变截面数超出范围");
        return 0;
    }
    *this = read;
    return 1;
}
