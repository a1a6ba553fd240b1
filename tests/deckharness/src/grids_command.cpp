// grids <loadset-file> <out-dir>: every load grid of both periods filled
// over the load set (switches on, a case with action points taken as
// fixed, the second construction-period machine current), as cell lines
// (grids.txt) and as the tables of a document (grids.rtf).

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/rtf.h>

#include "deckharness/registry.h"
#include "deckloads/slab_data.h"
#include "load_files.h"
#include "loadgrids/grid_cells.h"
#include "piercalc/load_grids.h"

namespace {

// Fills thirteen grids from one load set and puts each out twice, as text lines and as a table of
// an RTF document. Make ties each grid to the same SlabData, so the switches set on its load set
// reach them all. The grids are refreshed in list order, which matters because the count grids
// change the lists that later ones show. The exit code is 2 for a wrong argument count and 1 when
// the load set cannot be read or the document not written.
struct NamedGrid {
    std::string title;
    std::unique_ptr<CMTTable> grid;
};

// The grid keeps the address of data, so data must outlive it; Grids declares data before the list
// of grids for that reason.
template <class Grid>
NamedGrid Make(const char* title, CJsBase_Ban& data) {
    auto grid = std::make_unique<Grid>();
    grid->m_pData = &data;
    return {title, std::move(grid)};
}

int Grids(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: deckharness grids <loadset-file> <out-dir>\n";
        return 2;
    }
    deckloads_test::SlabData data;
    // A reference, not a copy: the changes made through s are what the grids see.
    CBanHeZai& s = data.m_BanHeZai;
    if (!deckharness::ReadRecordFile(args[0], s)) {
        err << args[0] << ": not a whole load set\n";
        return 1;
    }
    s.m_bJX = s.m_bJX_SGQ = 1;
    s.m_bXJFC = 1;
    s.m_nCurJX_SGQ = 1;  // the six-wheel machine
    // The fixed flag is not stored in the file, and the case grid keeps points only for fixed
    // cases, so it is set again here before any grid runs.
    for (auto* cases : {&s.m_aGK, &s.m_aGK_SGQ})
        for (std::size_t i = 0; i < cases->size(); ++i)
            if ((*cases)[i].m_nPtNum > 0) (*cases)[i].m_bDingDian = 1;
    std::vector<NamedGrid> grids;
    // The count grids first: they size the lists the others show.
    grids.push_back(Make<CTabLJGK_Num>("使用期流机工况数", data));
    grids.push_back(Make<CTabLJGK_Num_SGQ>("施工期流机工况数", data));
    grids.push_back(Make<CTabJXHZ>("使用期流机参数", data));
    grids.push_back(Make<CTabJXHZ_SGQ>("施工期流机参数", data));
    grids.push_back(Make<CTabLunZai>("使用期车轮", data));
    grids.push_back(Make<CTabLunZai_SGQ>("施工期车轮", data));
    grids.push_back(Make<CTabJunBuHZ>("箱角/板角荷载", data));
    grids.push_back(Make<CTabLJGK>("使用期流机工况", data));
    grids.push_back(Make<CTabLJGK_SGQ>("施工期流机工况", data));
    grids.push_back(Make<CTabLJPt_Num>("使用期作用点数", data));
    grids.push_back(Make<CTabLJPt_Num_SGQ>("施工期作用点数", data));
    grids.push_back(Make<CTabLJPt>("使用期作用点", data));
    grids.push_back(Make<CTabLJPt_SGQ>("施工期作用点", data));

    std::error_code ec;
    // With ec a failure does not throw; a missing folder shows when grids.rtf is opened.
    std::filesystem::create_directories(args[1], ec);
    std::string lines;
    CRTF rtf;
    if (!rtf.Open(args[1] + "/grids.rtf")) {
        err << "cannot open grids.rtf\n";
        return 1;
    }
    for (NamedGrid& g : grids) {
        // Refreshed before either output, so both show the same cells.
        g.grid->ReSetCellData();
        lines += "[" + g.title + "]\n" + loadgrids_test::CellLines(*g.grid);
        rtf.InsertText("%s\n", g.title);
        rtf.InsertTable(g.grid.get(), 20, 190, g.grid->HasTitles() ? 1 : 0, 1, 0);
    }
    std::ofstream(args[1] + "/grids.txt", std::ios::binary) << lines;
    if (!rtf.Close()) {
        err << "cannot write grids.rtf\n";
        return 1;
    }
    out << grids.size() << " grids\n";
    return 0;
}

const deckharness::RegisterCommand kGrids("grids", "<loadset-file> <out-dir>", Grids);

}  // namespace
