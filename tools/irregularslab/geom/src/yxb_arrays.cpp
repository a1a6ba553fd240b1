/*
 * Saves and loads int and float arrays as text records, and fills them with one value. A block is
 * a count line followed by lines of comma-ended values. Saving and loading share the same
 * grouping, so the two templates have to change together.
 */
#include "yxbgeom/yxb_arrays.h"

#include <algorithm>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "yxbgeom/yxb_record_lines.h"

namespace {
// Existing files are grouped by this number; with another value the reader would split their lines
// wrongly.
constexpr std::size_t kPerLine = 5;

template <class T>
int SaveArray(const std::vector<T>& array, calcframe::TextFile* file, const char* item) {
    if (!file) return 0;
    file->Printf("%d\n", static_cast<int>(array.size()));
    for (std::size_t i = 0; i < array.size(); ++i) {
        file->Printf(item, array[i]);
        if (i % kPerLine == kPerLine - 1 || i + 1 == array.size()) file->Puts("\n");
    }
    return 1;
}

// Reads into a copy, so a failure leaves the array as it was. The array is never shortened:
// loading 2 values into 5 keeps the last 3, so a caller that wants exactly the stored count clears
// it first.
template <class T>
int LoadArray(std::vector<T>& array, calcframe::TextFile* file) {
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    // Stays -1 when the line holds no number, and is then refused below.
    int count = -1;
    calcframe::vsscanf(line, "%d", &count);
    // Each element takes at least two bytes ("0,").
    if (count < 0 || static_cast<std::size_t>(count) > file->BytesLeft() / 2) return 0;
    const auto n = static_cast<std::size_t>(count);
    std::vector<T> read = array;
    if (n > read.size()) read.resize(n, T{});
    for (std::size_t first = 0; first < n; first += kPerLine) {
        if (!ReadRecordLine(file, line)) return 0;
        std::size_t pos = 0;
        for (std::size_t i = first; i < std::min(n, first + kPerLine); ++i) {
            const std::size_t comma = line.find(',', pos);
            if (comma == std::string::npos) break;
            calcframe::ScanField(std::string_view(line).substr(pos, comma - pos), &read[i]);
            pos = comma + 1;
        }
    }
    array = std::move(read);
    return 1;
}
}  // namespace

int SaveIntArray(const std::vector<int>& array, calcframe::TextFile* file) { return SaveArray(array, file, "%d,"); }
int SaveFloatArray(const std::vector<float>& array, calcframe::TextFile* file) {
    return SaveArray(array, file, "%f,");
}
int LoadIntArray(std::vector<int>& array, calcframe::TextFile* file) { return LoadArray(array, file); }
int LoadFloatArray(std::vector<float>& array, calcframe::TextFile* file) { return LoadArray(array, file); }
void FillInts(std::vector<int>& array, int value) { std::fill(array.begin(), array.end(), value); }
void FillFloats(std::vector<float>& array, float value) { std::fill(array.begin(), array.end(), value); }
