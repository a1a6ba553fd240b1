// Documents laid out for the page: tables and pictures within the text
// width, numbers unbroken, title rows repeated, headings kept with what
// follows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include <winport/text_file.h>

#include "calcframe/base_sgt.h"
#include "calcframe/doc_layout.h"
#include "calcframe/dxf_render.h"
#include "calcframe/doc_rtf.h"
#include "calcframe/rtf.h"
#include "document_test_support.h"

namespace paper_layout_test {

using namespace calcframe::doc;
using DocRun = calcframe::doc::Run;

// A number is measured with a substitute font's digits, points and signs
// (0.64 em, DejaVu's); the gaps either side of a cell's text and its
// borders come on top.
constexpr int kCellExtra = 2 * 57 + 20;
int NumberNeed(const std::string& text, int halfPoints) {
    return static_cast<int>(text.size()) * static_cast<int>(std::ceil(halfPoints * 10 * 0.64)) + kCellExtra;
}

Paragraph Text(const std::string& text, int halfPoints = 21) {
    Paragraph p;
    DocRun run;
    run.text = text;
    run.halfPoints = halfPoints;
    p.runs.push_back(run);
    return p;
}

Row MakeRow(const std::vector<std::pair<int, std::string>>& cells, int halfPoints = 21) {
    Row row;
    for (const auto& [width, text] : cells) {
        Cell cell;
        cell.widthTwips = width;
        cell.paragraphs.push_back(Text(text, halfPoints));
        row.cells.push_back(cell);
    }
    return row;
}

int RightEdge(const Row& row) {
    return std::accumulate(row.cells.begin(), row.cells.end(), row.leftTwips,
                           [](int x, const Cell& c) { return x + c.widthTwips; });
}

const Table& OnlyTable(const Document& d) {
    for (const Block& b : d.blocks)
        if (const auto* t = std::get_if<Table>(&b)) return *t;
    static const Table none;
    ADD_FAILURE() << "no table";
    return none;
}

TEST(PaperLayout, TablesFitTheTextWidthAndNumbersStayWhole) {
    struct Case {
        const char* name;
        Table table;
        int expectedHalfPoints;  // of the cells after the layout
    };
    Table wide;  // the shape of a summary table far wider than the page
    wide.rows.push_back(MakeRow({{1400, "工况"}, {4000, "合力(kN)"}, {4000, "力矩(kN·m)"}, {3100, "备注"}}));
    wide.rows.push_back(MakeRow({{1400, "1"}, {4000, "6420.202"}, {4000, "-15.000"}, {3100, "持久"}}));
    Table narrow;  // fits the page, but one number would wrap in its cell
    narrow.rows.push_back(MakeRow({{2000, "层号"}, {600, "重度"}, {2000, "名称"}}));
    narrow.rows.push_back(MakeRow({{2000, "1"}, {600, "6420.202"}, {2000, "块石"}}));
    Table crowded;  // seven long numbers fit only one font step smaller
    crowded.rows.push_back(MakeRow(std::vector<std::pair<int, std::string>>(7, {1200, "123456.789"})));
    Case cases[] = {{"wide", wide, 21}, {"narrow", narrow, 21}, {"crowded", crowded, 18}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        d.blocks.push_back(c.table);
        LayOutForPaper(d);
        const Table& t = OnlyTable(d);
        for (const Row& row : t.rows) {
            EXPECT_LE(RightEdge(row), kTextWidthTwips);
            for (const Cell& cell : row.cells) {
                const DocRun& run = cell.paragraphs[0].runs[0];
                EXPECT_EQ(run.halfPoints, c.expectedHalfPoints);
                const bool number = run.text.find_first_not_of("-.0123456789") == std::string::npos;
                if (number) {
                    EXPECT_GE(cell.widthTwips, NumberNeed(run.text, run.halfPoints)) << run.text;
                }
            }
        }
    }
}

TEST(PaperLayout, MergedCellsStayAlignedWithTheColumnsTheySpan) {
    Document d;
    Table t;
    t.rows.push_back(MakeRow({{2000, "位置"}, {12000, "压力强度(kPa)"}}));
    t.rows.push_back(MakeRow({{2000, "标高"}, {6000, "主动"}, {6000, "被动"}}));
    t.rows.push_back(MakeRow({{2000, "-10.000"}, {6000, "20.000"}, {6000, "50.000"}}));
    d.blocks.push_back(t);
    LayOutForPaper(d);
    const Table& fitted = OnlyTable(d);
    EXPECT_EQ(fitted.rows[0].cells[1].widthTwips, fitted.rows[1].cells[1].widthTwips + fitted.rows[1].cells[2].widthTwips);
    EXPECT_EQ(RightEdge(fitted.rows[0]), RightEdge(fitted.rows[2]));
    EXPECT_LE(RightEdge(fitted.rows[0]), kTextWidthTwips);
    // Two title rows above the numbers repeat on each page.
    EXPECT_TRUE(fitted.rows[0].header && fitted.rows[1].header);
    EXPECT_FALSE(fitted.rows[2].header);
}

TEST(PaperLayout, ATableThatFitsIsLeftAloneAndTextTablesHaveNoTitleRows) {
    Document d;
    Table t;
    t.rows.push_back(MakeRow({{3000, "名称"}, {3000, "说明"}}));
    t.rows.push_back(MakeRow({{3000, "块石"}, {3000, "抛填"}}));
    d.blocks.push_back(t);
    const Document before = d;
    LayOutForPaper(d);
    EXPECT_EQ(d, before);
}

TEST(PaperLayout, RowsAreNoTallerThanALineOfTheirText) {
    struct Case {
        const char* name;
        int asked;       // the writer's row height (twips)
        int halfPoints;  // of the row's text
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"a grid's 25-pixel row of 7.5 pt text", 375, 15, "6420.202", 180},  // 15 × 10 twips × 1.2
        {"a 30-pixel row of 10.5 pt text", 450, 21, "块石", 252},
        {"a row lower than its text keeps its height", 150, 21, "块石", 150},
        {"a row without text keeps its height", 375, 21, "", 375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        Table t;
        t.rows.push_back(MakeRow({{2000, c.text}, {2000, ""}}, c.halfPoints));
        t.rows[0].minHeightTwips = c.asked;
        d.blocks.push_back(t);
        LayOutForPaper(d);
        EXPECT_EQ(OnlyTable(d).rows[0].minHeightTwips, c.expected);
    }
}

// A key-point table as the earth-pressure documents write it: eight
// columns of 7.5 pt text, most of the page wide.
Table KeyPointTable(int rows) {
    Table t;
    std::vector<std::pair<int, std::string>> title{{558, "序号"}, {884, "高程(m)"}};
    for (int c = 0; c < 6; ++c) title.push_back({1300, "e(kPa)"});
    t.rows.push_back(MakeRow(title, 15));
    for (int r = 1; r < rows; ++r) {
        std::vector<std::pair<int, std::string>> cells{{558, std::to_string(r)}, {884, "-17.000"}};
        for (int c = 0; c < 6; ++c) cells.push_back({1300, "233.240"});
        t.rows.push_back(MakeRow(cells, 15));
    }
    return t;
}

TEST(PaperLayout, APictureBesideATableTakesTheRoomItsColumnsLeave) {
    Table table = KeyPointTable(6);
    const Picture diagram{Picture::Kind::Wmf, "", 2700, 2000, 0};
    ASSERT_TRUE(PlaceBeside(table, diagram, 1400));
    ASSERT_EQ(table.rows.size(), 6u);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const Row& row = table.rows[r];
        ASSERT_EQ(row.cells.size(), 9u);
        EXPECT_LE(RightEdge(row), kTextWidthTwips);
        EXPECT_EQ(RightEdge(row), RightEdge(table.rows[0]));
        const Cell& side = row.cells.back();
        EXPECT_EQ(side.vmerge, r == 0 ? 1 : 2);
        EXPECT_EQ(side.borders[0] + side.borders[1] + side.borders[2] + side.borders[3], 0);
        // Every column keeps room for its text (the picture's table does not
        // shrink its font).
        for (std::size_t c = 0; c + 1 < row.cells.size(); ++c) {
            const DocRun& run = row.cells[c].paragraphs[0].runs[0];
            EXPECT_EQ(run.halfPoints, 15);
            if (run.text.find_first_not_of("-.0123456789") == std::string::npos) {
                EXPECT_GE(row.cells[c].widthTwips, NumberNeed(run.text, 15)) << run.text;
            }
        }
    }
    const Picture& placed = *table.rows[0].cells.back().paragraphs[0].runs[0].picture;
    EXPECT_EQ(placed.widthTwips, 2700);  // room enough: its own size
    // The layout for paper keeps it beside the table.
    Document d;
    d.blocks.push_back(table);
    LayOutForPaper(d);
    EXPECT_EQ(OnlyTable(d).rows[0].cells.back().paragraphs[0].runs[0].picture->widthTwips, 2700);
    EXPECT_LE(RightEdge(OnlyTable(d).rows[0]), kTextWidthTwips);

