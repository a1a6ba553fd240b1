#pragma once
// CRTF: the calculation-document writer. Text, tables and pictures go into
// a document model (doc_model.h) that Close writes as RTF; the same model
// gives the HTML of the report view.
//
// Units: character heights in half-points; left margins, row starts and
// table edges in mm from the text margin; cell widths in twips; row heights
// in pixels at 96 dpi (15 twips); InsertBitmap sizes in 0.01 mm, other
// picture sizes in mm.
//
// Markup in InsertText, AddCell and grid texts: calcframe/markup.h; "\n"
// ends the paragraph. Marks stay open across calls. Code point 127 is
// written as "°", the zero label (U+F780) as "±", and the rebar-grade
// symbols as inline pictures of their glyphs.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calcframe/doc_model.h"
#include "calcframe/markup.h"
#include "calcframe/typed_format.h"

#include "calcframe_export.h"

class CEasyTableWnd;
class DXF;

namespace calcframe {
class TextFile;
class DocumentSink;
}  // namespace calcframe

namespace calcframe::doc {
// The drawing as a document picture fitted into w × h mm keeping its
// aspect, as CRTF::InsertDXF places it; none for an empty drawing or a size
// out of range.
CALCFRAME_EXPORT std::optional<Picture> DrawingPicture(const DXF& drawing, double widthMm, double heightMm);
}  // namespace calcframe::doc

class CALCFRAME_EXPORT CRTF {
public:
    CRTF();
    ~CRTF();  // closes
    CRTF(const CRTF&) = delete;
    CRTF& operator=(const CRTF&) = delete;

    // Starts a new document that Close writes to `path`: 1, or 0 for an
    // empty path or a folder that does not exist.
    int Open(const std::string& path);
    // Writes the document, laid out for the page (doc_layout.h), atomically:
    // 1, or 0 when nothing was opened or the write failed. Later calls
    // return 0 until the next Open.
    int Close();
    // Ends the document without writing it (a writer whose file was made
    // elsewhere); the file on disk is left as it is.
    void Discard();

    // ---- text state ----
    // Font (0 SimSun, 1 Times New Roman), height, colour index, bold,
    // italic, underline.
    void SetCurTextStyle(int font, int height, int colour, int bold, int italic, int underline);
    void SetCurZiGao(int halfPoints);
    int GetCurZiGao() const { return state_.halfPoints; }
    void SetCurBold(int bold);
    // 1 normal, 2 pass, 5 warning, 6 failure (doc::StandardColour).
    void SetCurColor(int colour);
    int GetCurColor() const { return state_.colour; }
    void SetCurLeftMargin(int mm);
    int GetCurLeftMargin() const { return state_.leftMm; }
    // 1: paragraphs get tab stops every 10 mm (lines "formula = value").
    void SetProcessTab(int on);
    // Saves / restores the text state; Pop_ENV without a saved state does
    // nothing.
    void Push_ENV();
    void Pop_ENV();
    // The start of table rows (StartRow's unit): the left margin in mm.
    int GetRowParam() const { return state_.leftMm; }

    // ---- text ----
    // printf-style with typed arguments; a conversion without an argument is
    // written as it stands, so text passed as the format prints literally.
    template <class... Args>
    int InsertText(std::string_view format, const Args&... args) {
        return InsertMarkedText(calcframe::FormatTyped(format, args...));
    }
    // Text with markup, not formatted.
    int InsertMarkedText(std::string_view text);
    // Text without markup ("\n" still ends the paragraph).
    int InsertPlainText(std::string_view text);
    // One paragraph of text without markup in a colour (0xRRGGBB) at
    // factor × the current height.
    int InsertColouredParagraph(std::string_view text, int rgb, float heightFactor);
    // The formula notation typeset as an inline picture at the current
    // height (formula.h); 1.
    int InsertFormula(std::string_view formula);

    // ---- tables ----
    // Fills the grid without a window and copies its shown columns, scaled to
    // span left..right mm, with its title row when withTitle is 1; a = 1
    // draws cell borders, 0 none; b is accepted. 1, or 0 for a null grid.
    int InsertTable(CEasyTableWnd* grid, int left, int right, int withTitle, int a, int b);
    // Cell paragraphs of a marked text in the current text state (marks end
    // with the cell).
    std::vector<calcframe::doc::Paragraph> CellParagraphs(std::string_view text) const;
    // Appends a row to the open table (a new table after text or EndTable).
    void AppendRow(calcframe::doc::Row row);
    // Ends the open table; the next row starts a new one.
    void EndTable();

    // ---- pictures (1 inserted, 0 nothing inserted) ----
    // A drawing file fitted into w × h mm keeping its aspect.
    int InsertDXF(const std::string& path, double widthMm, double heightMm);
    int InsertDXF(const DXF& drawing, double widthMm, double heightMm);
    // The drawing fitted into w × h mm beside the table just written
    // (doc::PlaceBeside: its columns narrow to their text, the drawing
    // takes the width left, at least half its own); without such a table,
    // or room, a paragraph of its own below.
    int InsertDXFBesideTable(const DXF& drawing, double widthMm, double heightMm);
    // The widest drawing (mm) InsertDXFBesideTable can put beside the table
    // just written; 0 when no table was the last thing written.
    double WidthBesideTable() const;
    // A WMF file (placeable or standard) shown at w × h mm.
    int InsertMeta(const std::string& path, double widthMm, double heightMm);
    int InsertMetaData(std::string_view wmf, double widthMm, double heightMm);
    // The PNG resource `resId` of the current module (resources.h), w × h
    // in 0.01 mm.
    int InsertBitmap(int resId, int width, int height);
    int InsertPngData(std::string_view png, double widthMm, double heightMm);

    // ---- streams ----
    // A text file whose Printf and Puts append plain, escaped text to the
    // document ("\n" a paragraph). Owned by the writer.
    calcframe::TextFile* GetFile();

    // The document so far (with the paragraph being written), in the sizes
    // its writer asked for.
    calcframe::doc::Document GetDocument() const;
    // The document as RTF, laid out for the page as Close writes it.
    std::string RtfBytes() const;

private:
    struct TextState {
        int font = 0;
        int halfPoints = 21;
        int colour = 1;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int leftMm = 0;
        bool processTab = false;
    };
    class RunBuilder;

    calcframe::doc::Run BaseRun() const;
    calcframe::doc::Paragraph& OpenParagraph();
    void EndParagraph();
    void AddRun(calcframe::doc::Run run);
    void AddPicture(calcframe::doc::Picture picture);

    std::string path_;
    bool open_ = false;
    TextState state_;
    std::vector<TextState> saved_;
    calcframe::markup::State marks_;  // runs open between calls
    calcframe::doc::Document document_;
    std::unique_ptr<calcframe::doc::Paragraph> paragraph_;  // being written
    bool tableOpen_ = false;
    std::unique_ptr<calcframe::DocumentSink> sink_;
    std::unique_ptr<calcframe::TextFile> file_;
};

// Writes one line of text in a colour (COLORREF 0x00BBGGRR) at size × the
// current height: on a document file (CRTF::GetFile) one paragraph, on an
// ordinary text file the text and "\n". 1, or 0 for a null file.
CALCFRAME_EXPORT int CorvaneScript_Text(calcframe::TextFile* file, std::string_view text, unsigned long colour, float size);
