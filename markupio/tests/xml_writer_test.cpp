/*
 * Pins down the exact bytes the XML writer produces and when they reach their target. Most tests
 * build a document through the writer's calls, let the object go out of scope so that its
 * destructor finishes the document, and then compare the result with the declaration plus the
 * expected elements. The table of cases runs through Write() with several buffer sizes; the other
 * tests cover the locale, replacing a file, writing to memory and objects that could not be
 * opened.
 */
#include "markupio/xml_load_save.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using markupio_test::ReadBytes;
using markupio_test::TempDir;

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"GB2312\" ?>";
const char* const kNoFormat = nullptr;

// The inner block matters: the target holds the new document once the writer is destroyed, so
// reading the bytes inside the block would miss it. Elements the callback leaves open are closed
// at that point too.
std::string Write(const std::string& path, int bufferSize, const std::function<void(CYqXMLLoadAndSave&)>& build) {
    {
        CYqXMLLoadAndSave xml(path.c_str(), 1, bufferSize);
        EXPECT_TRUE(xml.IsOpen());
        build(xml);
    }
    return ReadBytes(path);
}

struct WriterCase {
    const char* what;
    std::function<void(CYqXMLLoadAndSave&)> build;
    std::string expected;  // after the declaration
};

// Several cases stop without matching EndNode calls on purpose, so their expected text also covers
// the closing done at the end. An element with no value ends as <A/>, while an empty value still
// gives <C></C>.
TEST(XmlWriter, WritesByteExactOneLineDocuments) {
    const std::string longText(10000, 'L');
    const WriterCase cases[] = {
        {"attribute and empty child",
         [](auto& x) { x.NewChild("A"); x.SetAttribute("x", "%d", 1); x.NewChild("B"); x.EndNode(); x.EndNode(); },
         "<A x=\"1\"><B/></A>"},
        {"empty value", [](auto& x) { x.NewSimpleChild("C", "%s", ""); }, "<C></C>"},
        {"escaped value", [](auto& x) { x.NewSimpleChild("C", "%s", "a<b&\"c\">"); },
         "<C>a&lt;b&amp;&quot;c&quot;&gt;</C>"},
        {"sibling closes a parent with its end tag",
         [](auto& x) { x.NewChild("A"); x.NewChild("B"); x.EndNode(); x.NewSibling("D"); x.EndNode(); },
         "<A><B/></A><D/>"},
        {"sibling after a plain element",
         [](auto& x) { x.NewChild("R"); x.NewChild("A"); x.NewSibling("B"); x.SetAttribute("n", "%d", 2); },
         "<R><A/><B n=\"2\"/></R>"},
        {"null sibling is EndNode", [](auto& x) { x.NewChild("A"); x.NewSibling(nullptr); x.NewChild("B"); },
         "<A/><B/>"},
        {"open elements closed innermost first", [](auto& x) { x.NewChild("A"); x.NewChild("B"); x.NewChild("C"); },
         "<A><B><C/></B></A>"},
        {"value then children",
         [](auto& x) { x.NewChild("A"); x.SetValue("%d", 5); x.NewChild("B"); x.EndNode(); x.NewChild("C"); },
         "<A>5<B/><C/></A>"},
        {"a second child after the first closed",
         [](auto& x) { x.NewChild("A"); x.NewChild("B"); x.EndNode(); x.NewChild("C"); x.EndNode(); x.EndNode(); },
         "<A><B/><C/></A>"},
        {"null formats write nothing",
         [](auto& x) { x.NewChild("A"); x.SetAttribute("x", kNoFormat); x.SetValue(kNoFormat); x.NewSimpleChild("B", kNoFormat); },
         "<A><B/></A>"},
        {"EndNode with nothing open", [](auto& x) { x.EndNode(); x.NewChild("A"); x.EndNode(); x.EndNode(); }, "<A/>"},
        {"long attribute written whole",
         [&](auto& x) { x.NewChild("S"); x.SetAttribute("v", "%s", longText.c_str()); },
         "<S v=\"" + longText + "\"/>"},
        {"GB2312 text in GBK", [](auto& x) { x.NewSimpleChild("N", "%s", "桩基"); }, "<N>\xD7\xAE\xBB\xF9</N>"},
        {"GBK-only and symbol characters as references",
         [](auto& x) { x.NewSimpleChild("N", "%s", "镕\xEF\x9E\x80€😀"); },
         "<N>&#x9555;&#xF780;&#x20AC;&#x1F600;</N>"},
        {"numbers", [](auto& x) { x.NewChild("E"); x.SetAttribute("v", "%lf", 1.5); x.SetAttribute("w", "%5.2f|%-3d|%s", 2.0, 7, "t"); },
         "<E v=\"1.500000\" w=\" 2.00|7  |t\"/>"},
    };
    TempDir dir;
    for (const WriterCase& c : cases) {
        // The output must not depend on the buffer size. With 1 or 7 the tags, references and
        // two-byte GBK characters have to cross buffer limits, and the 10000-byte attribute is
        // longer than even 4096.
        for (const int bufferSize : {4096, 7, 1}) {
            const std::string bytes = Write(dir.File("case.xml"), bufferSize, c.build);
            EXPECT_EQ(bytes, kDeclaration + c.expected) << c.what << ", buffer " << bufferSize;
        }
    }
}

