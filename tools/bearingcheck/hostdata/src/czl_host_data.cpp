// The bearing tool's host data, its file, its start values and its tabs.

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <gravitychecks/dijichengzaili.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <subsidence/bed_actions.h>
#include <subsidence/bed_host_reads.h>
#include <subsidence/exchange_files.h>
#include <calcframe/whole_record.h>

#include "bearingcheck/czl_host_data.h"

namespace bearingcheck {

namespace {

constexpr int kHostLineBytes = 300;
constexpr int kHostValueLineBytes = 400;
// A combination record takes at least two lines of two bytes.
constexpr std::size_t kMinCombinationBytes = 4;

// Fails on a missing count line, a count too large for the file or a record that does not load; a
// negative or unreadable count means an empty list. Records are appended as they are read, so
// after a failure the list may be partly filled and the caller has to discard it.
bool ReadCombinations(calcframe::TextFile& f, CombinationList& list) {
    std::string line;
    if (!fgets_skip_comment(line, kHostLineBytes, &f)) return false;
    int count = 0;
    calcframe::vsscanf(line, "%d", &count);
    if (count < 0) count = 0;
    // With 100 bytes left, at most 25 records are accepted. The check refuses an absurd count
    // before any record is created.
    if (static_cast<std::size_t>(count) > f.BytesLeft() / kMinCombinationBytes) return false;
    for (int i = 0; i < count; ++i) {
        auto combination = std::make_unique<CGRQWWDJSActionCombination>();
        if (!combination->LoadData(&f)) return false;
        list.push_back(std::move(combination));
    }
    return true;
}

// With two routes, index 0 gives "工艺1"; with a single route the titles carry no prefix.
std::string RoutePrefix(int routes, int route) {
    return routes > 1 ? calcframe::FormatTyped("%s%d", "工艺", route + 1) : std::string();
}

}  // namespace

int CDiJiCZLHostData::RouteCount() const { return project ? subsidence::HostConditionCount(*project) : 2; }

const gravitymodel::CGRQWDuanMianBase* CDiJiCZLHostData::Section() const {
    return scheme ? scheme->DuanMian.get() : nullptr;
}

// The order of the lines is the file format, and ReadFrom takes them in the same order. A change
// here needs a new kFileVersion and a matching branch there.
int CDiJiCZLHostData::WriteTo(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kFileVersion);
    // gammaRSeismic stands last, apart from the other two resistance factors: ReadFrom takes it
    // from version 7 on, and at the end it leaves the positions of the earlier values unchanged.
    f->Printf("%f,%d,%f,%f,%f,%f,%f,%d,%f,%f,%f,%d,%f,%f\n", calcLength, bedOnly, gamma0, gammaSigma,
              gammaSigmaBottom, bedCapacity, trenchCapacity, soilType, gammaS, gammaRPersistent, gammaRTransient,
              zoneCount, angleStep, gammaRSeismic);
    f->Printf("%f\n", sideLoad);
    // Both lists are written even for a one-route project, since ReadFrom expects two counts from
    // version 4 on.
    for (const CombinationList& list : routeCombinations) {
        f->Printf("%d\n", static_cast<int>(list.size()));
        for (const auto& combination : list) combination->SaveData(f);
    }
    borehole.Save_Data(f);
    f->Printf("%d\n", m_nNumJt);
    for (int i = 0; i < m_nNumJt; ++i) f->Printf("%s\n", m_strJtTitle[static_cast<std::size_t>(i)]);
    return 1;
}

