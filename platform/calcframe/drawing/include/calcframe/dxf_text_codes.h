#pragma once
// DXF TEXT entities and the control codes of DXF texts: '°' "%%d", the zero
// label (U+F780) "%%p", '⌀' "%%c", the rebar-grade symbols "%%130",
// "%%131", "%%132", "%%139", and "%%%" for a percent sign that starts "%%".

#include <string>
#include <string_view>

#include "calcframe/text_file.h"

namespace calcframe {

struct DxfTextFields {
    double x = 0, y = 0, z = 0;
    double height = 1;
    double angle = 0;        // degrees
    double widthFactor = 1;
    std::string_view layer = "0";
    std::string_view ltype;  // "" or "BYLAYER": not written
    int color = 256;         // 256 (BYLAYER): not written
    std::string_view style = "STANDARD";
    std::string_view text;   // UTF-8; line breaks become blanks
};

// Writes one TEXT entity (group codes 0, 8, [6], [62], 10, 20, 30, 40, 1,
// 50, 41, 7) with reals as "%.12g" in the C locale.
void WriteDxfText(TextFile& file, const DxfTextFields& fields);

// A real as the DXF files write it ("%.12g"; non-finite values as 0).
std::string DxfReal(double value);
std::string EncodeDxfText(std::string_view utf8);
std::string DecodeDxfText(std::string_view utf8);

}  // namespace calcframe
