// Axis spacing texts: "6.500*3,8.000" and back.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>

#include "piermodel/model_functions.h"

namespace {

// Converts a list of axis spacings to a compact text and back: equal neighbours collapse into
// value*count, and commas join the groups. Both directions return 0 and leave the caller's output
// as it was when there is nothing to convert; the parser does so too when the spans would pass
// kMaxZhouXianSpans. The parser trims the ends of the text, then eats it from the front group by
// group, with KeepFrom stepping over each separator.
void TrimBlanks(std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) {
        s.clear();
        return;
    }
    s.erase(s.find_last_not_of(" \t") + 1);
    s.erase(0, first);
}

// Drops the text before `at` and the run of `c` characters starting there.
void KeepFrom(std::string& s, std::size_t at, char c) {
    s.erase(0, at);
    s.erase(0, s.find_first_not_of(c) == std::string::npos ? s.size() : s.find_first_not_of(c));
}

}  // namespace

int ZhouXianToString(const std::vector<double>& spans, std::string& out) {
    if (spans.empty()) return 0;
    out.clear();
    std::size_t i = 0;
    while (i < spans.size()) {
        // Spans are compared neighbour to neighbour and the run is written with its first value:
        // 6.5, 6.5, 6.5, 8 gives runs of 3 and 1, hence "6.500*3,8.000".
        std::size_t run = 1;
        while (i + run < spans.size() && std::fabs(spans[i + run] - spans[i + run - 1]) < 0.00001) ++run;
        if (!out.empty()) out += ",";
        out += run > 1 ? calcframe::FormatTyped("%.3f*%d", spans[i], static_cast<int>(run))
                       : calcframe::FormatTyped("%.3f", spans[i]);
        i += run;
    }
    return 1;
}

int StringToZhouXian(const std::string& text, std::vector<double>& spans) {
    std::string rest = text;
    TrimBlanks(rest);
    if (rest.empty()) return 0;
    // Expanded into a list of our own first: a text that asks for more
    // spans than an axis can have leaves the caller's list as it was.
    std::vector<double> out;
    // A count below 1 adds nothing but is no failure, so "6.5*0" yields no span. The limit is
    // tested by subtracting the present size, so a huge count cannot overflow a sum.
    auto repeat = [&out](double value, long long count) {
        if (count < 1) return true;
        if (count > kMaxZhouXianSpans - static_cast<long long>(out.size())) return false;
        out.insert(out.end(), static_cast<std::size_t>(count), value);
        return true;
    };
    while (!rest.empty()) {
        const std::size_t star = rest.find('*');
        const std::size_t comma = rest.find(',');
        if (star == std::string::npos && comma == std::string::npos) {
            if (!repeat(std::atof(rest.c_str()), 1)) return 0;
            break;
        }
        if (star != std::string::npos && (comma == std::string::npos || star < comma)) {
            const double value = std::atof(rest.substr(0, star).c_str());
            // Leaves "3,8.000" of "6.500*3,8.000"; the comma is searched again because its
            // position has moved.
            KeepFrom(rest, star, '*');
            const std::size_t next = rest.find(',');
            if (next == std::string::npos) {
                if (!repeat(value, std::atoll(rest.c_str()))) return 0;
                break;
            }
            if (!repeat(value, std::atoll(rest.substr(0, next).c_str()))) return 0;
            KeepFrom(rest, next, ',');
        } else {
            if (!repeat(std::atof(rest.substr(0, comma).c_str()), 1)) return 0;
            KeepFrom(rest, comma, ',');
        }
    }
    spans = std::move(out);
    return 1;
}
