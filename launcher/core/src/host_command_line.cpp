/*
 * Packs the five fields of a host start into one comma-separated text and takes such a text apart
 * again in the same fixed order.
 */
#include "launcher/host_command_line.h"

#include <algorithm>
#include <array>

std::string JoinHostCommandLine(const HostCommandLine& fields) {
    return fields.workPath + ',' + fields.toolCode + ',' + fields.pluginPath + ',' + fields.entryExport +
           ',' + fields.title;
}

HostCommandLine SplitHostCommandLine(std::string_view text) {
    HostCommandLine fields;
    // Commas plus one: an empty text counts 1 field, and a sixth field shows up here although no
    // target receives it.
    fields.fieldCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    const std::array<std::string*, 5> targets{&fields.workPath, &fields.toolCode, &fields.pluginPath,
                                              &fields.entryExport, &fields.title};
    std::size_t start = 0;
    for (std::string* target : targets) {
        const std::size_t comma = text.find(',', start);
        *target = std::string(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}
