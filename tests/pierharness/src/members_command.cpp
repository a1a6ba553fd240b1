// members <fixture-dir> <out-dir>: reads members.xml and crane.txt under a
// read check as a project of file version 5 would be read, prints each
// beam's plan rectangle and the summed volume of its prisms beside its
// section area × plan length, and writes members.xml, members.txt (read
// back and compared), members.dxf (plan and sections) and members3d.dxf.
// Exit 1 with the first fault of a damaged input, or when a check fails.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_3d.h>
#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <piermodel/pdqw_menji.h>
#include <piermodel/read_check.h>
#include <winport/text_file.h>

#include "members_document.h"
#include "pierharness/registry.h"
#include "solid_volume.h"

namespace pierharness {

namespace {

// Sets the global file version for one scope and puts the old value back on every way out, early
// returns included. Use it as a named local; a temporary would restore the version at once.
struct ScopedFileVersion {
    explicit ScopedFileVersion(int v) : kept(G_nFileVersion) { G_nFileVersion = v; }
    ~ScopedFileVersion() { G_nFileVersion = kept; }
    int kept;
};

// Whether the beam's prisms follow its section: shapes 0 … 5 at positions
// with prisms (the others have the layer only, or none).
bool PrismsFollowSection(const CPDQWLiang& b) { return b.TYPE >= 0 && b.TYPE <= 5 && b.WZ >= 0 && b.WZ <= 3; }

// One beam's line; false when its volume differs from area × length.
bool ReportBeam(std::ostream& out, const char* list, int index, CPDQWLiang& b, double x1, double y1, double x2,
                double y2) {
    double volume = 0;
    // Sums the prisms already held in objects3D, so the caller must have formed the beam's solids
    // before reporting it.
    for (const auto& s : b.objects3D) volume += SolidVolume(*s);
    double A = 0, Ix = 0, Iy = 0;
    b.sect.GetJieMianCS(A, Ix, Iy);
    if (b.sect.TYPE == 7) A += b.sect.BXJ * b.sect.HXJ;  // the section code counts no layer, the prisms do
    // Positions 1 to 3 run along x and the rest along y, so only that side of the plan rectangle
    // counts. The factor turns mm into m: x from 0 to 7000 gives 7.
    const double length = (b.WZ >= 1 && b.WZ <= 3 ? std::fabs(x2 - x1) : std::fabs(y2 - y1)) * 0.001;
    // The area is in mm², so 240000 becomes 0.24 m², and over 7 m the expected volume is 1.68 m³.
    const double expected = A * 1e-6 * length;
    const bool checked = PrismsFollowSection(b);
    // The tolerance is relative, 1.68e-9 m³ for 1.68 m³. With an expected volume of 0 only an
    // exact 0 passes. Beams that are not checked count as passed but are still printed.
    const bool ok = !checked || std::fabs(volume - expected) <= 1e-9 * std::fabs(expected);
    char line[320];
    std::snprintf(line, sizeof line,
                  "%s[%d] 形状%d WZ%d 施工%d: 平面 (%.1f, %.1f)-(%.1f, %.1f) mm, 棱柱体积 %.9f m3, 面积x长度 %.9f m3%s\n",
                  list, index, b.TYPE, b.WZ, b.SGFF, x1, y1, x2, y2, volume, expected,
                  checked ? (ok ? "" : " 不符") : " (不核对)");
    out << line;
    return ok;
}

// Caps, beams, cross beams and the crane as text records after a line of
// their counts.
std::string MembersText(const MembersDocument& doc, const CPDQWMenJi& crane) {
    // The order of the counts and records written here is the order ReadMembersText expects;
    // change both together.
    auto f = calcframe::TextFile::ToMemory();
    f->Printf("%d,%d,%d\n", static_cast<int>(doc.caps.size()), static_cast<int>(doc.beams.size()),
              static_cast<int>(doc.crossBeams.size()));
    for (const auto& c : doc.caps) c.SaveData(f.get());
    for (const auto& b : doc.beams) b.SaveData(f.get());
    for (const auto& b : doc.crossBeams) b.SaveData(f.get());
    crane.SaveData(f.get());
    return f->Bytes();
}

bool ReadMembersText(const std::string& bytes, MembersDocument& doc, CPDQWMenJi& crane) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    std::string line;
    int caps = -1, beams = -1, crosses = -1;
    // All three counts must be present. They start at -1, outside the accepted range of 0 to
    // 100000.
    if (!fgets_skip_comment(line, 300, f.get()) || calcframe::vsscanf(line, "%d,%d,%d", &caps, &beams, &crosses) != 3)
        return false;
    if (!pier::CheckCount("桩帽数", caps, 0, 100000) || !pier::CheckCount("梁数", beams, 0, 100000) ||
        !pier::CheckCount("次梁数", crosses, 0, 100000))
        return false;
    // The counts are checked before they size the lists, so a damaged number cannot ask for a vast
    // allocation. Only these three lists are replaced; the axes, points and crane states in doc
    // stay as the caller passed them.
    doc.caps.assign(static_cast<std::size_t>(caps), CPDQWZhuangMao());
    doc.beams.assign(static_cast<std::size_t>(beams), CPDQWLiang());
    doc.crossBeams.assign(static_cast<std::size_t>(crosses), CPDQWLiang());
    for (auto& c : doc.caps)
        if (!c.LoadData(f.get())) return false;
    for (auto& b : doc.beams)
        if (!b.LoadData(f.get())) return false;
    for (auto& b : doc.crossBeams)
        if (!b.LoadData(f.get())) return false;
    return crane.LoadData(f.get()) == 1;
}

void DrawPlan(MembersDocument& doc, const CPDQWMenJi& crane, CBase_SGT& canvas) {
    // Axis distances are in metres and the drawing is in millimetres, hence the factor 1000 here
    // and at each position below.
    const double width = 1000 * doc.transverse.GetJianJuAll(), depth = 1000 * doc.longitudinal.GetJianJuAll();
    doc.longitudinal.DrawMeZ(&canvas, 0, 0, width, 0, 1);
    doc.transverse.DrawMeH(&canvas, 0, 0, depth, 1, 1);
    for (const auto& p : doc.points)
        p.DrawPM(&canvas, 1000 * doc.transverse.GetJianJu(p.IDH), 1000 * doc.longitudinal.GetJianJu(p.IDZ));
    for (const auto& c : doc.caps) {
        double x = 0, y = 0;
        doc.CapNode(c, x, y);
        c.DrawPM(&canvas, 1000 * x, 1000 * y);
    }
    for (auto& b : doc.beams) b.DrawPM(&canvas, 0, 0, doc.Cap(b.IDS), doc.Cap(b.IDE));
    // The ends of a cross beam index beams, not caps, so they are looked up with Beam.
    for (auto& b : doc.crossBeams) b.DrawPMXHL(&canvas, 0, 0, doc.Beam(b.IDS), doc.Beam(b.IDE));
    // The transverse sections beside the plan, the caps under them.
    const double sectionsX = width + 20000;
    for (auto& b : doc.beams) {
        // Only beams at position 0 are drawn in section.
        if (b.WZ != 0) continue;
        const double across = sectionsX + 1000 * b.XS;
        b.DrawDM(&canvas, across, 0, doc.Cap(b.IDS), doc.Cap(b.IDE), 0, 0);
    }
    for (const auto& c : doc.caps) {
        double x = 0, y = 0;
        doc.CapNode(c, x, y);
        // The section's horizontal axis is the plan's y, so the cap's x is dropped and caps with
        // equal y fall on the same spot. With a width of 30000, a cap at y = 5 m is drawn at 50000
        // + 5000 = 55000.
        c.DrawHDM(&canvas, sectionsX + 1000 * y, 0);
    }
    crane.DrawMe(&canvas, 0, -40000);
}

int Members(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: pierharness members <fixture-dir> <out-dir>\n";
        return 2;
    }
    const std::string in = args[0], dir = args[1];
    std::string xmlBytes, craneBytes;
    if (!winport::ReadFileBytes(in + "/members.xml", xmlBytes) || !winport::ReadFileBytes(in + "/crane.txt", craneBytes)) {
        err << "cannot read members.xml and crane.txt in " << in << "\n";
        return 1;
    }
    MembersDocument doc;
    CPDQWMenJi crane;
    {
        // Version and read check hold for this block only. The check must exist before
        // LoadMembers, because LoadList looks up the current one to know when to stop.
        ScopedFileVersion version(5);
        pier::ReadCheck check;
        LoadMembers(xmlBytes, doc);
        auto craneFile = calcframe::TextFile::FromBytes(craneBytes);
        // A crane record can fail without any fault being noted; this adds one so the failure is
        // still reported. An earlier fault is left alone and stays the first.
        if (!crane.LoadData(craneFile.get()) && check.Clean()) pier::NoteReadFault("门机记录不完整");
        if (!check.Clean()) {
            err << "members: " << check.First() << "\n";
            return 1;
        }
    }

