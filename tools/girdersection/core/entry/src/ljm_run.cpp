// The beam tool's run on a working copy of its data.

#include "girdersection/ljm_run.h"

#include <cmath>

#include <calcframe/messages.h>
#include <sectionkit/prestress_check.h>
#include <sectionkit/section_rules.h>

#include "girdersection/ljm_pages.h"

namespace {

template <class T>
void Truncate(T& value) {
    value = static_cast<T>(std::trunc(value));
}

// The member kind's own settings: a slab is 1000 mm wide, a slab, a deep
// beam, a composite beam and a ledger beam take no torque, a deep beam no
// crack width; the three options and the second design moments are not
// used.
void TakeKind(CLiangJMData& d) {
    if (d.m_nKind == 2 || d.m_nKind == 3) {
        d.m_fb = 1000;
        d.m_fbf2 = 1000;
        d.m_bTorsion = 0;
        d.m_fT = 0;
    }
    if (d.m_nKind == 0 && d.m_nBeamType == 1) {
        d.m_bTorsion = 0;
        d.m_bCrack = 0;
        d.m_fT = 0;
    }
    if (d.m_nKind == 1 || d.m_nShape == 4 || d.m_nShape == 5) {
        d.m_bTorsion = 0;
        d.m_fT = 0;
    }
    d.m_nOptionA = d.m_nOptionB = d.m_nOptionC = 0;
    d.m_bSingleM = 1;
    // Only a deep beam has a load form.
    if (!(d.m_nKind == 0 && d.m_nBeamType == 1)) d.m_nLoadForm = 0;
}

// Flanges and ledgers no wider than what carries them, no flange wider
// without a height, heights that add up within h.
void FitFlanges(CLiangJMData& d) {
    const int s = d.m_nShape;
    float &b = d.m_fb, &h = d.m_fh, &bf1 = d.m_fbf1, &hf1 = d.m_fhf1, &dh1 = d.m_fdh1;
    float &bf = d.m_fbf, &hf = d.m_fhf, &dh = d.m_fdh, &bf2 = d.m_fbf2;
    if ((s == 1 || s == 3 || s == 5) && b > bf) b = bf;
    if ((s == 2 || s == 4 || s == 5 || s == 7) && b > bf1) b = bf1;
    if (bf2 > bf1 && (s == 4 || s == 5 || (d.IsComposite() && (s == 1 || s == 2)))) bf2 = bf1;
    if (hf1 == 0) bf1 = b;
    if (bf1 < b) bf1 = b;
    if (bf < b) bf = b;
    if (hf == 0) bf = b;
    switch (s) {
        case 0:
            if (d.IsComposite() && bf2 > b) bf2 = b;
            break;
        case 1:
            if (hf + hf1 + dh + dh1 > h) h = hf + dh + hf1 + dh1;
            if (h - hf - dh - dh1 < hf1) hf1 = h - hf - dh - dh1;
            if (h - hf - dh - hf1 < dh1) dh1 = h - hf - dh - hf1;
            if (h - hf1 - dh - dh1 < hf) hf = h - hf1 - dh - dh1;
            if (h - hf - dh1 - hf1 < dh) dh = h - hf - dh1 - hf1;
            break;
        case 2:
            if (hf1 + dh1 > h) h = hf1 + dh1;
            if (h - dh1 < hf1) hf1 = h - dh1;
            if (h - hf1 < dh1) dh1 = h - hf1;
            break;
        case 3:
            if (hf + dh > h) h = hf + dh;
            if (h - dh < hf) hf = h - dh;
            if (h - hf < dh) dh = h - hf;
            break;
        case 4:
        case 5:
            if (bf2 > bf1) bf2 = bf1;
            break;
        default: break;
    }
}

// The section as the run designs it: a shape only where the kind offers
// one (rectangles elsewhere), fitted flanges, and the sizes of its parts in
// whole millimetres (the top flange width as given).
void TakeSection(CLiangJMData& d) {
    const bool ownShape = (d.m_nKind == 0 && d.m_nBeamType == 0) || d.m_nKind == 1 || d.m_nKind == 3;
    if (!ownShape) d.m_nShape = 0;
    FitFlanges(d);
    const int s = d.m_nShape;
    const bool slab = d.m_nKind == 2 || d.m_nKind == 3;
    const bool rectangle = s == 0 || s == 1 || s == 3 || s == 5;
    const bool tee = s == 2 || s == 4;
    if (rectangle && !slab) Truncate(d.m_fb);
    if (tee) {
        if (slab) d.m_fb = 1000;
        Truncate(d.m_fb);
    }
    if (rectangle || tee) Truncate(d.m_fh);
    if (tee || s == 1 || s == 5) {
        Truncate(d.m_fhf1);
        Truncate(d.m_fdh1);
    }
    if (s == 1 || s == 3 || s == 5) {
        Truncate(d.m_fbf);
        Truncate(d.m_fhf);
        Truncate(d.m_fdh);
    }
    if (s == 4 || s == 5) {
        Truncate(d.m_fbf2);
        Truncate(d.m_fhf2);
    }
    if (d.m_nKind == 1) Truncate(d.m_dLayerB[0]);
    if (d.m_nKind == 3) d.m_dLayerB[0] = 1000;
    if (d.IsComposite()) Truncate(d.m_dLayerH[0]);
}

// The value takes the sign of its design value; with no design value it
// is made non-negative.
template <class T>
void FollowDesignSign(double design, T& value) {
    if (design * value < 0 && std::fabs(design) > 0) value = -value;
    else if (std::fabs(design) < 0.0001 && value < 0) value = -value;
}

// The crack width and anticrack checks as the run takes them: the upper
// places take the cover of the crack width check, the characteristic and
// quasi-permanent moments the signs of their design values.
void TakeCrackWidth(CLiangJMData& d) {
    CBeamYYLData* p = d.m_bYYL ? d.m_pYYLData : nullptr;
    if (p && p->m_nContent > 0 && (p->m_nCrackGrade == 0 || p->m_nCrackGrade == 1) && !d.IsComposite()) {
        if (d.m_fM * p->m_dMk < -0.0001 && std::fabs(d.m_fM) > 0.0001) p->m_dMk = -p->m_dMk;
        else if (std::fabs(d.m_fM) < 0.0001 && p->m_dMk < 0) p->m_dMk = -p->m_dMk;
    }
    const bool crackRows = !p || p->m_bCrackAllowed;
    if (crackRows && d.m_bCrack == 1) d.m_dCover[1] = d.m_dCover[2] = d.m_dCover[0];
    if (!d.m_bCrack && !p) return;
    if (d.IsComposite()) {
        FollowDesignSign(d.m_dM1G[0], d.m_dM1Gk[0]);
        FollowDesignSign(d.m_dM2G, d.m_dM2Gk);
        FollowDesignSign(d.m_dM1Q[0], d.m_dM1Qk[0]);
        if (p) FollowDesignSign(d.m_dM2Q, p->m_dM2Qk);
        if (d.m_bCrack || (p && p->m_nCrackGrade == 1)) FollowDesignSign(d.m_dM2Q, d.m_dM2Qq);
    }
    FollowDesignSign(d.IsComposite() ? d.m_dM2Q : d.m_fM, d.m_fMq);
}

}  // namespace

