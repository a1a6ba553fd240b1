// The deck fixture, built in code: slabs at every position 0…16 by both
// methods on the panels of the members fixture, hollow-core slabs with a
// piece of every hole shape and joint setting (one of unequal pieces),
// fender parameters of one and two rows with a fender for each berthing
// member, berthing members of both types with brace and corbels, and a
// bollard on each side of its axis (deck.xml).

#include "deck_fixture.h"

#include "members_fixture.h"
#include "pierharness/registry.h"

namespace pierharness {

namespace {

constexpr int kPanels = 7;  // panels along each direction of the members' 8 × 8 axes

CPDQWBan Slab(const MembersDocument& members, int wz, int sgff, int i, int j) {
    CPDQWBan s;
    s.WZ = wz;
    s.SGFF = sgff;
    s.HIDS = i;
    s.HIDE = i + 1;
    s.ZIDS = j;
    s.ZIDE = j + 1;
    s.XS = members.transverse.GetJianJu(i);
    s.XE = members.transverse.GetJianJu(i + 1);
    s.YS = members.longitudinal.GetJianJu(j);
    s.YE = members.longitudinal.GetJianJu(j + 1);
    return s;
}

CPDQWAirSlab Piece(int shape, int joints) {
    CPDQWAirSlab p;
    p.hole.shape = shape;
    p.mortice.Set = joints;
    p.Num = shape == 6 ? 1 : 4;  // one hole only warns
    if (shape == 5) {  // round at both ends: taller than wide
        p.hole.d = 200;
        p.hole.h = 300;
    }
    if (shape == 7) {  // ellipse: semi-axes
        p.hole.d = 125;
        p.hole.h = 100;
    }
    if (shape == 1) {  // no taper and no joints: the I-section is the holed rectangle
        p.DeltaB = 0;
        p.B2 = p.B1;
        p.mortice.Set = 0;
    }
    p.AutoSetHoleSpace();
    return p;
}

}  // namespace

DeckDocument BuildDeck() {
    const MembersDocument members = BuildMembers();
    DeckDocument doc;
    for (int wz = 0; wz <= 16; ++wz)
        for (int sgff : {0, 1}) doc.slabs.push_back(Slab(members, wz, sgff, wz % kPanels, (wz + 3 * sgff) % kPanels));

    // Hollow-core slabs over whole panels, two pieces each.
    for (int shape = 0; shape <= 7; ++shape) {
        CPDQWBan s = Slab(members, CPDQWBan::kWholePanel, 0, shape % kPanels, (shape + 1) % kPanels);
        s.SLABTYPE = 1;
        s.SUPPORTAIR = 1;
        s.SetBanNum(2);
        s.pAirSlab = {Piece(shape, shape % 4), Piece(shape, (shape + 1) % 4)};
        if (shape == 2) {  // unequal pieces
            s.MB = 1;
            s.DBK = {2.25, 2.75};
            s.BJJ = {0, 0.25};
        }
        doc.slabs.push_back(s);
    }

    CPDQWHuXianPara oneRow;
    oneRow.NUM = 1;
    oneRow.LEVEL[0] = 3.5;
    CPDQWHuXianPara twoRows;
    twoRows.NUM = 2;
    twoRows.BZ = 0;
    twoRows.LEVEL = {3.5, 1.5};
    twoRows.HXSTD[1].XH = "SUC1000H";
    twoRows.HXSTD[1].LEN = 2;
    twoRows.HXSTD[1].PF = 2;
    twoRows.HXSTD[1].BX = 1;
    twoRows.HXSTD[1].R = 800;
    twoRows.HXSTD[1].E = 95;
    doc.fenderParams = {oneRow, twoRows};

    for (int type : {0, 1}) {
        CPDQWKCGJ k;
        k.TYPE = type;
        k.HID = type * 7;
        k.SPC = 1;
        k.EAR = 1;
        k.LEAR.BT = k.REAR.BT = 0.25;
        k.LEAR.HT = k.REAR.HT = 0.25;
        k.LEAR.HB = k.REAR.HB = 0.5;
        k.LEAR.BB = k.REAR.BB = 0.125;
        doc.berthing.push_back(k);
        CPDQWHuXian f;
        f.KCGJ = type;
        f.OFF = 0.5 + type;
        f.POS = type;
        doc.fenders.push_back(f);
    }

    for (int pos : {1, 0}) {
        CPDQWXiChuanZhu b;
        b.ZXID = 0;
        b.XOFF = 2.5 + 5 * pos;
        b.POS = pos;
        doc.bollards.push_back(b);
    }
    return doc;
}

namespace {

bool WriteDeckFixture(const std::string& folder, std::ostream& err) {
    if (SaveDeck(BuildDeck(), folder + "/deck.xml")) return true;
    err << "cannot write " << folder << "/deck.xml\n";
    return false;
}

const RegisterFixture kDeckFixture("deck", WriteDeckFixture);

}  // namespace

}  // namespace pierharness
