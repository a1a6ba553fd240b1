// zhujm_section_fixture <folder> <golden folder> [--update]: draws four
// column sections (rectangle of either direction, I section with haunches,
// circle of two bar kinds) through FillBarPositions and Draw_JieMian into
// <folder>/zhujm_*.dxf, and compares each drawing's entity dump with
// <golden folder>/zhujm_*.txt (--update rewrites the dumps). Exit 0 when
// every dump matches, 1 on a difference, 2 on wrong arguments or files.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <calcframe/globals.h>
#include <drawpens/pen_sgt.h>
#include <drawpens/tb_env.h>
#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_result.h>

#include "support/pen_probe.h"

namespace {

constexpr float kScale = 20;

// The result points at the data beside it in the same object, so a copied Section would still
// point into its source. Scenes are built in place and passed by reference.
struct Section {
    CZhuJMData data;
    CZhuJMResult result;
    Section() {
        result.pData = &data;
        result.XuanJin.pData = &data;
        data.szAxisY = "A";
        data.szAxisX = "1";
        data.m_nFirstBarMark = 1;
    }
    // Only notation and marks are written here; bar positions come later from FillBarPositions.
    // Row 1 with "2D25", "2D20" and mark 3 gives the text "2D25+2D20", marks 3 and 4, and a row
    // count of at least 2. Each row takes up two marks, which is why the scenes number in steps of
    // two.
    void Row(CZongJinOneEdge& face, int k, const std::string& first, const std::string& second, int mark) {
        CZongJinPai& row = face.m_Pai[k];
        row.m_szPJ1 = first;
        row.m_szPJ2 = second;
        row.m_nMark1 = mark;
        row.m_nMark2 = mark + 1;
        face.m_szPJ[k] = second.empty() ? first : first + "+" + second;
        face.m_nPaiNum = std::max(face.m_nPaiNum, k + 1);
        face.m_szOneEdgePJ = face.m_szPJ[0];
        face.m_dArea = 1000;
    }
    // GJ2 receives just its leg count; the notation and the mark that get labelled belong to GJ1.
    void Stirrups(int legs1, int legs2) {
        CZhuXuanJinRes& s = result.XuanJin;
        s.GJ1.m_nLegs = legs1;
        s.GJ2.m_nLegs = legs2;
        s.GJ1.m_nD = 10;
        s.GJ1.m_nS = 100;
        s.GJ1.m_szPJ = "d10@100";
        s.GJ1.m_nMark = 20;
    }
};

// The axes cross at the section's centre, so the width needs no shift. The equal left and right
// faces share mark 7.
void RectDirection1(Section& c) {
    c.data.nJMType = 0;
    c.data.fB = 600;
    c.data.fH = 800;
    c.data.nPJFangXiang = 1;
    c.data.fAxisYPos = 300;
    c.data.fAxisXPos = 400;
    CZhuXuanJinRes& s = c.result.XuanJin;
    c.Row(s.ZJXia, 0, "4D25", "", 1);
    c.Row(s.ZJXia, 1, "2D25", "2D20", 3);
    c.Row(s.ZJShang, 0, "4D25", "", 5);
    c.Row(s.ZJZuo, 0, "4D20", "", 7);
    c.Row(s.ZJYou, 0, "4D20", "", 7);
    // With polygons switched on for this scene, four legs each way select the eight-point stirrup.
    c.Stirrups(4, 4);
}

// The axis 200 from the left edge shifts the section 100 to the right, which exercises the
// off-centre placement. Three rows on the left against one on the right test uneven faces.
void RectDirection0(Section& c) {
    c.data.nJMType = 0;
    c.data.fB = 600;
    c.data.fH = 800;
    c.data.nPJFangXiang = 0;
    c.data.fAxisYPos = 200;
    c.data.fAxisXPos = 400;
    CZhuXuanJinRes& s = c.result.XuanJin;
    c.Row(s.ZJZuo, 0, "4D25", "", 1);
    c.Row(s.ZJZuo, 1, "2D25", "2D20", 3);
    c.Row(s.ZJZuo, 2, "2D20", "", 5);
    c.Row(s.ZJYou, 0, "4D25", "", 7);
    c.Row(s.ZJShang, 0, "5D20", "", 9);
    c.Row(s.ZJXia, 0, "5D20", "", 9);
    // The primary legs are the three up the depth, so the drawing takes four across the width and
    // three up it.
    c.Stirrups(3, 4);
}

// Each haunch climbs 100 over the 150 by which the flange overhangs the web. Two legs give a web
// hoop without a central tie, and asShang feeds the spacing of the web's side ties.
void ISectionWithHaunches(Section& c) {
    c.data.nJMType = 4;
    c.data.fB = 300;
    c.data.fH = 1200;
    c.data.fBfB = c.data.fBfT = 600;
    c.data.fHfB = c.data.fHfT = 150;
    c.data.fHhB = c.data.fHhT = 100;
    c.data.nPJFangXiang = 1;
    c.data.fAxisYPos = 300;
    c.data.fAxisXPos = 600;
    c.data.asShang = 40;
    CZhuXuanJinRes& s = c.result.XuanJin;
    c.Row(s.ZJXia, 0, "6D22", "", 1);
    c.Row(s.ZJShang, 0, "6D22", "", 3);
    c.Row(s.ZJZuo, 0, "6D16", "", 5);
    c.Row(s.ZJYou, 0, "6D16", "", 5);
    for (CYiYuanJin* f : {&s.YYShang, &s.YYXia}) {
        f->m_szPJ1 = "2D16";
        f->m_nTieD = 8;
        f->m_nTieS = 200;
        f->m_nMark1 = 7;
        f->m_nMark2 = 8;
    }
    c.Stirrups(2, 2);
}

void CircleOfTwoKinds(Section& c) {
    c.data.nJMType = 1;
    c.data.fD = 800;
    c.data.fAxisYPos = 400;
    c.data.fAxisXPos = 400;
    // Six bars of each kind make twelve at 30 degrees, which covers the second label and the
    // stirrup leader's 45 degree start.
    c.Row(c.result.XuanJin.ZJYuan, 0, "6D22", "6D20", 1);
    c.Stirrups(2, 2);
}

// Binary mode keeps line ends as stored, since the dumps are compared byte for byte. False means
// the file could not be opened; an empty one yields an empty string.
bool ReadAll(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--update")) {
        std::fprintf(stderr, "usage: zhujm_section_fixture <folder> <golden folder> [--update]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1], golden = argv[2];
    const bool update = argc == 4;
    std::error_code ignored;
    // A failure here is left to show up when the first drawing cannot be written.
    std::filesystem::create_directories(folder, ignored);
    G_guifan = 2011;
    const struct {
        const char* name;
        void (*build)(Section&);
        int polygons;
    } scenes[] = {
        {"zhujm_rect_dir1", RectDirection1, 1},
        {"zhujm_rect_dir0", RectDirection0, 0},
        {"zhujm_i", ISectionWithHaunches, 0},
        {"zhujm_circle", CircleOfTwoKinds, 0},
    };
    int status = 0;
    for (const auto& scene : scenes) {
        // The switch is global, so it is set for one scene and put back before the next.
        calcframe::Scoped<int> polygons(G_TbEnv.nPolygonBinder, scene.polygons);
        Section c;
        scene.build(c);
        // This must come before drawing: the scenes hold only notation, and Draw_JieMian returns 0
        // for required rows without bar positions.
        c.result.FillBarPositions();
        // Drawn at 1:20, the pen's symbols and the leaders' reach alike.
        CPenSGT pen;
        pen.SetCurBiLi(kScale);
        if (c.result.Draw_JieMian(0, 0, &pen, kScale) != 1) {
            std::fprintf(stderr, "%s: not drawn\n", scene.name);
            return 2;
        }
        pen.Write_Tables();
        // The drawing is written before the comparison, so a scene that differs still leaves its
        // DXF to look at.
        if (pen.Write_MemDxf_To_File((folder / (std::string(scene.name) + ".dxf")).string()) != 1) {
            std::fprintf(stderr, "%s: cannot write the drawing\n", scene.name);
            return 2;
        }
        const std::string dump = pen_probe::Dump(pen);
        const std::filesystem::path dumpPath = golden / (std::string(scene.name) + ".txt");
        if (update) {
            std::ofstream out(dumpPath, std::ios::binary);
            out << dump;
            if (!out) return 2;
            continue;
        }
        std::string committed;
        if (!ReadAll(dumpPath, committed)) {
            std::fprintf(stderr, "%s: no golden dump %s\n", scene.name, dumpPath.string().c_str());
            return 2;
        }
        if (committed != dump) {
            std::fprintf(stderr, "%s: the drawing differs from %s\n", scene.name, dumpPath.string().c_str());
            // A difference is noted and the loop goes on, so one run reports every changed scene;
            // file errors end the run at once with 2.
            status = 1;
        }
    }
    return status;
}
