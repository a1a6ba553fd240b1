#pragma once
// Test-only profile matrices: random matrices with a variable profile, kept
// dense beside their diagonal addresses, packed into the solver's block
// buffers, and solved densely as the reference.

#include <random>
#include <vector>

#include "elemsolver/fem_fun.h"

namespace femtest {

struct ProfileMatrix {
    int n = 0;
    std::vector<int> top;         // t[0..n]
    std::vector<elemsolver::SkylineAddress> address;  // m[0..n]
    std::vector<double> dense;    // n x n row-major, 0 outside the profile

    double& operator()(int r, int j) { return dense[(r - 1) * n + (j - 1)]; }  // 1-based
    double operator()(int r, int j) const { return dense[(r - 1) * n + (j - 1)]; }
};

// Profile with column tops drawn from [j - maxBand, j]. Values: symmetric
// and diagonally dominant (positive definite), or, with `symmetric` false,
// different above and below the diagonal but still diagonally dominant.
ProfileMatrix RandomProfile(std::mt19937& rng, int n, int maxBand, bool symmetric = true);

// A profile from the given tops (t[0] unused) with all values 0.
ProfileMatrix EmptyProfile(const std::vector<int>& top);

// Block k (b[k-1]+1 .. b[k]) of the upper part by columns, or of the lower
// part by rows, in a buffer of S doubles.
std::vector<double> UpperBlock(const ProfileMatrix& p, const std::vector<int>& b, int k, int S);
std::vector<double> LowerBlock(const ProfileMatrix& p, const std::vector<int>& b, int k, int S);

// Solution of dense * x = rhs for nc right-hand sides of stride n.
std::vector<double> DenseSolve(const std::vector<double>& dense, int n, std::vector<double> rhs,
                               int nc);

std::vector<double> RandomVector(std::mt19937& rng, int count);

// Largest |a - b| over the largest |b| (or 1 when b is all zero).
double RelativeError(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace femtest
