// caisson_plategen: computes the plate coefficient tables of the caisson
// design on ElemSolver's thin plate triangles.
//
//   caisson_plategen <folder>         writes plate_uniform.txt and
//                                     plate_triangular.txt into the folder
//   caisson_plategen --check <folder> recomputes a few columns on coarse
//                                     meshes against the tables there
//
// Every value is taken on three meshes (s, 2s and 4s cells across the
// shorter side) and extrapolated in h² (the difference between the two
// extrapolations of the mesh pairs is its estimated error); moments along
// free edges, away from their ends, are extrapolated in h and then in h²
// (the size of the second step is their estimated error). Where a free
// edge meets a fixed one the element values converge only as h^0.35, so
// the moments at the ends of free edges come from the Ritz solution with
// the corner's singular term (plate_ritz.h) at two degrees, and the fixed
// edges of the corner plate Z2_G2_L from crossing cantilever strips. Each
// column reads the plate where its handbook value at ratio 1.0 says
// (centre or largest span moment, edge middle or largest support moment,
// free-edge middle, largest or end, strip share), and the files say which.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "caissonrebar/plate_tables.h"
#include "plate_cases.h"
#include "plate_ritz.h"

namespace plategen {
namespace {

// Cells across the shorter side of the coarsest mesh.
constexpr int kCellsGenerate = 8;
constexpr int kCellsCheck = 4;
// --check: the largest difference to the committed tables.
constexpr double kCheckTolerance = 5e-4;
// Ritz degrees (along the shorter side) of the moments at the ends of free
// edges: the value from the higher, its estimated error the difference to
// the lower.
constexpr int kRitzDegree = 24, kRitzCoarseDegree = 20;

// The abscissa points of the library's tables.
std::vector<double> Points(const std::string& abscissa) {
    const auto points = caissonrebar::PlateAbscissa(abscissa);
    return {points.begin(), points.end()};
}

int EvenCells(double cells) { return std::max(2, 2 * static_cast<int>(std::lround(cells / 2.0))); }

struct Extrapolated {
    std::vector<double> values;  // per reading of the case's columns
    std::vector<double> errors;
};

// The moment along a free edge at its end, on the Ritz solution with the
// corner terms of plate_ritz.h (NaN when it does not solve).
double RitzFreeEnd(const PlateSpec& plate, int edge, int degree) {
    crplate::RitzPlate ritz;
    ritz.lx = plate.lx, ritz.ly = plate.ly;
    ritz.edges = plate.edges;
    ritz.cornerPoints = plate.cornerPoints;
    ritz.triangular = plate.load == Load::kTriangular;
    const crplate::RitzSolution solution = crplate::ProportionalRitz(ritz, degree);
    return solution.ok() ? crplate::RitzRead(solution, {crplate::RitzWhere::kFreeEnd, edge}) : std::nan("");
}

// Every candidate reading of a case at a ratio, extrapolated.
bool ComputeAt(const PlateCase& c, double ratio, int cells, Extrapolated& out) {
    double divisor = 1.0;
    const PlateSpec plate = PlateAt(c, ratio, divisor);
    const double shorter = std::min(plate.lx, plate.ly);
    const int nx0 = EvenCells(cells * plate.lx / shorter), ny0 = EvenCells(cells * plate.ly / shorter);
    std::vector<Reading> readings;
    for (const Column& column : c.columns) readings.insert(readings.end(), column.readings.begin(), column.readings.end());
    std::vector<std::vector<double>> levels;
    for (int level = 1; level <= 4; level *= 2) {
        MomentField field;
        if (!SolvePlate(plate, nx0 * level, ny0 * level, field)) return false;
        std::vector<double> values;
        for (const Reading& r : readings) values.push_back(Read(field, r) / divisor);
        levels.push_back(std::move(values));
    }
    out.values.clear();
    out.errors.clear();
    for (std::size_t k = 0; k < readings.size(); ++k) {
        const Reading& r = readings[k];
        if (r.where == Where::kCantileverStrips) {
            out.values.push_back(CantileverStripShare(ratio, r.axis));
            out.errors.push_back(0.0);
            continue;
        }
        if (r.where == Where::kFreeEnd) {
            // A fixed edge meets the free one there and the element values
            // converge only as h^0.35: the Ritz solution resolves the corner.
            const double fine = RitzFreeEnd(plate, r.axis, kRitzDegree) / divisor;
            const double coarse = RitzFreeEnd(plate, r.axis, kRitzCoarseDegree) / divisor;
            if (!std::isfinite(fine) || !std::isfinite(coarse)) return false;
            out.values.push_back(fine);
            out.errors.push_back(std::fabs(fine - coarse));
            continue;
        }
        if (r.where == Where::kFreeMiddle || r.where == Where::kFreeLargest) {
            // Nodal moments along a free edge are averaged over elements on
            // one side only: their error falls with h as well as h², and both
            // terms are removed. The error is estimated by the last step.
            const double coarse = 2.0 * levels[1][k] - levels[0][k];
            const double fine = 2.0 * levels[2][k] - levels[1][k];
            const double value = (4.0 * fine - coarse) / 3.0;
            out.values.push_back(value);
            out.errors.push_back(std::fabs(value - fine));
            continue;
        }
        const double coarse = (4.0 * levels[1][k] - levels[0][k]) / 3.0;
        const double fine = (4.0 * levels[2][k] - levels[1][k]) / 3.0;
        out.values.push_back(fine);
        out.errors.push_back(std::fabs(fine - coarse));
    }
    return true;
}

// The candidate of each column nearest its handbook value at ratio 1.0, as
// an index into the flat list of readings.
std::vector<std::size_t> Choose(const PlateCase& c, const Extrapolated& atOne) {
    std::vector<std::size_t> chosen;
    std::size_t flat = 0;
    for (const Column& column : c.columns) {
        std::size_t best = flat;
        for (std::size_t k = 0; k < column.readings.size(); ++k, ++flat)
            if (std::fabs(atOne.values[flat] - column.telling) < std::fabs(atOne.values[best] - column.telling))
                best = flat;
        chosen.push_back(best);
    }
    return chosen;
}

const Reading& ReadingAt(const PlateCase& c, std::size_t flat) {
    for (const Column& column : c.columns) {
        if (flat < column.readings.size()) return column.readings[flat];
        flat -= column.readings.size();
    }
    return c.columns.front().readings.front();
}

std::string Fixed4(double v) {
    char text[32];
    // No "-0.0000".
    std::snprintf(text, sizeof text, "%.4f", std::fabs(v) < 5e-5 ? 0.0 : v);
    return text;
}

std::string Scientific(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1e", v);
    return text;
}

struct CaseResult {
    std::vector<std::vector<double>> rows;  // per point: the columns
    std::vector<double> columnErrors;       // largest estimated error per column
    std::vector<std::size_t> chosen;
    std::vector<double> atOne;              // chosen values at ratio 1.0
};

bool ComputeCase(const PlateCase& c, int cells, const std::vector<double>& points, CaseResult& result) {
    Extrapolated one;
    if (!ComputeAt(c, 1.0, cells, one)) return false;
    result.chosen = Choose(c, one);
    result.columnErrors.assign(c.columns.size(), 0.0);
    result.atOne.clear();
    for (std::size_t flat : result.chosen) result.atOne.push_back(one.values[flat]);
    result.rows.clear();
    for (double x : points) {
        Extrapolated e;
        if (!ComputeAt(c, x, cells, e)) return false;
        std::vector<double> row;
        for (std::size_t col = 0; col < result.chosen.size(); ++col) {
            row.push_back(e.values[result.chosen[col]]);
            result.columnErrors[col] = std::max(result.columnErrors[col], e.errors[result.chosen[col]]);
        }
        result.rows.push_back(std::move(row));
    }
    return true;
}

std::string CaseText(const PlateCase& c, const CaseResult& r) {
    std::ostringstream out;
    out << "//\n// " << c.name << "\n";
    for (std::size_t col = 0; col < c.columns.size(); ++col) {
        const Column& column = c.columns[col];
        out << "//   " << column.name << ": " << Describe(ReadingAt(c, r.chosen[col])) << "; at 1.0 "
            << Fixed4(r.atOne[col]) << " (handbook " << Fixed4(column.telling) << "); estimated error "
            << Scientific(r.columnErrors[col]) << "\n";
    }
    out << "table " << c.name << " " << c.abscissa << " " << c.columns.size() << "\n";
    const std::vector<double> points = Points(c.abscissa);
    for (std::size_t p = 0; p < points.size(); ++p) {
        out << Fixed4(points[p]);
        for (double v : r.rows[p]) out << " " << Fixed4(v);
        out << "\n";
    }
    return out.str();
}

std::string Header(bool triangular) {
    std::ostringstream out;
    out << "// Rectangular plate moment coefficients, Poisson's ratio 0, "
        << (triangular ? "triangular load (q at edge 0, 0 at edge 2), ratio ly / lx.\n"
                       : "uniform load, ratio lx / ly (Z2_G2_L: the longer side over the shorter).\n");
    out << "// Per case the line \"table <case> <abscissa> <columns>\", then per abscissa point\n"
           "// the ratio and one coefficient per result, in the order of the case's results.\n"
           "// Generated by caisson_plategen on ElemSolver's TGC-9 thin plate triangles, four to\n"
           "// a rectangular cell, on meshes of "
        << kCellsGenerate << ", " << 2 * kCellsGenerate << " and " << 4 * kCellsGenerate
        << " cells across the shorter side. Simply\n"
           "// supported edges hold w and the slope along the edge, fixed edges w and both\n"
           "// rotations, point-supported corners w. Each value is extrapolated in h² from\n"
           "// the two finer meshes; its estimated error is the difference to the\n"
           "// extrapolation from the two coarser ones. Moments along free edges away from\n"
           "// their ends (nodal values averaged from one side) are extrapolated in h from\n"
           "// each mesh pair and those two results in h²; their estimated error is the\n"
           "// size of that second step. At the end of a free edge that meets a fixed one\n"
           "// the element values converge only as h^0.35: those moments are taken from a\n"
           "// Ritz solution (Legendre polynomials times edge factors plus the corner's\n"
           "// singular term r^2.3523 F(theta)) of degree "
        << kRitzDegree << " along the shorter side and\n"
           "// in proportion along the longer; their estimated error is the difference\n"
           "// to degree "
        << kRitzCoarseDegree << ".\n";
    if (!triangular)
        out << "// The fixed edges of Z2_G2_L take the shares of crossing cantilever strips\n"
               "// whose ends deflect alike (closed form).\n";
    out << "// Each column reads the plate where its handbook value at ratio 1.0 says; the\n"
           "// choice, that value and the largest estimated error over the abscissa are\n"
           "// given per column.\n"
           "// Reviewing engineer:\n";
    return out.str();
}

int Generate(const std::string& folder) {
    const auto start = std::chrono::steady_clock::now();
    for (const bool triangular : {false, true}) {
        std::string text = Header(triangular);
        for (const PlateCase& c : triangular ? TriangularCases() : UniformCases()) {
            CaseResult r;
            if (!ComputeCase(c, kCellsGenerate, Points(c.abscissa), r)) {
                std::fprintf(stderr, "caisson_plategen: %s did not solve\n", c.name.c_str());
                return 1;
            }
            text += CaseText(c, r);
            std::printf("%s %-11s largest estimated error %s; at 1.0:", triangular ? "triangular" : "uniform   ",
                        c.name.c_str(), Scientific(*std::max_element(r.columnErrors.begin(), r.columnErrors.end())).c_str());
            for (std::size_t col = 0; col < c.columns.size(); ++col)
                std::printf(" %s (%s)", Fixed4(r.atOne[col]).c_str(), Fixed4(c.columns[col].telling).c_str());
            std::printf("\n");
            std::fflush(stdout);
        }
        const std::string path = folder + (triangular ? "/plate_triangular.txt" : "/plate_uniform.txt");
        std::ofstream file(path, std::ios::binary);
        file << text;
        if (!file.good()) {
            std::fprintf(stderr, "caisson_plategen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("caisson_plategen: %.1f s\n", seconds);
    return 0;
}

// The committed table of a case, or null.
const caissonrebar::PlateTable* Find(const std::vector<caissonrebar::PlateTable>& tables, const std::string& name) {
    for (const auto& t : tables)
        if (t.name == name) return &t;
    return nullptr;
}

bool ReadTables(const std::string& path, caissonrebar::PlateLoad load, std::vector<caissonrebar::PlateTable>& tables) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return file.good() || file.eof() ? caissonrebar::ReadPlateTables(bytes, load, tables) : false;
}

// Cases and ratios recomputed by --check.
struct CheckItem {
    bool triangular;
    std::string name;
    std::vector<double> ratios;
};

int Check(const std::string& folder) {
    std::vector<caissonrebar::PlateTable> uniform, triangular;
    if (!ReadTables(folder + "/plate_uniform.txt", caissonrebar::PlateLoad::kUniform, uniform) ||
        !ReadTables(folder + "/plate_triangular.txt", caissonrebar::PlateLoad::kTriangular, triangular)) {
        std::fprintf(stderr, "caisson_plategen --check: the tables in %s do not read\n", folder.c_str());
        return 1;
    }
    // Cases whose readings converge on coarse meshes (the corner values of
    // free edges next to fixed ones do not).
    const std::vector<CheckItem> items = {{false, "J4", {0.5, 0.75, 1.0, 1.4286, 2.0}},
                                          {false, "G4", {0.5, 1.0, 2.0}},
                                          {false, "Z1_J3", {0.5, 1.0}},
                                          {false, "Z4", {0.5, 1.0}},
                                          {true, "G4", {0.5, 1.0, 2.0}},
                                          {true, "Z1_J2_G1", {1.0}}};
    double worst = 0.0;
    int failures = 0;
    for (const CheckItem& item : items) {
        const auto cases = item.triangular ? TriangularCases() : UniformCases();
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const PlateCase& p) { return p.name == item.name; });
        const caissonrebar::PlateTable* table = Find(item.triangular ? triangular : uniform, item.name);
        if (c == cases.end() || !table) return 1;
        CaseResult r;
        if (!ComputeCase(*c, kCellsCheck, item.ratios, r)) return 1;
        for (std::size_t p = 0; p < item.ratios.size(); ++p) {
            const auto at = std::find_if(table->x.begin(), table->x.end(),
                                         [&](float x) { return std::fabs(x - item.ratios[p]) < 5e-5; });
            const std::size_t row = static_cast<std::size_t>(at - table->x.begin());
            for (std::size_t col = 0; col < r.rows[p].size(); ++col) {
                const double diff = std::fabs(r.rows[p][col] - table->columns[col][row]);
                worst = std::max(worst, diff);
                if (diff > kCheckTolerance) {
                    ++failures;
                    std::printf("%s %s at %.4f column %zu: %.5f, committed %.4f\n",
                                item.triangular ? "triangular" : "uniform", item.name.c_str(), item.ratios[p], col + 1,
                                r.rows[p][col], table->columns[col][row]);
                }
            }
        }
    }
    std::printf("caisson_plategen --check: largest difference %.1e (tolerance %.0e)\n", worst, kCheckTolerance);
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace plategen

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--check") return plategen::Check(args[1]);
    if (args.size() == 1 && args[0] != "--check") return plategen::Generate(args[0]);
    std::fprintf(stderr, "usage: caisson_plategen <folder> | caisson_plategen --check <folder>\n");
    return 2;
}
