/*
 * Checks reading and writing of INI files with the behaviour of the Windows profile functions.
 * Callers pass UTF-8 names and values, while the file holds GBK bytes. Each test starts with no
 * file at path_, fills it through WriteBytes or the write functions, and then looks at the values
 * read back or at the raw bytes. Reads fall back to a default, and writes edit single lines and
 * leave the others' content alone, or refuse and change nothing.
 */
#include "winport/ini.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"
#include "winport/text_file.h"

namespace {

using winport::GetPrivateProfileInt;
using winport::GetPrivateProfileString;
using winport::WritePrivateProfileString;

// Gives each test its own scratch folder, so no settings carry over from one test to the next.
class IniTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with an empty
    // folder path.
    void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

    void WriteBytes(const std::string& bytes) { ASSERT_TRUE(winport::WriteFileAtomic(path_, bytes)); }
    std::string Bytes() const {
        std::string bytes;
        winport::ReadFileBytes(path_, bytes);
        return bytes;
    }

    winport_test::ScratchFolder folder_;
    // Must stay below folder_: members are initialized in the order of declaration, and this one
    // calls folder_.File().
    const std::string path_ = folder_.File("Setting.ini");
};

TEST_F(IniTest, ReadsWithTheWindowsSemantics) {
    // GBK on disk: section "路径" with key "工作" = "D:\沉箱".
    WriteBytes(
        "; settings\r\n"
        "orphan=before any section\r\n"
        "[General]\r\n"
        "WorkPath =  /home/u/quay/  \r\n"
        "Title=\"  quoted  \"\r\n"
        "Single='x'\r\n"
        "Mixed=\"x'\r\n"
        "Count = 12abc\r\n"
        "Negative=-5\r\n"
        ";Hidden=1\r\n"
        "Empty=\r\n"
        "Bare\r\n"
        "Inline=1 ; not a comment\r\n"
        "[ Second ]\r\n"
        "WorkPath=second\r\n"
        "[\xC2\xB7\xBE\xB6]\r\n"
        "\xB9\xA4\xD7\xF7=D:\\\xB3\xC1\xCF\xE4\r\n"
        "[general]\r\n"
        "Late=duplicate sections: the first one wins\r\n");

    // The size includes the terminating zero and counts GBK bytes. With 6, five bytes are left:
    // "D:\" takes three and the first Chinese character two. With 5, only half of that character
    // would fit, so it is dropped. Sizes 1 and 0 both give an empty string. Only a matching pair
    // of quotes is removed, and the blanks inside it stay.
    const struct {
        const char* section;
        const char* key;
        const char* defaultValue;
        std::size_t size;
        std::string expected;
    } cases[] = {
        {"General", "WorkPath", "", 4096, "/home/u/quay/"},
        {"GENERAL", "workpath", "", 4096, "/home/u/quay/"},  // case-insensitive
        {"General", "Title", "", 4096, "  quoted  "},
        {"General", "Single", "", 4096, "x"},
        {"General", "Mixed", "", 4096, "\"x'"},
        {"General", "Hidden", "dflt", 4096, "dflt"},  // comment line
        {"General", ";Hidden", "dflt", 4096, "dflt"},
        {"General", "Empty", "dflt", 4096, ""},  // present but empty: no default
        {"General", "Bare", "dflt", 4096, ""},
        {"General", "Inline", "", 4096, "1 ; not a comment"},
        {"General", "Missing", "fallback  ", 4096, "fallback"},  // default trimmed
        {"General", "Missing", nullptr, 4096, ""},
        {"General", "orphan", "dflt", 4096, "dflt"},
        {"General", "Late", "dflt", 4096, "dflt"},
        {"Second", "WorkPath", "", 4096, "second"},
        {"Nowhere", "WorkPath", "dflt", 4096, "dflt"},
        {"路径", "工作", "", 4096, "D:\\沉箱"},
        {"General", "WorkPath", "", 6, "/home"},  // size counts the terminating zero
        {"路径", "工作", "", 6, "D:\\沉"},        // never half a character
        {"路径", "工作", "", 5, "D:\\"},
        {"General", "WorkPath", "", 1, ""},
        {"General", "WorkPath", "", 0, ""},
        {"General", "Missing", "long default", 5, "long"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.defaultValue, path_, c.size), c.expected)
            << c.section << "/" << c.key << " size " << c.size;
    }

    // A number is read up to the first character that does not fit, so "12abc" is 12. A key that
    // exists without a number gives 0; the default is only for a missing key or section.
    EXPECT_EQ(GetPrivateProfileInt("general", "Count", 7, path_), 12);
    EXPECT_EQ(GetPrivateProfileInt("General", "Negative", 7, path_), -5);
    EXPECT_EQ(GetPrivateProfileInt("General", "Title", 7, path_), 0);
    EXPECT_EQ(GetPrivateProfileInt("General", "Missing", 7, path_), 7);
    EXPECT_EQ(GetPrivateProfileInt("Nowhere", "Count", 7, path_), 7);

    // The second [general] matches the first without regard to case, so neither its name nor its
    // key Late is listed. Comment lines are left out as well, while "Bare", a line without an
    // equals sign, counts as a key.
    EXPECT_EQ(winport::GetPrivateProfileSectionNames(path_), (std::vector<std::string>{"General", "Second", "路径"}));
    EXPECT_EQ(winport::GetPrivateProfileKeys("GENERAL", path_),
              (std::vector<std::string>{"WorkPath", "Title", "Single", "Mixed", "Count", "Negative", "Empty", "Bare",
                                        "Inline"}));
}

