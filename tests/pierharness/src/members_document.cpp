// The members document's XML form.

#include "members_document.h"

#include <filesystem>

#include "member_lists.h"

namespace pierharness {

void MembersDocument::CapNode(const CPDQWZhuangMao& cap, double& x, double& y) const {
    // A cap uses its short-axis point only when BD is 1 and DZXID is a valid index; otherwise it
    // sits where its two axes cross.
    if (cap.BD == 1 && cap.DZXID >= 0 && cap.DZXID < static_cast<int>(points.size())) {
        const CPDQWDuanZhouXian& p = points[static_cast<std::size_t>(cap.DZXID)];
        // DIST moves the node along one direction only: with the axes at x = 7 and y = 3 and DIST
        // 2, TYPE 0 gives (9, 3) and any other TYPE gives (7, 5).
        x = transverse.GetJianJu(p.IDH) + (p.TYPE == 0 ? p.DIST : 0);
        y = longitudinal.GetJianJu(p.IDZ) + (p.TYPE == 0 ? 0 : p.DIST);
        return;
    }
    x = transverse.GetJianJu(cap.HZXID);
    y = longitudinal.GetJianJu(cap.ZZXID);
}

const CPDQWZhuangMao* MembersDocument::Cap(int index) const {
    return index >= 0 && index < static_cast<int>(caps.size()) ? &caps[static_cast<std::size_t>(index)] : nullptr;
}

const CPDQWLiang* MembersDocument::Beam(int index) const {
    return index >= 0 && index < static_cast<int>(beams.size()) ? &beams[static_cast<std::size_t>(index)] : nullptr;
}

void MembersDocument::SetSupportLevels() {
    auto top = [this](int cap, double fallback) {
        const CPDQWZhuangMao* c = Cap(cap);
        return c ? c->LEVEL + c->H : fallback;
    };
    for (CPDQWLiang& b : beams) {
        // A missing start cap falls back to the end cap's top, then to 0; a missing end cap takes
        // ZS. With LEVEL 3 and H 1 at the start and no end cap, both become 4.
        b.ZS = top(b.IDS, top(b.IDE, 0));
        b.ZE = top(b.IDE, b.ZS);
    }
    // Has to follow the loop above, since cross beams take their levels from the beams' fresh ZS
    // and ZE.
    for (CPDQWLiang& b : crossBeams) {
        const CPDQWLiang* s = Beam(b.IDS);
        const CPDQWLiang* e = Beam(b.IDE);
        b.ZS = s ? s->ZS : (e ? e->ZE : 0);
        b.ZE = e ? e->ZE : b.ZS;
    }
}

bool SaveMembers(MembersDocument& doc, const std::string& path) {
    {
        // The inner block destroys xml before the path is tested.
        CYqXMLLoadAndSave xml(path.c_str(), 1);
        if (!xml.IsOpen()) return false;
        xml.NewChild("PierMembers");
        doc.longitudinal.SaveData(&xml, "ZZX");
        doc.transverse.SaveData(&xml, "HZX");
        SaveList(xml, "DZXS", "DZX", doc.points);
        SaveList(xml, "ZMS", "ZM", doc.caps);
        SaveList(xml, "LS", "L", doc.beams);
        SaveList(xml, "XHLS", "XHL", doc.crossBeams);
        doc.cranes[0].SaveData(&xml, "MenJi1");
        doc.cranes[1].SaveData(&xml, "MenJi2");
        xml.EndNode();
    }
    return std::filesystem::exists(path);
}

bool LoadMembers(const std::string& bytes, MembersDocument& doc) {
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    if (!pier::SeekElement(&xml, "PierMembers")) return false;
    doc.longitudinal.LoadData(&xml, "ZZX");
    doc.transverse.LoadData(&xml, "HZX");
    LoadList(xml, "DZXS", "DZX", doc.points);
    LoadList(xml, "ZMS", "ZM", doc.caps);
    LoadList(xml, "LS", "L", doc.beams);
    LoadList(xml, "XHLS", "XHL", doc.crossBeams);
    doc.cranes[0].LoadData(&xml, "MenJi1");
    doc.cranes[1].LoadData(&xml, "MenJi2");
    // Needs caps and beams loaded. It also runs after a list stopped early, when lookups out of
    // range give null and the fallbacks apply.
    doc.SetSupportLevels();
    return true;
}

}  // namespace pierharness
