/*
 * Checks what Finish() leaves behind and returns: it closes the elements still open, puts the
 * document in its place and gives 1, or gives 0 when the write fails or there is no writer. Files
 * live in a TempDir and are compared byte by byte.
 */
#include "markupio/xml_load_save.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace xml_writer_finish_test {

using markupio_test::ReadBytes;
using markupio_test::TempDir;

TEST(XmlWriterFinish, ClosesOpenElementsAndReportsTheWrite) {
    TempDir dir;
    const std::string path = dir.File("plan.xml");
    CYqXMLLoadAndSave xml(path.c_str(), 1);
    xml.NewChild("A");
    xml.NewChild("B");
    xml.SetAttribute("N", "%d", 3);
    EXPECT_EQ(xml.Finish(), 1);
    EXPECT_EQ(ReadBytes(path), "<?xml version=\"1.0\" encoding=\"GB2312\" ?><A><B N=\"3\"/></A>");
    xml.NewChild("C");  // after finishing nothing more is written
    // A second Finish() repeats the first result, and the ignored "C" must not reach the file.
    EXPECT_EQ(xml.Finish(), 1);
    EXPECT_EQ(ReadBytes(path), "<?xml version=\"1.0\" encoding=\"GB2312\" ?><A><B N=\"3\"/></A>");
}

TEST(XmlWriterFinish, AFailedWriteIsReportedEveryTime) {
    TempDir dir;
    const std::string path = dir.File("plan.xml");
    CYqXMLLoadAndSave xml(path.c_str(), 1);
    ASSERT_TRUE(xml.IsOpen());
    xml.NewSimpleChild("A", "%d", 1);
    // The document's place is taken by a folder: it cannot be replaced.
    std::filesystem::remove(path);
    // The writer is already open here, so the failure can come only from finishing.
    std::filesystem::create_directory(path);
    EXPECT_EQ(xml.Finish(), 0);
    EXPECT_EQ(xml.Finish(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(XmlWriterFinish, NoWriterGivesZero) {
    CYqXMLLoadAndSave reader(std::string_view("<A/>"));
    EXPECT_EQ(reader.Finish(), 0);
    std::string document;
    // The string is declared before the writer that holds its address, so it outlives it.
    CYqXMLLoadAndSave memory(&document);
    memory.NewChild("A");
    EXPECT_EQ(memory.Finish(), 1);
    EXPECT_EQ(document, "<?xml version=\"1.0\" encoding=\"GB2312\" ?><A/>");
}

}  // namespace xml_writer_finish_test