// A missing file reads like an empty one, so a first start needs no special handling.
TEST_F(IniTest, MissingFileGivesDefaults) {
    EXPECT_EQ(GetPrivateProfileString("A", "b", "dflt", path_), "dflt");
    EXPECT_EQ(GetPrivateProfileInt("A", "b", -3, path_), -3);
    EXPECT_TRUE(winport::GetPrivateProfileSectionNames(path_).empty());
    // Deleting from a missing file succeeds without creating it.
    EXPECT_TRUE(WritePrivateProfileString("A", "b", nullptr, path_));
    // A null key means the whole section, where a null value alone means one key.
    EXPECT_TRUE(WritePrivateProfileString("A", nullptr, nullptr, path_));
    std::string bytes;
    EXPECT_FALSE(winport::ReadFileBytes(path_, bytes));
}

TEST_F(IniTest, WriteCreatesTheFileSectionAndKeyInGbk) {
    ASSERT_TRUE(WritePrivateProfileString("路径", "工作", "D:\\沉箱", path_));
    // The section is created along with its key, the names are stored in GBK, and new lines end in
    // a plain line feed.
    EXPECT_EQ(Bytes(), "[\xC2\xB7\xBE\xB6]\n\xB9\xA4\xD7\xF7=D:\\\xB3\xC1\xCF\xE4\n");
    ASSERT_TRUE(WritePrivateProfileString("路径", "Count", "3", path_));
    ASSERT_TRUE(WritePrivateProfileString("Other", "x", "1", path_));
    EXPECT_EQ(GetPrivateProfileString("路径", "工作", "", path_), "D:\\沉箱");
    EXPECT_EQ(GetPrivateProfileInt("路径", "count", 0, path_), 3);
    // A further key goes to the end of its section, and an unknown section is added at the end of
    // the file.
    EXPECT_EQ(Bytes(), "[\xC2\xB7\xBE\xB6]\n\xB9\xA4\xD7\xF7=D:\\\xB3\xC1\xCF\xE4\nCount=3\n[Other]\nx=1\n");
}

