// deck <fixture-dir> <out-dir>: reads members.xml (the beams the slabs rest
// on) and deck.xml under a read check, prints per hole shape its area and
// Ix beside the rectangle of equal area and Ix, per piece its I-section
// beside the holed rectangle where the piece has no taper and no joints,
// per slab its outline, bearing lengths and hole ratio, and every message
// of the pieces' checks; writes deck.xml, deck.txt (read back and
// compared), deck.dxf and deck3d.dxf. Exit 1 with the first fault of a
// damaged input, or when a check fails.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_3d.h>
#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <piermodel/read_check.h>
#include <winport/text_file.h>

#include "deck_document.h"
#include "pierharness/registry.h"

namespace pierharness {

namespace {

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b)); }

std::string Line(const char* fmt, auto... values) {
    char line[400];
    std::snprintf(line, sizeof line, fmt, values...);
    return line;
}

// The closed forms of a hole against the rectangle it stands for.
bool ReportHole(std::ostream& out, const CPDQWHole& h) {
    double Ix = 0, Iy = 0, w = 0, ht = 0, rIx = 0;
    h.GetI(&Ix, &Iy);
    const double A = h.GetArea();
    h.ToRect(w, ht, &rIx, nullptr);
    const bool ok = Near(w * ht, A, 1e-9) && Near(w * ht * ht * ht / 12, Ix, 1e-9) && Near(rIx, Ix, 1e-9);
    out << Line("孔形%d: 面积 %.6f mm2, Ix %.6f mm4, 形心 %.6f mm; 等效矩形 %.6f x %.6f%s\n", h.shape, A, Ix,
                h.GetCentroidToBotDistance(), w, ht, ok ? "" : " 不符");
    return ok;
}

// The I-section of a piece; without taper or joints it must equal the
// gross rectangle less the holes' rectangles at d1 (parallel axes).
bool ReportPiece(std::ostream& out, const char* where, const CPDQWAirSlab& p) {
    std::vector<double> s;
    double Ix = 0, Iy = 0;
    p.ToIShaped(s, &Ix, &Iy, nullptr);
    if (s.size() < 6) {
        out << where << ": 无工字形截面 不符\n";
        return false;
    }
    const double area = s[2] * s[3] + s[4] * s[5] + s[0] * (s[1] - s[3] - s[5]);
    const bool plain = p.DeltaB == 0 && p.mortice.Set == 0;
    bool ok = true;
    std::string check = " (不核对)";
    if (plain) {
        double w = 0, h = 0;
        p.hole.ToRect(w, h, nullptr, nullptr);
        const double b = p.B1 * 1000, H = p.H, n = p.Num;
        const double A = b * H - n * w * h;
        const double y = (b * H * H / 2 - n * w * h * p.pos.d1) / A;
        const double I = b * H * H * H / 12 + b * H * (H / 2 - y) * (H / 2 - y) -
                         n * (w * h * h * h / 12 + w * h * (p.pos.d1 - y) * (p.pos.d1 - y));
        ok = Near(area, A, 1e-9) && Near(Ix, I, 1e-9);
        check = Line("; 开孔矩形 面积 %.6f, Ix %.6f%s", A, I, ok ? "" : " 不符");
    }
    out << Line("%s 孔形%d 企口%d: 工字形 %.6f/%.6f/%.6f/%.6f/%.6f/%.6f, 面积 %.6f mm2, Ix %.6f mm4", where,
                p.hole.shape, p.mortice.Set, s[0], s[1], s[2], s[3], s[4], s[5], area, Ix)
        << check << "\n";
    std::vector<std::string> messages;
    p.CheckData(&messages);
    for (const auto& m : messages) out << where << ": " << m << "\n";
    return ok;
}

// Slabs, then their pieces, then the berthing members as text records
// after a line of their counts.
std::string DeckText(const DeckDocument& doc) {
    auto f = calcframe::TextFile::ToMemory();
    f->Printf("%d,%d\n", static_cast<int>(doc.slabs.size()), static_cast<int>(doc.berthing.size()));
    for (const auto& s : doc.slabs) s.SaveData(f.get());
    for (const auto& k : doc.berthing) k.SaveData(f.get());
    return f->Bytes();
}

bool ReadDeckText(const std::string& bytes, DeckDocument& doc) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    std::string line;
    int slabs = -1, berthing = -1;
    if (!fgets_skip_comment(line, 300, f.get()) || calcframe::vsscanf(line, "%d,%d", &slabs, &berthing) != 2)
        return false;
    if (!pier::CheckCount("板数", slabs, 0, 100000) || !pier::CheckCount("靠船构件数", berthing, 0, 100000))
        return false;
    doc.slabs.assign(static_cast<std::size_t>(slabs), CPDQWBan());
    doc.berthing.assign(static_cast<std::size_t>(berthing), CPDQWKCGJ());
    for (auto& s : doc.slabs)
        if (s.LoadData(f.get()) != 1) return false;
    for (auto& k : doc.berthing)
        if (k.LoadData(f.get()) != 1) return false;
    return true;
}

