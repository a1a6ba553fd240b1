/*
 * Checks the conversions between plain text and its escaped XML or HTML form, and between bytes
 * and hexadecimal. The text length functions must agree with the conversions they measure, and
 * escaping followed by decoding must give back the same bytes whatever their encoding. Where a
 * function takes an end character, the input stops there and the rest is ignored.
 */
#include "markupio/kx_xml_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

using namespace kx_xml_stream;

TEST(KxXmlStream, EscapesTheFourMarkupCharacters) {
    EXPECT_STREQ(TextToXML("\"&<>"), "&quot;&amp;&lt;&gt;");
    // The four entities take 6 + 5 + 4 + 4 = 19 characters.
    EXPECT_EQ(TextToXMLLength("\"&<>"), 19);
    EXPECT_STREQ(TextToXML("桩 a'b"), "桩 a'b");
    kx::CString out("x=");
    TextToXML("<", &out);
    EXPECT_STREQ(out, "x=&lt;");
    EXPECT_TRUE(HasXML("a>b"));
    EXPECT_FALSE(HasXML("ab桩"));
    EXPECT_TRUE(HasHTML("ab{"));
    EXPECT_FALSE(HasHTML("ab z"));
    char text[] = "a<b\"c";
    ReplaceXML(text, '_');
    EXPECT_STREQ(text, "a_b_c");
}

TEST(KxXmlStream, DecodesExactlyTheFourEntities) {
    EXPECT_STREQ(XMLToText("a&quot;b"), "a\"b");
    // Decoding is a single pass: "&amp;lt;" gives "&lt;", which is not decoded again.
    EXPECT_STREQ(XMLToText("&gt;&lt;&amp;lt;"), "><&lt;");
    EXPECT_STREQ(XMLToText("&foo; &#x41; &AMP;"), "&foo; &#x41; &AMP;");
    EXPECT_EQ(XMLToTextLength("&foo;", '\0'), 5);
    EXPECT_EQ(XMLToTextLength("&lt;x\"rest", '"'), 2);
    kx::CString out;
    CopyXMLText("a&amp;b\"tail", &out, '"');
    EXPECT_STREQ(out, "a&b");
}

TEST(KxXmlStream, CopyXMLTextIsBounded) {
    char dst[8] = "zzzzzzz";
    // The size includes the terminator, so 4 leaves room for three characters.
    EXPECT_EQ(CopyXMLText("abcdef", dst, 4, '\0'), 3u);
    EXPECT_STREQ(dst, "abc");
    EXPECT_EQ(CopyXMLText("abcdef", dst, 0, '\0'), 0u);  // writes nothing at all
    EXPECT_STREQ(dst, "abc");
    EXPECT_EQ(CopyXMLText("\"abc", dst, sizeof dst, '"'), 0u);
    EXPECT_STREQ(dst, "");
    EXPECT_EQ(CopyXMLText("&quot;x", dst, 2, '\0'), 1u);
    EXPECT_STREQ(dst, "\"");
}

TEST(KxXmlStream, RoundTripOverRandomBytes) {
    std::mt19937 random(20240601);
    // Zero is left out because the text is passed as a C string, which would end there.
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> length(0, 64);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += static_cast<char>(byte(random));
        if (round % 3 == 0) text += "桩基&lt;\xD7\xAE\"";  // UTF-8, an entity-like text, GBK bytes
        const kx::CString escaped = TextToXML(text.c_str());
        ASSERT_EQ(escaped.GetLength(), TextToXMLLength(text.c_str()));
        // '&' cannot be part of this set, since each entity begins with it.
        ASSERT_FALSE(std::strpbrk(escaped, "<>\""));
        ASSERT_EQ(std::string(XMLToText(escaped)), text);
        ASSERT_EQ(XMLToTextLength(escaped, '\0'), static_cast<int>(text.size()));
    }
}

TEST(KxXmlStream, HtmlAndExtendedForms) {
    kx::CString html;
    TextToHTML(" ", &html);
    EXPECT_STREQ(html, "&#x20;");
    html.Empty();
    TextToHTML("a<\xD7", &html);
    EXPECT_STREQ(html, "a&lt;&#xD7;");

    kx::CString out;
    // Both blanks of the run become "&nbsp", without a semicolon, while the single blank before
    // "<c>" stays as it is.
    TextToXMLEx("a  b <c>", nullptr, &out, XML_ESCAPE_MARKUP | XML_ESCAPE_BLANKS);
    EXPECT_STREQ(out, "a&nbsp&nbspb &lt;c&gt;");
    out.Empty();
    TextToXMLEx("see www.x.cn now, http://y.org", nullptr, &out, XML_ESCAPE_LINKS);
    EXPECT_STREQ(out, "see <A HREF=\"http://www.x.cn\">www.x.cn</A> now, "
                      "<A HREF=\"http://y.org\">http://y.org</A>");
    out.Empty();
    TextToXMLEx("www. x", nullptr, &out, XML_ESCAPE_LINKS);  // nothing follows the prefix
    EXPECT_STREQ(out, "www. x");
    const TextPair pairs[] = {{"ab", "X"}, {"c", "Y"}, {"zz", "never"}};
    Texts table{'c', 3, pairs};
    out.Empty();
    // "ab" becomes X, "c" becomes Y and the second "ab" X again; 'd' matches no pair, and '<'
    // still gets its entity.
    TextToXMLEx("abcabd<", &table, &out, XML_ESCAPE_MARKUP);
    EXPECT_STREQ(out, "XYXd&lt;");
}

TEST(KxXmlStream, Hexadecimal) {
    const unsigned char data[] = {0xA0, 0x00, 0x7F, 0xFF};
    char hex[9] = {};
    BinToHex(data, hex, 4);
    EXPECT_STREQ(hex, "A0007FFF");
    unsigned char back[4] = {};
    EXPECT_EQ(HexToBin(hex, back, 4, '\0'), 4u);
    EXPECT_EQ(std::memcmp(back, data, 4), 0);
    EXPECT_EQ(HexToBin("a0ff", back, 4, '\0'), 2u);  // lower case too
    EXPECT_EQ(back[0], 0xA0);
    EXPECT_EQ(back[1], 0xFF);
    EXPECT_EQ(HexToBin("A0B\"C", back, 4, '"'), 1u);  // stops at the pair holding the end
    EXPECT_EQ(HexToBin("A0B", back, 4, '\0'), 1u);
    // The length rounds up, so three digits count as 2, although HexToBin stores just one byte for
    // the same text.
    EXPECT_EQ(HexToBinLength("A0B", '\0'), 2u);       // a lone digit counts as one
    EXPECT_EQ(HexToBinLength("A0B1\"22", '"'), 2u);
}

}  // namespace
