#pragma once
// The two text files the settlement and bearing tools share with the
// gravity-wharf design program: the stability exchange file it writes in
// the folder "HostStability" beside the work folder (the calculation length
// and the stability combinations of each process route), and the
// bed-stress exchange file the tools write into the work folder.

#include <string>
#include <vector>

#include <calcframe/text_file.h>
#include <gravitychecks/mt_action.h>
#include <gravitychecks/wending_result.h>

namespace subsidence {

inline constexpr int kExchangeRoutes = 2;

// The work folder's parent + "HostStability/WenDing_Exchange.dat", from the
// absolute work path; empty for an empty work path. Nothing of any file
// enters the path.
std::string StabilityExchangePath(const std::string& workPath);

// L of the stability file's first line ("%d,%g", the count unused); false
// (length unchanged) when the file is missing or its first line holds no
// length.
bool ReadStabilityCalcLength(const std::string& workPath, double& length);

// The stability combinations of route 0 or 1 from the file's content,
// appended to the list: all or nothing (false, list unchanged, for a file
// not whole up to the route's records or another route).
bool ReadStabilityRoute(calcframe::TextFile& file, int route, std::vector<CGRQWWDJSActionCombination>& list);

// Appends the stability combinations of route 0 or 1 to the list: all or
// nothing. Shows "无稳定计算组合信息，读入失败!" and returns 0 when the file
// is missing, a count is out of what the file can hold or a record is
// broken (list unchanged); else "读入成功!" and 1.
int ImportStabilityCombinations(const std::string& workPath, int route,
                                std::vector<CGRQWWDJSActionCombination>& list);

// One route of the bed-stress exchange file: its combinations and, in the
// same order, their bed-stress records.
struct DJYLRoute {
    std::vector<const CGRQWWDJSActionCombination*> combinations;
    std::vector<const CGRQWJiChuangYingLi*> bedStresses;
};

// Writes both routes (a missing route counts 0): the count line, then per
// combination its record and its bed-stress record, as one atomic file.
// 0, nothing written, when a counted combination lacks its bed-stress
// record or the file cannot be written; else 1.
int WriteDJYLExchange(const std::string& path, const std::vector<DJYLRoute>& routes);

}  // namespace subsidence
