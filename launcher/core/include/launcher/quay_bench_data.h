#pragma once
// CQuayBenchData: the launcher's data record. Every launcher window holds a
// copy of its own; copies are independent.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The data version this program writes into a work path and can read.
inline constexpr const char* kProgramDataVersion = "1.0.20161229.0";

class CQuayBenchData {
public:
    // The tool columns and the use counts from the tool table, in its order.
    CQuayBenchData();
    virtual ~CQuayBenchData() = default;
    CQuayBenchData(const CQuayBenchData&) = default;
    CQuayBenchData& operator=(const CQuayBenchData&) = default;

    // Index of the first tool whose code equals `code` (whole,
    // case-sensitive); -1 when none does.
    int ToolIndex(std::string_view code) const;

    int rowsPerPage = 3;
    int columnsPerRow = 5;
    int leftMargin = 35;  // x of a row's first button, in pixels
    std::vector<std::string> toolCodes;
    std::vector<std::string> displayNames;
    std::vector<std::string> iconStems;
    std::vector<int> useCounts;
    std::string workPath;       // folder of the examples, ending with '/'
    std::string installFolder;  // the launcher's folder, ending with '/'
    std::string settingsFolder;  // the folder of the settings file, ending with '/'
    std::uint32_t sideColour = 0;   // ARGB backgrounds of the side bands
    std::uint32_t sideColour2 = 0;
    std::uint32_t mainColour = 0;   // ARGB backgrounds of the main area
    std::uint32_t mainColour2 = 0;
    bool orderByUse = false;
    std::string storedDataVersion = kProgramDataVersion;  // from the work path's version file
    std::string storedSoftwareVersion;
    std::string programDataVersion = kProgramDataVersion;
    std::string programSoftwareVersion;  // set at start-up
};
