#pragma once
// Position checks and linear load profiles shared by the beam formulas.

namespace elemsolver::beams {

// Positions within this distance outside the member still count as on it.
inline constexpr double kPositionTolerance = 0.001;

inline bool OutsideMember(double L, double s) {
    return s < -kPositionTolerance || s > L + kPositionTolerance;
}

// Each warns (tell_js_msg level 0) when the position is off the member; the
// computation goes on.
void CheckPointPosition(double L, double a);
void CheckSpanPosition(double L, double x1, double x2);
void CheckDislocationPosition(double L, double c);

// q(s) = f + e s, running from q1 at x1 to q2 at x2 (constant q1 when the
// stretch is empty, so that no division by zero arises).
struct LinearProfile {
    double e = 0.0;
    double f = 0.0;
};
LinearProfile Linear(double q1, double q2, double x1, double x2);

}  // namespace elemsolver::beams
