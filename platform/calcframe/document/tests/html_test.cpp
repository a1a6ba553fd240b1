// The HTML rendition and the report view loaders.
#include <gtest/gtest.h>

#include <ui/controls.h>
#include <ui/requests.h>
#include <winport/text_file.h>

#include "calcframe/doc_html.h"
#include "calcframe/globals.h"
#include "calcframe/rich_edit.h"
#include "document_test_support.h"

namespace {

namespace doc = calcframe::doc;

// Open and close tags balance (void elements: img, br, meta).
bool WellFormed(const std::string& html) {
    // A stack of the tags still open: a closing tag must match the top one, so crossed tags fail
    // as well as missing ones.
    std::vector<std::string> open;
    for (std::size_t i = html.find('<'); i != std::string::npos; i = html.find('<', i + 1)) {
        const std::size_t end = html.find('>', i);
        if (end == std::string::npos) return false;
        std::string tag = html.substr(i + 1, end - i - 1);
        const bool closing = !tag.empty() && tag[0] == '/';
        // The name stops at the first space, so "td width=..." gives "td" and "/td" gives "td"
        // too. Without a space the search returns npos and substr takes the rest.
        std::string name = tag.substr(closing ? 1 : 0, tag.find_first_of(" >", closing ? 1 : 0) - (closing ? 1 : 0));
        if (name == "img" || name == "br" || name == "meta") continue;
        if (!closing) open.push_back(name);
        else if (open.empty() || open.back() != name) return false;
        else open.pop_back();
    }
    return open.empty();
}

// Builds one document with what the rendition must handle: characters special to HTML, scripts, a
// vertically merged cell, a missing border and two pictures.
doc::Document Report() {
    CRTF rtf;
    rtf.InsertText("<script>alert('x')</script> & \"q\" http://x\n");
    rtf.InsertText("A`s~ = m^2~\n");
    doc::Row row;
    doc::Cell cell;
    // 1500 twips are 100 pixels at 15 twips each, the width the test looks for.
    cell.widthTwips = 1500;
    cell.vmerge = 1;
    cell.paragraphs = rtf.CellParagraphs("箱格号");
    row.cells.push_back(cell);
    // The same cell object is changed and pushed again; the copy already in the row keeps its
    // merge mark and borders.
    cell.vmerge = 0;
    cell.borders[3] = 0;
    cell.paragraphs = rtf.CellParagraphs("q`1~");
    row.cells.push_back(cell);
    rtf.AppendRow(row);
    // 2 continues the merge that 1 began in the row above, so the two cells become one with
    // rowspan 2.
    row.cells[0].vmerge = 2;
    row.cells[1].paragraphs = rtf.CellParagraphs("(kPa)");
    rtf.AppendRow(row);
    rtf.EndTable();
    rtf.InsertFormula("sqr(g*(H+d))");
    rtf.InsertBitmap(101, 1270, 635);
    return rtf.GetDocument();
}

TEST(CfDocHtml, EscapedWellFormedWithTableAndImages) {
    const doc::HtmlRendition r = doc::ToHtml(Report());
    EXPECT_TRUE(WellFormed(r.html)) << r.html;
    EXPECT_NE(r.html.find("&lt;script&gt;alert('x')&lt;/script&gt; &amp; &quot;q&quot;"), std::string::npos);
    EXPECT_EQ(r.html.find("<script"), std::string::npos);
    // 21 half-points are written as 10.5pt, and a subscript gets a span of its own with the sub
    // tag inside it.
    EXPECT_NE(r.html.find("A</span><span style=\"font-size:10.5pt;color:#000000\"><sub>s</sub>"), std::string::npos) << r.html;
    EXPECT_NE(r.html.find("<sup>2</sup>"), std::string::npos);
    EXPECT_NE(r.html.find("<table border=\"1\" cellspacing=\"0\""), std::string::npos);
    EXPECT_NE(r.html.find("<td width=\"100\" rowspan=\"2\">"), std::string::npos) << r.html;
    EXPECT_NE(r.html.find("border-bottom-style:none"), std::string::npos);
    ASSERT_EQ(r.images.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(r.images[i].name, "img" + std::to_string(i));
        EXPECT_NE(r.html.find("<img src=\"img" + std::to_string(i) + "\""), std::string::npos);
        // The PNG signature is 8 bytes long; this also keeps the 4-byte read below within the
        // data.
        ASSERT_GT(r.images[i].png.size(), 8u);
        EXPECT_EQ(std::string(r.images[i].png.begin(), r.images[i].png.begin() + 4), "\x89PNG");
    }
    // Nothing but its own images: one src per image, no other reference.
    std::size_t sources = 0;
    for (std::size_t at = r.html.find("src="); at != std::string::npos; at = r.html.find("src=", at + 1)) ++sources;
    EXPECT_EQ(sources, 2u);
    // The address typed in the report's text must stay text and not become a link.
    EXPECT_EQ(r.html.find("href"), std::string::npos);
    EXPECT_EQ(r.html.find("url("), std::string::npos);
}

TEST(CfDocHtml, LoadFileToRichEditShowsDocumentsAndTexts) {
    document_test::TempFolder folder;
    calcframe::Scoped<std::string> workPath(G_strWorkPath, folder.path());
    {
        CRTF rtf;
        // The name says .txt but the writer puts RTF into it, so the loader has to go by the
        // content. The inner block ends the writer before the file is loaded.
        ASSERT_EQ(rtf.Open(folder.path() + "Prompt.txt"), 1);
        rtf.SetCurTextStyle(0, 21, 1, 1, 0, 0);
        rtf.InsertText("计算结果(%s):\n", "10:00:00");
        // The literal is split because a hex escape would otherwise take the digits "06" as part
        // of itself.
        rtf.InsertText("\x01" "06抗弯承载力不满足要求！\n");
        rtf.InsertBitmap(101, 1270, 635);
        ASSERT_EQ(rtf.Close(), 1);
    }
    ui::RichText view;
    ASSERT_EQ(LoadFileToRichEdit(&view, "Prompt.txt"), 1);
    EXPECT_TRUE(view.IsHtml());
    EXPECT_NE(view.GetContent().find("color:#ff0000"), std::string::npos);
    EXPECT_NE(view.GetPlainText().find("抗弯承载力不满足要求！"), std::string::npos);
    const std::size_t src = view.GetContent().find("src=\"");
    ASSERT_NE(src, std::string::npos);
    // Skips the five characters of src=" and reads up to the closing quote; the view's pictures
    // must be registered under that name.
    const std::string name = view.GetContent().substr(src + 5, view.GetContent().find('"', src + 5) - src - 5);
    EXPECT_NE(ui::FindImage(name), nullptr);

    // The RTF opening stands after other text here, so the file must load as plain text, converted
    // from GBK to UTF-8.
    ASSERT_TRUE(winport::WriteFileAtomic(folder.path() + "note.txt", "\xd7\xa2\xa3\xba{\\rtf"));  // GBK "注：{\rtf"
    ASSERT_EQ(LoadFileToRichEdit(&view, folder.path() + "note.txt"), 1);
    EXPECT_FALSE(view.IsHtml());
    EXPECT_EQ(view.GetContent(), "注：{\\rtf");
    // A failed load also empties the view, so the previous file's text does not stay on show.
    EXPECT_EQ(LoadFileToRichEdit(&view, "missing.txt"), 0);
    EXPECT_EQ(view.GetContent(), "");
    // Tags in a plain text are shown as typed, not interpreted.
    EXPECT_EQ(LoadTextToRichEdit(&view, "<b>plain</b>"), 1);
    EXPECT_FALSE(view.IsHtml());
    EXPECT_EQ(LoadTextToRichEdit(nullptr, "x"), 0);
}

}  // namespace