void ApplyLjmRunRules(CLiangJMData& d) {
    TakeKind(d);
    TakeSection(d);
    if (!ljmpage::PrestressAllowed(d)) d.m_bYYL = 0;
    sectionkit::FollowPrestress(d.m_bYYL, d.m_bCrack, d.m_bCrackBack);
    // The tool's tendons are given by their diameter, not a smallest one.
    if (d.m_pYYLData) d.m_pYYLData->m_bDiameterGiven = 1;
    d.m_bTorsion = d.TorsionByTorque();
    TakeCrackWidth(d);
}

int CLjmToolCalc::CheckData() {
    if (!m_pGiven) m_pGiven = Data();
    if (!m_pGiven) return CLiangJMJiSuan::CheckData();
    m_work = std::make_unique<CLiangJMData>(*m_pGiven);
    // The run's rules and steps reach into the prestress record too: it
    // gets a copy.
    m_workRecord.reset();
    if (m_pGiven->m_pYYLData) {
        m_workRecord = std::make_unique<CBeamYYLData>(*m_pGiven->m_pYYLData);
        m_work->m_pYYLData = m_workRecord.get();
    }
    ApplyLjmRunRules(*m_work);
    SetData(m_work.get());
    if (CLiangJMResult* result = Result()) result->AttachData(m_work.get());
    if (m_work->m_bYYL && m_workRecord) {
        if (const std::string fault = sectionkit::PrestressRecordFault(*m_workRecord); !fault.empty()) {
            tell_error1(0, "%s，不计算!", fault.c_str());
            return 0;
        }
    }
    return CLiangJMJiSuan::CheckData();
}
