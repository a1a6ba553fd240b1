// Document → HTML for the report view.
#include <algorithm>
#include <cmath>
#include <map>

#include <winport/format.h>

#include "calcframe/doc_html.h"
#include "calcframe/dxf_render.h"
#include "calcframe/yq_metafile.h"

namespace calcframe::doc {
namespace {

// 1440 twips to the inch over 96 CSS pixels to the inch.
constexpr int kTwipsPerPixel = 15;

// Whole pixels; anything above zero is at least one.
int Pixels(long long twips) {
    if (twips <= 0) return 0;
    // Rounds to the nearest pixel: 22 twips give 29 / 15 = 1, 23 give 30 / 15 = 2. With 3 twips
    // the division gives 0 and the clamp lifts it to 1.
    return static_cast<int>(std::clamp((twips + kTwipsPerPixel / 2) / kTwipsPerPixel, 1LL, 100000LL));
}
// Size of the rendered bitmap, separate from the size the page shows it at. The upper limit bounds
// the memory one picture can take.
int DevicePixels(int twips) { return static_cast<int>(std::clamp(std::lround(twips / 1440.0 * kHtmlPictureDpi), 1L, 4000L)); }

// PNG bytes pass through unchanged; other kinds are loaded as a metafile and rendered. If loading
// fails the result is empty, and the caller still lists the image under its name.
std::vector<std::uint8_t> PngOf(const Picture& picture) {
    std::string bytes;
    if (picture.kind == Picture::Kind::Png) {
        bytes = picture.bytes;
    } else {
        CYqMetaFile metafile;
        if (metafile.LoadBytes(picture.bytes) == 1) {
            // The metafile's own window, so its margins stay where they are.
            const CFRect frame = metafile.GetFrame();
            RenderOptions options;
            options.window = &frame;
            bytes = RenderPng(metafile, DevicePixels(picture.widthTwips), DevicePixels(picture.heightTwips), options);
        }
    }
    return {bytes.begin(), bytes.end()};
}

// Collects HTML text and images side by side, in document order, until Take hands both over. Table
// cells go through the same Paragraph method as body text, so pictures share one numbering.
class HtmlWriter {
public:
    explicit HtmlWriter(std::string_view prefix) : prefix_(prefix) {}

    void Paragraph(const doc::Paragraph& p) {
        out_ += winport::Format("<p style=\"margin-top:0;margin-bottom:0;margin-left:%dpx\">", Pixels(p.leftTwips));
        // A p element without content has no height in HTML; the blank keeps the empty line
        // visible.
        if (p.runs.empty()) out_ += "&nbsp;";
        for (const Run& run : p.runs) RunHtml(run);
        out_ += "</p>\n";
    }

    void TableHtml(const Table& table) {
        // One positive side in one cell is enough to switch on the border attribute of the whole
        // table; BorderStyle then takes away the sides that a cell does not want.
        bool borders = false;
        for (const Row& row : table.rows)
            for (const Cell& cell : row.cells)
                for (int side : cell.borders) borders = borders || side > 0;
        // An HTML table has a single left margin, so the first row decides it, and a negative
        // indent becomes 0.
        const int left = table.rows.empty() ? 0 : table.rows.front().leftTwips;
        out_ += winport::Format("<table border=\"%d\" cellspacing=\"0\" cellpadding=\"2\" style=\"margin-left:%dpx\">\n",
                                borders ? 1 : 0, Pixels(std::max(left, 0)));
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            out_ += "<tr>";
            // Right edge of the current cell in twips, counted with the row's indent. Rows may be
            // divided differently, so merged cells are matched by this edge and not by their
            // index.
            long long right = table.rows[r].leftTwips;
            for (const Cell& cell : table.rows[r].cells) {
                right += cell.widthTwips;
                // Skipped after its width was added, so that the edges of the cells to its right
                // stay correct.
                if (cell.vmerge == 2) continue;  // covered by the cell above
                const int span = cell.vmerge == 1 ? RowSpan(table, r, right) : 1;
                out_ += winport::Format("<td width=\"%d\"", Pixels(std::max(cell.widthTwips, 0)));
                if (span > 1) out_ += winport::Format(" rowspan=\"%d\"", span);
                out_ += BorderStyle(cell) + ">";
                for (const doc::Paragraph& p : cell.paragraphs) Paragraph(p);
                out_ += "</td>";
            }
            out_ += "</tr>\n";
        }
        out_ += "</table>\n";
    }

