#pragma once
// The design wave length of the linear dispersion relation, shared by the
// pile wave forces and the deck uplift.

namespace piercalc {

// L = L0·tanh(2πd/L), L0 = 1.5597184423005745·T² (g = 9.8), iterated from
// L0·tanh(2π/(0.01·d)) until two values differ by at most eps. 1 with the
// root; 0 with L0 when d < eps or after 10 000 steps without convergence.
int DesignWaveLength(double period, double depth, double eps, double& length);

}  // namespace piercalc
