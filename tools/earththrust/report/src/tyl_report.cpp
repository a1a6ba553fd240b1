// The earth-pressure calculation document: head, known conditions and the
// key-point tables of every profile of a phase, numbered by water level.

#include <calcframe/rtf.h>
#include <gravitymodel/report_header.h>
#include <gravitymodel/tuyali.h>

#include "earththrust/earth_host_seam.h"
#include "earththrust/tuyali_ji_suan.h"
#include "earththrust/tyl_pages.h"

namespace {

// Writes one tab of the calculation document through a CRTF writer. CreateJss turns the tab number
// into a phase (1 use, 0 construction) and a load group, then calls OutKnownConditions and
// OutResults, or OutSummary for the last tab. OutResults goes through the water levels and follows
// each pressure table with the resultants of the same profile. Margin changes sit between Push_ENV
// and Pop_ENV, so a return added between the two would leave the changed margin in force for later
// text. Pressures up to the limit below count as none.
constexpr double kNoPressure = 0.00001;

void InsertGrid(CRTF* writer, CEasyTableWnd& table) { writer->InsertTable(&table, 2, 160, 1, 1, 1); }

// A layer table at the writer's height less 5.
void InsertLayers(CRTF* writer, CTuYaLiTuCeng& list) {
    CTYLTuCengTable table;
    table.list = &list;
    const int height = writer->GetCurZiGao();
    writer->SetCurZiGao(height - 5);
    InsertGrid(writer, table);
    // Puts back the height read before the table; without this, text after one layer table would
    // be 5 smaller, and after two 10 smaller.
    writer->SetCurZiGao(height);
}

// Copies the profile into a temporary load object, because the table is printed by that object's
// own method. The diagram has to come after the table, since it is placed in the room the table
// leaves at its side.
void OutTable(CRTF* writer, const TYLProfile& profile, double top, int modeA, int seismic) {
    writer->Push_ENV();
    writer->SetCurLeftMargin(0);
    gravitymodel::CMTTuYaLi load;
    load.KeyPts = profile;
    load.OutFenBuLiNew(writer, top, modeA, 0, seismic, 1);
    CTuYaLiToolRes::InsertProfileDiagram(writer, profile);  // beside the table
    writer->Pop_ENV();
}

}  // namespace

// The flag runs opposite to the phase number that BackfillIndex takes: a nonzero constructionPhase
// selects phase 0, and zero selects phase 1.
void CTuYaLiToolRes::OutBackfillTable(int level, CRTF* writer, int constructionPhase, double top) const {
    OutTable(writer, backfill[BackfillIndex(level, constructionPhase ? 0 : 1)], top, 0, data ? data->seismic : 0);
}

// Surcharge profiles are indexed by water level alone, without a phase, so the table top is the
// full section level; OutResults calls this for phase 1.
void CTuYaLiToolRes::OutSurchargeTable(int level, CRTF* writer) const {
    OutTable(writer, surcharge[static_cast<std::size_t>(level)], data ? data->sectionLevel[0] : 0.0, 1,
             data ? data->seismic : 0);
}

void CTuYaLiToolRes::OutLoadTable(CRTF* writer, const TYLProfile& profile, double top) const {
    OutTable(writer, profile, top, 1, data ? data->seismic : 0);
}

