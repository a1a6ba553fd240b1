// Mutations of a written document and of a metafile: every case reads (or
// is refused) without a fault, and what is read writes and renders again.
#include <gtest/gtest.h>

#include <winport/crt.h>

#include "calcframe/doc_html.h"
#include "calcframe/doc_rtf.h"
#include "calcframe/dxf_render.h"
#include "calcframe/formula.h"
#include "calcframe/yq_metafile.h"
#include "document_test_support.h"

namespace {

namespace doc = calcframe::doc;

// Feeds damaged input to the two readers and passes what they accept on to the writer or a
// renderer. An RTF document or a metafile is built once as a seed, and each round damages a fresh
// copy of it. The random generators start from constants, so a failing round can be repeated.
// Refusal is a valid result, but a minimum number of accepted cases keeps a reader that refuses
// nearly everything from passing.
std::string Mutate(const std::string& seed, winport::WinRandom& random) {
    static const char* kPieces[] = {"{", "}", "\\", "\\u-1", "\\bin99999 ", "\\'", "\\cellx-2147483648", "\\row",
                                    "\\cell", "\\pict", "{\\*", "\\par", "\\trowd", "\xff\xfe", "\\uc9"};
    std::string bytes = seed;
    const int edits = 1 + random.Next() % 4;
    // Erasing can empty the string, and the position below is a remainder by its size, so the
    // edits stop there.
    for (int k = 0; k < edits && !bytes.empty(); ++k) {
        const std::size_t at = static_cast<std::size_t>(random.Next()) % bytes.size();
        switch (random.Next() % 4) {
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random.Next() % 8))); break;
        case 1: bytes.erase(at, std::min<std::size_t>(bytes.size() - at, 1 + random.Next() % 64)); break;
        case 2: bytes.insert(at, bytes.substr(at, std::min<std::size_t>(bytes.size() - at, 1 + random.Next() % 128))); break;
        default: bytes.insert(at, kPieces[random.Next() % 15]);
        }
    }
    return bytes;
}

TEST(CfDocFuzz, TenThousandMutationsOfADocument) {
    CRTF rtf;
    rtf.InsertText("标题`x~^2~\x01" "06失败\n");
    rtf.InsertTable(nullptr, 0, 0, 0, 0, 0);
    doc::Row row;
    doc::Cell cell;
    cell.widthTwips = 800;
    // Starts a vertical merge with no row to continue it, so the seed already holds an unusual
    // table.
    cell.vmerge = 1;
    cell.paragraphs = rtf.CellParagraphs("a\nb");
    row.cells = {cell, cell};
    rtf.AppendRow(row);
    rtf.InsertFormula("1/2");
    const std::string seed = rtf.RtfBytes();
    winport::WinRandom random(2024);
    int read = 0;
    for (int n = 0; n < 10000; ++n) {
        const std::string bytes = Mutate(seed, random);
        doc::Document d;
        if (doc::ReadRtf(bytes, d) != 1) continue;
        ++read;
        doc::Document again;
        // Whatever the reader accepts must survive being written and read again.
        ASSERT_EQ(doc::ReadRtf(doc::WriteRtf(d), again), 1);
        if (n % 50 == 0) doc::ToHtml(d);
    }
    EXPECT_GT(read, 5000);
}

// Discards the output, so the rendering code runs in full on damaged drawings while no result is
// compared.
struct NullSink : calcframe::RenderSink {
    void Line(const std::vector<calcframe::DevicePoint>&, int, double) override {}
    void Fill(const std::vector<std::vector<calcframe::DevicePoint>>&, int) override {}
};

TEST(CfDocFuzz, TenThousandMutationsOfAMetafile) {
    double w = 0, h = 0;
    const std::string seed = calcframe::FormulaWmf("V=0.33*sqr(g*(H+d))", 3.5, w, h);
    winport::WinRandom random(77);
    int read = 0;
    for (int n = 0; n < 10000; ++n) {
        std::string bytes = seed;
        const int edits = 1 + random.Next() % 4;
        for (int k = 0; k < edits; ++k) {
            const std::size_t at = static_cast<std::size_t>(random.Next()) % bytes.size();
            if (random.Next() % 2) bytes[at] = static_cast<char>(random.Next() & 0xFF);
            else bytes.erase(at, std::min<std::size_t>(bytes.size() - at, 1 + random.Next() % 16));
            // An emptied string becomes one byte, which keeps the remainder for the next edit's
            // position defined.
            if (bytes.empty()) bytes = "x";
        }
        CYqMetaFile m;
        if (m.LoadBytes(bytes) != 1) continue;
        ++read;
        if (n % 10 == 0) {
            const CFRect frame = m.GetFrame();
            calcframe::RenderOptions options;
            // Only the address is kept here, so the frame must live until the rendering is done.
            options.window = &frame;
            NullSink sink;
            calcframe::RenderDxf(m, options, sink);
        }
    }
    EXPECT_GT(read, 1000);
}

}  // namespace
