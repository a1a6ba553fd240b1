// The coefficient tables: their layout, the strict reader and the shipped
// tables.

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <calcframe/line_reader.h>
#include <calcframe/numerics/interpolation.h>
#include <calcframe/resources.h>
#include <calcframe/text_file.h>

#include "caissonrebar/plate_tables.h"

namespace caissonrebar {
namespace {

// Turns the embedded coefficient texts into tables and serves them by load and case name. The
// layouts and abscissae here state exactly what a text must contain, and the reader walks them in
// step with the file, so one deviation discards the whole load. The first look-up reads both
// loads, and later ones search the kept tables. Interpolation then works on the abscissa and
// column stored side by side in a table.
constexpr PlateCaseLayout kUniform[] = {
    {"J4", "A21", 2},        {"J3_G1", "A21", 3},      {"J2_G2_D", "A21", 3},     {"J2_G2_L", "A21", 4},
    {"J1_G3", "A21", 4},     {"G4", "A21", 4},         {"Z4", "A21", 4},          {"Z3_J1", "A21", 4},
    {"Z2_J2_L", "A21", 4},   {"Z1_J3", "A21b", 3},     {"Z1_J2D_G1", "A21b", 4},  {"Z1_J1_G2D", "A21b", 5},
    {"Z1_G3", "A21b", 6},    {"Z2_G2_L", "A11", 2},
};
// The order is the file's order, since the reader matches entries one after another. {"Z1_G3_S",
// "A22", 6} demands the line "table Z1_G3_S A22 6", then 22 lines of seven numbers.
constexpr PlateCaseLayout kTriangular[] = {
    {"J4", "A21", 2},          {"J3_G1_S", "A21", 3},  {"J3_G1_X", "A21", 3},  {"J2_G2_D_SX", "A21", 4},
    {"J1_G3_S", "A21", 4},     {"J2_G2_D_ZY", "A21", 3}, {"J1_G3_X", "A21", 4}, {"G4", "A21", 5},
    {"Z1_J3_S", "A22", 3},     {"Z1_G3_S", "A22", 6},  {"Z1_J2_G1", "A22", 4}, {"Z1_G2_J1", "A22", 5},
};

// Ascending; the points above 1 are the reciprocals of those below, to four decimals: 1 / 0.95 =
// 1.0526, 1 / 0.55 = 1.8182.
constexpr float kA21[] = {0.5f,    0.55f,   0.6f,    0.65f,   0.7f,    0.75f,   0.8f,
                          0.85f,   0.9f,    0.95f,   1.0f,    1.0526f, 1.1111f, 1.1765f,
                          1.25f,   1.3333f, 1.4286f, 1.5385f, 1.6667f, 1.8182f, 2.0f};
constexpr float kA21b[] = {0.35f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f,
                           0.9f,  0.95f, 1.0f, 1.1f, 1.2f,  1.3f, 1.4f,  1.5f, 1.75f, 2.0f};
constexpr float kA11[] = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f};
constexpr float kA22[] = {0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f,
                          0.85f, 0.9f, 0.95f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.75f, 2.0f};

// A point of the file matches its abscissa within it.
constexpr float kPointTolerance = 5e-5f;
constexpr int kTableLineBytes = 1000;

// The blank-separated words of a line.
std::vector<std::string_view> Words(std::string_view line) {
    // The words are views into the caller's text and hold only while that text lives unchanged.
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (pos < line.size()) {
        while (pos < line.size() && blank(line[pos])) ++pos;
        std::size_t end = pos;
        while (end < line.size() && !blank(line[end])) ++end;
        if (end > pos) words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

std::optional<float> Number(std::string_view word) {
    float value = 0.0f;
    const auto [last, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must use up the whole word, so "0.05x" is refused, and so are "inf" and "nan",
    // which from_chars itself accepts.
    if (ec != std::errc() || last != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The words of the next line that is not blank; false at the end or on a
// line that does not read.
bool NextWords(calcframe::TextFile* f, std::vector<std::string_view>& words, std::string& line) {
    while (true) {
        const int got = fgets_skip_comment(line, kTableLineBytes, f, "//");
        if (got != 1) return false;
        // The views point into line, which the caller owns for that reason; the next read
        // overwrites it and ends their use.
        words = Words(line);
        if (!words.empty()) return true;
    }
}

bool ReadTable(calcframe::TextFile* f, const PlateCaseLayout& layout, PlateTable& table) {
    std::string line;
    std::vector<std::string_view> words;
    // The word count is tested first, so the indexing after it stays in range.
    if (!NextWords(f, words, line) || words.size() != 4 || words[0] != "table" || words[1] != layout.name ||
        words[2] != layout.abscissa || words[3] != std::to_string(layout.columns))
        return false;
    table.name = std::string(layout.name);
    table.abscissa = std::string(layout.abscissa);
    table.columns.assign(layout.columns, {});
    for (float point : PlateAbscissa(layout.abscissa)) {
        // One word for the point plus one per column; a short or long row fails here before
        // words[k + 1] is read.
        if (!NextWords(f, words, line) || words.size() != layout.columns + 1) return false;
        const auto x = Number(words[0]);
        if (!x || std::fabs(*x - point) > kPointTolerance) return false;
        // The built-in point is stored, not the parsed one: 1.05262 in the file passes the
        // tolerance and is kept as 1.0526.
        table.x.push_back(point);
        for (std::size_t k = 0; k < layout.columns; ++k) {
            const auto v = Number(words[k + 1]);
            if (!v) return false;
            table.columns[k].push_back(*v);
        }
    }
    return true;
}

std::vector<PlateTable> LoadShipped(PlateLoad load) {
    std::optional<std::string> bytes;
    {
        calcframe::ResourceScope scope("CaissonRebar");
        // The text is copied out into bytes, which outlives the scope that ends with this block.
        bytes = calcframe::FindResourceData("PLATE", load == PlateLoad::kUniform ? "plate_uniform" : "plate_triangular");
    }
    std::vector<PlateTable> tables;
    // The result can be ignored because a failed read leaves tables empty, just as a missing
    // resource does.
    if (bytes) ReadPlateTables(*bytes, load, tables);
    return tables;
}

}  // namespace

std::span<const PlateCaseLayout> PlateLayout(PlateLoad load) {
    if (load == PlateLoad::kUniform) return kUniform;
    return kTriangular;
}

std::span<const float> PlateAbscissa(std::string_view name) {
    if (name == "A21b") return kA21b;
    if (name == "A11") return kA11;
    if (name == "A22") return kA22;
    // A21 is also the answer for an unknown name, so a misspelt abscissa in a layout raises no
    // error here.
    return kA21;
}

bool ReadPlateTables(std::string_view bytes, PlateLoad load, std::vector<PlateTable>& tables) {
    tables.clear();
    const auto f = calcframe::TextFile::FromBytes(std::string(bytes));
    for (const PlateCaseLayout& layout : PlateLayout(load)) {
        PlateTable table;
        if (!ReadTable(f.get(), layout, table)) {
            // Tables already read are dropped too, so a caller sees either every case of the load
            // or none.
            tables.clear();
            return false;
        }
        tables.push_back(std::move(table));
    }
    // Nothing but comments and blank lines may follow the last table.
    std::string line;
    while (true) {
        const int got = fgets_skip_comment(line, kTableLineBytes, f.get(), "//");
        if (got == 0) return true;
        // A read error or a line with words ends the loop and rejects the text; a blank line
        // continues it.
        if (got != 1 || !Words(line).empty()) break;
    }
    tables.clear();
    return false;
}

const PlateTable* ShippedPlateTable(PlateLoad load, std::string_view name) {
    // Function-local statics are built once, on the first call for either load. The vectors never
    // change afterwards, so the returned pointers stay valid, and a load that failed stays empty
    // for the rest of the run.
    static const std::vector<PlateTable> uniform = LoadShipped(PlateLoad::kUniform);
    static const std::vector<PlateTable> triangular = LoadShipped(PlateLoad::kTriangular);
    for (const PlateTable& t : load == PlateLoad::kUniform ? uniform : triangular)
        if (t.name == name) return &t;
    return nullptr;
}

float Coefficient(const PlateTable& table, std::size_t k, float ratio) {
    // k is not checked here; it must be below the table's column count.
    return liner_inter(table.x.data(), table.columns[k].data(), static_cast<int>(table.x.size()), ratio);
}

}  // namespace caissonrebar