// The version decides which parts are present: the borehole from 2, bedOnly and the figure titles
// from 3, the second route from 4, the side load from 5 and the seismic factor from 7.
int CDiJiCZLHostData::ReadFrom(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    const int version = ReadVersionLine(f, kFileVersion);
    if (version == 0) return 0;

    if (!fgets_skip_comment(line, kHostValueLineBytes, f)) return 0;
    // The scratch values start from the present members, so a part that an older version lacks,
    // such as the side load before version 5, keeps its present value.
    double length = calcLength, g0 = gamma0, gs = gammaSigma, gsb = gammaSigmaBottom, bed = bedCapacity,
           trench = trenchCapacity, factorS = gammaS, rp = gammaRPersistent, rt = gammaRTransient, step = angleStep,
           rs = gammaRSeismic, side = sideLoad;
    int only = bedOnly, type = soilType, zones = zoneCount;
    calcframe::vsscanf(line, "%g,%d,%g,%g,%g,%g,%g,%d,%g,%g,%g,%d,%g,%g", &length, &only, &g0, &gs, &gsb, &bed,
                       &trench, &type, &factorS, &rp, &rt, &zones, &step, &rs);
    // Older files have no seismic factor and take the persistent one: a stored 2.8 gives 2.8 for
    // both, not the default 1.5.
    if (version < 7) rs = rp;
    // The calculation's interval count and polar step, as the input page takes them.
    if (zones < 1 || zones > CDiJiChengZaiLiJiSuan::kMaxIntervals) return 0;
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!(step >= CDiJiChengZaiLiJiSuan::kMinSpiralStep && step <= CDiJiChengZaiLiJiSuan::kMaxSpiralStep)) return 0;
    if (version > 4) {
        if (!fgets_skip_comment(line, kHostValueLineBytes, f)) return 0;
        calcframe::vsscanf(line, "%g", &side);
    }
    std::array<CombinationList, kHostRoutes> routes;
    // Before version 4 a file holds one list. The second stays empty, and taking the scratch lists
    // over then also empties the object's second route.
    if (version < 4) {
        if (!ReadCombinations(*f, routes[0])) return 0;
    } else {
        for (CombinationList& list : routes)
            if (!ReadCombinations(*f, list)) return 0;
        // RouteCount depends on the project pointer, so the project must be set before loading;
        // without one, both routes are kept. The second list had to be read in any case to reach
        // the borehole behind it.
        if (RouteCount() < 2) routes[1].clear();
    }
    // Loaded into a copy, which for version 1 simply hands the present borehole back.
    gravitymodel::CMTBZZK hole = borehole;
    if (version > 1 &&
        !calcframe::ReadWholeRecord(
            *f, [&hole](calcframe::TextFile* file) { return hole.Load_Data(file); },
            [&hole](calcframe::TextFile* file) { hole.Save_Data(file); }))
        return 0;
    std::vector<std::string> titles;
    bool withTitles = false;
    // Versions 1 and 2 always end with bedOnly 0, whatever their settings line says, and leave the
    // present tab titles alone.
    if (version <= 2) {
        only = 0;
    } else {
        if (!fgets_skip_comment(line, kHostLineBytes, f)) return 0;
        int count = 0;
        calcframe::vsscanf(line, "%d", &count);
        // A count above kMaxTabs refuses the whole file instead of cutting the titles short.
        if (count < 0 || count > kMaxTabs) return 0;
        for (int i = 0; i < count; ++i) {
            if (!fgets_skip_comment(line, kHostLineBytes, f)) return 0;
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            // Stored without its line end, because WriteTo adds one itself.
            titles.push_back(line);
        }
        withTitles = true;
    }

    // Nothing can refuse the file from here on, which is what keeps the object unchanged after a
    // failed read.
    calcLength = length;
    bedOnly = only;
    gamma0 = g0;
    gammaSigma = gs;
    gammaSigmaBottom = gsb;
    bedCapacity = bed;
    trenchCapacity = trench;
    soilType = type;
    gammaS = factorS;
    gammaRPersistent = rp;
    gammaRTransient = rt;
    zoneCount = zones;
    angleStep = step;
    gammaRSeismic = rs;
    sideLoad = side;
    // The combinations held before are destroyed here, so a pointer to one of them must not be
    // kept across a load.
    routeCombinations = std::move(routes);
    borehole = hole;
    if (withTitles) {
        m_nNumJt = 0;
        for (const std::string& title : titles) AddJtTitle(title);
    }
    return 1;
}

