// deck <fixture-dir> <out-dir>: reads members.xml (the beams the slabs rest
// on) and deck.xml under a read check, prints per hole shape its area and
// Ix beside the rectangle of equal area and Ix and beside the integrals of
// its traced outline, per piece its I-section beside the holed rectangle
// (with taper or joints the gross rectangle less the cuts, and the trace),
// per slab its outline, bearing lengths and hole ratio, and every message
// of the pieces' checks, and the volumes of the slabs' boxes, the berthing
// members' prisms and the bollards' post and cap against their closed
// forms; writes deck.xml, deck.txt (read back and
// compared), deck.dxf and deck3d.dxf. Exit 1 with the first fault of a
// damaged input, or when a check fails.

#include <cmath>
#include <cstdio>
#include <numbers>
#include <filesystem>
#include <set>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_3d.h>
#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <piermodel/model_functions.h>
#include <piermodel/read_check.h>
#include <winport/text_file.h>

#include "deck_document.h"
#include "print_line.h"
#include "solid_volume.h"
#include "pierharness/registry.h"

namespace pierharness {

namespace {

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b)); }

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

// The traced outline of shapes 0-5, lowest point at y = 0, counter-clockwise,
// arcs by 20 000 segments; empty for the other shapes.
void HoleOutline(const CPDQWHole& hole, std::vector<double>& x, std::vector<double>& y) {
    constexpr int kArcSegments = 20000;
    constexpr double kPi = std::numbers::pi;
    const double d = hole.d, h = hole.h, r = d / 2;
    const auto P = [&](double px, double py) { x.push_back(px), y.push_back(py); };
    const auto Arc = [&](double yc, double a0, double a1) {
        for (int i = 0; i < kArcSegments; ++i) {
            const double a = a0 + (a1 - a0) * i / kArcSegments;
            P(r * std::cos(a), yc + r * std::sin(a));
        }
    };
    switch (hole.shape) {
        case 0: Arc(r, 0, 2 * kPi); break;
        case 1: P(-r, 0), P(r, 0), P(r, h), P(-r, h); break;
        case 2:
            P(-r + hole.cx, 0), P(r - hole.cx, 0), P(r, hole.cy), P(r, h - hole.cy), P(r - hole.cx, h),
                P(-r + hole.cx, h), P(-r, h - hole.cy), P(-r, hole.cy);
            break;
        case 3: P(-r, 0), P(r, 0), Arc(h - r, 0, kPi); break;
        case 4: Arc(r, kPi, 2 * kPi), P(r, h), P(-r, h); break;
        case 5: Arc(r, kPi, 2 * kPi), Arc(h - r, 0, kPi); break;
        default: break;
    }
}

// Area, centroid height and centroidal Ix, Iy of the outline polygon
// against the hole's closed forms (1e-6: the arcs are chords).
bool ReportHolePolygon(std::ostream& out, const CPDQWHole& h) {
    std::vector<double> x, y;
    HoleOutline(h, x, y);
    if (x.empty()) return true;
    const auto integral = [&](int p, int q) {
        double v = 0;
        GetArea_xn_yn(static_cast<int>(x.size()), x.data(), y.data(), &v, p, q);
        return v;
    };
    const double A = integral(0, 0), yc = integral(0, 1) / A, xc = integral(1, 0) / A;
    const double Ix = integral(0, 2) - A * yc * yc, Iy = integral(2, 0) - A * xc * xc;
    double hIx = 0, hIy = 0;
    h.GetI(&hIx, &hIy);
    const bool ok = Near(A, h.GetArea(), 1e-6) && Near(yc, h.GetCentroidToBotDistance(), 1e-6) &&
                    Near(Ix, hIx, 1e-6) && Near(Iy, hIy, 1e-6);
    out << Line("孔形%d 多边形: 面积 %.6f mm2, 形心 %.6f mm, Ix %.6f mm4, Iy %.6f mm4%s\n", h.shape, A, yc, Ix, Iy,
                ok ? "" : " 不符");
    return ok;
}

double SolidsVolume(const CPDQWGouJian& member) {
    double v = 0;
    for (const auto& s : member.objects3D) v += SolidVolume(*s);
    return v;
}

