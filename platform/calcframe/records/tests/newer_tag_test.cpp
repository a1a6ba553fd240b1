// A tag line of the tool's own family with a higher version is told as a
// newer file; any other first line is not.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>

namespace {

std::string NewerText(const std::string& bytes, const char* tag) {
    return calcframe::NewerTagText(*calcframe::TextFile::FromBytes(bytes), tag);
}

TEST(CfNewerTag, OnlyAHigherVersionOfTheSameFamily) {
    const struct {
        const char* bytes;
        const char* tag;
        const char* text;
    } cases[] = {
        {"WharfKXB_V11\n1\n", "WharfKXB_V10", "此文件由更高版本的程序保存（文件版本11，本程序只能读取到版本10），请用更高版本的程序打开"},
        {"DockBench_YXXData_V2.0\r\n", "DockBench_YXXData_V1.0", "此文件由更高版本的程序保存（文件版本2.0，本程序只能读取到版本1.0），请用更高版本的程序打开"},
        {"DockBench_YXXData_V1.10", "DockBench_YXXData_V1.9", "此文件由更高版本的程序保存（文件版本1.10，本程序只能读取到版本1.9），请用更高版本的程序打开"},
        {"WharfKXB_V99999999999999999999999\n", "WharfKXB_V10", "此文件由更高版本的程序保存（文件版本99999999999999999999999，本程序只能读取到版本10），请用更高版本的程序打开"},
        // A family whose version follows its name directly.
        {"CylinderPile21\n", "CylinderPile20", "此文件由更高版本的程序保存（文件版本21，本程序只能读取到版本20），请用更高版本的程序打开"},
        {"MT6DD_V11\r\n", "MT6DD_V10", "此文件由更高版本的程序保存（文件版本11，本程序只能读取到版本10），请用更高版本的程序打开"},
        // Not newer: the same, older or equal versions, another family, no version.
        {"WharfKXB_V10\n", "WharfKXB_V10", ""},
        {"WharfKXB_V9\n", "WharfKXB_V10", ""},
        {"WharfKXB_V010\n", "WharfKXB_V10", ""},
        {"DockBench_YXXData_V1\n", "DockBench_YXXData_V1.0", ""},
        {"WharfTXL_V11\n", "WharfKXB_V10", ""},
        {"WharfKXB_V11x\n", "WharfKXB_V10", ""},
        {"WharfKXB_V1..1\n", "WharfKXB_V10", ""},
        {"WharfKXB_V\n", "WharfKXB_V10", ""},
        {"WharfKXB_V11 \n", "WharfKXB_V10", ""},
        {"", "WharfKXB_V10", ""},
        {"CylinderPile2\n", "CylinderPile20", ""},
        {"XCylinderPile21\n", "CylinderPile20", ""},
        {"Tag2\n", "Tag", ""},
        {"MT6DD_W11\n", "MT6DD_V10", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(NewerText(c.bytes, c.tag), c.text) << c.bytes;
}

}  // namespace
