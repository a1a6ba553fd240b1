// CRTF: text state, markup and paragraphs; the document file.
#include "calcframe/rtf.h"

#include <algorithm>
#include <cmath>

#include <winport/paths.h>
#include <winport/text_file.h>

#include "calcframe/doc_layout.h"
#include "calcframe/doc_rtf.h"
#include "calcframe/formula.h"
#include "calcframe/markup.h"
#include "calcframe/text_file.h"
#include "calcframe/numerics/clamp_to_int.h"

namespace calcframe {

// What GetFile's text file writes: plain text into the document.
class DocumentSink : public TextSink {
public:
    // Keeps a reference to the writer that owns it. Text sent through it takes the writer's
    // current style, and Writer lets CorvaneScript_Text reach the document behind a text file.
    explicit DocumentSink(CRTF& writer) : writer_(writer) {}
    void Write(std::string_view utf8) override { writer_.InsertPlainText(utf8); }
    CRTF& Writer() { return writer_; }

private:
    CRTF& writer_;
};

}  // namespace calcframe

using calcframe::doc::Paragraph;
using calcframe::doc::Picture;
using calcframe::doc::Run;

namespace {

constexpr double kTabStepMm = 10;
constexpr char32_t kZeroLabel = 0xF780;

bool IsRebarSymbol(char32_t c) { return c == 0xF782 || c == 0xF783 || c == 0xF784 || c == 0xF78B; }

// Length of the UTF-8 sequence starting with byte b (1 for a stray byte).
std::size_t SequenceLength(unsigned char b) {
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

// Expects one sequence as cut by SequenceLength and goes by its size alone. The bytes E2 84 83
// give 2 << 12 | 4 << 6 | 3 = 0x2103, the sign ℃.
char32_t Decode(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default: return b(0);
    }
}

}  // namespace

// Turns text into runs: marks (when enabled) change the format, "\n" ends
// the paragraph, symbol code points become their characters or pictures.
class CRTF::RunBuilder {
public:
    // Copies the base format but refers to the caller's marks, so their state after Feed is the
    // caller's to keep or drop.
    RunBuilder(const Run& base, calcframe::markup::State& marks, bool markup)
        : base_(base), marks_(marks), markup_(markup) {}

    template <class OnRun, class OnEnd>
    void Feed(std::string_view text, OnRun&& onRun, OnEnd&& onEnd) {
        auto onText = [&](std::string_view piece, const calcframe::markup::State& state) {
            AppendText(piece, Format(state), onRun);
        };
        if (markup_) {
            calcframe::markup::Scan(text, marks_, onText, onEnd);
            return;
        }
        // Without markup each line gets the default state, so '`', '^' and '~' stay ordinary
        // characters.
        for (std::size_t lineEnd; (lineEnd = text.find('\n')) != std::string_view::npos;) {
            onText(text.substr(0, lineEnd), {});
            onEnd();
            text.remove_prefix(lineEnd + 1);
        }
        // The rest after the last line end; the paragraph is left open for more text. An empty
        // rest adds no run.
        onText(text, {});
    }

private:
    // Text of one format: symbols become their characters or inline
    // pictures, control bytes other than the tab are dropped.
    template <class OnRun>
    static void AppendText(std::string_view text, const Run& format, OnRun& onRun) {
        std::string pending;
        auto flush = [&] {
            if (pending.empty()) return;
            Run run = format;
            run.text = std::move(pending);
            pending.clear();
            onRun(std::move(run));
        };
        for (std::size_t i = 0; i < text.size();) {
            // The limit keeps a sequence cut short by the end of the text from reading past it.
            const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
            const std::string_view seq = text.substr(i, n);
            const char32_t cp = Decode(seq);
            i += n;
            if (cp == 0x7F) {
                pending += "°";
            } else if (cp == kZeroLabel) {
                pending += "±";
            } else if (IsRebarSymbol(cp)) {
                // The text gathered so far must go out first, or the picture would come before it.
                flush();
                Run run;
                run.picture = calcframe::TextPicture(seq, format.halfPoints);
                onRun(std::move(run));
            } else if (cp >= 0x20 || cp == '\t') {
                pending.append(seq);
            }
        }
        flush();
    }

    Run Format(const calcframe::markup::State& state) const {
        using calcframe::markup::Script;
        // Marks are laid over the base format; colour 0 keeps the base colour.
        Run run = base_;
        if (state.script != Script::Normal)
            run.valign = state.script == Script::Sub ? calcframe::doc::VAlign::Sub : calcframe::doc::VAlign::Super;
        if (state.colour != 0) run.rgb = calcframe::doc::StandardColour(state.colour);
        return run;
    }

    Run base_;
    calcframe::markup::State& marks_;
    bool markup_;
};

