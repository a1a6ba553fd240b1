// The caisson harness: the default project, its fixture file, the host's
// design run and the written results.

#include "caisson_host/caisson_host.h"

#include <fstream>
#include <functional>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <gravitychecks/action_types.h>

#include "caissonrebar/section_fields.h"
#include "support/caisson_fixture.h"

namespace caissonhost {

namespace {

// WriteProject puts this line first and ReadProject demands it at the start of the first line, so
// a change here makes the committed fixtures unreadable until they are written again.
constexpr const char* kTag = "CaissonHarness,1";
// Poisson's ratio for the slab's plates only; the walls' lower panels take cr_fixture::kPoisson in
// RunWall.
constexpr double kPoisson = 0.2;
// α3 of transient combinations and (element 2) of the others.
constexpr double kAlpha3 = 1.0;
// CalCrack and the final crack tables must take the same constants, otherwise the printed α3 would
// not be the one behind the printed widths.
constexpr double kAlpha3s[3] = {1.0, 1.0, 1.0};

// Every combination holds the same two actions, one permanent and one variable storage load; only
// the name and the type tell them apart.
CGRQWActionCombination Combination(const char* name, int type) {
    CGRQWActionCombination c;
    c.name = name;
    c.combType = type;
    c.AddAction("土压力", mtaction::kPermanent, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
    c.AddAction("堆货荷载", mtaction::kVariable, mtload::kStorage, 0, 1, 1, 0, 0.6, 0.7, 0);
    return c;
}

// spanKind 0 is the toe and 1 a box cell. The length m_dL stays 4.0 m while Ly varies: 4.0 m for a
// cell, 2.0 m for the toe. q1 and q2 are the load's two end values in kPa, for the toe its tip and
// then its root. combKind goes into both the load set and the combination, which have to name the
// same kind.
CGRQWRCCaissonSlabSpan SlabSpan(int spanKind, int combKind, int row, double Ly, double q1, double q2) {
    CGRQWRCCaissonSlabSpan s;
    s.nSpanKind = spanKind;
    s.nCellNo = row;
    s.m_dL = 4.0;
    s.dLy = Ly;
    s.dThick = 0.5;
    s.m_ZH.m_nKind = combKind;
    s.m_ZH.AddLoad(cr_fixture::Action(spanKind == 0 ? "水压力" : "土压力", 0, 0, 1.0, q1, q2));
    s.m_Comb.m_nKind = combKind;
    return s;
}

// Builds one combination of each kind 0, 1 and 2 with equal loads: three cells under 20 kPa and
// the toe. The final lists are sized to three here because SlabEnvelope takes its row count from
// m_FinalTrans; left empty, no row would receive any steel.
std::unique_ptr<CGRQWRCCaissonSlab> DefaultSlab(int groups, double toeTip, double toeRoot) {
    auto slab = std::make_unique<CGRQWRCCaissonSlab>();
    slab->SetName("底板");
    slab->bHasToe = 1;
    slab->m_nCombGroups = groups;
    for (int kind : {0, 1, 2}) {
        CGRQWRCCaissonSlabComb comb;
        for (int row = 0; row < 3; ++row) comb.m_Spans.push_back(SlabSpan(1, kind, row, 4.0, 20, 20));
        comb.m_Toe = SlabSpan(0, kind, 0, 2.0, toeTip, toeRoot);
        slab->m_Combs[0].push_back(comb);
    }
    if (groups == 2) slab->m_Combs[1] = slab->m_Combs[0];
    slab->m_FinalTrans.assign(3, CMTRCSpanFinal());
    slab->m_FinalLong.assign(3, CMTRCSpanFinal());
    return slab;
}

// Readers of the fixture: one line, one count bounded by the bytes left.
bool Line(calcframe::TextFile* f, std::string& line) { return fgets_skip_comment(line, 490, f) > 0; }

// Reads a count and refuses it before anything is allocated for it. An item takes at least two
// bytes, a character and its line end, so with 10 bytes left a count of 6 is refused even when
// `most` allows it. Zero passes; a caller that needs at least one checks that itself. On false n
// may already hold the refused number, so it must not be used.
bool Count(calcframe::TextFile* f, int& n, int most) {
    std::string line;
    if (!Line(f, line) || calcframe::vsscanf(line, "%d", &n) != 1) return false;
    return n >= 0 && n <= most && static_cast<std::size_t>(n) <= f->BytesLeft() / 2;
}

}  // namespace

Project DefaultProject(Fixture fixture) {
    const bool twoGroups = fixture == Fixture::kTwoGroups;
    Project p;
    const int groups = twoGroups ? 2 : 1;
    p.walls.push_back(cr_fixture::Wall());
    // The partition's kind sends it down RunWall's axial branch, which the front wall alone would
    // not reach.
    if (twoGroups) {
        auto partition = cr_fixture::Wall();
        partition->SetName("横隔墙");
        partition->m_nJieGou = gravitymodel::CX_HengGe;
        p.walls.push_back(std::move(partition));
    }
    for (auto& wall : p.walls) {
        wall->m_nCombGroups = groups;
        // The second group is a plain copy of the first, so both groups give equal results in the
        // design.
        if (twoGroups) wall->combinations[1] = wall->combinations[0];
    }
    const bool heavyToe = fixture == Fixture::kHeavyToe;
    // Toe pressures at the tip and the root. By default the root moment is 10·2²/2 +
    // (10·2/2)·(2/3) = 26.67 kN·m per metre; the heavy toe gives 150·2²/2 = 300.
    p.slab = DefaultSlab(groups, heavyToe ? 150 : 10, heavyToe ? 150 : 20);
    // With one group actions[1] stays empty, and WriteProject takes that emptiness as the sign of
    // a single group.
    for (int g = 0; g < groups; ++g)
        p.actions[g] = {Combination("持久组合", mtcomb::kPersistent), Combination("短暂组合(沉放)", mtcomb::kTransient),
                        Combination("地震组合", mtcomb::kSeismic)};
    return p;
}

// The order of the writes is the file format and has to change together with ReadProject. The slab
// goes last here although the reader takes it at any place among the members, so a file with its
// slab first is written back in another order.
std::string WriteProject(Project& p) {
    auto f = calcframe::TextFile::ToMemory();
    f->Printf("%s\n", kTag);
    f->Printf("%d\n", static_cast<int>(p.walls.size()) + (p.slab ? 1 : 0));
    for (auto& wall : p.walls) {
        // The kind goes ahead of the block because the reader needs it to choose the member's
        // class before it loads the block.
        f->Printf("%d\n", static_cast<int>(wall->m_nJieGou));
        wall->SaveData(f.get());
    }
    if (p.slab) {
        f->Printf("%d\n", 0);
        p.slab->SaveData(f.get());
    }
    const int groups = p.actions[1].empty() ? 1 : 2;
    f->Printf("%d\n", groups);
    for (int g = 0; g < groups; ++g) {
        f->Printf("%d\n", static_cast<int>(p.actions[g].size()));
        for (const CGRQWActionCombination& c : p.actions[g]) c.SaveData(f.get());
    }
    return f->Bytes();
}

// Everything is read into a local project that is moved out only at the very end, so each early
// return leaves the caller's project as it was and sets the message.
bool ReadProject(const std::string& bytes, Project& project, std::string& error) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    Project p;
    std::string line;
    if (!Line(f.get(), line) || line.rfind(kTag, 0) != 0) {
        error = "not a caisson harness fixture";
        return false;
    }
    int members = 0;
    if (!Count(f.get(), members, 100)) {
        error = "the member count does not fit the file";
        return false;
    }
    for (int m = 0; m < members; ++m) {
        int kind = -1;
        if (!Line(f.get(), line) || calcframe::vsscanf(line, "%d", &kind) != 1 || kind < 0 || kind > 5) {
            error = calcframe::FormatTyped("member %d: no member kind", m + 1);
            return false;
        }
        int loaded = 0;
        // Points at the loaded member, whichever branch made it, for the kind check below.
        const CGRQWRCChenXiangGJ* member = nullptr;
        if (kind == 0) {
            if (p.slab) {
                error = "a second slab";
                return false;
            }
            p.slab = std::make_unique<CGRQWRCCaissonSlab>();
            loaded = p.slab->LoadData(f.get());
            member = p.slab.get();
        } else {
            // A block of the current version holds no member kind: the
            // kind line gives it.
            auto wall = std::make_unique<CGRQWRCCaissonWall>();
            // Set before LoadData, so that a block that names its own kind overwrites this value
            // and the check after loading can see the difference.
            wall->m_nJieGou = static_cast<gravitymodel::MT_CX_JIEGOU>(kind);
            loaded = wall->LoadData(f.get());
            member = wall.get();
            // Moving the unique_ptr does not move the wall itself, so `member` stays valid even
            // when the vector grows.
            p.walls.push_back(std::move(wall));
        }
        if (loaded != 1) {
            error = calcframe::FormatTyped("member %d: its block does not read", m + 1);
            return false;
        }
        // Blocks of the first version name a kind of their own.
        if (member->m_nJieGou != kind) {
            error = calcframe::FormatTyped("member %d: its block names kind %d, its line %d", m + 1,
                                           static_cast<int>(member->m_nJieGou), kind);
            return false;
        }
    }
    int groups = 0;
    // Count lets zero through, hence the separate lower limit.
    if (!Count(f.get(), groups, 2) || groups < 1) {
        error = "the group count is not 1 or 2";
        return false;
    }
    for (int g = 0; g < groups; ++g) {
        int n = 0;
        if (!Count(f.get(), n, 1000)) {
            error = calcframe::FormatTyped("group %d: the combination count does not fit the file", g + 1);
            return false;
        }
        // n is already limited to 1000 and to half the bytes left, which keeps a damaged count
        // from causing a huge allocation.
        p.actions[g].resize(static_cast<std::size_t>(n));
        for (CGRQWActionCombination& c : p.actions[g])
            if (c.LoadData(f.get()) != 1) {
                error = calcframe::FormatTyped("group %d: an action combination does not read", g + 1);
                return false;
            }
    }
    project = std::move(p);
    return true;
}

namespace {

// Works in two stages: loads, internal forces and required steel for every group, combination and
// phase, then the finals from all of them together. FillFinals must therefore stay after the
// loops. Here the bars are transferred after the crack widths, while RunSlab does it before them.
void RunWall(CGRQWRCCaissonWall& wall) {
    const bool axial = wall.m_nJieGou == gravitymodel::CX_HengGe || wall.m_nJieGou == gravitymodel::CX_ZongGe;
    CLiangJMData& beam = wall.BeamData();
    wall.InitSecData(25, beam);
    // Needed in addition to the beam data, not in its place: the lower panels of an axial wall are
    // still designed as beams.
    if (axial) wall.InitSecData(wall.ColumnData());
    for (int g = 0; g < wall.m_nCombGroups; ++g)
        for (CGRQWRCCaissonWallComb& comb : wall.combinations[static_cast<std::size_t>(g)])
            for (CGRQWRCCaissonWallPhase& phase : comb.phases) {
                for (CGRQWRCCaissonWallBarUp& strip : phase.strips) {
                    for (CGRQWRCCaissonWallSpanUp& span : strip.spans) span.CalLoad();
                    strip.CalMV();
                    if (axial) {
                        // The section data are shared by all strips, so the height is set anew
                        // before each CalAs; otherwise the previous strip's thickness would be
                        // used. Metres become millimetres: 0.5 gives 500.
                        caissonrebar::columnfields::Height(wall.ColumnData()) =
                            static_cast<float>(strip.thickness * 1000);
                        strip.CalAs(wall.ColumnData(), wall.m_dCover1);
                    } else {
                        caissonrebar::beamfields::Height(beam) = static_cast<float>(strip.thickness * 1000);
                        strip.CalAs(beam, wall.m_dCover1);
                    }
                }
                phase.lower.CalLoad();
                phase.lower.CalMV(cr_fixture::kPoisson);
                // The beam data may still hold a strip's height, or in an axial wall an earlier
                // phase's panel height, so it is set again for this panel.
                caissonrebar::beamfields::Height(beam) = static_cast<float>(phase.lower.thickness * 1000);
                for (CGRQWRCCaissonWallSpanDown& panel : phase.lower.spans)
                    panel.CalAs(beam, wall.m_dCover1, wall.m_dCover2);
            }
    cr_fixture::FillFinals(wall);
    wall.SelectRein();
    wall.CalCrack(kAlpha3, kAlpha3s);
    wall.TransReinFromFinal();
    wall.MergeBothSideFinal(-1);
}

// The host's envelope of the slab: per row and direction the largest
// required steel over every group and combination.
void SlabEnvelope(CGRQWRCCaissonSlab& slab) {
    // The final lists, not the combinations, decide how many rows there are.
    const std::size_t rows = slab.m_FinalTrans.size();
    std::vector<cr_fixture::Governing> trans(rows), along(rows);
    cr_fixture::Governing toeTrans, toeLong;
    for (int g = 0; g < slab.m_nCombGroups; ++g) {
        const auto& combs = slab.m_Combs[static_cast<std::size_t>(g)];
        for (std::size_t c = 0; c < combs.size(); ++c) {
            const int ci = static_cast<int>(c);
            // A combination with fewer spans than rows adds nothing to the missing rows, and spans
            // beyond the last row are ignored.
            for (std::size_t k = 0; k < rows && k < combs[c].m_Spans.size(); ++k) {
                trans[k].Take(combs[c].m_Spans[k].m_Res, g, ci);
                along[k].Take(combs[c].m_Spans[k].m_ResLong, g, ci);
            }
            if (slab.bHasToe) {
                toeTrans.Take(combs[c].m_Toe.m_Res, g, ci);
                toeLong.Take(combs[c].m_Toe.m_ResLong, g, ci);
            }
        }
    }
    for (std::size_t k = 0; k < rows; ++k) {
        trans[k].Into(slab.m_FinalTrans[k]);
        along[k].Into(slab.m_FinalLong[k]);
    }
    // Also runs for a slab without a toe; nothing has been taken then, and the toe finals are
    // filled from the fresh Governing values.
    toeTrans.Into(slab.m_ToeFinalTrans);
    toeLong.Into(slab.m_ToeFinalLong);
}

// Designs the toe and the cells of every combination, then takes the envelope, chooses the bars
// and finds the crack widths. SlabEnvelope reads the steel results of all spans, so it can run
// only after the loop has finished.
void RunSlab(CGRQWRCCaissonSlab& slab) {
    CLiangJMData& data = slab.BeamData();
    slab.InitSecData(25, data);
    for (int g = 0; g < slab.m_nCombGroups; ++g)
        for (CGRQWRCCaissonSlabComb& comb : slab.m_Combs[static_cast<std::size_t>(g)]) {
            // All spans share one section data object, so each sets its own height, 0.5 m as 500
            // mm, just before its CalAs.
            auto design = [&](CGRQWRCCaissonSlabSpan& span) {
                span.CalLoad();
                span.CalMV(kPoisson);
                caissonrebar::beamfields::Height(data) = static_cast<float>(span.dThick * 1000);
                span.CalAs(data, slab.m_dCover1, slab.m_dCover2);
            };
            if (slab.bHasToe) design(comb.m_Toe);
            for (CGRQWRCCaissonSlabSpan& span : comb.m_Spans) design(span);
        }
    SlabEnvelope(slab);
    slab.SelectRein();
    slab.TransReinFromFinal();
    slab.CalCrack(kAlpha3, kAlpha3s);
}

}  // namespace

// Changes the members in place and must come before WriteOutputs, which reports the results they
// hold. A project without a slab is accepted.
void Run(Project& project) {
    for (auto& wall : project.walls) RunWall(*wall);
    if (project.slab) RunSlab(*project.slab);
}

namespace {

constexpr double kDrawingWidthMm = 160;
constexpr double kDrawingHeightMm = 120;
constexpr float kUnit = 100;

// Draws once and uses the same canvas for the document and for the DXF file, so the two show the
// same diagram. On false the message is set, and the drawing may already be in the document.
bool Diagram(CRTF& rtf, const std::string& folder, const std::string& name,
             const std::function<void(CBase_SGT*)>& draw, std::string& error) {
    auto canvas = CBase_SGT::NewMemDxf();
    if (!canvas) {
        error = "no drawing canvas";
        return false;
    }
    draw(canvas.get());
    rtf.InsertDXF(*canvas, kDrawingWidthMm, kDrawingHeightMm);
    rtf.InsertText("\n");
    if (canvas->Write_MemDxf_To_File(folder + "/" + name, 1) != 1) {
        error = "cannot write " + name;
        return false;
    }
    return true;
}

}  // namespace

// Stops at the first failure and leaves the files written up to then in the folder. The numbers in
// file names start at 1, so the first wall gives wall1.steel and wall1-g1-c1-p1.dxf.
bool WriteOutputs(Project& p, const std::string& folder, std::string& error) {
    CRTF rtf;
    if (rtf.Open(folder + "/caisson.rtf") != 1) {
        error = "cannot open the document";
        return false;
    }
    // The pointers lead into p.actions, so those vectors must not grow or shrink until the last
    // table is written. With a single group the second list is empty.
    const std::vector<CGRQWActionCombination*> pointers[2] = {
        [&] {
            std::vector<CGRQWActionCombination*> v;
            for (auto& c : p.actions[0]) v.push_back(&c);
            return v;
        }(),
        [&] {
            std::vector<CGRQWActionCombination*> v;
            for (auto& c : p.actions[1]) v.push_back(&c);
            return v;
        }()};
    for (std::size_t w = 0; w < p.walls.size(); ++w) {
        CGRQWRCCaissonWall& wall = *p.walls[w];
        // Chapter 1 holds the walls, numbered within it when there are several.
        const std::string chapter =
            p.walls.size() == 1 ? std::string("1") : calcframe::FormatTyped("1.%d", static_cast<int>(w) + 1);
        rtf.Push_ENV();
        rtf.SetCurBold(1);
        rtf.InsertText("%s %s\n", chapter, wall.m_szName);
        rtf.Pop_ENV();
        wall.Out_JSS_NeiLi_And_ReinTable(&rtf, pointers, chapter);
        wall.Out_JSS_Detail_CrackTable(&rtf, chapter);
        // Kind 1 is the transient table and takes its own α3; kind 0 takes element 2, in line with
        // what RunWall gave CalCrack.
        for (int kind : {0, 1}) wall.Out_JSS_Final_CrackTable(&rtf, kind, kind == 1 ? kAlpha3 : kAlpha3s[2]);
        for (int g = 0; g < wall.m_nCombGroups; ++g)
            for (std::size_t c = 0; c < wall.combinations[g].size(); ++c)
                for (std::size_t ph = 0; ph < wall.combinations[g][c].phases.size(); ++ph) {
                    const auto& phase = wall.combinations[g][c].phases[ph];
                    const std::string name = calcframe::FormatTyped("wall%d-g%d-c%d-p%d.dxf", static_cast<int>(w) + 1,
                                                                    g + 1, static_cast<int>(c) + 1,
                                                                    static_cast<int>(ph) + 1);
                    // Inside the lambda `c` is the canvas and hides the combination index of the
                    // loop; the file name is built before it for that reason too.
                    if (!Diagram(rtf, folder, name,
                                 [&](CBase_SGT* c) { phase.DrawLoadMV(c, wall.m_nJieGou, wall.equalSpans, 0, 0, kUnit); },
                                 error))
                        return false;
                }
        if (wall.SaveSteelResData(calcframe::FormatTyped("%s/wall%d.steel", folder, static_cast<int>(w) + 1).c_str()) != 1) {
            error = "cannot write a wall's steel file";
            return false;
        }
    }
    if (p.slab) {
        CGRQWRCCaissonSlab& slab = *p.slab;
        // Fixed at 2 however many walls there are, since several walls become 1.1, 1.2 and so on
        // within chapter 1.
        const int chapter = 2;
        slab.Out_JSS(&rtf, pointers, chapter);
        slab.Out_JSS_Detail_CrackTable(&rtf, rtf.GetRowParam(), calcframe::FormatTyped("%d.3", chapter));
        for (int transient : {0, 1}) slab.Out_JSS_Final_CrackTable(&rtf, transient, transient ? kAlpha3 : kAlpha3s[2]);
        for (int g = 0; g < slab.m_nCombGroups; ++g)
            for (std::size_t c = 0; c < slab.m_Combs[g].size(); ++c) {
                const auto& comb = slab.m_Combs[g][c];
                const std::string name =
                    calcframe::FormatTyped("slab-g%d-c%d.dxf", g + 1, static_cast<int>(c) + 1);
                if (!Diagram(rtf, folder, name, [&](CBase_SGT* cv) { comb.DrawLoadMV(cv, 0, 0, kUnit); }, error))
                    return false;
            }
        if (slab.SaveSteelResData((folder + "/slab.steel").c_str()) != 1) {
            error = "cannot write the slab's steel file";
            return false;
        }
    }
    // The document is closed and checked before the result file is opened, so a failure here
    // leaves no new caisson-result.dat.
    if (rtf.Close() != 1) {
        error = "cannot write the document";
        return false;
    }
    std::ofstream result(folder + "/caisson-result.dat", std::ios::binary);
    // The same format as caisson.dat, now with the designed members, so ReadProject can load it
    // again. Binary mode keeps the line ends as WriteProject made them.
    result << WriteProject(p);
    // A stream that failed to open ignores the output and stays failed, so this test reports that
    // case as well.
    if (!result) {
        error = "cannot write caisson-result.dat";
        return false;
    }
    return true;
}

}  // namespace caissonhost