TEST_F(IniTest, RewriteChangesOnlyTheEditedLine) {
    WriteBytes(
        "; keep me\r\n"
        "[Main]\r\n"
        "  Alpha = 1   \r\n"
        "Beta=2\r\n"
        "\r\n"
        "; about Next\r\n"
        "[Next]\r\n"
        "Gamma=\xFF odd bytes stay\r\n");

    ASSERT_TRUE(WritePrivateProfileString("MAIN", "beta", "20", path_));
    // Line ends change from CRLF to LF in a rewrite, but the content of other lines stays as it
    // was, including the blanks around Alpha. The byte FF is not valid GBK and would be lost if
    // the file were converted to UTF-8 and back.
    EXPECT_EQ(Bytes(),
              "; keep me\n[Main]\n  Alpha = 1   \nBeta=20\n\n; about Next\n[Next]\nGamma=\xFF odd bytes stay\n");

    // The new key goes right after Beta and before the blank line, so that the comment about the
    // next section stays next to it.
    ASSERT_TRUE(WritePrivateProfileString("Main", "Delta", "4", path_));  // after the last key
    EXPECT_EQ(
        Bytes(),
        "; keep me\n[Main]\n  Alpha = 1   \nBeta=20\nDelta=4\n\n; about Next\n[Next]\nGamma=\xFF odd bytes stay\n");

    ASSERT_TRUE(WritePrivateProfileString("main", "ALPHA", nullptr, path_));  // delete a key
    EXPECT_EQ(GetPrivateProfileString("Main", "Alpha", "gone", path_), "gone");
    EXPECT_EQ(Bytes(), "; keep me\n[Main]\nBeta=20\nDelta=4\n\n; about Next\n[Next]\nGamma=\xFF odd bytes stay\n");

    // A section reaches up to the next header, so the blank line and the comment above [Next]
    // disappear with it.
    ASSERT_TRUE(WritePrivateProfileString("MAIN", nullptr, nullptr, path_));  // delete the section
    EXPECT_EQ(GetPrivateProfileString("Main", "Beta", "gone", path_), "gone");
    EXPECT_EQ(Bytes(), "; keep me\n[Next]\nGamma=\xFF odd bytes stay\n");
    EXPECT_EQ(winport::GetPrivateProfileSectionNames(path_), std::vector<std::string>{"Next"});
}

// Section, key and value each have to fit on one line. A line break in the value would start a new
// section here, and the key "a=b" would be read back as key "a" with the value "b=v".
TEST_F(IniTest, RefusesWritesThatWouldCorruptTheFile) {
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", path_));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "v", path_));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "line\n[Injected]\nx=1", path_));
    EXPECT_FALSE(WritePrivateProfileString("S\n", "k", "v", path_));
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "v", path_));
    // The refused calls must leave the earlier content in place, byte for byte.
    EXPECT_EQ(Bytes(), "[S]\nk=v\n");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", folder_.File("no/such/folder.ini")));
}

using IniManyKeys = IniTest;

// Several keys of one section in one rewrite: all of them, or none when one
// would break the file's lines or the file cannot be written.
TEST_F(IniManyKeys, AllKeysInOneRewriteOrNone) {
    // This key is not part of the later call and must still be there afterwards.
    ASSERT_TRUE(WritePrivateProfileString("Settings", "Keep", "1", path_));
    ASSERT_TRUE(winport::WritePrivateProfileStrings("Settings", {{"WorkPath", "/w/工程/"}, {"Sort", "1"}}, path_));
    EXPECT_EQ(GetPrivateProfileString("Settings", "WorkPath", "", path_), "/w/工程/");
    EXPECT_EQ(GetPrivateProfileString("Settings", "Sort", "", path_), "1");
    EXPECT_EQ(GetPrivateProfileString("Settings", "Keep", "", path_), "1");
    const std::string before = Bytes();
    // The good pair comes first on purpose: if pairs were written one at a time, Sort would
    // already be 0 when the bad one is refused, and the comparison with the earlier bytes below
    // would show it.
    EXPECT_FALSE(winport::WritePrivateProfileStrings("Settings", {{"Sort", "0"}, {"WorkPath", "a\n[X]"}}, path_));
    EXPECT_FALSE(winport::WritePrivateProfileStrings("Settings", {{"Sort", "0"}, {"a=b", "v"}}, path_));
    EXPECT_FALSE(winport::WritePrivateProfileStrings(nullptr, {{"Sort", "0"}}, path_));
    EXPECT_EQ(Bytes(), before);
    // The pairs are fine here, but the folder does not exist, so the failure to write the file has
    // to reach the caller.
    EXPECT_FALSE(winport::WritePrivateProfileStrings("S", {{"k", "v"}}, folder_.File("no/such/folder.ini")));
}

}  // namespace
