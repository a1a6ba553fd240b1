/*
 * Reads and writes both result kinds through one shared set of helpers, so on disk the two differ
 * just in their tag. The path overloads open the file and pass it to the open-file overloads,
 * which write or check the tag first and then handle the line of two values. Loading must follow
 * the order of saving, tag before values.
 */
#include "tendoncalc/wanqu_result.h"

#include <cmath>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>

namespace {

constexpr int kResultLineBuffer = 490;

int SaveValues(CJsResultBase& result, calcframe::TextFile* f, const char* tag, float v1, float v2) {
    if (!f) return 0;
    result.SetBiaoShi(f, tag);
    f->Printf("%f,%f\n", v1, v2);
    return 1;
}

int LoadValues(CJsResultBase& result, calcframe::TextFile* f, const char* tag, float& v1, float& v2) {
    if (!f || !result.CheckBiaoShi(f, tag)) return 0;
    std::string line;
    // A file that ends after its tag still counts as loaded: 1 comes back and both values stay.
    if (fgets_skip_comment(line, kResultLineBuffer, f) == 0) return 1;
    // Parsing goes into copies, so a non-finite second number cannot leave a new first value
    // beside an old second one.
    float a = v1, b = v2;
    calcframe::NonFiniteWatch watch;
    calcframe::vsscanf(line, "%f,%f", &a, &b);
    if (watch.First().empty() && std::isfinite(a) && std::isfinite(b)) {
        v1 = a;
        v2 = b;
    }
    return 1;
}

template <class Result>
int SaveToPath(Result& result, const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return 0;
    result.SaveData(f.get());
    // Close decides the outcome, since buffered output can fail as late as the final flush.
    return f->Close() ? 1 : 0;
}

template <class Result>
int LoadFromPath(Result& result, const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "rt");
    return f ? result.LoadData(f.get()) : 0;
}

}  // namespace

int CWanQuResult::bModified() { return 0; }
int CWanQuResult::SaveData(calcframe::TextFile* f) { return SaveValues(*this, f, kTag, fValue1, fValue2); }
int CWanQuResult::LoadData(calcframe::TextFile* f) { return LoadValues(*this, f, kTag, fValue1, fValue2); }
int CWanQuResult::SaveData(const std::string& path) { return SaveToPath(*this, path); }
int CWanQuResult::LoadData(const std::string& path) { return LoadFromPath(*this, path); }

int CZhouXinResult::bModified() { return 0; }
int CZhouXinResult::SaveData(calcframe::TextFile* f) { return SaveValues(*this, f, kTag, fValue1, fValue2); }
int CZhouXinResult::LoadData(calcframe::TextFile* f) { return LoadValues(*this, f, kTag, fValue1, fValue2); }
int CZhouXinResult::SaveData(const std::string& path) { return SaveToPath(*this, path); }
int CZhouXinResult::LoadData(const std::string& path) { return LoadFromPath(*this, path); }
