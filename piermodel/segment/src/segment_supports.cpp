// The supports of the segment's beams.

#include "segment_supports.h"

namespace pier::segment {

namespace {

// Works out the supports at both ends of a beam and hands them back through out, with null for an
// end that has none. Inner beams get the segment's own caps or transverse beams; edge beams, WZ 2
// or 3, get proxies built from their berthing members. The drop flags are applied last, so they
// clear either kind.
bool IsEdge(const CPDQWLiang& beam) { return beam.WZ == 2 || beam.WZ == 3; }

// ZLDBL / ZLDBR: an axis end on transverse axis 1 or xzxNum − 2 has no support.
bool ZongLiangEndDropped(const CPDQWJieGouDuan& seg, int isPoint, int index) {
    // With xzxNum 6 and ZLDBR 1, an end on axis 4 is dropped; an end on a point (isPoint not 0)
    // keeps its support.
    return isPoint == 0 && ((seg.ZLDBL == 1 && index == 1) || (seg.ZLDBR == 1 && index == seg.xzxNum - 2));
}

template <class Supports>
void Drop(const CPDQWJieGouDuan& seg, const CPDQWLiang& beam, Supports& out) {
    // Clears the pointer but leaves a filled proxy in out, so users must test start and end, not
    // the proxies.
    if (ZongLiangEndDropped(seg, beam.DZXS, beam.IDS)) out.start = nullptr;
    if (ZongLiangEndDropped(seg, beam.DZXE, beam.IDE)) out.end = nullptr;
}

}  // namespace

void HengLiangCaps(const CPDQWJieGouDuan& seg, const CPDQWLiang& beam, bool dropFlags, CapSupports& out) {
    CPDQWZhuangMao* s = nullptr;
    CPDQWZhuangMao* e = nullptr;
    seg.GetZMOfLiang(&beam, 1, &s, &e);
    if (dropFlags) {
        const auto dropped = [&](int isPoint, int index) {
            return isPoint == 0 && ((seg.HLDBD == 1 && index == 1) || (seg.HLDBU == 1 && index == seg.yzxNum - 2));
        };
        if (dropped(beam.DZXS, beam.IDS)) s = nullptr;
        if (dropped(beam.DZXE, beam.IDE)) e = nullptr;
    }
    out.start = s;
    out.end = e;
}

void ZongLiangCaps(const CPDQWJieGouDuan& seg, const CPDQWLiang& beam, bool dropFlags, CapSupports& out) {
    if (IsEdge(beam)) {
        CPDQWKCGJ* ks = nullptr;
        CPDQWKCGJ* ke = nullptr;
        seg.GetKCGJOfBL(&beam, &ks, &ke);
        // Cleared first, since out may be reused and an end without a member must read as null.
        out.start = out.end = nullptr;
        if (ks) {
            out.proxyStart = CPDQWZhuangMao();
            out.proxyStart.XOFF = 0;
            // In metres: BT 0.4 and T 0.8 give 1.2. The start uses the member's REAR part, the end
            // its LEAR part.
            out.proxyStart.L = ks->REAR.BT + ks->T;
            out.proxyStart.HZXID = ks->HID;
            out.start = &out.proxyStart;
        }
        if (ke) {
            out.proxyEnd = CPDQWZhuangMao();
            out.proxyEnd.XOFF = 0;
            out.proxyEnd.L = ke->LEAR.BT + ke->T;
            out.proxyEnd.HZXID = ke->HID;
            out.end = &out.proxyEnd;
        }
    } else {
        CPDQWZhuangMao* s = nullptr;
        CPDQWZhuangMao* e = nullptr;
        seg.GetZMOfLiang(&beam, 0, &s, &e);
        out.start = s;
        out.end = e;
    }
    if (dropFlags) Drop(seg, beam, out);
}

void ZongLiangBeams(const CPDQWJieGouDuan& seg, const CPDQWLiang& beam, bool dropFlags, BeamSupports& out) {
    out.start = out.end = nullptr;
    if (IsEdge(beam)) {
        CPDQWKCGJ* ks = nullptr;
        CPDQWKCGJ* ke = nullptr;
        seg.GetKCGJOfBL(&beam, &ks, &ke);
        if (ks) {
            out.proxyStart = CPDQWLiang();
            // The section width is a thousand times the length used for the proxy caps: BT 0.4 and
            // T 0.8 give 1200.
            out.proxyStart.sect.B = (ks->REAR.BT + ks->T) * 1000;
            out.start = &out.proxyStart;
        }
        if (ke) {
            out.proxyEnd = CPDQWLiang();
            out.proxyEnd.sect.B = (ke->LEAR.BT + ke->T) * 1000;
            out.end = &out.proxyEnd;
        }
    } else {
        CPDQWLiang* s = nullptr;
        CPDQWLiang* e = nullptr;
        int atHeadS = 1, atHeadE = 1;
        // The call requires the two atHead values; they are not passed on to the caller.
        seg.GetHLOfZL(&beam, &s, atHeadS, &e, atHeadE);
        out.start = s;
        out.end = e;
    }
    if (dropFlags) Drop(seg, beam, out);
}

}  // namespace pier::segment
