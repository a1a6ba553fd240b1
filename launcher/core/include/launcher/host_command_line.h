#pragma once
// The one text the launcher hands the tool host: five fields joined by
// single commas, nothing quoted or escaped.

#include <cstddef>
#include <string>
#include <string_view>

struct HostCommandLine {
    std::string workPath;     // the run's work folder, ending with '/'
    std::string toolCode;
    std::string pluginPath;   // absolute; the program file for FF and HMKT
    std::string entryExport;  // empty for FF and HMKT
    std::string title;        // display name, "-" and the example name
    // Fields the text held when split (a whole line holds five).
    std::size_t fieldCount = 5;
};

std::string JoinHostCommandLine(const HostCommandLine& fields);

// Splits at every comma and takes the fields in order, stopping at the
// first one that is missing; a sixth and later fields are not read but
// counted in fieldCount. Nothing is trimmed, so a comma inside a value cuts
// it (and adds a field).
HostCommandLine SplitHostCommandLine(std::string_view text);