// The solids hold float vertices: 1e-6 relative is their precision.
bool ReportVolume(std::ostream& out, const std::string& where, double solids, double closed) {
    const bool ok = Near(solids, closed, 1e-6);
    out << Line("%s: 实体体积 %.9f m3, 公式 %.9f m3%s\n", where.c_str(), solids, closed, ok ? "" : " 不符");
    return ok;
}

// The slab's boxes: its outline (or each piece's span of it, gaps left
// open) times the cast thickness H or the precast HYZ + HXJ.
bool ReportSlabVolume(std::ostream& out, const std::string& where, const CPDQWBan& slab, const SlabBeams& b) {
    CPDQWBan built = slab;
    built.FormMe_3D_B(0, 0, 0, b.lower, b.upper, b.left, b.right);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    slab.GetBanZuoBiao(b.lower, b.upper, b.left, b.right, x1, y1, x2, y2, 0);
    if (slab.WZ < 0 || slab.WZ > CPDQWBan::kWholePanel) return built.objects3D.empty();
    const double dx = (x2 - x1) / 1000, dy = (y2 - y1) / 1000;
    double area = dx * dy;
    const bool onePanel = slab.WZ >= 5 && slab.WZ <= 8;
    if (slab.SGFF == 0 && !onePanel) {
        area = 0;
        const bool alongY = slab.FX == 1;
        for (const auto& [a, e] : slab.PieceSpans(alongY ? y1 : x1, alongY ? y2 : x2))
            area += (e - a) / 1000 * (alongY ? dx : dy);
    }
    const double thick = slab.SGFF != 0 ? slab.H / 1000 : (slab.HYZ + std::max(slab.HXJ, 0.0)) / 1000;
    return ReportVolume(out, where, SolidsVolume(built), area * thick);
}

// Profile area times T, with the brace and its corbel where built.
bool ReportBerthingVolume(std::ostream& out, const std::string& where, const CPDQWKCGJ& k) {
    CPDQWKCGJ built = k;
    built.FormMe_3D(0, 0, 0);
    double area = 0, cx = 0, cy = 0;
    k.GetArea(area, cx, cy);
    if (k.TYPE == 0 && k.SPC)
        area += k.LSPC / 1000 * k.HSPC / 1000 + k.LEARSPC.T * (k.LEARSPC.HT + k.LEARSPC.HB);
    return ReportVolume(out, where, SolidsVolume(built), area * k.T);
}

// The post a prism of the regular n-gon of r 0.2 over H, the cap the
// frustum of n-gons of r 0.2 and 0.3 over 0.15.
bool ReportBollardVolume(std::ostream& out, const std::string& where, const CPDQWXiChuanZhu& b) {
    CPDQWXiChuanZhu built = b;
    built.FormMe_3D(0, 0, 0);
    constexpr int n = CPDQWXiChuanZhu::kFacets;
    const auto polygon = [](double r) { return n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n); };
    const double a1 = polygon(0.2), a2 = polygon(0.3);
    if (built.objects3D.size() != 2) {
        out << where << ": 实体数 " << built.objects3D.size() << " 不符\n";
        return false;
    }
    const bool post = ReportVolume(out, where + " 柱", SolidVolume(*built.objects3D[0]), a1 * b.H);
    const bool cap = ReportVolume(out, where + " 帽", SolidVolume(*built.objects3D[1]),
                                  0.15 / 3 * (a1 + a2 + std::sqrt(a1 * a2)));
    return post && cap;
}

// Removed from the gross bmax × H rectangle: the flange notches above and
// below and the web cut of width wr and height hh centred at yh.
struct Cut {
    double b, h, y;
};

double Area(const std::vector<Cut>& parts) {
    double a = 0;
    for (const Cut& c : parts) a += c.b * c.h;
    return a;
}

// Area and Ix about the centroid of the rectangle (bmax, H) less `cuts`.
void LessCuts(double bmax, double H, const std::vector<Cut>& cuts, double& A, double& Ix) {
    A = bmax * H - Area(cuts);
    double S = bmax * H * H / 2;
    for (const Cut& c : cuts) S -= c.b * c.h * c.y;
    const double yc = A != 0 ? S / A : 0;
    Ix = bmax * H * H * H / 12 + bmax * H * (H / 2 - yc) * (H / 2 - yc);
    for (const Cut& c : cuts) Ix -= c.b * c.h * c.h * c.h / 12 + c.b * c.h * (c.y - yc) * (c.y - yc);
}

bool NearAll(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Near(a[i], b[i], 1e-9)) return false;
    return true;
}