// Returns 1 on each path, also without a writer. AdoptWiring runs first because result, data and
// buildData are read right after it. If result or data is missing, the document consists of its
// head.
int CTuYaLiToolJiSuan::CreateJss(int tab, CRTF* writer) {
    AdoptWiring();
    if (!writer) return 1;
    writer->Push_ENV();
    gravitymodel::OutPutJSSHead(writer, "土压力计算",
                                {"《重力式码头设计与施工规范》JTS 167-2-2009", "《水运工程抗震设计规范》JTS 146-2012"});
    if (result && data) {
        const bool twoGroups =
            data->standAlone == 0 && data->hostSeam && data->hostSeam->HostLoadGroupCount(*data) == 2;
        // The order of the tests matters. With two load groups and m_nNumJss = 4, tabs 0 and 1
        // give the use phase for groups 0 and 1, tab 2 the construction phase and tab 3 the
        // summary. With one group and m_nNumJss = 3, tab 1 is already the construction phase. Tab
        // 0 is tested before the last-tab rule, so it stays the use phase even when it is the sole
        // tab.
        if (tab == 0) {
            OutKnownConditions(writer, 1);
            OutResults(writer, 1, 0);
        } else if (tab == 1 && twoGroups) {
            OutKnownConditions(writer, 1);
            OutResults(writer, 1, 1);
        } else if (tab != data->m_nNumJss - 1) {
            if (buildData) {
                OutKnownConditions(writer, 0);
                OutResults(writer, 0, 0);
            }
        } else {
            OutSummary(writer);
        }
    }
    writer->Pop_ENV();
    return 1;
}

void CTuYaLiToolJiSuan::OutKnownConditions(CRTF* writer, int phase) {
    CTuYaLiData* d = PhaseData(phase);
    if (!d) return;
    writer->Push_ENV();
    writer->SetCurLeftMargin(2);
    writer->InsertText("\n一、已知条件\n\n");
    // Host mode describes the wall back in words and lists the layers behind and in front of the
    // wall. Stand-alone mode prints the grids of the input page instead, filled from the record of
    // the requested phase.
    if (d->standAlone == 0) {
        const bool actual = data->hostSeam && data->hostSeam->HostActualWallBack(*data);
        writer->InsertText(actual ? "实际墙背，墙后趾上填料重不考虑\n" : "假想墙背，外摩擦角取0\n");
        writer->InsertText("墙后地层：\n");
        InsertLayers(writer, d->backLayers);
        writer->InsertText("\n墙前地层:\n");
        InsertLayers(writer, d->frontLayers);
        writer->InsertText("\n");
    } else {
        CTYLQiangTable wall;
        wall.m_pData = d;
        writer->InsertText("基本信息：\n");
        InsertGrid(writer, wall);
        CTYLShuiWeiTable levels;
        levels.m_pData = d;
        writer->InsertText("\n计算水位:\n");
        InsertGrid(writer, levels);
        if (d->seismic) {
            gravitymodel::CMTDiZhenTable seismic;
            seismic.m_pDiZhen = &d->seismicData;
            seismic.m_bShort = 1;
            writer->InsertText("\n地震信息:\n");
            InsertGrid(writer, seismic);
        }
        writer->InsertText("\n墙后填料:\n");
        InsertLayers(writer, d->backLayers);
        CTYLHeZaiTable loads;
        loads.m_pData = d;
        if (d->distributedCount[0] > 0) {
            writer->InsertText("\n地面分布荷载:\n");
            InsertGrid(writer, loads);
        }
        if (d->concentratedCount[0] > 0) {
            // The same grid object is switched from distributed to concentrated loads, so this
            // must follow the insertion of the distributed table above.
            loads.m_nKind = 1;
            writer->InsertText("\n地面集中荷载:\n");
            InsertGrid(writer, loads);
        }
        writer->InsertText("\n");
    }
    writer->Pop_ENV();
}

