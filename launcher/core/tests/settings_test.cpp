/*
 * Checks how launcher settings travel between an ini file on disk and a CQuayBenchData record, and
 * how the version file of a work folder is brought into line. The SettingsTest cases share a
 * fixture whose scratch folder serves as both install and settings folder: they write a file, call
 * the function under test, then look at the record or read single keys straight from the file. The
 * SyncVersionFile cases stand apart and build their own folder and record for each start state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include <winport/ini.h>
#include <winport/paths.h>
#include <winport/text_file.h>

#include "launcher/runner.h"
#include "launcher/settings.h"
#include "scratch_folder.h"

namespace {

using winport_test::ScratchFolder;

// gtest builds a new fixture object for each test, so changes to the record never carry over from
// one test to the next.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with paths
        // built from an empty folder name.
        ASSERT_FALSE(scratch.path().empty());
        data.installFolder = scratch.path();
        data.settingsFolder = scratch.path();
        path = LauncherSettingsPath(scratch.path());
    }
    // The file as the installation brings it: GBK.
    void WriteSettingsFile(const std::string& text) {
        winport::TextFileWriter writer(winport::TextEncoding::Gbk);
        writer.Write(text);
        // A fatal failure ends only this helper; the calling test still continues after it.
        ASSERT_TRUE(writer.Commit(path));
    }
    // The default is a text that no test stores, so an absent key shows up as a mismatch instead
    // of passing for an empty value.
    std::string Read(const char* section, const char* key) const {
        return winport::GetPrivateProfileString(section, key, "<missing>", path);
    }

    ScratchFolder scratch;
    CQuayBenchData data;
    std::string path;
};

// With a file present, only the value 0 turns sorting off: "yes", an empty value and a missing key
// all count as on. Without a file the read returns false and the flag stays off.
TEST_F(SettingsTest, SortIsOnUnlessZero) {
    struct Case {
        std::optional<std::string> file;
        bool orderByUse;
    };
    const Case cases[] = {
        {"[Settings]\nSort=0\n", false},
        {"[Settings]\nSort=1\n", true},
        {"[Settings]\nSort=yes\n", true},
        {"[Settings]\nSort=\n", true},
        {"[Settings]\nWorkPath=/w/\n", true},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        // The previous case's file has to go first, or the last case, which has no file, would
        // read the one before it.
        std::remove(path.c_str());
        if (c.file) WriteSettingsFile(*c.file);
        // A new record per case keeps a flag set by an earlier case from passing for this one's
        // result.
        CQuayBenchData record;
        record.installFolder = scratch.path();
        record.settingsFolder = scratch.path();
        EXPECT_EQ(ReadLauncherSettings(record), c.file.has_value());
        EXPECT_EQ(record.orderByUse, c.orderByUse) << c.file.value_or("(no file)");
    }
}

TEST_F(SettingsTest, ReadsWorkPathAndCounts) {
    WriteSettingsFile("[Settings]\nWorkPath=/data/工作/\n[Count]\nLJM=4\nQDLS=12abc\nTYL=x\n");
    ASSERT_TRUE(ReadLauncherSettings(data));
    EXPECT_EQ(data.workPath, "/data/工作/");
    EXPECT_EQ(data.useCounts[0], 4);
    // Reading stops at the first character that is not a digit, so "12abc" gives 12, and "x" below
    // gives 0. The literal indexes 0 and 22 also pin the places of LJM and QDLS in the count
    // table.
    EXPECT_EQ(data.useCounts[22], 12);
    EXPECT_EQ(data.useCounts[data.ToolIndex("TYL")], 0);
}

// Reading takes either letter case and gives 0 for empty or non-hexadecimal text. Writing uses
// lower case and no leading zeros, so 0xA becomes "a" and not "0000000a".
TEST_F(SettingsTest, ColoursAreHexadecimalWithoutPadding) {
    EXPECT_EQ(ColourFromText("ffcae5e8"), 0xFFCAE5E8u);
    EXPECT_EQ(ColourFromText("FFCAE5E8"), 0xFFCAE5E8u);
    EXPECT_EQ(ColourFromText("a"), 0xAu);
    EXPECT_EQ(ColourFromText(""), 0u);
    EXPECT_EQ(ColourFromText("zz"), 0u);
    EXPECT_EQ(ColourFromText("1ffffffff"), 0xFFFFFFFFu);
    EXPECT_EQ(ColourToText(0xFFCAE5E8u), "ffcae5e8");
    EXPECT_EQ(ColourToText(0xAu), "a");
    EXPECT_EQ(ColourToText(0u), "0");

    WriteSettingsFile("[Settings]\nSideBkColor=ff2d6ab4\nMainBkColor2=A\n");
    // Starting from 5 proves that the read overwrites the field; a field already at 0 would pass
    // even if it were left alone.
    data.sideColour2 = 5;
    ASSERT_TRUE(ReadSkinColours(data));
    EXPECT_EQ(data.sideColour, 0xFF2D6AB4u);
    EXPECT_EQ(data.sideColour2, 0u);  // a missing key reads as 0
    EXPECT_EQ(data.mainColour, 0u);
    EXPECT_EQ(data.mainColour2, 0xAu);
}

TEST_F(SettingsTest, WritesIntoAnExistingFile) {
    // The writer needs a file that already exists, so a bare section is enough to let it add its
    // keys.
    WriteSettingsFile("[Settings]\n");
    data.workPath = "/w/例题/";
    data.sideColour = 0xFFCAE5E8u;
    data.mainColour2 = 0xAu;
    data.orderByUse = true;
    ASSERT_TRUE(WriteLauncherSettings(data));
    EXPECT_EQ(Read("Settings", "WorkPath"), "/w/例题/");
    EXPECT_EQ(Read("Settings", "SideBkColor"), "ffcae5e8");
    EXPECT_EQ(Read("Settings", "SideBkColor2"), "0");
    EXPECT_EQ(Read("Settings", "MainBkColor2"), "a");
    EXPECT_EQ(Read("Settings", "Sort"), "1");

    // Reading into a second record shows that writer and reader agree on key names, number format
    // and the encoding of the Chinese path.
    CQuayBenchData back;
    back.installFolder = scratch.path();
    back.settingsFolder = scratch.path();
    ASSERT_TRUE(ReadLauncherSettings(back));
    ASSERT_TRUE(ReadSkinColours(back));
    EXPECT_EQ(back.workPath, data.workPath);
    EXPECT_EQ(back.sideColour, data.sideColour);
    EXPECT_EQ(back.mainColour2, data.mainColour2);
    EXPECT_TRUE(back.orderByUse);
}

// Without the settings file both writers return false and create nothing. CountToolUse still
// raises the count in memory from 0 to 1, so counting does not depend on the file.
TEST_F(SettingsTest, NothingIsWrittenWithoutTheFile) {
    data.workPath = "/w/";
    EXPECT_FALSE(WriteLauncherSettings(data));
    EXPECT_FALSE(WriteUseCount(scratch.path(), "TYL", 3));
    CountToolUse(data, "TYL");
    EXPECT_EQ(data.useCounts[data.ToolIndex("TYL")], 1);
    EXPECT_FALSE(winport::FileExists(path));
    EXPECT_FALSE(ReadSkinColours(data));
}

// Each use updates the record and the file together: the stored 41 becomes 42 in both, and QDLS,
// which has no key yet, is added with 1.
TEST_F(SettingsTest, UseCountsAreKeptAndStored) {
    WriteSettingsFile("[Count]\nTYL=41\n");
    ASSERT_TRUE(ReadLauncherSettings(data));
    CountToolUse(data, "TYL");
    CountToolUse(data, "QDLS");
    EXPECT_EQ(data.useCounts[data.ToolIndex("TYL")], 42);
    EXPECT_EQ(Read("Count", "TYL"), "42");
    EXPECT_EQ(Read("Count", "QDLS"), "1");
}

TEST_F(SettingsTest, CodeOutsideTheTableCountsNothing) {
    WriteSettingsFile("[Count]\n");
    // Comparing the whole vector, and the section's key list below, shows that an unknown code
    // neither raises some other tool's count nor adds a key.
    const std::vector<int> before = data.useCounts;
    CountToolUse(data, "X");
    CountToolUse(data, "ldd");
    EXPECT_EQ(data.useCounts, before);
    EXPECT_EQ(winport::GetPrivateProfileKeys("Count", path), std::vector<std::string>{});
}

// Start states of the work path's version file and what start-up makes of
// them.
struct VersionFileCase {
    const char* name;
    // When false, the work path names a subfolder that is not created, so there is nowhere to put
    // the file.
    bool workFolderExists;
    std::optional<std::string> file;
    const char* storedData;
    const char* storedSoftware;
    std::optional<std::string> fileData;      // DataVersion afterwards, nullopt: no file
    // Must be set whenever fileData is, because the loop dereferences it after checking only
    // fileData.
    std::optional<std::string> fileSoftware;  // SoftwareVersion afterwards
};

// A missing file or an empty data version ends with the program's pair, 1.0.20161229.0 and 1.0_7.
// An equal data version has only its software version renewed, from 0.9_1 to 1.0_7. A different
// data version, older or newer, leaves the file as it was and the record takes its values. Without
// the folder the record gets the data version, but its software version stays empty.
TEST(SyncVersionFile, StartStates) {
    const VersionFileCase cases[] = {
        {"no file", true, std::nullopt, "1.0.20161229.0", "1.0_7", "1.0.20161229.0", "1.0_7"},
        {"no folder", false, std::nullopt, "1.0.20161229.0", "", std::nullopt, std::nullopt},
        {"same data version", true, "[Version]\nDataVersion=1.0.20161229.0\nSoftwareVersion=0.9_1\n",
         "1.0.20161229.0", "1.0_7", "1.0.20161229.0", "1.0_7"},
        {"older data version", true, "[Version]\nDataVersion=1.0.20150101.0\nSoftwareVersion=0.9_1\n",
         "1.0.20150101.0", "0.9_1", "1.0.20150101.0", "0.9_1"},
        {"newer, no software version", true, "[Version]\nDataVersion=2.0\n", "2.0", "", "2.0", ""},
        {"empty data version", true, "[Version]\nDataVersion=\nSoftwareVersion=0.9_1\n", "1.0.20161229.0",
         "1.0_7", "1.0.20161229.0", "1.0_7"},
    };
    for (const VersionFileCase& c : cases) {
        ScratchFolder scratch;
        ASSERT_FALSE(scratch.path().empty());
        CQuayBenchData data;
        data.workPath = c.workFolderExists ? scratch.path() : scratch.File("missing/");
        data.programSoftwareVersion = "1.0_7";
        const std::string file = VersionFilePath(data.workPath);
        if (c.file) {
            ASSERT_TRUE(winport::WriteFileAtomic(file, *c.file));
        }

        SyncVersionFile(data);
        EXPECT_EQ(data.storedDataVersion, c.storedData) << c.name;
        EXPECT_EQ(data.storedSoftwareVersion, c.storedSoftware) << c.name;
        EXPECT_EQ(winport::FileExists(file), c.fileData.has_value()) << c.name;
        if (c.fileData) {
            EXPECT_EQ(winport::GetPrivateProfileString("Version", "DataVersion", "", file), *c.fileData) << c.name;
            EXPECT_EQ(winport::GetPrivateProfileString("Version", "SoftwareVersion", "", file), *c.fileSoftware)
                << c.name;
        }
    }
}

TEST(SyncVersionFile, EmptyWorkPathWritesNothing) {
    ScratchFolder scratch;
    winport::CurrentFolderGuard guard;
    // With an empty work path the file name could resolve against the current folder, so that
    // folder is moved to the scratch folder, where a stray file would be found.
    ASSERT_TRUE(winport::SetCurrentFolder(scratch.path()));
    CQuayBenchData data;
    data.programSoftwareVersion = "1.0_7";
    SyncVersionFile(data);
    EXPECT_FALSE(winport::FileExists(scratch.File("QuayBench.ini")));
    EXPECT_EQ(data.storedSoftwareVersion, "");
}

}  // namespace
