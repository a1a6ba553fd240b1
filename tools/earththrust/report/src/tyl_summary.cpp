// The host-mode parts of the earth-pressure document: the resultants of
// each reported profile about the front toe and the bed bottom, and the
// summary of the section's stored resultants per calculation level.

#include <cmath>

#include <calcframe/rtf.h>
#include <quaytables/rtf_table.h>
#include <winport/format.h>

#include "earththrust/earth_host_seam.h"
#include "earththrust/tuyali_ji_suan.h"

namespace {

// Prints host-mode resultants in two ways. OutResultants computes them from a profile handed over
// by the results section, while OutSummary tabulates values the host already stores, read through
// hostSeam. OutSummary runs OutSummaryTable once per load group for the use phase and, without
// earthquake, once for construction; BuildSummaryItems supplies the row list for each calculation
// level. OutSummaryTable uses data and hostSeam unchecked, so it relies on the IsHost test at the
// start of OutSummary.
constexpr int kRowLeft = 0;
constexpr int kRowHeight = 25;
constexpr int kPassiveKind = 1;
constexpr double kPassiveFactor = 0.3;

bool IsHost(const CTuYaLiData* d) { return d && d->standAlone == 0 && d->hostSeam; }

}  // namespace

void CTuYaLiToolJiSuan::OutResultants(CRTF* writer, const TYLProfile& profile, int, int passive) {
    if (!writer || !IsHost(data)) return;
    double gb = 0.0, em = 0.0, lever = 0.0;
    if (!data->hostSeam->HostResultantFrame(*data, gb, em, lever)) return;
    // The last key point marks the bed bottom, with gb standing in for an empty profile. The toe
    // lies em - gb higher: a last depth of 15 and a difference of 2 put zT at 13.
    const double zL = profile.empty() ? gb : profile.back().Depth;
    const double zT = zL - (em - gb);
    double E = 0.0, a = 0.0;
    // GetResultant returns the force and the depth at which it acts, so the moment is force times
    // distance to the reference depth: E = 100 acting at 9 about zT = 13 gives 400. Passive
    // pressure is taken as one force from component 0. Active pressure is split into components 1
    // and 2, and the vertical part takes its moment from the horizontal lever instead.
    if (passive) {
        CTuYaLiToolRes::GetResultant(profile, zT, E, a, 0);
        writer->InsertText("\n土压力对前趾端部的合力:%.3fkN/m  合力矩:%.3fkN.m/m\n", E, std::fabs((a - zT) * E));
    } else {
        CTuYaLiToolRes::GetResultant(profile, zT, E, a, 1);
        writer->InsertText("\n水平土压力对前趾端部的合力:%.3fkN/m  合力矩:%.3fkN.m/m\n", E, std::fabs((a - zT) * E));
        double ev = 0.0, av = 0.0;
        CTuYaLiToolRes::GetResultant(profile, zT, ev, av, 2);
        writer->InsertText("竖向土压力对前趾端部的合力:%.3fkN/m  合力矩:%.3fkN.m/m\n", ev, lever * ev);
    }
    CTuYaLiToolRes::GetResultant(profile, zL, E, a, passive ? 0 : 1);
    writer->InsertText("\n水平土压力对基床底的合力:%.3fkN/m  合力矩:%.3fkN.m/m\n", E, std::fabs((a - zL) * E));
}

// Lists the actions of one table, permanent ones first; OutSummaryTable depends on that order when
// it merges the category cells. The list is cleared first and stays empty if the phase has no
// record, which makes the caller skip the table. Load indices are kept from zero for the lookup
// and shown from one in the text.
void CTuYaLiToolJiSuan::BuildSummaryItems(std::vector<SummaryItem>& items, int group, int constructionPhase,
                                          int level) {
    items.clear();
    CTuYaLiData* d = constructionPhase ? buildData : data;
    if (!d) return;
    items.push_back({"墙后填料主动土压力", 0, 0});
    if (!constructionPhase) {
        if (level == 2) items.push_back({"基床前被动土压力", kPassiveKind, 0});
        // Origin kinds of the translation → the section's profile kinds.
        const struct {
            int origin;
            const char* text;
            int kind;
        } lists[] = {{0, "构件堆货荷载", 3}, {1, "稳定堆货荷载", 2}, {2, "起重机荷载", 4}, {4, "自定义集中荷载", 6}};
        for (const auto& list : lists)
            for (int n : d->Origins(list.origin, group))
                items.push_back({winport::Format("%s%d主动土压力", list.text, n + 1), list.kind, n});
    }
    // Origin 3 is read in both phases with the same kind 5; just the wording differs. Index 0
    // reads 堆货荷载1主动土压力 in construction and 自定义分布荷载1主动土压力 in use.
    for (int n : d->Origins(3, group))
        items.push_back({winport::Format("%s%d主动土压力", constructionPhase ? "堆货荷载" : "自定义分布荷载", n + 1), 5, n});
}