TEST(XmlWriter, NumbersIgnoreTheProcessLocale) {
    // German writes 1.5 with a decimal comma, which would turn the attribute into "1,500000" if
    // the process locale were used. Without that locale the test could prove nothing, so it is
    // skipped.
    markupio_test::GermanLocale german;
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    TempDir dir;
    const std::string bytes = Write(dir.File("de.xml"), 4096, [](auto& x) {
        x.NewChild("E");
        x.SetAttribute("v", "%lf", 1.5);
        x.SetValue("%g", 0.25);
    });
    EXPECT_EQ(bytes, kDeclaration + "<E v=\"1.500000\">0.25</E>");
}

TEST(XmlWriter, ReplacesTheFileOnlyWhenFinished) {
    TempDir dir;
    const std::string path = dir.File("project.xml");
    markupio_test::WriteBytes(path, "old contents");
    {
        // The closing brace below is what finishes this document and swaps it in for the old
        // contents.
        CYqXMLLoadAndSave xml(path.c_str(), 1);
        xml.NewSimpleChild("A", "%d", 1);
        EXPECT_EQ(ReadBytes(path), "old contents");  // a crash here leaves the old file whole
    }
    EXPECT_EQ(ReadBytes(path), kDeclaration + "<A>1</A>");
}

TEST(XmlWriter, WritesIntoMemoryWhenFinished) {
    std::string document = "old";
    {
        CYqXMLLoadAndSave xml(&document);
        EXPECT_TRUE(xml.IsOpen());
        xml.NewChild("A");
        xml.SetAttribute("N", "%d", 2);
        xml.NewSimpleChild("B", "%s", "桩");
        // The caller's string keeps its former value until the writer is destroyed, just as a file
        // does.
        EXPECT_EQ(document, "old");
    }
    EXPECT_EQ(document, kDeclaration + "<A N=\"2\"><B>\xD7\xAE</B></A>");
    // The cast picks the constructor that takes a string pointer, since a bare nullptr could match
    // more than one.
    CYqXMLLoadAndSave none(static_cast<std::string*>(nullptr));
    EXPECT_FALSE(none.IsOpen());
}

TEST(XmlWriter, FileThatCannotBeOpenedGivesAnInertObject) {
    TempDir dir;
    // The folder is never created, so the path cannot be opened for writing or for reading.
    const std::string path = dir.File("missing-folder/x.xml");
    {
        CYqXMLLoadAndSave xml(path.c_str(), 1);
        EXPECT_FALSE(xml.IsOpen());
        // Calls on a writer that is not open must pass without effect, so callers need not test
        // IsOpen() before each one.
        xml.NewChild("A");
        xml.SetAttribute("x", "%d", 1);
        xml.EndNode();
    }
    // Checked after the destructor has run, as finishing must not create the file either.
    EXPECT_FALSE(std::filesystem::exists(path));
    CYqXMLLoadAndSave reader(path.c_str(), 0);
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.ReadNext(), 0);
    // The value is an empty string and not a null pointer, so it can be compared directly.
    EXPECT_STREQ(reader.GetValue(), "");
}

}  // namespace
