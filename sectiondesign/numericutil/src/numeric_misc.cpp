// Version comparison, the check-report writer and the rectangle.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <calcframe/rtf.h>
#include <winport/version.h>

#include "sectiondesign/numeric_util.h"

namespace {

// WriteCheckRes searches for these texts anywhere in a line and also prints them, so the code that
// produces the lines must spell them identically.
constexpr std::string_view kErrorMarker = "错误：";
constexpr std::string_view kWarningMarker = "警告：";
// Corners lie in a rectangle within it.
constexpr double kCornerTolerance = 0.00001;

// The text after as many characters as the marker has.
std::string AfterMarker(const std::string& line, std::string_view marker) {
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so characters are counted:
    // three for "错误：", though it takes nine bytes.
    for (const unsigned char c : marker) characters += (c & 0xC0) != 0x80;
    std::size_t pos = 0;
    // Counting starts at the beginning of the line, wherever the marker was found. A line shorter
    // than the marker yields an empty text.
    while (pos < line.size() && characters > 0) {
        ++pos;
        while (pos < line.size() && (static_cast<unsigned char>(line[pos]) & 0xC0) == 0x80) ++pos;
        --characters;
    }
    return line.substr(pos);
}

}  // namespace

int CompareVersion(const std::string& first, const std::string& second) {
    return winport::CompareVersions(first, second);
}

int WriteCheckRes(CRTF& rtf, const std::vector<std::string>& lines, const std::string* prefix) {
    const std::string lead = prefix ? *prefix : std::string();
    // The result only ever sinks through std::min, so the order of the lines does not matter: a
    // warning (0) followed by an error (−1) ends at −1.
    int result = 1;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        const bool error = line.find(kErrorMarker) != std::string::npos;
        const bool warning = line.find(kWarningMarker) != std::string::npos;
        // A line with both markers is written twice, once in each colour.
        if (error)
            rtf.InsertText("\x01" "06%s%s%s\n", std::string(kErrorMarker), lead, AfterMarker(line, kErrorMarker));
        if (warning)
            rtf.InsertText("\x01" "05%s%s%s\n", std::string(kWarningMarker), lead, AfterMarker(line, kWarningMarker));
        if (error && warning)
            result = std::min(result, -2);
        else if (error)
            result = std::min(result, -1);
        else if (warning)
            result = std::min(result, 0);
    }
    return result;
}

namespace sectiondesign {

// The corners are stored as given, without sorting, so the caller must pass the minima first.
CDoubleRect::CDoubleRect(double xMin, double yMin, double xMax, double yMax)
    : x1(xMin), y1(yMin), x2(xMax), y2(yMax) {}

int CDoubleRect::PtInRect(double x, double y, double tol) const {
    return x1 - tol < x && x < x2 + tol && y1 - tol < y && y < y2 + tol ? 1 : 0;
}

int CDoubleRect::IntersectRect(const CDoubleRect& other) const {
    // Needed in both directions: a large rectangle around a small one has no corner inside it. The
    // tolerance makes touching edges count, as with x ranges 0..1 and 1..2.
    const auto anyCornerIn = [](const CDoubleRect& outer, const CDoubleRect& inner) {
        return outer.PtInRect(inner.x1, inner.y1, kCornerTolerance) || outer.PtInRect(inner.x1, inner.y2, kCornerTolerance) ||
               outer.PtInRect(inner.x2, inner.y1, kCornerTolerance) || outer.PtInRect(inner.x2, inner.y2, kCornerTolerance);
    };
    // A rectangle strictly inside the other has its corners in it.
    return anyCornerIn(*this, other) || anyCornerIn(other, *this) ? 1 : 0;
}

}  // namespace sectiondesign
