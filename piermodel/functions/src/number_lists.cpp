// Number and text lists in comma-separated texts.

#include <cstdlib>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>

#include "piermodel/model_functions.h"

namespace {

// Converts between comma-separated texts and lists of numbers or strings. Splitting uses up the
// caller's text: fields are cut from its front, and only the part after the last comma taken
// remains. A field that is not a number counts as 0, so "1,,2" reads as 1, 0, 2.
double NumberOf(const std::string& text) { return std::atof(text.c_str()); }

// The part before the first comma; the text keeps what follows it. False
// when the text has no comma.
bool TakeField(std::string& text, std::string& field) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    field = text.substr(0, comma);
    text.erase(0, comma + 1);
    return true;
}

}  // namespace

void DoubleAryFromCString(std::string& text, std::vector<double>& out) {
    out.clear();
    std::string field;
    while (TakeField(text, field)) out.push_back(NumberOf(field));
    // A trailing comma adds no element: "1,2," gives two values.
    if (!text.empty()) out.push_back(NumberOf(text));
}

void DoubleAryFromCString(std::string& text, int n, double* out) {
    if (n <= 0 || !out) return;
    int i = 0;
    std::string field;
    while (i < n - 1 && TakeField(text, field)) out[i++] = NumberOf(field);
    // The conversion stops at a comma, so "1,2,3" with n = 2 gives 1 and 2. Elements after this
    // one are not touched.
    out[i] = NumberOf(text);
}

void DoubleAryToCString(int n, const double* in, std::string& out) {
    out.clear();
    // "%f" keeps six decimals, so 0.0000001 is stored as 0.000000.
    for (int i = 0; i < n; ++i) out += (i ? "," : "") + calcframe::FormatTyped("%f", in[i]);
}

void DoubleAryToCString(const std::vector<double>& in, std::string& out) {
    DoubleAryToCString(static_cast<int>(in.size()), in.data(), out);
}

void CStringAryFromCString(std::string& text, std::vector<std::string>& out) {
    out.clear();
    std::string field;
    while (TakeField(text, field)) out.push_back(field);
    if (!text.empty()) out.push_back(text);
}

void CStringAryToCString(const std::vector<std::string>& in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) out += (i ? "," : "") + in[i];
}

void DelEnter(std::string& s) {
    const std::size_t lf = s.find('\n');
    if (lf != std::string::npos) s.erase(lf);
}
