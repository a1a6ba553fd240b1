/*
 * Tests the reading half of CYqXMLLoadAndSave, from files and from memory. A named read skips
 * forward to the element asked for, so the calls must follow document order; a peek shows the next
 * name without consuming it. Most comparisons turn a document into the list of lines made by
 * Tokens(), which ends with the error code, so two runs are equal just when their tokens and their
 * endings are. The same input must give the same list whatever the buffer size, and truncated or
 * mismatched input must end with an error code.
 */
#include "markupio/xml_load_save.h"

#include "sample_document.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The entry point that libFuzzer calls, declared here so that an ordinary test can run it over a
// fixed corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using namespace markupio_test;

std::vector<std::string> TokensOf(const std::string& bytes, int bufferSize = 4096) {
    CYqXMLLoadAndSave xml(bytes, bufferSize);
    return Tokens(xml);
}

TEST(XmlReader, ReadsBackWhatTheWriterWrote) {
    TempDir dir;
    const std::string path = dir.File("sample.xml");
    // The writer object lives inside this function, so its destructor has finished the file before
    // the reader opens it.
    WriteSampleDocument(path);
    CYqXMLLoadAndSave xml(path.c_str(), 0);
    ASSERT_TRUE(xml.IsOpen());

    ASSERT_EQ(xml.PreReadNext(), 1);
    EXPECT_STREQ(xml.GetNextName(), "PDQWData");
    ASSERT_EQ(xml.ReadNext("PDQWData"), 1);
    int version = 0, type = 0;
    xml.GetAttribute("%d,%d\n", &version, &type);
    EXPECT_EQ(version, 5);
    EXPECT_EQ(type, 2);

    ASSERT_EQ(xml.ReadNext("ZTS"), 1);
    // missing starts at 99 to show that an absent attribute is written as 0 and not just skipped.
    int count = 0, missing = 99;
    xml.GetAttribute("%d,%d\n", &count, &missing);  // one attribute: the second reads as 0
    EXPECT_EQ(count, 1);
    EXPECT_EQ(missing, 0);

    ASSERT_EQ(xml.PreReadNext("ZT"), 1);
    ASSERT_EQ(xml.PreReadNext("ZT"), 1);  // a second peek keeps the first
    ASSERT_EQ(xml.ReadNext("ZT"), 1);     // finds the peeked element itself
    std::string name;
    kx::CString mark;
    double x = 0;
    long version2 = 0;
    xml.GetAttribute("%s,%s,%lf,%ld", &name, &mark, &x, &version2);
    EXPECT_EQ(name, kChinese);
    EXPECT_STREQ(mark, "\"&<>");
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(version2, 0);
    EXPECT_EQ(xml.GetAttributeCount(), 3);
    EXPECT_STREQ(xml.GetAttributeName(1), "Mark");
    EXPECT_STREQ(xml.GetAttribute(0), kChinese);
    EXPECT_STREQ(xml.GetAttribute(3), "");
    EXPECT_EQ(xml.GetTokenFlags(), 0x04);

    ASSERT_EQ(xml.ReadNext("Note"), 1);
    EXPECT_EQ(std::string(xml.GetValue()), std::string(kGbkOnly) + " a<b");
    ASSERT_EQ(xml.ReadNext(), 1);
    EXPECT_STREQ(xml.GetValue(), "");  // <Empty/>
    int number = 0;
    ASSERT_EQ(xml.GetValue("Count", number), 1);
    EXPECT_EQ(number, 42);

    ASSERT_EQ(xml.ReadNext("SSF"), 1);
    // The value has 5000 + 3 + 5000 = 10003 characters before escaping, more than the writer's
    // 4096-byte buffer, so it cannot pass through in one piece.
    std::string longValue;
    xml.GetValue(longValue);
    EXPECT_EQ(longValue, kLongValue);

    ASSERT_EQ(xml.ReadNext("JXM"), 1);
    double ratio = 0;
    float ratioFloat = 0;
    // %g fills a double, unlike in scanf, while %f fills a float; the pointer passed must match.
    xml.GetAttribute("%g", &ratio);
    xml.GetAttribute("%f", &ratioFloat);
    EXPECT_EQ(ratio, 0.75);
    EXPECT_EQ(ratioFloat, 0.75f);
    double machine = 0;
    ASSERT_EQ(xml.GetValue("LJ", machine), 1);
    EXPECT_EQ(machine, 3.25);

    EXPECT_EQ(xml.ReadNext("Missing"), 0);  // consumes the rest
    EXPECT_EQ(xml.GetErrorCode(), 0);
    EXPECT_EQ(xml.GetValue("LJ", machine), 0);
    EXPECT_EQ(machine, 3.25);
    EXPECT_EQ(xml.ReadNext(), 0);
}

