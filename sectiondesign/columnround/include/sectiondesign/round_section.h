#pragma once
// Equilibrium of a circular section with its bars evenly spaced on a
// circle: the concrete stress block α1·fc over the segment of half-angle
// π·α, the bars smeared on their circle at fy over the compressed arc α and
// the tensioned arc αt = 1.25 − 2α (0 above α = 0.625).
//
// Round_SetParam stores the section and force for Round_FunAlfa, a plain
// function for the root finder; the values are per thread, so one search
// runs at a time on each thread.

// Stores the axial force magnitude, α1·fc, fy, f′y, the section and bar
// circle radii and the steel area for Round_FunAlfa.
void Round_SetParam(float N, float alfa1Fc, float fy, float fy1, float r, float rs, float As);

// The axial residual N − α1fc·π·r²·(α − sin2πα/2π) − fy·As·(α − αt) of the
// stored section at α.
float Round_FunAlfa(float alfa);

// The axial capacity at the eccentricity: Mu/(η·e0) with
// Mu = (2/3)·α1fc·r³·sin³πα + fy·As·(r − as)·(sinπα + sinπαt)/π.
float Round_Nu(float As, float alfa, float r, float as, float aita, float e0, float alfa1Fc, float fy);
