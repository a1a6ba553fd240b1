#pragma once
// The launcher's two INI files, both named "QuayBench.ini": the settings
// file, which the launcher never creates (it comes with the installation;
// without it nothing is read or written), and the version file in the work
// path. The install folder is only read: the user's settings file is a copy
// of the installation's, made in the per-user settings folder at the first
// start, and the default work path is a per-user data folder.

#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/quay_bench_data.h"

// The settings file in `folder`.
std::string LauncherSettingsPath(const std::string& folder);

// $XDG_CONFIG_HOME/QuayBench/ (by default ~/.config/QuayBench/).
std::string UserSettingsFolder();
// $XDG_DATA_HOME/QuayBench/Work/ (by default ~/.local/share/QuayBench/Work/):
// the work path when the settings name none.
std::string DefaultWorkFolder();
// Copies the installation's settings file into `settingsFolder` (made with
// the user's umask) when that has none yet. True when `settingsFolder` then
// holds a settings file.
bool PrepareUserSettings(const std::string& installFolder, const std::string& settingsFolder);
std::string VersionFilePath(const std::string& workPath);

// Whether the file exists and can be opened for reading: the test every
// reader and writer of the settings file makes first.
bool CanOpenForReading(const std::string& path);

// Colours as the settings file stores them: hexadecimal without prefix or
// padding, lower-case on writing; reading takes what strtoul in base 16
// takes, and a missing or empty value is 0.
std::uint32_t ColourFromText(std::string_view text);
std::string ColourToText(std::uint32_t colour);

// Reads the work path, the order-by-use flag and the 23 use counts from the
// settings file of the record's settings folder. False, with the record unchanged, when the
// settings file is missing.
bool ReadLauncherSettings(CQuayBenchData& data);

// Reads the four skin colours into the record (a missing key gives 0).
// False, with the record unchanged, when the settings file is missing.
bool ReadSkinColours(CQuayBenchData& data);

// Writes the work path, the four colours and the order-by-use flag ("1" or
// "0") of the record. False, writing nothing, when the settings file is
// missing or could not be written.
bool WriteLauncherSettings(const CQuayBenchData& data);

// Writes one tool's use count (section "Count", key the code, decimal).
// False, writing nothing, when the settings file is missing.
bool WriteUseCount(const std::string& settingsFolder, std::string_view code, int count);

// The start-up rules for the work path's version file, run after the
// settings file was read and the program software version set: a file
// with this program's data version gets the running software version; a
// file with another data version is left alone and gives the stored
// versions; a missing file or an empty data version gets both of the
// program's versions. A version file that cannot be created leaves the
// record's stored versions as they were. An empty work path is left alone.
void SyncVersionFile(CQuayBenchData& data);
