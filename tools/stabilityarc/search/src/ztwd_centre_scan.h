#pragma once
// The radius scans at one centre as steps of independent circles: the
// first window, each moved window while its largest radius is best, then
// the two refinement passes. Each step lists its radii; the K of all of them
// come back together, and the scan takes them in the order a scan on one
// thread would, so its result does not depend on who evaluated them.

#include <vector>

struct CZTWDCentreScan {
    // What the scan needs to know of the search.
    struct Rules {
        double k = 5.0;         // radius step
        double t = 0.0;         // the radius that reaches the reference point
        bool quick = true;      // no refinement
        bool oneWindow = true;  // a given range: one scan, no moved windows
    };

    CZTWDCentreScan(double x, double y, double rMin, double rMax, const Rules& rules);

    // The radii of the current step; empty once the scan has ended.
    const std::vector<double>& Radii() const { return radii_; }
    bool Done() const { return radii_.empty(); }
    // Takes the K of the current step's radii (in the order of Radii()) and
    // sets up the next step.
    void Advance(const std::vector<double>& ks);

    double x, y;
    // The result: the kept K (single precision; above 10000 when none) and its radius.
    float kc = 1e10f;
    double rc = 0.0;
    // The last scan's best K, radius and edge flag (RadiusScan's outputs).
    double scanK = 1e10;
    double scanR = 0.0;
    int edge = -1;

private:
    enum Phase { kScan, kRefineCoarse, kRefineFine };
    void StartWindow();
    void StartRefinement(double w);
    // The scan of one window has ended (after refinement, if any).
    void EndScan();

    Rules rules_;
    double rMin_, rMax_, d0_;
    int window_ = 0;
    bool kept_ = false;
    double keptK_ = 0.0;
    Phase phase_ = kScan;
    std::vector<double> radii_;
};
