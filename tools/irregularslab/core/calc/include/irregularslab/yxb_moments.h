#pragma once
// The moment records of the irregular slab: the moments at a point for one
// load case in the axes of a direction, the edge result (both load cases at
// an edge's start, middle and end) and the mid-span result (both load cases
// in the two reinforcement directions), with their text records.

#include <array>

#include <calcframe/geo_types.h>

class CFemBase;
class CFemDataEasy2D;
class CYxbBian;
class CYxbQuYu;

namespace calcframe {
class TextFile;
}

// Moments per unit width at a point: m1 in the direction, m2 across it, m3
// the twisting moment (Mx, My, Mxy for direction 0).
class CYxbWanJu {
public:
    // The moments in the axes of the new direction (worked in double), which
    // becomes the record's direction.
    void Rotate(float angle);
    // "direction,m1,m2,m3" and "x,y,z". 0 for a null file or an early end
    // (record unchanged), else 1.
    int LoadData(calcframe::TextFile* file);
    int SaveData(calcframe::TextFile* file) const;

    CFPoint point;
    float direction = 0.0f;  // radians from the x axis
    float m1 = 0.0f;
    float m2 = 0.0f;
    float m3 = 0.0f;
};

// One record per load case (dead, live).
using YxbCaseMoments = std::array<CYxbWanJu, 2>;

// The two case records rotated to the angle and combined k0·first +
// k1·second into out (the first rotated copy's point and direction).
void CombineCaseMoments(const YxbCaseMoments& cases, float angle, float k0, float k1, CYxbWanJu& out);

class CYxbBianPeiJin {
public:
    static constexpr int kPositions = 3;  // start, middle, end

    // Numbers −1, no edge or region, default records.
    void SetDefault();
    // The moments of the region's plate member at the edge's point t, for
    // the model's current displacements or, with useCase, for the load-case
    // combination `selector` set first. 0 without model data, or with
    // useCase but no selector or model; else 1.
    int CalcAt(float t, CFemDataEasy2D* modelData, CYxbWanJu& out, int useCase, const double* selector,
               CFemBase* model) const;
    // The factored moments at position 0..2 in the direction; 0 (out
    // unchanged) for another position.
    int Combine(int position, float angle, float k0, float k1, CYxbWanJu& out) const;
    // "edge,region" and the six moment records. 0 for a null file or an
    // early end (record unchanged), else 1.
    int LoadData(calcframe::TextFile* file);
    int SaveData(calcframe::TextFile* file) const;

    int edgeNo = -1;
    int regionNo = -1;
    const CYxbBian* edge = nullptr;     // not owned
    const CYxbQuYu* region = nullptr;   // not owned
    std::array<YxbCaseMoments, kPositions> moments;
};

class CYxbKuaZhongPeiJin {
public:
    // Number −1, no region, default records.
    void SetDefault();
    // The factored moments of direction 0 or 1; 0 (out unchanged) for
    // another direction.
    int Combine(int direction, float angle, float k0, float k1, CYxbWanJu& out) const;
    // "region", then per direction its point and two moment records. 0 for a
    // null file or an early end (record unchanged), else 1.
    int LoadData(calcframe::TextFile* file);
    int SaveData(calcframe::TextFile* file) const;

    int regionNo = -1;
    const CYxbQuYu* region = nullptr;  // not owned
    std::array<CFPoint, 2> points;
    std::array<YxbCaseMoments, 2> moments;
};

