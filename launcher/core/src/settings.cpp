/*
 * Finds, reads and writes the launcher's ini files. One lies in the user's settings folder and
 * holds the work path, the sort order, the colours and the use counts; PrepareUserSettings must
 * have copied it from the install folder first, because the readers and writers give up when it
 * can't be opened. The other lies in the work folder and records the versions that SyncVersionFile
 * compares with the program's own. Values pass between the files and the shared CQuayBenchData
 * record.
 */
#include "launcher/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <winport/crt.h>
#include <winport/format.h>
#include <winport/ini.h>
#include <winport/paths.h>
#include <winport/text_file.h>

namespace {

constexpr const char* kSettings = "Settings";
constexpr const char* kCount = "Count";
constexpr const char* kVersion = "Version";
constexpr const char* kDataVersionKey = "DataVersion";
constexpr const char* kSoftwareVersionKey = "SoftwareVersion";

// Ties an ini key to a member of the record. Reading and saving both walk the same table, so a
// colour added there is handled in both directions.
struct ColourKey {
    const char* key;
    std::uint32_t CQuayBenchData::*field;
};

constexpr ColourKey kColourKeys[] = {
    {"SideBkColor", &CQuayBenchData::sideColour},
    {"SideBkColor2", &CQuayBenchData::sideColour2},
    {"MainBkColor", &CQuayBenchData::mainColour},
    {"MainBkColor2", &CQuayBenchData::mainColour2},
};

// A missing key reads as empty text, so callers treat missing and empty alike.
std::string ReadValue(const char* section, const char* key, const std::string& path) {
    return winport::GetPrivateProfileString(section, key, "", path);
}

}  // namespace

std::string LauncherSettingsPath(const std::string& folder) { return folder + "QuayBench.ini"; }

namespace {

// An XDG base folder: the variable when it holds an absolute path, else
// `fallback` under the home folder.
std::string XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A relative or empty value counts as unset; the same test is made on HOME below, before the
    // password database is asked.
    if (value != nullptr && value[0] == '/') return winport::AsFolder(value);
    const char* home = std::getenv("HOME");
    std::string base;
    if (home != nullptr && home[0] == '/') {
        base = home;
    } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        base = user->pw_dir;
    }
    return winport::AsFolder(winport::AsFolder(base) + fallback);
}

}  // namespace

std::string UserSettingsFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config") + "QuayBench/"; }

std::string DefaultWorkFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share") + "QuayBench/Work/"; }

bool PrepareUserSettings(const std::string& installFolder, const std::string& settingsFolder) {
    const std::string user = LauncherSettingsPath(settingsFolder);
    // An existing user file wins, so the shipped settings are copied on the first run only and
    // later changes are kept.
    if (winport::FileExists(user)) return true;
    std::string shipped;
    // Read before any folder is made: without a shipped file nothing is left behind.
    if (!winport::ReadFileBytes(LauncherSettingsPath(installFolder), shipped)) return false;
    return winport::CreateFolders(settingsFolder) && winport::WriteFileAtomic(user, shipped);
}

std::string VersionFilePath(const std::string& workPath) { return workPath + "QuayBench.ini"; }

bool CanOpenForReading(const std::string& path) {
    return winport::FileExists(path) && winport::OpenFile(path, "rb") != nullptr;
}

// Reads hexadecimal text up to the first character that doesn't fit: "ff8000" gives 0xFF8000,
// empty text gives 0, and "1ffffffff" is held at 0xFFFFFFFF.
std::uint32_t ColourFromText(std::string_view text) {
    const std::string value(text);
    const unsigned long parsed = std::strtoul(value.c_str(), nullptr, 16);
    // A 32-bit strtoul saturates where ours would go on.
    constexpr unsigned long kMax = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(parsed > kMax ? kMax : parsed);
}

std::string ColourToText(std::uint32_t colour) { return winport::ultoa(colour, 16); }

