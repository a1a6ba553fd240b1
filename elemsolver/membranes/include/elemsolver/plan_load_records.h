#pragma once
// Field records of the membrane loads: after the load base (tag, id, int16
// case) the triangles' area, line and point loads hold one of these three
// layouts; the load classes add their tag and their equivalent nodal loads.
// theta is the direction of the load in radians from +x; it acts along
// (cos theta, sin theta). Intensities are per unit area or length; the
// thickness never enters a load. Copies and assignments take every field.
#include "elemsolver/fem_loads.h"

#include "elemsolver_export.h"

// q, theta.
class ELEMSOLVER_EXPORT CPlanAreaLoadRecord : public CFemEleLoad {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    double m_fQ = 0.0;
    double m_fTheta = 0.0;
};

// q1 at (x1, y1) to q2 at (x2, y2), theta. Record: q1, q2, theta, x1, x2,
// y1, y2.
class ELEMSOLVER_EXPORT CPlanLineLoadRecord : public CFemEleLoad {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    double m_fQ1 = 0.0, m_fQ2 = 0.0;
    double m_fTheta = 0.0;
    double m_fX1 = 0.0, m_fX2 = 0.0;
    double m_fY1 = 0.0, m_fY2 = 0.0;
};

// P at (x, y) along theta. Record: P, theta, x, y.
class ELEMSOLVER_EXPORT CPlanPointLoadRecord : public CFemEleLoad {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    double m_fP = 0.0;
    double m_fTheta = 0.0;
    double m_fX = 0.0, m_fY = 0.0;
};

// The quadrilaterals' point load: P at (x, y) along theta. Record: P,
// theta, x, y, then y and theta again; reading keeps the second pair.
class ELEMSOLVER_EXPORT CPlanQuaPointLoadRecord : public CFemEleLoad {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    double m_fP = 0.0;
    double m_fX = 0.0, m_fY = 0.0;
    double m_fTheta = 0.0;
};

// The quadrilaterals' line load: q1 at (x1, y1) to q2 at (x2, y2) along
// theta, and a factor (1.0) stored and never read. Record: q1, q2, theta,
// factor, x1, x2, y1, y2.
class ELEMSOLVER_EXPORT CPlanQuaLineLoadRecord : public CFemEleLoad {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    double m_fQ1 = 0.0, m_fQ2 = 0.0;
    double m_fX1 = 0.0, m_fX2 = 0.0;
    double m_fY1 = 0.0, m_fY2 = 0.0;
    double m_fTheta = 0.0;
    double m_fFactor = 1.0;
};