    // Moves the images out, so it is meant to be called once, at the end.
    HtmlRendition Take() {
        return {"<html><head><meta charset=\"utf-8\"></head><body style=\"font-family:SimSun\">\n" + out_ + "</body></html>\n", std::move(images_)};
    }

private:
    // Rows below r whose cell with the same right edge continues the merge.
    static int RowSpan(const Table& table, std::size_t r, long long right) {
        // Counts the starting row itself. Rows marked 1, 2, 2 at the same edge give 3.
        int span = 1;
        for (std::size_t k = r + 1; k < table.rows.size(); ++k) {
            long long edge = table.rows[k].leftTwips;
            bool continues = false;
            for (const Cell& cell : table.rows[k].cells) {
                edge += cell.widthTwips;
                // The edges must agree to the twip; a row with no cell ending here ends the merge
                // as well.
                if (edge == right) {
                    continues = cell.vmerge == 2;
                    break;
                }
            }
            // Stops at the first gap, since a continuing cell further down belongs to another
            // merge.
            if (!continues) break;
            ++span;
        }
        return span;
    }

    // The table's border attribute draws all four sides of a cell, so only the unwanted ones need
    // a style. The order of kSides must match the order of cell.borders.
    static std::string BorderStyle(const Cell& cell) {
        static constexpr const char* kSides[4] = {"left", "top", "right", "bottom"};
        std::string style;
        for (int side = 0; side < 4; ++side)
            if (cell.borders[side] <= 0) style += winport::Format("border-%s-style:none;", kSides[side]);
        return style.empty() ? std::string() : " style=\"" + style + "\"";
    }

    void RunHtml(const Run& run) {
        if (run.IsPicture()) {
            // The number is the count of images so far, so the name must be made before push_back:
            // prefix "v_img" gives v_img0, then v_img1.
            const std::string name = winport::Format("%s%d", prefix_, static_cast<int>(images_.size()));
            images_.push_back({name, PngOf(*run.picture)});
            out_ += winport::Format("<img src=\"%s\" width=\"%d\" height=\"%d\"", EscapeHtml(name),
                                    Pixels(run.picture->widthTwips), Pixels(run.picture->heightTwips));
            // A negative vertical-align lowers the picture so that its baseline meets that of the
            // text: 30 twips give -2px.
            const int lowered = Pixels(run.picture->baselineTwips);
            if (lowered > 0) out_ += winport::Format(" style=\"vertical-align:-%dpx\"", lowered);
            out_ += ">";
            return;
        }
        // Sizes are in half points, so 21 becomes 10.5pt. The mask keeps the colour to six hex
        // digits.
        std::string style = winport::Format("font-size:%gpt;color:#%06x", run.halfPoints / 2.0, run.rgb & 0xFFFFFF);
        // Other font values inherit SimSun from the body element.
        if (run.font == 1) style += ";font-family:'Times New Roman'";
        if (run.bold) style += ";font-weight:bold";
        if (run.italic) style += ";font-style:italic";
        if (run.underline) style += ";text-decoration:underline";
        // Escaping must come before the tabs are replaced, or the & of each &nbsp; would itself be
        // escaped. EscapeHtml lets tabs through for this step.
        std::string text = EscapeHtml(run.text);
        std::string tabbed;
        for (char c : text) tabbed += c == '\t' ? std::string("&nbsp;&nbsp;&nbsp;&nbsp;") : std::string(1, c);
        if (run.valign == VAlign::Sub) tabbed = "<sub>" + tabbed + "</sub>";
        if (run.valign == VAlign::Super) tabbed = "<sup>" + tabbed + "</sup>";
        out_ += "<span style=\"" + style + "\">" + tabbed + "</span>";
    }

    std::string prefix_;
    std::string out_;
    std::vector<NamedImage> images_;
};

}  // namespace

std::string EscapeHtml(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Without the cast, bytes of multi-byte UTF-8 characters could be negative where char
            // is signed, and would be dropped with the control characters.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out.push_back(c);
        }
    }
    return out;
}

HtmlRendition ToHtml(const Document& document, std::string_view imagePrefix) {
    HtmlWriter writer(imagePrefix);
    for (const Block& block : document.blocks) {
        // A block that is not a paragraph has to be a table, as std::get throws on anything else.
        if (const auto* p = std::get_if<Paragraph>(&block)) writer.Paragraph(*p);
        else writer.TableHtml(std::get<Table>(block));
    }
    return writer.Take();
}

}  // namespace calcframe::doc