    bool ok = true;
    for (std::size_t i = 0; i < doc.beams.size(); ++i) {
        CPDQWLiang& b = doc.beams[i];
        double x1, y1, x2, y2;
        b.GetLRectPM(doc.Cap(b.IDS), doc.Cap(b.IDE), x1, y1, x2, y2);
        // Forms the prisms that ReportBeam sums and that the 3D export at the end writes. ZS was
        // set by SetSupportLevels during loading.
        b.FormMe_3D_L(0, 0, 0, doc.Cap(b.IDS), doc.Cap(b.IDE), b.ZS);
        // ReportBeam stands before ok in the condition, so every beam is still reported after one
        // has failed.
        ok = ReportBeam(out, "L", static_cast<int>(i), b, x1, y1, x2, y2) && ok;
    }
    for (std::size_t i = 0; i < doc.crossBeams.size(); ++i) {
        CPDQWLiang& b = doc.crossBeams[i];
        double x1, y1, x2, y2;
        b.GetLRectPM_XHL(doc.Beam(b.IDS), doc.Beam(b.IDE), x1, y1, x2, y2);
        b.FormMe_3D_LXHL(0, 0, 0, doc.Beam(b.IDS), doc.Beam(b.IDE), b.ZS);
        ok = ReportBeam(out, "XHL", static_cast<int>(i), b, x1, y1, x2, y2) && ok;
    }