    // A wider picture shrinks to the room left, keeping its aspect; with
    // less room than asked, the table stays as it was.
    Table wide = KeyPointTable(3);
    ASSERT_TRUE(PlaceBeside(wide, Picture{Picture::Kind::Wmf, "", 8000, 4000, 0}, 1000));
    const Picture& shrunk = *wide.rows[0].cells.back().paragraphs[0].runs[0].picture;
    EXPECT_LT(shrunk.widthTwips, 8000);
    EXPECT_NEAR(static_cast<double>(shrunk.heightTwips) / shrunk.widthTwips, 0.5, 1e-3);
    EXPECT_LE(RightEdge(wide.rows[0]), kTextWidthTwips);
    Table kept = KeyPointTable(3);
    const Table before = kept;
    EXPECT_FALSE(PlaceBeside(kept, Picture{Picture::Kind::Wmf, "", 8000, 4000, 0}, 7000));
    EXPECT_EQ(kept, before);
}

TEST(PaperLayout, PicturesWiderThanTheTextShrinkKeepingTheirAspect) {
    Document d;
    Paragraph p;
    DocRun picture;
    picture.picture = Picture{Picture::Kind::Png, "", 10205, 6000, 0};
    p.runs.push_back(picture);
    p.leftTwips = 200;
    d.blocks.push_back(p);
    Paragraph small = p;
    small.runs[0].picture->widthTwips = 4000;
    d.blocks.push_back(small);
    LayOutForPaper(d);
    const Picture& fitted = *std::get<Paragraph>(d.blocks[0]).runs[0].picture;
    EXPECT_EQ(fitted.widthTwips, kTextWidthTwips - 200);
    EXPECT_NEAR(static_cast<double>(fitted.heightTwips) / fitted.widthTwips, 6000.0 / 10205, 1e-3);
    EXPECT_EQ(std::get<Paragraph>(d.blocks[1]).runs[0].picture->widthTwips, 4000);
}

