#pragma once
// One span of the beam and one load of a span. Lengths in m, section sizes
// in mm, area in cm², moment of inertia in cm⁴, loads in kN, kN·m, kN/m.
//
// Load types (a = parameter 3, c = parameter 4, from the span's left end):
//   0 force P at a · 1 moment M at a · 2 uniform q over the span ·
//   3 symmetric triangle, peak q at mid-span · 4 symmetric trapezoid rising
//   over a at each end · 5 local trapezoid q1 at a to q2 at a + c.
// Parameters a type does not use keep their values and are stored.

#include <array>

inline constexpr int kLdjxMaxSpans = 30;
// The longest span the span grid takes, m.
inline constexpr float kLdjxLongestSpan = 10000.0f;
inline constexpr int kLdjxMaxSpanLoads = 50;
inline constexpr int kLdjxSpanLoadSlots = 55;

class CLdjxKuaLoad {
public:
    void SetDefault();

    int m_nKind = 1;   // 1 dead, 0 live
    int m_nType = 3;
    float m_fP[4] = {20.0f, 30.0f, 0.5f, 1.0f};
    int m_bActive = 0;  // derived: belongs to the cases being evaluated
    int m_nCase = -1;   // derived: its load-case number
};

class CLdjxKua {
public:
    void SetDefault();
    // Area (m²) and moment of inertia (m⁴) of the section; either may be null.
    void GetSection(double* area, double* inertia) const;
    double GetArea() const;
    // Every field and the loads in use.
    void Copy(const CLdjxKua& other);

    float m_fL = 6.0f;
    int m_nSection = 0;       // 0 width and height, 1 area and moment of inertia
    float m_fB = 300.0f;
    float m_fH = 600.0f;
    float m_fA = 67.16f;
    float m_fI = 11100.0f;
    int m_nRightSupport = 0;  // 0 hinged, 1 elastic, 2 none (not used on the last span)
    float m_fK = 10000.0f;    // stiffness of an elastic right support, kN/m
    int m_nLoads = 0;
    std::array<CLdjxKuaLoad, kLdjxSpanLoadSlots> m_loads;
};
