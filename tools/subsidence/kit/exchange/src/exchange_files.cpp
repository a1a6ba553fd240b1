// The exchange files with the gravity-wharf design program.

#include "subsidence/exchange_files.h"

#include <filesystem>
#include <memory>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <ui/requests.h>

namespace subsidence {

namespace {

constexpr int kExchangeLineBytes = 290;
// A combination record takes at least its name and its parameter line.
constexpr std::size_t kMinCombinationBytes = 4;

// Reads `count` records into the list; false at the first broken one.
bool ReadCombinations(calcframe::TextFile& f, int count, std::vector<CGRQWWDJSActionCombination>* into) {
    // The count comes from the file, so it is bounded by the bytes left before the loop starts:
    // with 40 bytes left, at most 10 records are accepted. The sign is tested first because the
    // cast to an unsigned type would hide it. A count of zero passes and reads nothing.
    if (count < 0 || static_cast<std::size_t>(count) > f.BytesLeft() / kMinCombinationBytes) return false;
    for (int i = 0; i < count; ++i) {
        CGRQWWDJSActionCombination record;
        // The end of the file is tested again for each record, since the bound above uses only the
        // smallest record size and longer records can use up the file sooner.
        if (f.BytesLeft() == 0 || !record.LoadData(&f)) return false;
        // A null list still parses each record, which moves the file position past a route the
        // caller does not want.
        if (into) into->push_back(std::move(record));
    }
    return true;
}

bool ReadCountLine(calcframe::TextFile& f, int& count) {
    std::string line;
    return fgets_skip_comment(line, kExchangeLineBytes, &f) && calcframe::vsscanf(line, "%d\n", &count) == 1;
}

}  // namespace

std::string StabilityExchangePath(const std::string& workPath) {
    if (workPath.empty()) return {};
    std::filesystem::path work = std::filesystem::absolute(workPath).lexically_normal();
    // "C:/jobs/a/" normalises to a path without a file name. Its parent is "C:/jobs/a", so the
    // next line yields "C:/jobs/HostStability/..." and not a folder inside the work folder.
    if (!work.has_filename()) work = work.parent_path();  // trailing separators
    return (work.parent_path() / "HostStability" / "WenDing_Exchange.dat").string();
}

bool ReadStabilityCalcLength(const std::string& workPath, double& length) {
    auto file = calcframe::TextFile::Open(StabilityExchangePath(workPath), "rt");
    if (!file) return false;
    std::string line;
    int count = 0;
    double read = 0;
    // Both fields must convert here, whereas ReadStabilityRoute accepts a first line that holds
    // the count alone.
    if (!fgets_skip_comment(line, kExchangeLineBytes, file.get()) ||
        calcframe::vsscanf(line, "%d,%g\n", &count, &read) != 2)
        return false;
    length = read;
    return true;
}

bool ReadStabilityRoute(calcframe::TextFile& file, int route, std::vector<CGRQWWDJSActionCombination>& into) {
    if (route != 0 && route != 1) return false;
    std::vector<CGRQWWDJSActionCombination> scratch;
    std::string line;
    int firstCount = 0;
    double length = 0;
    // The routes follow each other without an offset, so route 1 is reached only by parsing every
    // record of route 0. A broken record in route 0 therefore fails both routes, while damage in
    // route 1 leaves route 0 readable.
    bool whole = fgets_skip_comment(line, kExchangeLineBytes, &file) &&
                 calcframe::vsscanf(line, "%d,%g\n", &firstCount, &length) >= 1 &&
                 ReadCombinations(file, firstCount, route == 0 ? &scratch : nullptr);
    if (whole && route == 1) {
        int secondCount = 0;
        whole = ReadCountLine(file, secondCount) && ReadCombinations(file, secondCount, &scratch);
    }
    if (!whole) return false;
    // The caller's list is touched only once everything has been read; the entries it already
    // holds stay in front.
    for (CGRQWWDJSActionCombination& combination : scratch) into.push_back(std::move(combination));
    return true;
}

int ImportStabilityCombinations(const std::string& workPath, int route,
                                std::vector<CGRQWWDJSActionCombination>& list) {
    auto file = calcframe::TextFile::Open(StabilityExchangePath(workPath), "rt");
    const bool whole = file && ReadStabilityRoute(*file, route, list);
    if (!whole) {
        ui::MessageBox(nullptr, "无稳定计算组合信息，读入失败!");
        return 0;
    }
    ui::MessageBox(nullptr, "读入成功!");
    return 1;
}

int WriteDJYLExchange(const std::string& path, const std::vector<DJYLRoute>& routes) {
    // All routes are checked before the file is opened, so a refusal writes nothing. Surplus
    // bed-stress records are accepted and not written.
    for (const DJYLRoute& route : routes) {
        if (route.bedStresses.size() < route.combinations.size()) return 0;
        for (std::size_t i = 0; i < route.combinations.size(); ++i)
            if (!route.combinations[i] || !route.bedStresses[i]) return 0;
    }
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    // Stands in for a route the caller did not pass, so the file still gets two count lines; with
    // one route given, the second reads 0.
    static const DJYLRoute kNoRoute;
    for (int r = 0; r < kExchangeRoutes; ++r) {
        const DJYLRoute& route = r < static_cast<int>(routes.size()) ? routes[static_cast<std::size_t>(r)] : kNoRoute;
        file->Printf("%d\n", static_cast<int>(route.combinations.size()));
        for (std::size_t i = 0; i < route.combinations.size(); ++i) {
            route.combinations[i]->SaveData(file.get());
            route.bedStresses[i]->SaveData(file.get());
        }
    }
    return file->Close() ? 1 : 0;
}

}  // namespace subsidence