TEST(PaperLayout, HeadingsAndLabelsKeepWithWhatFollows) {
    Document d;
    d.blocks.push_back(Text("一、已知条件"));
    d.blocks.push_back(Text(""));
    d.blocks.push_back(Text("基本信息："));
    Table t;
    t.rows.push_back(MakeRow({{3000, "墙高(m)"}, {3000, "15.000"}}));
    d.blocks.push_back(t);
    d.blocks.push_back(Text("2.1.1 主动土压力"));
    d.blocks.push_back(Text("土压力按库仑理论计算，墙后填料分层计算，水位以下取浮重度。"));
    d.blocks.push_back(Text("计算结果见下表"));
    d.blocks.push_back(Text("图中单位为kPa"));
    d.blocks.push_back(Text("3 原始土层"));
    d.blocks.push_back(Text("120 根桩按梅花形布置"));
    d.blocks.push_back(Text("1 2 3"));
    LayOutForPaper(d);
    auto keeps = [&](std::size_t i) { return std::get<Paragraph>(d.blocks[i]).keepWithNext; };
    EXPECT_TRUE(keeps(0) && keeps(1) && keeps(2));  // heading, blank, label of the table
    EXPECT_TRUE(keeps(4));                          // numbered heading
    EXPECT_FALSE(keeps(5) || keeps(6) || keeps(7)); // body text
    EXPECT_TRUE(keeps(8));                          // a section number and its title
    EXPECT_FALSE(keeps(9) || keeps(10));            // a count in a sentence, figures
}