// Returns false with the record unchanged when the file can't be opened. The colours are not read
// here; ReadSkinColours does that.
bool ReadLauncherSettings(CQuayBenchData& data) {
    const std::string path = LauncherSettingsPath(data.settingsFolder);
    if (!CanOpenForReading(path)) return false;
    data.workPath = ReadValue(kSettings, "WorkPath", path);
    // Only the text "0" turns ordering by use off. A missing key turns it on, although a new
    // record starts with it off.
    data.orderByUse = ReadValue(kSettings, "Sort", path) != "0";
    for (std::size_t i = 0; i < data.toolCodes.size(); ++i) {
        // Relies on useCounts being as long as toolCodes, as the constructor makes them. A tool
        // without an entry gets 0.
        data.useCounts[i] = std::atoi(ReadValue(kCount, data.toolCodes[i].c_str(), path).c_str());
    }
    return true;
}

bool ReadSkinColours(CQuayBenchData& data) {
    const std::string path = LauncherSettingsPath(data.settingsFolder);
    if (!CanOpenForReading(path)) return false;
    for (const ColourKey& colour : kColourKeys) {
        data.*colour.field = ColourFromText(ReadValue(kSettings, colour.key, path));
    }
    return true;
}

// Saves everything in the settings section but not the use counts, which WriteUseCount stores one
// at a time.
bool WriteLauncherSettings(const CQuayBenchData& data) {
    const std::string path = LauncherSettingsPath(data.settingsFolder);
    if (!CanOpenForReading(path)) return false;
    // One rewrite of the file: a failed or interrupted save leaves the old
    // settings whole, never a mix.
    std::vector<std::pair<std::string, std::string>> entries{{"WorkPath", data.workPath}};
    for (const ColourKey& colour : kColourKeys) entries.emplace_back(colour.key, ColourToText(data.*colour.field));
    entries.emplace_back("Sort", data.orderByUse ? "1" : "0");
    return winport::WritePrivateProfileStrings(kSettings, entries, path);
}

bool WriteUseCount(const std::string& settingsFolder, std::string_view code, int count) {
    const std::string path = LauncherSettingsPath(settingsFolder);
    if (!CanOpenForReading(path)) return false;
    return winport::WritePrivateProfileString(kCount, std::string(code).c_str(),
                                              winport::Format("%d", count).c_str(), path);
}

// Brings the work folder's version record and the stored versions in memory into step. A file that
// already names a data version is never given another one here, so CompareDataVersion can still
// see the difference afterwards.
void SyncVersionFile(CQuayBenchData& data) {
    // An empty work path would put the file in the current folder.
    if (data.workPath.empty()) return;
    const std::string path = VersionFilePath(data.workPath);
    if (CanOpenForReading(path)) {
        const std::string dataVersion = ReadValue(kVersion, kDataVersionKey, path);
        if (!dataVersion.empty()) {
            data.storedDataVersion = dataVersion;
            // Same data version: only the software version is brought up to date, in the file and
            // in memory.
            if (dataVersion == data.programDataVersion) {
                winport::WritePrivateProfileString(kVersion, kSoftwareVersionKey,
                                                   data.programSoftwareVersion.c_str(), path);
                data.storedSoftwareVersion = data.programSoftwareVersion;
            } else {
                // Different data version: the file stays as it is and its software version is only
                // read.
                const std::string softwareVersion = ReadValue(kVersion, kSoftwareVersionKey, path);
                if (!softwareVersion.empty()) data.storedSoftwareVersion = softwareVersion;
            }
            return;
        }
    } else if (winport::OpenFile(path, "w") == nullptr) {
        // No work folder, or not writable: the record keeps its versions.
        return;
    }
    // Reached with a file just created or with one that has no data version; both get the
    // program's versions.
    winport::WritePrivateProfileString(kVersion, kDataVersionKey, data.programDataVersion.c_str(), path);
    data.storedDataVersion = data.programDataVersion;
    winport::WritePrivateProfileString(kVersion, kSoftwareVersionKey, data.programSoftwareVersion.c_str(), path);
    data.storedSoftwareVersion = data.programSoftwareVersion;
}