std::string Joined(const std::vector<double>& v) {
    std::string s;
    for (double x : v) s += (s.empty() ? "" : "/") + Line("%.6f", x);
    return s;
}

// The I-section of a piece. Without taper or joints it must equal the
// gross rectangle less the holes' rectangles at d1 (parallel axes). With
// either, the web's hole cut (and the grooves' equivalent width) sits at
// the removed material's centroid, the flanges take the full width with
// joints and B2/B1 without; the section and Ix must equal the rectangle
// bmax × H less the cut and the flange notches, and the trace must list
// hh, bh, Ah, H/2, Ah·H/2 and with joints hh, Am/hh, Am, ym, Am·ym, yh.
bool ReportPiece(std::ostream& out, const char* where, const CPDQWAirSlab& p) {
    std::vector<double> s, trace;
    double Ix = 0, Iy = 0;
    p.ToIShaped(s, &Ix, &Iy, &trace);
    if (s.size() < 6) {
        out << where << ": 无工字形截面 不符\n";
        return false;
    }
    const double area = s[2] * s[3] + s[4] * s[5] + s[0] * (s[1] - s[3] - s[5]);
    double bh = 0, hh = 0;
    p.hole.ToRect(bh, hh, nullptr, nullptr);
    const double H = p.H, n = p.Num, Ah = n * bh * hh;
    double A = 0, I = 0;
    bool ok = true;
    std::string check;
    if (p.DeltaB == 0 && p.mortice.Set == 0) {
        const double b = p.B1 * 1000;
        LessCuts(b, H, {{n * bh, hh, p.pos.d1}}, A, I);
        ok = Near(area, A, 1e-9) && Near(Ix, I, 1e-9);
        check = Line("; 开孔矩形 面积 %.6f, Ix %.6f%s", A, I, ok ? "" : " 不符");
    } else {
        const double bmax = std::max(p.B1, p.B2) * 1000;
        std::vector<double> expected{hh, bh, Ah, H / 2, Ah * H / 2};
        double yh = p.pos.d1, wr = n * bh, bt = p.B2 * 1000, bb = p.B1 * 1000;
        if (p.mortice.Set != 0) {
            double Am = 0, ym = 0;
            p.CaldMorticeAreaCentroid(Am, ym);
            if (Am + Ah != 0) yh = (Am * ym + Ah * H / 2) / (Am + Ah);
            const double groove = hh != 0 ? Am / hh : 0;
            wr += groove;
            bt = bb = bmax;
            expected.insert(expected.end(), {hh, groove, Am, ym, Am * ym, yh});
        }
        const double ht = H - yh - hh / 2, hb = yh - hh / 2;
        const std::vector<double> section{bmax - wr, H, bt, ht, bb, hb};
        LessCuts(bmax, H, {{bmax - bt, ht, H - ht / 2}, {bmax - bb, hb, hb / 2}, {wr, hh, yh}}, A, I);
        ok = NearAll(s, section) && NearAll(trace, expected) && Near(area, A, 1e-9) && Near(Ix, I, 1e-9);
        check = Line("; 毛截面减孔槽 面积 %.6f, Ix %.6f; 过程 %s%s", A, I, Joined(trace).c_str(), ok ? "" : " 不符");
    }
    out << Line("%s 孔形%d 企口%d: 工字形 %s, 面积 %.6f mm2, Ix %.6f mm4", where, p.hole.shape, p.mortice.Set,
                Joined(s).c_str(), area, Ix)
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
            if (shapes.insert(p.hole.shape).second) {
                ok = ReportHole(out, p.hole) && ok;
                ok = ReportHolePolygon(out, p.hole) && ok;
            }
            ok = ReportPiece(out, Line("BAN[%zu].AIRSLAB[%zu]", i, j).c_str(), p) && ok;
        }
        ok = ReportSlabVolume(out, Line("BAN[%zu]", i), doc.slabs[i], b) && ok;
    }
    for (std::size_t i = 0; i < doc.berthing.size(); ++i)
        ok = ReportBerthingVolume(out, Line("KCGJ[%zu]", i), doc.berthing[i]) && ok;
    for (std::size_t i = 0; i < doc.bollards.size(); ++i)
        ok = ReportBollardVolume(out, Line("XICHUANZHU[%zu]", i), doc.bollards[i]) && ok;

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