// The closing rule does not stand alone on a page: the text before it is
// kept with it; a picture before it shares a kept row with it, as a reader
// may drop keep-with-next on a picture's paragraph; a last line of text
// keeps nothing.
TEST(PaperLayout, TheClosingRuleStaysWithWhatComesBeforeIt) {
    const std::string rule = "END" + std::string(60, '=');
    Paragraph picture;
    DocRun run;
    run.picture = Picture{};
    run.picture->widthTwips = kTextWidthTwips;
    run.picture->heightTwips = 9000;
    picture.runs.push_back(run);
    {
        Document d;
        d.blocks.push_back(Text("配筋满足"));
        d.blocks.push_back(picture);
        d.blocks.push_back(Text(""));
        d.blocks.push_back(Text(rule));
        d.blocks.push_back(Text(""));
        LayOutForPaper(d);
        ASSERT_EQ(d.blocks.size(), 3u);
        const auto* kept = std::get_if<Table>(&d.blocks[1]);
        ASSERT_NE(kept, nullptr);
        ASSERT_EQ(kept->rows.size(), 1u);
        EXPECT_TRUE(kept->rows[0].keepTogether);
        ASSERT_EQ(kept->rows[0].cells.size(), 1u);
        const Cell& cell = kept->rows[0].cells[0];
        EXPECT_EQ(cell.widthTwips, kTextWidthTwips);
        EXPECT_TRUE(std::all_of(std::begin(cell.borders), std::end(cell.borders), [](int b) { return b == 0; }));
        ASSERT_EQ(cell.paragraphs.size(), 3u);
        // The picture and the rule shrink to the cell, the rule stays one line.
        EXPECT_LT(cell.paragraphs[0].runs[0].picture->widthTwips, kTextWidthTwips);
        const std::string& cut = cell.paragraphs[2].runs[0].text;
        EXPECT_EQ(cut.substr(0, 6), "END===");
        EXPECT_LT(cut.size(), rule.size());
        EXPECT_FALSE(std::get<Paragraph>(d.blocks[2]).keepWithNext);
        // A second layout leaves it as it is.
        const Document once = d;
        LayOutForPaper(d);
        EXPECT_EQ(d, once);
    }
    for (const std::string& last : {rule, std::string("计算结束")}) {
        Document d;
        d.blocks.push_back(Text("配筋满足"));
        d.blocks.push_back(Text(""));
        d.blocks.push_back(Text(last));
        d.blocks.push_back(Text(""));
        LayOutForPaper(d);
        auto keeps = [&](std::size_t i) { return std::get<Paragraph>(d.blocks[i]).keepWithNext; };
        const bool isRule = last[0] == 'E';
        EXPECT_EQ(keeps(0) && keeps(1), isRule) << last;
        EXPECT_FALSE(keeps(2)) << last;
    }
}

TEST(PaperLayout, KeepsAndTitleRowsSurviveTheRtf) {
    Document d;
    Paragraph heading = Text("一、计算结果");
    heading.keepWithNext = true;
    d.blocks.push_back(heading);
    Table t;
    t.rows.push_back(MakeRow({{3000, "标高"}}));
    t.rows[0].header = true;
    t.rows.push_back(MakeRow({{3000, "1.000"}}));
    t.rows[1].keepTogether = true;
    d.blocks.push_back(t);
    d.blocks.push_back(Text("完"));
    const std::string rtf = WriteRtf(d);
    EXPECT_NE(rtf.find("\\keepn"), std::string::npos);
    EXPECT_NE(rtf.find("\\trhdr"), std::string::npos);
    EXPECT_NE(rtf.find("\\trkeep"), std::string::npos);
    Document back;
    ASSERT_EQ(ReadRtf(rtf, back), 1);
    EXPECT_EQ(back, d);
}

TEST(PaperLayout, TheWriterLaysOutWhatItWrites) {
    document_test::TempFolder folder;
    const std::string path = folder / "wide.rtf";
    CRTF writer;
    ASSERT_EQ(writer.Open(path), 1);
    calcframe::doc::Row row = MakeRow({{6000, "6420.202"}, {6000, "-10.000"}});
    writer.AppendRow(row);
    writer.EndTable();
    ASSERT_EQ(writer.Close(), 1);
    std::string bytes;
    ASSERT_TRUE(winport::ReadFileBytes(path, bytes));
    Document written;
    ASSERT_EQ(ReadRtf(bytes, written), 1);
    EXPECT_LE(RightEdge(OnlyTable(written).rows[0]), kTextWidthTwips);
}

}  // namespace paper_layout_test

namespace paper_colour_test {

// Bright green, yellow and cyan wash out on white paper: drawings for
// documents and white previews take them darker, red and blue stay as they
// are; a dark screen shows them bright.
TEST(PaperLayout, LightColoursAreDarkenedOnPaper) {
    struct Case {
        int aci;
        const char* screen;
        const char* paper;
    };
    const Case cases[] = {{3, "#00ff00", "#009600"}, {2, "#ffff00", "#646400"}, {1, "#ff0000", "#ff0000"},
                          {5, "#0000ff", "#0000ff"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aci);
        auto canvas = CBase_SGT::NewMemDxf();
        canvas->SetCurColor(c.aci);
        canvas->Draw_Line(0, 0, 10, 10);
        calcframe::RenderOptions screen;
        screen.background = 0x000000;
        calcframe::RenderOptions paper;
        paper.onPaper = true;
        calcframe::RenderOptions whitePreview;
        whitePreview.background = 0xFFFFFF;
        EXPECT_NE(calcframe::RenderSvg(*canvas, 20, 20, screen).find(c.screen), std::string::npos);
        EXPECT_NE(calcframe::RenderSvg(*canvas, 20, 20, paper).find(c.paper), std::string::npos);
        EXPECT_NE(calcframe::RenderSvg(*canvas, 20, 20, whitePreview).find(c.paper), std::string::npos);
    }
}

}  // namespace paper_colour_test
