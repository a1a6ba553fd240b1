#pragma once
// Look-ups in the calls a recorder logged.

#include <string>
#include <vector>

#include <glport/recorder.h>

namespace recorded {

inline int Count(const std::vector<glport::RecordedCall>& calls, const std::string& name) {
    int n = 0;
    for (const auto& c : calls) n += c.name == name;
    return n;
}

// The arguments of every call of that name, in order.
inline std::vector<std::vector<double>> Args(const std::vector<glport::RecordedCall>& calls, const std::string& name) {
    std::vector<std::vector<double>> out;
    for (const auto& c : calls)
        if (c.name == name) out.push_back(c.args);
    return out;
}

}  // namespace recorded