TEST(XmlReader, LayoutDoesNotChangeTheTokens) {
    const std::vector<std::string> compact = TokensOf(Fixture("compact.xml"));
    EXPECT_EQ(TokensOf(Fixture("indented.xml")), compact);
    const std::vector<std::string> expected = {
        "4|Root|a=1;b=x&y;|", "0|Item|n=1;|val", "0|Item|n=2;|", "0|Name||桩基", "4|Group|k=镕;|",
        "0|Sub||3.5",         "256|Group||",     "256|Root||",    "error 0",
    };
    // An element with child elements carries flag 4 and is closed later by a token of its own with
    // flag 256 (0x100). An element with just a value or nothing inside, such as Item or Sub, gives
    // a single token with no closing one.
    EXPECT_EQ(compact, expected);
}

TEST(XmlReader, PrologCommentsCDataAndBlanks) {
    CYqXMLLoadAndSave xml(Fixture("prolog.xml"));
    ASSERT_EQ(xml.ReadNext("V"), 1);
    EXPECT_STREQ(xml.GetValue(), "padded");  // blanks after '>' dropped
    ASSERT_EQ(xml.ReadNext("C"), 1);
    EXPECT_EQ(xml.GetTokenFlags(), 0x1000);
    EXPECT_STREQ(xml.GetValue(), "a<b&amp;");  // CDATA is not decoded
    ASSERT_EQ(xml.ReadNext("D"), 1);
    EXPECT_STREQ(xml.GetValue(), "x<y>z");
    ASSERT_EQ(xml.ReadNext(), 1);  // </Root>
    EXPECT_EQ(xml.GetTokenFlags(), 0x100);
    EXPECT_EQ(xml.ReadNext(), 0);
    EXPECT_EQ(xml.GetErrorCode(), 0);
}

TEST(XmlReader, BufferSizeDoesNotChangeTheTokens) {
    TempDir dir;
    const std::string sample = dir.File("sample.xml");
    WriteSampleDocument(sample);
    std::vector<std::string> paths = {sample};
    for (const char* name : {"compact.xml", "indented.xml", "prolog.xml"}) {
        paths.push_back(dir.File(name));
        WriteBytes(paths.back(), Fixture(name));
    }
    for (const std::string& path : paths) {
        const std::vector<std::string> fromMemory = TokensOf(ReadBytes(path));
        for (const int bufferSize : {4096, 7, 1}) {
            CYqXMLLoadAndSave xml(path.c_str(), 0, bufferSize);
            EXPECT_EQ(Tokens(xml), fromMemory) << path << ", buffer " << bufferSize;
        }
        // "<![CDATA[" split at every position across a refill
        for (int bufferSize = 2; bufferSize < 12; ++bufferSize)
            EXPECT_EQ(TokensOf(ReadBytes(path), bufferSize), fromMemory) << path << ", buffer " << bufferSize;
    }
    // The writer's bytes do not depend on its buffer either.
    const std::string tiny = dir.File("tiny.xml");
    WriteSampleDocument(tiny, 1);
    EXPECT_EQ(ReadBytes(tiny), ReadBytes(sample));
}

TEST(XmlReader, ErrorCodes) {
    // 18 marks an end tag that does not match the open element, or has none open. 17 marks input
    // that ends inside an end tag or after a child while its parent is open. 16 marks input that
    // ends in a start tag or a value, or holds no element. 19 marks an unfinished comment,
    // declaration, DOCTYPE or CDATA section.
    const struct {
        const char* document;
        int code;
    } cases[] = {
        {"<A><B></A>", 18}, {"<A></B>", 18},       {"<A/></A>", 18},         {"<A><B/>", 17},
        {"<A><B/></A", 17}, {"<A>v</A", 17},       {"<A x=\"1", 16},         {"<A", 16},
        {"<A>value", 16},   {"<A>v<", 16},         {"<A><!-- x", 19},        {"<!DOCTYPE", 19},
        {"<?xml ", 19},     {"<A><![CDATA[x", 19}, {"", 16},                 {"  text only ", 16},
        {"<?xml version=\"1.0\"?>", 16},           {"<A>v</A>", 0},          {"<A/>trailing", 0},
    };
    for (const auto& c : cases) {
        CYqXMLLoadAndSave xml(std::string_view(c.document));
        while (xml.ReadNext()) {
        }
        EXPECT_EQ(xml.GetErrorCode(), c.code) << c.document;
        // An error is final: later reads and peeks return 0 even when asked for a name that the
        // document holds.
        if (c.code != 0) {
            EXPECT_EQ(xml.ReadNext(), 0);
            EXPECT_EQ(xml.PreReadNext(), 0);
            EXPECT_EQ(xml.ReadNext("A"), 0);
        }
    }
}

