// The actions a combination of the settlement and bearing tools lists.

#include <string>

#include <calcframe/typed_format.h>

#include "subsidence/bed_actions.h"
#include "subsidence/bed_host_reads.h"

namespace subsidence {

namespace {

// Thin wrapper that fills in the factors every action starts with, so the assembly code below
// gives only name, action type, load type, index and inclusion. It holds a reference, so the
// combination must outlive it.
class ActionList {
public:
    explicit ActionList(CGRQWWDJSActionCombination& combination) : c_(combination) {}
    // The index numbers a load within its own list. The evaluator finds the load again by the same
    // numbering in actionTag, so both sides must count alike: for crane wheels 0 is the front rail
    // and 1 the rear, for yard loads it is the zero-based position.
    void Add(const std::string& name, MT_ACTION_TYPE type, MT_LOAD_TYPE load, int index = 0, int included = 1) {
        c_.AddGRQWWDJSAction(name, type, load, 1.0, 0, included, 1.0, 1.0, 1.0, index);
    }

private:
    CGRQWWDJSActionCombination& c_;
};

// Names shown to the user count from one, while the indices stored with the actions count from
// zero.
std::string Numbered(const char* format, int n) { return calcframe::FormatTyped(format, n); }

// The crane's rails: the rear rail by its type, then the front rail.
void AddCrane(ActionList& list, int rearType, bool seismic) {
    // A rear rail on the structure loads it directly through its wheels; one on the fill reaches
    // the wall only as earth pressure. With type 0 neither branch runs and the front rail alone is
    // listed.
    if (rearType == 1) list.Add("起重机后轨轮压", mtaction::kVariable, mtload::kCraneWheel, 1);
    if (rearType == 2) {
        if (seismic)
            list.Add("起重机后轨地震土压力", mtaction::kSeismic, mtload::kRearRailSeismicEarth, 0);
        else
            list.Add("起重机后轨土压力", mtaction::kVariable, mtload::kRearRailEarth, 0);
    }
    list.Add("起重机前轨轮压", mtaction::kVariable, mtload::kCraneWheel, 0);
}

// Yard and custom loads behind (earth pressure) or in front of (on the
// structure) the plane.
void AddSurcharges(ActionList& list, const gravitymodel::CGRQWGongCheng& project, int k, double plane, bool seismic) {
    const std::vector<HostStrip> yards = HostYardLoads(project, k);
    for (std::size_t j = 0; j < yards.size(); ++j) {
        const int n = static_cast<int>(j) + 1;
        const int index = static_cast<int>(j);
        // The two side tests are independent, so a strip across the plane is listed twice, once as
        // earth pressure and once as load on the structure. With the plane at 10, a strip from 8
        // of width 6 ends at 14 and passes both tests; the evaluator later cuts the structure's
        // share back to the plane.
        if (yards[j].x + yards[j].width > plane) {
            if (seismic)
                list.Add(Numbered("堆货%d地震土压力", n), mtaction::kSeismic, mtload::kStorageSeismicEarth, index);
            else
                list.Add(Numbered("堆货%d土压力", n), mtaction::kVariable, mtload::kStorageEarth, index);
        }
        if (yards[j].x < plane) {
            // Both branches use the same load type, so the evaluation is identical. The action
            // type differs, and with it whether the factor pass at the end touches the action.
            if (seismic)
                list.Add(Numbered("堆货%d荷载", n), mtaction::kSeismic, mtload::kStorage, index);
            else
                list.Add(Numbered("堆货荷载%d", n), mtaction::kVariable, mtload::kStorage, index);
        }
    }
    const std::vector<HostStrip> strips = HostCustomStrips(project, k);
    for (std::size_t j = 0; j < strips.size(); ++j) {
        const int n = static_cast<int>(j) + 1;
        const int index = static_cast<int>(j);
        if (strips[j].x + strips[j].width > plane) {
            if (seismic)
                list.Add(Numbered("自定义分布荷载%d地震土压力", n), mtaction::kSeismic, mtload::kUserLoadSeismicEarth,
                         index);
            else
                list.Add(Numbered("自定义分布荷载%d土压力", n), mtaction::kVariable, mtload::kUserLoadEarth, index);
        }
        // Unlike a yard load, the part of a custom load on the structure stays a variable action
        // in a seismic combination too.
        if (strips[j].x < plane)
            list.Add(Numbered("自定义分布荷载%d", n), mtaction::kVariable, mtload::kUserLoad, index);
    }
    const std::vector<HostPoint> points = HostCustomPoints(project, k);
    for (std::size_t j = 0; j < points.size(); ++j) {
        const int n = static_cast<int>(j) + 1;
        // Point loads continue the numbering of the strips, because both share one load type. With
        // 3 strips the second point gets index 4, and the evaluator subtracts the strip count to
        // get back to 1.
        const int index = static_cast<int>(strips.size() + j);
        // A point has no width, so it goes to one side only, never to both.
        if (points[j].x > plane) {
            if (seismic)
                list.Add(Numbered("自定义集中荷载%d地震土压力", n), mtaction::kSeismic, mtload::kUserLoadSeismicEarth,
                         index);
            else
                list.Add(Numbered("自定义集中荷载%d土压力", n), mtaction::kVariable, mtload::kUserLoadEarth, index);
        } else {
            list.Add(Numbered("自定义集中荷载%d", n), mtaction::kVariable, mtload::kUserLoad, index);
        }
    }
}

}  // namespace

// Returns 1 on every path, also for null arguments, so the result does not tell whether anything
// was listed.
int AssembleChenJiangActions(int condition, const gravitymodel::CGRQWGongCheng* project,
                             const gravitymodel::CGRQWDuanMianBase* section, CGRQWWDJSActionCombination* combination,
                             const AssemblyOptions& options) {
    if (!combination) return 1;
    // Clearing comes before the project and section checks, so a call without them leaves an empty
    // list and not the actions of an earlier run. The combination's kind, water level and backfill
    // flag are read after this point.
    combination->Clear();
    if (!project || !section) return 1;
    // The plane taken at the backfill top decides the side of every surcharge and the type of the
    // crane's rear rail.
    const double plane = section->GetTYLX(HostBackfillTop(*project));
    ActionList list(*combination);
    const int kind = combination->combType;
    if (HostWharfType(*project) == 0) {
        list.Add("结构及填料自重", mtaction::kPermanent, mtload::kSelfWeight);
        if (kind != mtcomb::kTransient) list.Add("结构上部填料自重", mtaction::kPermanent, mtload::kTopFillWeight);
        const int rearType = HostCraneOf(*section, condition, plane).rearRailType;
        if (kind == mtcomb::kPersistent) {
            // Residual water pressure is left out at water level indices 0 and 1.
            if (combination->waterLevel != 0 && combination->waterLevel != 1)
                list.Add("剩余水压力", mtaction::kPermanent, mtload::kResidualWater);
            list.Add("填料土压力", mtaction::kPermanent, mtload::kEarthPressure);
            list.Add("波浪力", mtaction::kVariable, mtload::kWaveForce);
            list.Add("浮托力", mtaction::kVariable, mtload::kWaveUplift);
            list.Add("系缆力", mtaction::kVariable, mtload::kMooring);
            AddCrane(list, rearType, false);
            AddSurcharges(list, *project, condition, plane, false);
        } else if (kind == mtcomb::kTransient) {
            // Without backfill a transient combination holds only the self-weight, the wave force
            // and the uplift.
            const bool backfill = combination->hasBackfill != 0;
            if (backfill) list.Add("施工期填料土压力", mtaction::kPermanent, mtload::kEarthPressure);
            list.Add("波浪力", mtaction::kVariable, mtload::kWaveForce);
            list.Add("浮托力", mtaction::kVariable, mtload::kWaveUplift);
            if (backfill) {
                if (options.transientMooring) list.Add("系缆力", mtaction::kVariable, mtload::kMooring);
                const std::vector<HostStrip> strips = HostConstructionStrips(*project, condition);
                for (std::size_t j = 0; j < strips.size(); ++j)
                    if (strips[j].x + strips[j].width > plane)
                        list.Add(Numbered("施工期堆载%d土压力", static_cast<int>(j) + 1), mtaction::kVariable,
                                 mtload::kUserLoadEarth, static_cast<int>(j));
                // The same numbering as for custom loads, but counted after the construction
                // strips. The evaluator picks the construction lists for transient combinations
                // for this reason; changing one side alone would attach actions to the wrong
                // loads.
                const std::vector<HostPoint> points = HostConstructionPoints(*project, condition);
                for (std::size_t j = 0; j < points.size(); ++j)
                    if (points[j].x > plane)
                        list.Add(Numbered("施工期集中荷载%d土压力", static_cast<int>(j) + 1), mtaction::kVariable,
                                 mtload::kUserLoadEarth, static_cast<int>(strips.size() + j));
            }
        } else if (kind == mtcomb::kSeismic) {
            list.Add("结构水平地震惯性力", mtaction::kSeismic, mtload::kSeismicH);
            list.Add("结构竖向地震惯性力", mtaction::kSeismic, mtload::kSeismicV);
            list.Add("结构上填料水平地震惯性力", mtaction::kSeismic, mtload::kFillSeismicH);
            list.Add("结构上填料竖向地震惯性力", mtaction::kSeismic, mtload::kFillSeismicV);
            list.Add("填料地震土压力", mtaction::kSeismic, mtload::kSeismicEarthPressure);
            // The final 0 lists the mooring force as not included, so it appears in the
            // combination without taking part by default.
            list.Add("系缆力", mtaction::kVariable, mtload::kMooring, 0, 0);
            AddCrane(list, rearType, true);
            AddSurcharges(list, *project, condition, plane, true);
        }
    }
    // Runs after the whole list is built, so it covers every action whichever branch added it.
    // Seismic actions match neither test and keep the factors they were added with.
    if (options.factorPass)
        for (const std::unique_ptr<CMTAction>& action : combination->actions) {
            if (action->actionType == mtaction::kPermanent) action->partialFactor = 1.0;
            if (action->actionType == mtaction::kVariable) action->quasiPermFactor = 0.6;
        }
    return 1;
}

}  // namespace subsidence
