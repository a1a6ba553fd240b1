#pragma once
// Equilibrium of a circular section with its bars evenly spaced on a
// circle: the concrete stress block α1·fc over the segment of half-angle
// π·α, the bars smeared on their circle at fy over the compressed arc α and
// the tensioned arc αt = 1.25 − 2α (0 above α = 0.625).
//
// Round_SetParam stores the section and force for Round_FunAlfa (and, for
// a ring, HX_FunAlfa), plain functions for the root finder; the values are
// per thread, so one search runs at a time on each thread.

#include <functional>

#include "sectiondesign_export.h"

// Stores the axial force magnitude, α1·fc, fy, f′y, the section and bar
// circle radii and the steel area for Round_FunAlfa.
SECTIONDESIGN_EXPORT void Round_SetParam(float N, float alfa1Fc, float fy, float fy1, float r, float rs, float As);

// The axial residual N − α1fc·π·r²·(α − sin2πα/2π) − fy·As·(α − αt) of the
// stored section at α.
SECTIONDESIGN_EXPORT float Round_FunAlfa(float alfa);

// The axial capacity at the eccentricity: Mu/(η·e0) with
// Mu = (2/3)·α1fc·r³·sin³πα + fy·As·(r − as)·(sinπα + sinπαt)/π.
SECTIONDESIGN_EXPORT float Round_Nu(float As, float alfa, float r, float as, float aita, float e0, float alfa1Fc, float fy);

// A ring between the radii r1 < r2 (r the outer, rs the inner radius of
// Round_SetParam) with its bars smeared on a circle: the concrete α1·fc over
// the compressed share α of the wall taken at its mean radius, the bars at
// fy over α in compression and over αt = 1 − 1.5α (0 above α = 2/3) in
// tension. The axial residual N − α·α1fc·A − fy·As·(α − αt) at α.
SECTIONDESIGN_EXPORT float HX_FunAlfa(float alfa);

// The ring's axial capacity at the eccentricity: Mu/(η·e0) with
// Mu = fy·As·(r2 − as)·(sinπα + sinπαt)/π + α1fc·A·(r1 + r2)·sinπα/(2π).
SECTIONDESIGN_EXPORT float HX_Nu(float As, float alfa, float r2, float r1, float as, float aita, float e0, float alfa1Fc, float fy);

// The smallest sufficient steel area by the grow-then-halve search from
// `start` (a bracket of 0.5 mm² at most); "求解失败!" (201) when the search
// fails or takes more than 1000 steps, the last area then returned and
// *solved (when given) 0, else 1.
float SmallestSufficientArea(float start, const std::function<bool(float)>& sufficient, int* solved = nullptr);
