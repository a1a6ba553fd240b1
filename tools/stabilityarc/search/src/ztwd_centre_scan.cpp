// The radius scans at one centre, step by step.

#include "ztwd_centre_scan.h"

#include "stabilityarc/zhengti_ji_suan.h"

namespace {

// Plans the radii to try at one centre and picks the best from the K values handed back; it
// evaluates no circle itself. The caller computes K for the current radii and passes them to
// Advance, which refines, moves the window or ends. An empty radius list marks the end.
constexpr int kMaxRadii = 1000;
constexpr int kMaxWindows = 100;
constexpr double kSmallestRadius = 1.0;
constexpr double kWindowMove = 0.2;

}  // namespace

CZTWDCentreScan::CZTWDCentreScan(double cx, double cy, double rMin, double rMax, const Rules& rules)
    : x(cx), y(cy), rules_(rules), rMin_(rMin), rMax_(rMax), d0_(rMax - rMin) {
    StartWindow();
}

void CZTWDCentreScan::StartWindow() {
    phase_ = kScan;
    radii_.clear();
    double R = rMax_;
    // Runs from the largest radius down. With rMax 20, rMin 8, step 5 and t = 12 it lists 20, 15
    // and 12; the next, 7, is below rMin.
    for (int n = 0; n < kMaxRadii && R > kSmallestRadius && R >= rMin_; ++n) {
        radii_.push_back(R);
        double next = R - rules_.k;
        // The scan visits the radius that reaches the reference point.
        if (R > rules_.t && next < rules_.t) next = rules_.t;
        R = next;
    }
    scanK = 1e10;
    scanR = rMax_;
    edge = -1;
    // A window without radii is a scan without result.
    if (radii_.empty()) Advance({});
}

void CZTWDCentreScan::StartRefinement(double w) {
    radii_.clear();
    // For scanR = 20 and w = 5 the radii run from 18 to 23 in steps of 0.5, with scanR itself at m
    // = 5.
    for (int m = 1; m <= 11; ++m) radii_.push_back(scanR - w / 2 + m * w / 10);
}

void CZTWDCentreScan::Advance(const std::vector<double>& ks) {
    if (phase_ == kScan) {
        for (std::size_t i = 0; i < ks.size(); ++i) {
            // Written as a negation so that a nan is skipped too.
            if (!(ks[i] < kZtwdNoResultAbove)) continue;
            if (i == 0) {
                scanK = ks[i];
                scanR = radii_[i];
                edge = 1;
            } else if (ks[i] < scanK) {
                scanK = ks[i];
                scanR = radii_[i];
                edge = -1;
            }
        }
        // A single radius is both ends of its window, so it gives no reason to move on.
        if (radii_.size() == 1) edge = -1;
        // A best K at the largest radius is not refined, since a better one may lie in the next
        // window.
        if (!rules_.quick && edge == -1) {
            phase_ = kRefineCoarse;
            StartRefinement(rules_.k);
            return;
        }
        EndScan();
        return;
    }
    for (std::size_t i = 0; i < ks.size(); ++i)
        if (ks[i] < kZtwdNoResultAbove && ks[i] < scanK) {
            scanK = ks[i];
            scanR = radii_[i];
        }
    if (phase_ == kRefineCoarse) {
        phase_ = kRefineFine;
        StartRefinement(rules_.k / 10);
        return;
    }
    EndScan();
}

void CZTWDCentreScan::EndScan() {
    radii_.clear();
    if (rules_.oneWindow) {
        kc = static_cast<float>(scanK);
        rc = scanR;
        return;
    }
    ++window_;
    if (scanK > kZtwdNoResultAbove) return;
    if (!kept_ || scanK < keptK_) {
        keptK_ = scanK;
        rc = scanR;
        kept_ = true;
        kc = static_cast<float>(keptK_);
    }
    if (edge != 1 || window_ >= kMaxWindows) return;
    // The next window starts at the old upper end and spans a fifth of the first one: 10 to 20 is
    // followed by 20 to 22, then 22 to 24.
    rMin_ = rMax_;
    rMax_ += kWindowMove * d0_;
    StartWindow();
}
