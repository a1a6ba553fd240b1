/*
 * Writes and reads numeric arrays as comma-separated text. The block format lives in SaveMuti and
 * LoadMuti, with the exported overloads only choosing the element type, so a format change must be
 * made in both templates. Single lines share JoinLine with the block writer, and both readers pass
 * each field to ScanField with its target element.
 */
#include "quaytables/record_arrays.h"

#include <algorithm>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <winport/format.h>

namespace {

// Only the pointer's type matters, as it selects the overload. "%f" keeps six decimals, so smaller
// differences are lost on saving.
const char* FormatOf(const int*) { return "%d"; }
const char* FormatOf(const double*) { return "%f"; }

// Values [begin, end) joined by "," with the line end.
template <class T>
std::string JoinLine(const T* values, std::size_t begin, std::size_t end) {
    std::string line;
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin) line.push_back(',');
        line += winport::Format(FormatOf(values), values[i]);
    }
    line.push_back('\n');
    return line;
}

template <class T>
int SaveMuti(calcframe::TextFile* f, int n, const T* values, int perLine) {
    // An n below 1 is no failure: a header with 0 lines is still written, and only then may values
    // be null.
    if (!f || (n > 0 && !values)) return 0;
    perLine = std::max(perLine, 1);
    const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
    // Rounds up: 23 values at 10 to a line give (23 + 9) / 10 = 3 lines, the last holding 3.
    const std::size_t lines = (count + perLine - 1) / perLine;
    f->Printf("%d,%d\n", perLine, static_cast<int>(lines));
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t begin = line * perLine;
        f->Puts(JoinLine(values, begin, std::min(begin + perLine, count)));
    }
    return 1;
}

template <class T>
int LoadMuti(calcframe::TextFile* f, int n, T* values, int perLine) {
    std::string header;
    if (fgets_skip_comment(header, 1000, f) == 0) return 0;
    int filePerLine = 0;
    int lines = -1;
    // Even an empty line takes a byte for its line end, so a count above the bytes left is refused
    // before the loop.
    if (calcframe::vsscanf(header, "%d,%d", &filePerLine, &lines) != 2 || lines < 0 ||
        static_cast<std::size_t>(lines) > f->BytesLeft())
        return 0;
    // The file's own width comes first, because it decides which index each value belongs to.
    const std::size_t width = static_cast<std::size_t>(filePerLine >= 1 ? filePerLine : std::max(perLine, 1));
    const std::size_t count = n > 0 && values ? static_cast<std::size_t>(n) : 0;
    std::string bytes;
    for (std::size_t line = 0; line < static_cast<std::size_t>(lines); ++line) {
        // Values stored before a failed read stay in the array.
        if (!calcframe::ReadDataLineBytes(f, bytes)) return 0;
        const auto fields = calcframe::SplitFields(bytes);
        for (std::size_t j = 0; j < fields.size() && j < width; ++j) {
            const std::size_t index = line * width + j;
            // Leaves only this line; the outer loop goes on reading so that the file ends up
            // behind the block.
            if (index >= count) break;
            calcframe::ScanField(fields[j], &values[index]);
        }
    }
    return 1;
}

}  // namespace

int SaveDoubleAry(calcframe::TextFile* f, int n, const double* values) {
    if (!f || n < 1 || !values) return 0;
    f->Puts(JoinLine(values, 0, static_cast<std::size_t>(n)));
    return 1;
}

int SaveDoubleAry(calcframe::TextFile* f, const std::vector<double>& values) {
    if (values.empty()) return 0;
    // The count is capped before the cast to int, which could not hold a larger size.
    return SaveDoubleAry(f, static_cast<int>(std::min<std::size_t>(values.size(), INT32_MAX)), values.data());
}

int LoadDoubleAry(calcframe::TextFile* f, int n, double* values) {
    std::string bytes;
    if (n < 1 || !values || !calcframe::ReadDataLineBytes(f, bytes)) return 0;
    const auto fields = calcframe::SplitFields(bytes);
    const std::size_t count = std::min(fields.size(), static_cast<std::size_t>(n));
    int read = 0;
    // Counts the fields ScanField accepts; a rejected one does not shift those after it.
    for (std::size_t i = 0; i < count; ++i) read += calcframe::ScanField(fields[i], &values[i]) ? 1 : 0;
    return read;
}

int LoadDoubleAry(calcframe::TextFile* f, int n, std::vector<double>& values) {
    // Checked before the resize, so an oversized n neither allocates memory nor changes the
    // vector.
    if (!f || n < 1 || static_cast<std::size_t>(n) > f->BytesLeft()) return 0;
    // Elements added here start at 0 and stay so where the line has no value for them.
    values.resize(static_cast<std::size_t>(n));
    return LoadDoubleAry(f, n, values.data());
}

int SaveMutiAry(calcframe::TextFile* f, int n, const int* values, int perLine) {
    return SaveMuti(f, n, values, perLine);
}
int SaveMutiAry(calcframe::TextFile* f, int n, const double* values, int perLine) {
    return SaveMuti(f, n, values, perLine);
}
int LoadMutiAry(calcframe::TextFile* f, int n, int* values, int perLine) {
    return LoadMuti(f, n, values, perLine);
}
int LoadMutiAry(calcframe::TextFile* f, int n, double* values, int perLine) {
    return LoadMuti(f, n, values, perLine);
}
