// A standard parser reads what the writer writes: libxml2, with network
// access and entity loading off.

#include "sample_document.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace markupio_test;

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Text and comment nodes between the elements are skipped, so the counts and indexes the test
// checks refer to elements alone.
std::vector<xmlNode*> Children(xmlNode* node) {
    std::vector<xmlNode*> elements;
    for (xmlNode* child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE) elements.push_back(child);
    return elements;
}

// xmlGetProp hands back an allocated copy with the references already resolved, so the text is
// copied into a std::string before xmlFree. A missing attribute and an empty one both give "".
std::string Attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = Text(value);
    xmlFree(value);
    return text;
}

// The content joins the text of the node and its descendants, and like the attribute value it is
// an allocated copy to free.
std::string Content(xmlNode* node) {
    xmlChar* value = xmlNodeGetContent(node);
    std::string text = Text(value);
    xmlFree(value);
    return text;
}

std::string Name(xmlNode* node) { return Text(node->name); }

// Sizes are checked with ASSERT because the lines after them index into the vectors. The xmlNode
// pointers belong to doc and are valid while it lives.
TEST(StandardParser, AcceptsTheWritersDocument) {
    // Left in the test's build folder for a check with xmllint.
    const std::string path = "sample.xml";
    WriteSampleDocument(path);

    // The null encoding leaves libxml2 to follow the file's own XML declaration. Its tree holds
    // UTF-8, whatever the file's encoding, so the expected strings are compared as UTF-8.
    std::unique_ptr<xmlDoc, DocFree> doc(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET));
    ASSERT_TRUE(doc) << "libxml2 rejected the document";
    xmlNode* root = xmlDocGetRootElement(doc.get());
    ASSERT_EQ(Name(root), "PDQWData");
    EXPECT_EQ(Attribute(root, "Ver"), "5");
    EXPECT_EQ(Attribute(root, "ZTLX"), "2");

    const std::vector<xmlNode*> top = Children(root);
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(Name(top[0]), "ZTS");
    EXPECT_EQ(Name(top[1]), "SSF");
    EXPECT_EQ(Name(top[2]), "JXM");
    EXPECT_EQ(Name(top[3]), "LiuJi");

    const std::vector<xmlNode*> zt = Children(top[0]);
    ASSERT_EQ(zt.size(), 1u);
    EXPECT_EQ(Attribute(zt[0], "Name"), kChinese);
    EXPECT_EQ(Attribute(zt[0], "Mark"), "\"&<>");
    EXPECT_EQ(Attribute(zt[0], "X"), "12.500000");
    const std::vector<xmlNode*> items = Children(zt[0]);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Name(items[0]), "Note");
    // The bare "<" is expected back because the parser resolves the reference that must stand for
    // it in the file.
    EXPECT_EQ(Content(items[0]), std::string(kGbkOnly) + " a<b");
    EXPECT_EQ(Name(items[1]), "Empty");
    EXPECT_EQ(Content(items[1]), "");
    EXPECT_EQ(Name(items[2]), "Count");
    EXPECT_EQ(Content(items[2]), "42");

    EXPECT_EQ(Attribute(top[1], "NUM"), "3");
    EXPECT_EQ(Content(top[1]), kLongValue);
    EXPECT_EQ(Attribute(top[2], "S"), "0.750000");
    EXPECT_EQ(Attribute(top[3], "NUM"), "1");
    const std::vector<xmlNode*> machines = Children(top[3]);
    ASSERT_EQ(machines.size(), 1u);
    EXPECT_EQ(Name(machines[0]), "LJ");
    EXPECT_EQ(Content(machines[0]), "3.25");
}

}  // namespace