void CTuYaLiToolJiSuan::OutResults(CRTF* writer, int phase, int group) {
    CTuYaLiData* d = PhaseData(phase);
    if (!d || !result) return;
    // Construction results have no group dimension, so whatever group the caller passes, the load
    // counts and names are read from group 0.
    if (phase == 0) group = 0;
    const CTuYaLiToolRes& res = *result;
    writer->InsertText("\n\n");
    writer->Push_ENV();
    writer->SetCurLeftMargin(2);
    writer->InsertText("二、计算结果\n");
    // Elevation from which key-point depths are counted. In construction the top lies lower by
    // topOffset: a section level of 5.0 with an offset of 1.5 gives 3.5.
    const double top = phase == 1 ? d->sectionLevel[0] : d->sectionLevel[0] - d->topOffset;
    int n = 0;
    for (int k = 0; k < d->levelCount; ++k) {
        // Construction leaves out levels 0 and 3. The counter n rises only for printed levels, so
        // levels 1, 2 and 4 are headed 2.1, 2.2 and 2.3.
        if (phase == 0 && (k == 0 || k == 3)) continue;
        const std::string s = "2." + std::to_string(++n);
        writer->InsertText("\n%s %s\n\n", s, d->levelName[static_cast<std::size_t>(k)]);
        int j = 1;
        writer->InsertText(" %s.%d 墙后填料土压力\n", s, j);
        res.OutBackfillTable(k, writer, phase == 0, top);
        OutResultants(writer, res.backfill[CTuYaLiToolRes::BackfillIndex(k, phase)], phase, 0);
        if (phase == 1 && d->groundLoad > kNoPressure) {
            j = 2;
            writer->InsertText("\n %s.%d 均载土压力\n", s, j);
            res.OutSurchargeTable(k, writer);
            OutResultants(writer, res.surcharge[static_cast<std::size_t>(k)], phase, 0);
        }
        // Prints one kind of load and holds back its heading, and the step of j, until a load with
        // noticeable pressure turns up; a kind without any leaves no gap in the numbering. The
        // last number is the load's own position: if the first of two loads is skipped, the second
        // still ends in .2.
        auto loadSection = [&](const char* heading, int count, auto profileOf, auto nameOf) {
            bool any = false;
            for (int m = 0; m < count; ++m) {
                const TYLProfile& p = profileOf(m);
                if (CTuYaLiToolRes::MaxAbs(p, 0) <= kNoPressure) continue;
                if (!any) {
                    ++j;
                    writer->InsertText(heading, s, j);
                    any = true;
                }
                writer->InsertText("\n  %s.%d.%d %s土压力\n", s, j, m + 1, nameOf(m));
                res.OutLoadTable(writer, p, top);
                OutResultants(writer, p, phase, 0);
            }
        };
        loadSection(
            "\n %s.%d 局布荷载土压力\n", d->distributedCount[group],
            [&](int m) -> const TYLProfile& {
                return phase == 1 ? res.distributedUse[CTuYaLiToolRes::UseLoadIndex(group, k, m)]
                                  : res.distributedBuild[CTuYaLiToolRes::BuildLoadIndex(k, m)];
            },
            [&](int m) { return d->FenBu(group, m).Name; });
        loadSection(
            "\n %s.%d 集中荷载土压力\n", d->concentratedCount[group],
            [&](int m) -> const TYLProfile& {
                return phase == 1 ? res.concentratedUse[CTuYaLiToolRes::UseLoadIndex(group, k, m)]
                                  : res.concentratedBuild[CTuYaLiToolRes::BuildLoadIndex(k, m)];
            },
            [&](int m) { return d->JiZhong(group, m).Name; });
        const TYLProfile& passive = res.passive[static_cast<std::size_t>(k)];
        // Passive pressure needs the host's front layers and the use phase. It closes the level,
        // so j + 1 is used without being stored, and its depths count from sectionLevel[1] instead
        // of the top used for the other tables.
        if (phase == 1 && d->standAlone == 0 && !d->frontLayers.layers.empty() && !passive.empty()) {
            writer->InsertText("\n");
            writer->InsertText(" %s.%d 墙前被动土压力\n", s, j + 1);
            writer->Push_ENV();
            writer->SetCurLeftMargin(0);
            gravitymodel::CMTTuYaLi load;
            load.KeyPts = passive;
            load.OutFenBuLiNew(writer, d->sectionLevel[1], 0, 1, d->seismic, 0);
            writer->Pop_ENV();
            OutResultants(writer, passive, phase, 1);
        }
    }
    writer->Pop_ENV();
}
