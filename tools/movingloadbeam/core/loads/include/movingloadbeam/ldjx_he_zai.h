#pragma once
// The model load item: every load the tool puts on the beam model (span
// loads, all-span loads, self-weight, machinery wheels, the unit actions of
// influence lines) passes through it, and it becomes a line load of the 2D
// calculation model.
//
// Types and parameters (positions in metres from the span's start):
//   0 force P at p3 · 1 moment M at p3 · 2 uniform q · 3 full-span triangle
//   peak q · 4 full-span trapezoid q with ramps p3 · 5 partial trapezoid p1
//   to p2 from p3 over p4 · 6, 7 uniform on the vertical or horizontal
//   projection · 8, 9 point action (H p1, V p2, M p3 at p4) · 10, 11 passed
//   on as model kinds 8 and 9 · 20, 21, 22 unit axial, shear and rotational
//   dislocation at p1 · 31 unit vertical force at p1.

#include <vector>

class CJsLineLoad;

inline constexpr int kLdjxUnitAxial = 20;
inline constexpr int kLdjxUnitShear = 21;
inline constexpr int kLdjxUnitRotation = 22;

class CLdjxHeZai {
public:
    // Start and end of the item along its span (either may be null).
    int GetExtent(float* start, float* end) const;
    // Moves the item along its span by d.
    int Shift(float d);

    int m_nTag[4] = {};   // the calculation's bookkeeping
    int m_nFlag = 1;
    int m_nKua = -1;      // span (model element) the item lies on
    int m_nType = 0;
    float m_fP[4] = {};
};

// Smallest start and largest end over a list; (0, 0) when it is empty.
int LoadListExtent(const std::vector<CLdjxHeZai>& list, float* start, float* end);
int ShiftLoadList(std::vector<CLdjxHeZai>& list, float d);

// The item's own positions, 0 and the span length, sorted, positions closer
// than 1e-5 merged.
int LoadBreakPoints(const CLdjxHeZai& item, float spanLength, std::vector<float>& positions);

// Mode 1: the model kind and the four values of the line load from the
// item (the values zeroed first; a type without a translation keeps the
// kind). Any other mode changes nothing and returns 0.
int ToModelLoad(const CLdjxHeZai& item, CJsLineLoad& load, int mode);

// a = 1 and b = 1: the first and third values change places, turning the
// model's (M, V, N) of a section into (N, V, M).
int SwapFirstThird(double* values, int a, int b);