// Rebuilds both tab lists from the route count, the soil type and the combination names, so it has
// to run again when one of these changes. For soil type 2 with 2 and 1 combinations on two routes
// it makes 1 + 2 + 1 + 1 = 5 figure tabs. CreateJt relies on this order.
void CDiJiCZLHostData::UpdateDiJiCZLTabs() {
    const int routes = RouteCount();
    m_nNumJt = 0;
    for (int r = 0; r < routes; ++r) {
        const std::string prefix = RoutePrefix(routes, r);
        AddJtTitle(calcframe::FormatTyped("%s%s", prefix, "基床应力结果简图"));
        if (soilType == 2)
            for (const auto& combination : routeCombinations[static_cast<std::size_t>(r)])
                AddJtTitle(calcframe::FormatTyped("%s%s土条详细图", prefix, combination->name));
    }
    m_nNumJss = 0;
    if (routes < 2) {
        AddJssTitle("简明计算书");
        AddJssTitle("详细计算书");
    } else {
        for (int r = 1; r <= 2; ++r) {
            AddJssTitle(calcframe::FormatTyped("%s%d%s", "工艺", r, "简明计算书"));
            AddJssTitle(calcframe::FormatTyped("%s%d%s", "工艺", r, "详细计算书"));
        }
    }
}

std::unique_ptr<CGRQWWDJSActionCombination> NewDiJiCZLCombination(int type) {
    auto combination = std::make_unique<CGRQWWDJSActionCombination>();
    // Set before SetGuiFanZHXS, which is given no type of its own.
    combination->combType = type;
    combination->SetGuiFanZHXS();
    combination->calcItemCount = 2;
    combination->calcItems[0].name = "抗滑移计算";
    combination->calcItems[1].name = "抗倾覆计算";
    return combination;
}

int AssembleDiJiCZLActions(int route, const gravitymodel::CGRQWGongCheng* project,
                           const gravitymodel::CGRQWDuanMianBase* section, CGRQWWDJSActionCombination* combination) {
    if (!project || !section || !combination) return 0;
    subsidence::AssemblyOptions options;
    options.transientMooring = false;
    options.factorPass = false;
    return subsidence::AssembleChenJiangActions(route, project, section, combination, options);
}

// Appends to the route lists without clearing them, so it is meant for fresh data; a second call
// would add another combination to each route.
int InitDiJiCZLHostData(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                        CDiJiCZLHostData& data, const std::string& workPath) {
    // The pointers go in first, because Section and RouteCount below read them.
    data.project = project;
    data.scheme = scheme;
    const gravitymodel::CGRQWDuanMianBase* section = data.Section();
    // The stability file has priority, and the length of the structure is used only when that read
    // fails and there is a section.
    if (!subsidence::ReadStabilityCalcLength(workPath, data.calcLength) && section)
        data.calcLength = subsidence::HostStructureLength(*section);
    for (int r = 0; r < data.RouteCount(); ++r) {
        auto combination = NewDiJiCZLCombination(mtcomb::kPersistent);
        AssembleDiJiCZLActions(r, project, section, combination.get());
        data.routeCombinations[static_cast<std::size_t>(r)].push_back(std::move(combination));
    }
    return 1;
}

// The project must already be set, as the tabs depend on RouteCount. RunDiJiCZLHost puts the
// caller's title in after this call, since the full name is overwritten here.
void FillDiJiCZLHostDescriptor(CDiJiCZLHostData& data) {
    data.m_strCode = "CZL";
    data.m_strCaption = "地基承载力计算";
    data.m_strFileStem = "BearingCheck";
    data.m_strFullName = "地基承载力计算";
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
    data.UpdateDiJiCZLTabs();
}

}  // namespace bearingcheck