void CTuYaLiToolJiSuan::OutSummaryTable(CRTF* writer, int group, int usePhase, int number) {
    static const char* const kLevels[] = {"胸墙底面以上", "沉箱底面以上", "基床底面以上"};
    const int construction = usePhase ? 0 : 1;
    const int seismic = data->seismic;
    const std::vector<int> waterLevels = usePhase ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{1, 2, 4};
    int tableNumber = 0;
    // Construction starts at the second calculation level. The table number is counted apart from
    // t, so its first table still ends in .1.
    for (int t = usePhase ? 0 : 1; t < 3; ++t) {
        std::vector<SummaryItem> items;
        BuildSummaryItems(items, group, construction, t);
        if (items.empty()) continue;
        writer->InsertText(" %d.%d %s\n", number, ++tableNumber, kLevels[t]);
        CRTFTable table(writer);
        table.StartRow(kRowLeft, kRowHeight, 0, 0);
        // In the merge calls 1 opens a vertically merged cell and 2 continues it, which joins the
        // two header rows. The widths must add up alike in each row: 1200 + 2800 + 1300 + 2 * 2000
        // = 9300 here, and 4 * 1000 in place of the two wide cells below.
        for (const auto& [width, text] :
             {std::pair{1200, "分类"}, {2800, "作用"}, {1300, "水位"}})
            table.SetCellVmerge(table.AddCell(width, "%s", text), 1);
        table.AddCell(2000, "%s", "E(kN/m)");
        table.AddCell(2000, "%s", "M(kN/m.m)");
        table.EndRow();
        table.StartRow(kRowLeft, kRowHeight, 0, 0);
        for (int width : {1200, 2800, 1300}) table.SetCellVmerge(table.AddCell(width, "%s", ""), 2);
        for (const char* text : {"水平", "竖向", "水平", "竖向"}) table.AddCell(1000, "%s", text);
        table.EndRow();

        bool permanentStarted = false, variableStarted = false;
        for (const SummaryItem& item : items) {
            const bool passive = item.kind == kPassiveKind;
            bool itemStarted = false;
            for (int w : waterLevels) {
                double eh = 0.0, mh = 0.0, ev = 0.0, mv = 0.0;
                const int component = passive ? 0 : 1;
                // A level without a stored horizontal resultant is passed over before StartRow, so
                // it leaves no empty row.
                if (!data->hostSeam->HostStoredResultant(*data, item.kind, w, group, construction, seismic,
                                                         item.index, t, component, eh, mh))
                    continue;
                if (!passive)
                    data->hostSeam->HostStoredResultant(*data, item.kind, w, group, construction, seismic, item.index,
                                                        t, 2, ev, mv);
                const bool permanent = item.kind == 0 || passive;
                // Refers to the flag of the item's own category: the first row of a category
                // writes its name and opens the merged cell, later rows continue it. itemStarted
                // does the same for the action's name.
                bool& started = permanent ? permanentStarted : variableStarted;
                table.StartRow(kRowLeft, kRowHeight, 0, 0);
                table.SetCellVmerge(table.AddCell(1200, "%s", started ? "" : (permanent ? "永久作用" : "可变作用")),
                                    started ? 2 : 1);
                started = true;
                // The passive row has no water-level cell; its name spans both columns, 2800 +
                // 1300 = 4100. The force is reduced on printing, so a stored 100 appears as
                // 30.000.
                if (passive) {
                    table.AddCell(4100, "%s", item.text);
                    table.AddCell(1000, "%.3f", kPassiveFactor * eh);
                    table.AddCell(1000, "%s", "---");
                } else {
                    table.SetCellVmerge(table.AddCell(2800, "%s", itemStarted ? "" : item.text), itemStarted ? 2 : 1);
                    table.AddCell(1300, "%s", data->levelName[static_cast<std::size_t>(w)]);
                    table.AddCell(1000, "%.3f", eh);
                    table.AddCell(1000, "%.3f", ev);
                }
                itemStarted = true;
                // Moments are given for the two upper levels; at the bed bottom both moment cells
                // hold dashes.
                if (t == 2) {
                    table.AddCell(1000, "%s", "---");
                    table.AddCell(1000, "%s", "---");
                } else {
                    table.AddCell(1000, "%.3f", mh);
                    table.AddCell(1000, "%.3f", mv);
                }
                table.EndRow();
                // Passive pressure gets a single row, taken from the first water level that has a
                // stored value.
                if (passive) break;
            }
        }
        table.EndTable();
        writer->InsertText("\n\n");
    }
}

void CTuYaLiToolJiSuan::OutSummary(CRTF* writer) {
    if (!writer || !IsHost(data)) return;
    // The number of groups also sets the numbering: with two, the use phases are 1 and 2 and
    // construction is 3; with one they are 1 and 2.
    const int variants = data->hostSeam->HostLoadGroupCount(*data) == 2 ? 2 : 1;
    for (int i = 1; i <= variants; ++i) {
        const std::string name = variants == 2 ? winport::Format("工艺%d", i) : std::string();
        if (!data->seismic)
            writer->InsertText(" %d. %s使用期\n", i, name);
        else if (variants == 2)
            writer->InsertText(" %d %s\n", i, name);
        OutSummaryTable(writer, i - 1, 1, i);
    }
    if (!data->seismic) {
        writer->InsertText(" %d. 施工期\n", variants + 1);
        if (buildData) OutSummaryTable(writer, 0, 0, variants + 1);
    }
    writer->InsertText("注：表格中基床前被动土压力是乘系数0.3之后的值。");
}
