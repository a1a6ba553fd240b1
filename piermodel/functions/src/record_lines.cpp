// Number lines of text records: float lines and multi-line double arrays.

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <quaytables/record_arrays.h>

#include "piermodel/model_functions.h"

namespace {
// Writes and reads number arrays in text records. Float arrays pass through a double copy to use
// the shared double routines. Longer arrays get a header with the values per line and the line
// count, which the reader needs to find the end of the array.
constexpr int kModelLineBytes = 500;
}

int SaveFloatAry(calcframe::TextFile* f, int n, const float* a) {
    if (n <= 0) return 0;
    const std::vector<double> values(a, a + n);
    return SaveDoubleAry(f, n, values.data());
}

int LoadFloatAry(calcframe::TextFile* f, int n, float* a) {
    if (n <= 0) return 0;
    // Filled from the target first, so an element the read does not set comes back with its old
    // value.
    std::vector<double> values(a, a + n);
    const int read = LoadDoubleAry(f, n, values.data());
    std::copy(values.begin(), values.end(), a);
    return read;
}

int SaveMutiDoubleAry(calcframe::TextFile* f, int n, const double* a, int perLine) {
    if (!f) return 0;
    if (perLine <= 0) perLine = n;
    // Rounds up: 10 values at 4 per line need 3 lines, holding 4, 4 and 2.
    const int lines = n > 0 && perLine > 0 ? (n + perLine - 1) / perLine : 0;
    f->Printf("%d,%d\n", perLine, lines);
    for (int k = 0; k < lines; ++k) {
        std::string text;
        DoubleAryToCString(std::min(perLine, n - k * perLine), a + k * perLine, text);
        f->Printf("%s\n", text);
    }
    return 1;
}

int LoadMutiDoubleAry(calcframe::TextFile* f, int n, double* a) {
    std::string line;
    if (!f || !fgets_skip_comment(line, kModelLineBytes, f)) return 0;
    int perLine = 0, lines = 0;
    calcframe::vsscanf(line, "%d,%d", &perLine, &lines);
    // Counts come from the file: a line count beyond the lines it still
    // holds, or no values per line, stop here.
    const std::size_t left = f->BytesLeft();
    // The last line may lack its line feed, which is why the test below allows one line more than
    // the breaks counted.
    const auto breaks = std::count(f->Bytes().end() - static_cast<std::ptrdiff_t>(left), f->Bytes().end(), '\n');
    if (lines == 0) return 1;  // an empty array
    if (perLine <= 0 || lines < 0 || lines > breaks + 1) return 0;
    for (int k = 0; k < lines; ++k) {
        if (!fgets_skip_comment(line, kModelLineBytes, f)) return 0;
        // Both factors come from the file, and their product may exceed an int.
        const long long start = static_cast<long long>(k) * perLine;
        // Surplus lines are still read so that the file stands behind the array afterwards.
        if (start >= n) continue;  // read and dropped
        const int count = static_cast<int>(std::min<long long>(n - start, perLine));
        DoubleAryFromCString(line, count, a + start);
    }
    return 1;
}