    std::error_code ec;
    // An error here is not tested; if the directory is missing, the write that follows fails and
    // reports it.
    std::filesystem::create_directories(dir, ec);
    if (!SaveMembers(doc, dir + "/members.xml")) {
        err << "cannot write " << dir << "/members.xml\n";
        return 1;
    }
    const std::string text = MembersText(doc, crane);
    {
        // Starts as a copy because the text holds no axes or points. The text of what was read is
        // compared with the first text, so digits lost in printing do not by themselves count as a
        // difference.
        MembersDocument back = doc;
        CPDQWMenJi craneBack;
        pier::ReadCheck check;
        if (!ReadMembersText(text, back, craneBack) || MembersText(back, craneBack) != text) {
            err << "members.txt does not read back: " << check.First() << "\n";
            // Does not return: the remaining files are still written and the exit code becomes 1
            // at the end.
            ok = false;
        }
    }
    if (!winport::WriteFileAtomic(dir + "/members.txt", text)) {
        err << "cannot write " << dir << "/members.txt\n";
        return 1;
    }

    auto plan = CBase_SGT::NewMemDxf();
    DrawPlan(doc, crane, *plan);
    CDXF_3D solids;
    for (auto& c : doc.caps) {
        double x = 0, y = 0;
        doc.CapNode(c, x, y);
        // Caps get their solids only here, while the beams got theirs in the report loops. The
        // node is passed in metres, unlike in DrawPlan.
        c.FormMe_3D(x, y, 0);
        c.Export_3D_DXF(&solids, 0);
    }
    for (auto& b : doc.beams) b.Export_3D_DXF(&solids, 0);
    for (auto& b : doc.crossBeams) b.Export_3D_DXF(&solids, 0);
    if (!plan->Write_MemDxf_To_File(dir + "/members.dxf") || !solids.Write_MemDxf_To_File(dir + "/members3d.dxf")) {
        err << "cannot write the drawings in " << dir << "\n";
        return 1;
    }
    return ok ? 0 : 1;
}

// Constructing this object during static initialisation ties the name to Members; nothing else
// here refers to that function.
const RegisterCommand kMembers("members", "<fixture-dir> <out-dir>", Members);

}  // namespace

}  // namespace pierharness
