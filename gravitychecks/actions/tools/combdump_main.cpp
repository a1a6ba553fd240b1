// combdump <file> [--rewrite <out>]: the stability combinations of an
// exchange file ("%d,%g" or "%d" count line, that many combination records,
// repeated per route to the end of the file). Prints per combination its
// document head and actions, the γ and ψ in force of each participating
// action and γd; --rewrite writes the counts and records back.

#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <calcframe/field_scan.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <gravitychecks/mt_action.h>
#include <gravitymodel/record_lines.h>

namespace {

// Dumps a file of stability combinations to standard output and can write it back. main checks the
// arguments, ReadRoutes loads the whole file, Print shows it and Rewrite saves it on request. A
// broken route ends the run before anything is printed or written. Each Route remembers how many
// fields its count line had, so that the rewritten line has the same form. The exit code is 2 for
// wrong usage and 1 for a failed read or write.
struct Route {
    int countFields = 0;  // fields of the count line (1 or 2)
    double length = 0;    // the calculation length of a two-field line
    std::vector<CGRQWWDJSActionCombination> combinations;
};

// Takes the text of paragraphs only: other kinds of block are skipped, and a paragraph's runs are
// joined without separators.
std::string DocumentText(const CRTF& writer) {
    std::string text;
    for (const auto& block : writer.GetDocument().blocks)
        if (const auto* paragraph = std::get_if<calcframe::doc::Paragraph>(&block)) {
            for (const auto& run : paragraph->runs) text += run.text;
            text += "\n";
        }
    return text;
}

bool ReadRoutes(calcframe::TextFile& f, std::vector<Route>& routes) {
    std::string line;
    // A false result here counts as the end of the input, so a file without any line gives no
    // routes and still succeeds. Within a record the same result is an error.
    while (gravitymodel::ReadRecordLine(&f, 290, line)) {
        Route route;
        int count = 0;
        route.countFields = calcframe::vsscanf(line, "%d,%g", &count, &route.length);
        // A line "3,25.5" gives two fields; "3" gives one and leaves the length at 0. A count of 0
        // is valid and makes a route without combinations.
        if (route.countFields < 1 || count < 0) {
            std::fprintf(stderr, "combdump: route %zu: no count line\n", routes.size() + 1);
            return false;
        }
        for (int i = 0; i < count; ++i) {
            // A fresh object per record keeps values of the previous combination from leaking into
            // this one.
            CGRQWWDJSActionCombination combination;
            if (!combination.LoadData(&f)) {
                std::fprintf(stderr, "combdump: route %zu: record %d is broken\n", routes.size() + 1, i + 1);
                return false;
            }
            route.combinations.push_back(std::move(combination));
        }
        routes.push_back(std::move(route));
    }
    return true;
}

// The routes are not const because OutJSS is not a const method.
void Print(std::vector<Route>& routes) {
    for (std::size_t r = 0; r < routes.size(); ++r) {
        std::printf("== route %zu: %zu combinations\n", r + 1, routes[r].combinations.size());
        for (auto& combination : routes[r].combinations) {
            CRTF writer;
            combination.OutJSS(&writer, 0);
            std::printf("%s", DocumentText(writer).c_str());
            for (std::size_t i = 0; i < combination.actions.size(); ++i) {
                const CMTAction& action = *combination.actions[i];
                if (action.participates != 1) continue;
                // GetZhXS is given the position in the full action list, so i also counts the
                // actions skipped above.
                std::printf("  %s: gamma %.3f psi %.3f\n", action.name.c_str(), action.partialFactor,
                            combination.GetZhXS(static_cast<int>(i)));
            }
            std::printf("  gamma_d %.3f\n", combination.GetGamad(1));
        }
    }
}

bool Rewrite(const std::vector<Route>& routes, const std::string& path) {
    auto out = calcframe::TextFile::Open(path, "wt");
    if (!out) return false;
    for (const Route& route : routes) {
        // The count comes from the records held, not from the line read, as ReadRoutes relies on
        // it to know how many records follow.
        const int count = static_cast<int>(route.combinations.size());
        if (route.countFields >= 2) out->Printf("%d,%f\n", count, route.length);
        else out->Printf("%d\n", count);
        for (const auto& combination : route.combinations) combination.SaveData(out.get());
    }
    // The outcome of closing the file decides whether the rewrite succeeded.
    return out->Close();
}

}  // namespace

int main(int argc, char** argv) {
    // Accepts just the file name, or the file name with --rewrite and an output path; --rewrite
    // without a path is a usage error.
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--rewrite")) {
        std::fprintf(stderr, "usage: combdump <file> [--rewrite <out>]\n");
        return 2;
    }
    auto f = calcframe::TextFile::Open(argv[1], "rt");
    if (!f) {
        std::fprintf(stderr, "combdump: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Route> routes;
    if (!ReadRoutes(*f, routes)) return 1;
    Print(routes);
    if (argc == 4 && !Rewrite(routes, argv[3])) {
        std::fprintf(stderr, "combdump: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
