// The deck document's XML form and the beams under each slab.

#include "deck_document.h"

#include <filesystem>

#include "member_lists.h"

namespace pierharness {

namespace {

// Any WZ outside 1 to 3, zero included, counts as transverse.
bool Longitudinal(const CPDQWLiang& b) { return b.WZ >= 1 && b.WZ <= 3; }

// The beam on axis `axis` of its direction spanning crossings from…from + 1.
const CPDQWLiang* BeamAt(const MembersDocument& m, bool longitudinal, int axis, int from) {
    // The first match in list order wins if two beams share axis and start; the pointer refers
    // into m.beams, so it dies when that vector reallocates.
    for (const CPDQWLiang& b : m.beams)
        if (Longitudinal(b) == longitudinal && b.ZXID == axis && b.DZXS == from) return &b;
    return nullptr;
}

}  // namespace

// A slab with ZIDS 2, ZIDE 3, HIDS 4, HIDE 5 gets as lower the longitudinal beam with ZXID 2 and
// DZXS 4, and as right the transverse beam with ZXID 5 and DZXS 2.
SlabBeams BeamsOfSlab(const MembersDocument& members, const CPDQWBan& slab) {
    SlabBeams s;
    s.lower = BeamAt(members, true, slab.ZIDS, slab.HIDS);
    s.upper = BeamAt(members, true, slab.ZIDE, slab.HIDS);
    s.left = BeamAt(members, false, slab.HIDS, slab.ZIDS);
    s.right = BeamAt(members, false, slab.HIDE, slab.ZIDS);
    return s;
}

bool SaveDeck(const DeckDocument& doc, const std::string& path) {
    {
        // The inner block destroys the writer before the path is tested below.
        CYqXMLLoadAndSave xml(path.c_str(), 1);
        if (!xml.IsOpen()) return false;
        xml.NewChild("PierDeck");
        // Element names here must match those in LoadDeck.
        SaveList(xml, "BANS", "BAN", doc.slabs);
        SaveList(xml, "HXPARAS", "HXPARA", doc.fenderParams);
        SaveList(xml, "HUXIANS", "HUXIAN", doc.fenders);
        SaveList(xml, "KCS", "KC", doc.berthing);
        SaveList(xml, "XCZS", "XCZ", doc.bollards);
        xml.EndNode();
    }
    return std::filesystem::exists(path);
}

bool LoadDeck(const std::string& bytes, DeckDocument& doc) {
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    // Without the root, doc stays untouched.
    if (!pier::SeekElement(&xml, "PierDeck")) return false;
    LoadList(xml, "BANS", "BAN", doc.slabs);
    LoadList(xml, "HXPARAS", "HXPARA", doc.fenderParams);
    LoadList(xml, "HUXIANS", "HUXIAN", doc.fenders);
    LoadList(xml, "KCS", "KC", doc.berthing);
    LoadList(xml, "XCZS", "XCZ", doc.bollards);
    return true;
}

}  // namespace pierharness