CRTF::CRTF() = default;

// A document still open is written to its file here; Discard prevents that.
CRTF::~CRTF() { Close(); }

int CRTF::Open(const std::string& path) {
    // The previous document is written first, even if the new path is then refused.
    if (open_) Close();
    if (path.empty()) return 0;
    const std::string folder = winport::FolderOf(path);
    // A path without a folder part is accepted; a missing folder is not created.
    if (!folder.empty() && !winport::FolderExists(folder)) return 0;
    path_ = path;
    open_ = true;
    // Style, marks and content start afresh. The text file from GetFile stays, as it refers to
    // this writer and not to one document.
    state_ = TextState{};
    saved_.clear();
    marks_ = {};
    document_ = {};
    paragraph_.reset();
    tableOpen_ = false;
    return 1;
}

int CRTF::Close() {
    if (!open_) return 0;
    // Cleared first, so a second Close or the destructor does not write again, even after a failed
    // write.
    open_ = false;
    // Text without a final line end still becomes a paragraph; an open paragraph without runs is
    // dropped.
    if (paragraph_ && !paragraph_->runs.empty()) EndParagraph();
    calcframe::doc::LayOutForPaper(document_);
    return winport::WriteFileAtomic(path_, calcframe::doc::WriteRtf(document_)) ? 1 : 0;
}

void CRTF::Discard() {
    open_ = false;
    document_ = {};
    paragraph_.reset();
}

void CRTF::SetCurTextStyle(int font, int height, int colour, int bold, int italic, int underline) {
    state_.font = font == 1 ? 1 : 0;
    SetCurZiGao(height);
    state_.colour = colour;
    state_.bold = bold != 0;
    state_.italic = italic != 0;
    state_.underline = underline != 0;
}

void CRTF::SetCurZiGao(int halfPoints) {
    // Zero or less keeps the current height, also when it comes through SetCurTextStyle.
    if (halfPoints > 0) state_.halfPoints = halfPoints;
}

void CRTF::SetCurBold(int bold) { state_.bold = bold != 0; }
void CRTF::SetCurColor(int colour) { state_.colour = colour; }
void CRTF::SetCurLeftMargin(int mm) { state_.leftMm = mm; }
void CRTF::SetProcessTab(int on) { state_.processTab = on != 0; }

// Saves the text style alone; open marks and the unfinished paragraph are not part of it.
void CRTF::Push_ENV() { saved_.push_back(state_); }

void CRTF::Pop_ENV() {
    // A pop without a matching push changes nothing.
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
}

Run CRTF::BaseRun() const {
    Run run;
    run.font = state_.font;
    run.halfPoints = state_.halfPoints;
    run.bold = state_.bold;
    run.italic = state_.italic;
    run.underline = state_.underline;
    run.rgb = calcframe::doc::StandardColour(state_.colour);
    return run;
}

// Margin and tab step are fixed when the paragraph starts, so a later change of either takes
// effect from the next one.
Paragraph& CRTF::OpenParagraph() {
    if (!paragraph_) {
        paragraph_ = std::make_unique<Paragraph>();
        paragraph_->leftTwips = calcframe::doc::MmToTwips(state_.leftMm);
        paragraph_->tabStepTwips = state_.processTab ? calcframe::doc::MmToTwips(kTabStepMm) : 0;
    }
    return *paragraph_;
}

void CRTF::EndParagraph() {
    // Opens a paragraph if there is none, so that two line ends in a row give an empty line.
    OpenParagraph();
    document_.blocks.emplace_back(std::move(*paragraph_));
    paragraph_.reset();
    // A paragraph ends the table above it; the next row starts another.
    tableOpen_ = false;
}

void CRTF::AddRun(Run run) {
    Paragraph& p = OpenParagraph();
    // Joins text of equal format into one run, however many calls it came in. Pictures keep a run
    // of their own.
    if (!run.IsPicture() && !p.runs.empty() && !p.runs.back().IsPicture() && p.runs.back().SameFormat(run))
        p.runs.back().text += run.text;
    else
        p.runs.push_back(std::move(run));
}

void CRTF::AddPicture(Picture picture) {
    Run run;
    run.picture = std::move(picture);
    AddRun(std::move(run));
}

int CRTF::InsertMarkedText(std::string_view text) {
    // Uses the member marks_, so a format opened in one call goes on in the next until it is
    // closed or the line ends.
    RunBuilder(BaseRun(), marks_, true).Feed(text, [this](Run run) { AddRun(std::move(run)); }, [this] { EndParagraph(); });
    return 1;
}