void Draw(const MembersDocument& members, const DeckDocument& doc, CBase_SGT& canvas, CDXF_3D& solids) {
    double pieceX = 0;
    for (const CPDQWBan& s : doc.slabs) {
        const SlabBeams b = BeamsOfSlab(members, s);
        s.DrawPM(&canvas, 0, 0, b.lower, b.upper, b.left, b.right, 1);
        CPDQWBan built = s;
        built.FormMe_3D_B(0, 0, 0, b.lower, b.upper, b.left, b.right);
        built.Export_3D_DXF(&solids, 0);
        for (const auto& p : s.pAirSlab) {  // sections and long sections under the plan
            p.Draw(&canvas, pieceX, -20000, 0, 1);
            p.Draw(&canvas, pieceX, -25000, 1, 1);
            pieceX += 4000;
        }
    }
    double x = 0;
    for (const CPDQWKCGJ& k : doc.berthing) {
        k.DrawPM(&canvas, x, -30000);
        k.Draw_LeftViewTu(&canvas, static_cast<float>(x), -40000, 1000);
        k.Draw_LeftView_Dim(&canvas, static_cast<float>(x), -40000, 1000);
        CPDQWKCGJ built = k;
        built.FormMe_3D(x / 1000, -30, 0);
        built.Export_3D_DXF(&solids, 0);
        x += 8000;
    }
    for (const CPDQWHuXian& f : doc.fenders) {
        f.DrawPM(&canvas, x, -30000);
        for (const auto& para : doc.fenderParams) {
            f.DrawDM(&canvas, x, -40000, &para, f.POS);
            x += 4000;
        }
    }
    for (const CPDQWXiChuanZhu& b : doc.bollards) {
        b.DrawPM(&canvas, x, -30000);
        b.DrawDM(&canvas, x, -40000);
        CPDQWXiChuanZhu built = b;
        built.FormMe_3D(x / 1000, -30, 0);
        built.Export_3D_DXF(&solids, 0);
        x += 4000;
    }
}

int Deck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: pierharness deck <fixture-dir> <out-dir>\n";
        return 2;
    }
    const std::string in = args[0], dir = args[1];
    std::string membersBytes, deckBytes;
    if (!winport::ReadFileBytes(in + "/members.xml", membersBytes) || !winport::ReadFileBytes(in + "/deck.xml", deckBytes)) {
        err << "cannot read members.xml and deck.xml in " << in << "\n";
        return 1;
    }
    MembersDocument members;
    DeckDocument doc;
    {
        pier::ReadCheck check;
        if (!LoadMembers(membersBytes, members) && check.Clean()) pier::NoteReadFault("缺少元素PierMembers");
        if (!LoadDeck(deckBytes, doc) && check.Clean()) pier::NoteReadFault("缺少元素PierDeck");
        if (!check.Clean()) {
            err << "deck: " << check.First() << "\n";
            return 1;
        }
    }

    bool ok = true;
    std::set<int> shapes;
    for (std::size_t i = 0; i < doc.slabs.size(); ++i) {
        // Sized on a copy: the document is written back as it was read.
        CPDQWBan s = doc.slabs[i];
        const SlabBeams b = BeamsOfSlab(members, s);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        s.GetBanZuoBiao(b.lower, b.upper, b.left, b.right, x1, y1, x2, y2, 1);
        s.CalDaJieLen(b.lower, b.upper, b.left, b.right, 0);
        s.CalAirSlabB(x1, y1, x2, y2);
        out << Line("BAN[%zu] WZ%d 施工%d 类型%d: 轮廓 (%.1f, %.1f)-(%.1f, %.1f) mm, 搭接 %g/%g/%g/%g mm, 开孔率 %.6f\n",
                    i, s.WZ, s.SGFF, s.SLABTYPE, x1, y1, x2, y2, s.ZLS, s.ZLE, s.HLS, s.HLE, s.GetHoleRatio());
        for (std::size_t j = 0; j < s.pAirSlab.size(); ++j) {
            const CPDQWAirSlab& p = s.pAirSlab[j];
            if (shapes.insert(p.hole.shape).second) ok = ReportHole(out, p.hole) && ok;
            ok = ReportPiece(out, Line("BAN[%zu].AIRSLAB[%zu]", i, j).c_str(), p) && ok;
        }
    }

    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!SaveDeck(doc, dir + "/deck.xml")) {
        err << "cannot write " << dir << "/deck.xml\n";
        return 1;
    }
    const std::string text = DeckText(doc);
    {
        DeckDocument back;
        pier::ReadCheck check;
        if (!ReadDeckText(text, back) || DeckText(back) != text) {
            err << "deck.txt does not read back: " << check.First() << "\n";
            ok = false;
        }
    }
    if (!winport::WriteFileAtomic(dir + "/deck.txt", text)) {
        err << "cannot write " << dir << "/deck.txt\n";
        return 1;
    }
    auto plan = CBase_SGT::NewMemDxf();
    CDXF_3D solids;
    Draw(members, doc, *plan, solids);
    if (!plan->Write_MemDxf_To_File(dir + "/deck.dxf") || !solids.Write_MemDxf_To_File(dir + "/deck3d.dxf")) {
        err << "cannot write the drawings in " << dir << "\n";
        return 1;
    }
    return ok ? 0 : 1;
}

const RegisterCommand kDeck("deck", "<fixture-dir> <out-dir>", Deck);

}  // namespace

}  // namespace pierharness
