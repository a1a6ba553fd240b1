/*
 * Runs the DXF reader, extents, writer and renderer on damaged files. Each round copies one valid
 * file, makes one to four random edits and reads the result; a refused file ends the round, an
 * accepted one goes through the later stages. The fixed random seed makes a failing round
 * repeatable.
 */
#include <gtest/gtest.h>

#include <winport/crt.h>

#include "calcframe/dxf.h"
#include "calcframe/dxf_render.h"
#include "drawing_test_support.h"

namespace dxf_fuzz_test {

namespace {

struct NullSink : calcframe::RenderSink {
    void Line(const std::vector<calcframe::DevicePoint>&, int, double) override {}
    void Fill(const std::vector<std::vector<calcframe::DevicePoint>>&, int) override {}
};

// Mutations of the fixture file: bytes flipped, lines dropped or repeated,
// numbers replaced by extremes. Every case must read (or be refused)
// without a fault, and whatever is read must measure, write and render.
TEST(DrawingFuzz, TenThousandMutationsOfTheFixture) {
    const std::string seed = drawing_test::AllEntitiesDrawing()->WriteDxfBytes();
    std::vector<std::size_t> lineStarts{0};
    // If the file ends in a newline, the last entry equals its size and has no line behind it; the
    // modulo by size() - 1 below leaves that entry out.
    for (std::size_t i = 0; i < seed.size(); ++i)
        if (seed[i] == '\n') lineStarts.push_back(i + 1);
    winport::WinRandom random(12345);
    const char* extremes[] = {"1e308", "-1e308", "nan", "inf", "2147483647", "-2147483648", "99999999999", "", "0"};
    int read = 0;
    for (int n = 0; n < 10000; ++n) {
        std::string bytes = seed;
        const int edits = 1 + random.Next() % 4;
        for (int k = 0; k < edits; ++k) {
            const std::size_t line = static_cast<std::size_t>(random.Next()) % (lineStarts.size() - 1);
            // Offsets are those of the unedited file, so after an earlier edit they can fall
            // inside a line. The min keeps them within a shortened string, where erase, insert and
            // substr would otherwise throw.
            const std::size_t at = std::min(lineStarts[line], bytes.size());
            switch (random.Next() % 4) {
            case 0:
                if (!bytes.empty()) bytes[static_cast<std::size_t>(random.Next()) % bytes.size()] ^= static_cast<char>(1 << (random.Next() % 8));
                break;
            case 1: bytes.erase(at, std::min<std::size_t>(bytes.size() - at, 1 + random.Next() % 200)); break;
            case 2: bytes.insert(at, bytes.substr(at, std::min<std::size_t>(bytes.size() - at, 1 + random.Next() % 400))); break;
            default: {
                const std::size_t end = bytes.find('\n', at);
                if (end != std::string::npos) bytes.replace(at, end - at, extremes[random.Next() % 9]);
            }
            }
        }
        DXF dxf;
        if (dxf.ReadDxfBytes(bytes) != 1) continue;
        ++read;
        dxf.GetFRect();
        DXF again;
        // Whatever the reader accepted, extremes included, the writer must turn into a file the
        // reader accepts again.
        EXPECT_EQ(again.ReadDxfBytes(dxf.WriteDxfBytes()), 1);
        if (n % 10 == 0) {
            NullSink sink;
            calcframe::RenderDxf(dxf, {}, sink);
        }
    }
    // Keeps the test meaningful: if nearly every mutation were refused, the later stages would
    // hardly run.
    EXPECT_GT(read, 1000);
}

}  // namespace

}  // namespace dxf_fuzz_test