int CRTF::InsertPlainText(std::string_view text) {
    // A throwaway state: plain text neither sees nor changes the marks left open by marked text.
    calcframe::markup::State none;
    RunBuilder(BaseRun(), none, false).Feed(text, [this](Run run) { AddRun(std::move(run)); }, [this] { EndParagraph(); });
    return 1;
}

int CRTF::InsertColouredParagraph(std::string_view text, int rgb, float heightFactor) {
    if (paragraph_ && !paragraph_->runs.empty()) EndParagraph();
    // EndParagraph below ends the last line, so a final '\n' would add an empty paragraph:
    // "a\nb\n" gives two paragraphs, not three.
    if (text.ends_with('\n')) text.remove_suffix(1);
    Run base = BaseRun();
    // Takes the RGB value itself, where the text style holds a colour number.
    base.rgb = rgb;
    // A factor that is zero, negative or not finite keeps the current height. Otherwise 18 half
    // points at 1.5 become 27, and tiny factors stop at 1.
    if (heightFactor > 0 && std::isfinite(heightFactor))
        base.halfPoints = std::max(1, calcframe::RoundToInt(base.halfPoints * static_cast<double>(heightFactor)));
    calcframe::markup::State none;
    RunBuilder(base, none, false).Feed(text, [this](Run run) { AddRun(std::move(run)); }, [this] { EndParagraph(); });
    EndParagraph();
    return 1;
}

int CRTF::InsertFormula(std::string_view formula) {
    AddPicture(calcframe::FormulaPicture(formula, state_.halfPoints));
    return 1;
}

// Formats like InsertMarkedText but collects the paragraphs for the caller and leaves the document
// alone. Marks start fresh in each cell, and an empty text still gives one paragraph.
std::vector<Paragraph> CRTF::CellParagraphs(std::string_view text) const {
    std::vector<Paragraph> paragraphs(1);
    calcframe::markup::State marks;
    RunBuilder(BaseRun(), marks, true)
        .Feed(
            text,
            [&](Run run) {
                auto& runs = paragraphs.back().runs;
                if (!run.IsPicture() && !runs.empty() && !runs.back().IsPicture() && runs.back().SameFormat(run))
                    runs.back().text += run.text;
                else
                    runs.push_back(std::move(run));
            },
            [&] { paragraphs.emplace_back(); });
    return paragraphs;
}

void CRTF::AppendRow(calcframe::doc::Row row) {
    if (row.cells.empty()) return;
    // Pending text goes in before the row, and ending it also closes the open table, so the row
    // then starts a new one below the text.
    if (paragraph_ && !paragraph_->runs.empty()) EndParagraph();
    if (!tableOpen_) {
        document_.blocks.emplace_back(calcframe::doc::Table{});
        tableOpen_ = true;
    }
    std::get<calcframe::doc::Table>(document_.blocks.back()).rows.push_back(std::move(row));
}

// Writes nothing; it makes the next AppendRow start a new table.
void CRTF::EndTable() { tableOpen_ = false; }

calcframe::TextFile* CRTF::GetFile() {
    if (!file_) {
        // The sink is made before the text file that writes to it. Both are made once and stay
        // with the writer, so the caller must not delete the pointer.
        sink_ = std::make_unique<calcframe::DocumentSink>(*this);
        file_ = calcframe::TextFile::ToSink(*sink_);
    }
    return file_.get();
}

calcframe::doc::Document CRTF::GetDocument() const {
    calcframe::doc::Document document = document_;
    // Adds the unfinished paragraph to the copy, so the caller sees all text so far while the
    // writer can go on adding to it.
    if (paragraph_ && !paragraph_->runs.empty()) document.blocks.emplace_back(*paragraph_);
    return document;
}

std::string CRTF::RtfBytes() const {
    calcframe::doc::Document document = GetDocument();
    // Lays out the copy and leaves the writer's own document untouched, so this can be called
    // while writing goes on.
    calcframe::doc::LayOutForPaper(document);
    return calcframe::doc::WriteRtf(document);
}

int CorvaneScript_Text(calcframe::TextFile* file, std::string_view text, unsigned long colour, float size) {
    if (!file) return 0;
    // A text file over a document gets a coloured paragraph; others get the bare text and a line
    // end, without colour or size.
    if (auto* sink = dynamic_cast<calcframe::DocumentSink*>(file->Sink())) {
        // Red comes in the low byte and the document wants it in the high one, so the outer bytes
        // change places: 0x112233 becomes 0x332211.
        const int rgb = static_cast<int>(((colour & 255) << 16) | (colour & 0xFF00) | ((colour >> 16) & 255));
        // Here size is a factor on the current text height, not a height.
        return sink->Writer().InsertColouredParagraph(text, rgb, size);
    }
    file->Puts(text);
    file->Puts("\n");
    return 1;
}