TEST(XmlReader, EveryProperPrefixEndsWithAnError) {
    TempDir dir;
    const std::string path = dir.File("small.xml");
    {
        // The scope ends before the file is read below, because the destructor closes the elements
        // still open and writes the document.
        CYqXMLLoadAndSave xml(path.c_str(), 1);
        xml.NewChild("R");
        xml.SetAttribute("a", "%s", "x<y");
        xml.NewSimpleChild("V", "%s", "桩&");
        xml.NewChild("E");
    }
    for (const std::string& document : {ReadBytes(path), Fixture("indented.xml"), Fixture("prolog.xml")}) {
        // Trailing line breaks are cut off first. Without them the document is still complete, so
        // a prefix that lacked just the last line break would end with code 0 and fail the check.
        std::string trimmed = document;
        while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r')) trimmed.pop_back();
        for (std::size_t n = 0; n < trimmed.size(); ++n) {
            CYqXMLLoadAndSave xml(std::string_view(trimmed).substr(0, n));
            while (xml.ReadNext()) {
            }
            EXPECT_NE(xml.GetErrorCode(), 0) << "prefix of " << n << " bytes:\n" << trimmed.substr(0, n);
        }
        CYqXMLLoadAndSave whole(trimmed);
        while (whole.ReadNext()) {
        }
        EXPECT_EQ(whole.GetErrorCode(), 0);
    }
}

TEST(XmlReader, FuzzEntryOverACorpus) {
    // The explicit length of 14 keeps the zero bytes inside the first literal, and its terminator
    // as well; a plain C string would stop after "<A>".
    std::vector<std::string> corpus = {Fixture("compact.xml"), Fixture("indented.xml"), Fixture("prolog.xml"),
                                       std::string("<A>\0<B/>\0</A>", 14), "<<<<>>>>\"\"\"",
                                       "<A x=\"1\" y=\"2\" z=\"3\">&#x;&#99999999;&#xD800;&#0;&</A>"};
    // Taken before the loop, since the loop appends to corpus and variants must not become seeds
    // themselves.
    const std::size_t seeds = corpus.size();
    for (std::size_t s = 0; s < seeds; ++s) {
        // A copy, not a reference: push_back below may reallocate the vector and leave a reference
        // dangling.
        const std::string seed = corpus[s];
        for (std::size_t n = 0; n < seed.size(); n += 3) corpus.push_back(seed.substr(0, n));
        for (std::size_t i = 0; i < seed.size(); ++i) {
            // Each byte is changed in three ways: 0x01 gives a neighbouring character ('<' becomes
            // '='), 0x20 switches the case of a letter, and 0x80 turns ASCII into a non-ASCII
            // byte.
            for (const unsigned char flip : {0x01, 0x20, 0x80}) {
                std::string variant = seed;
                variant[i] = static_cast<char>(variant[i] ^ flip);
                corpus.push_back(variant);
            }
        }
    }
    // Every entry goes through the fuzz entry, and reads to the same tokens
    // and the same ending (a document, or one of the reader's error codes)
    // whatever the buffer size.
    for (const std::string& input : corpus) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        const std::vector<std::string> tokens = TokensOf(input);
        ASSERT_FALSE(tokens.empty());
        const std::string& ending = tokens.back();
        EXPECT_TRUE(ending == "error 0" || ending == "error 16" || ending == "error 17" || ending == "error 18" ||
                    ending == "error 19")
            << ending;
        EXPECT_EQ(TokensOf(input, 3), tokens);
    }
    // The documents are read whole; a cut one is refused.
    for (const char* name : {"compact.xml", "indented.xml", "prolog.xml"}) {
        const std::vector<std::string> tokens = TokensOf(Fixture(name));
        EXPECT_GT(tokens.size(), 2u) << name;
        EXPECT_EQ(tokens.back(), "error 0") << name;
    }
    const std::string cut = Fixture("compact.xml").substr(0, 20);  // ends inside open elements
    EXPECT_NE(TokensOf(cut).back(), "error 0");
}

}  // namespace
