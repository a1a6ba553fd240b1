#pragma once
// One span of the beam and the basic parameters of the tool, with the
// support and connection names the tables show.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "elasticbedbeam/djl_he_zai.h"
#include "elasticbedbeam/djl_jie_mian.h"

// Support kinds 0 … 3: "自由", "固定", "铰支", "弹簧".
extern const std::array<std::string, 4> G_strZhiChengName;
// Span connections 0, 1: "固接", "铰接".
extern const std::array<std::string, 2> G_strLianJieName;

// The division of a span of length L into elements: the element count n
// (at most the n given, 1000 in the tool; at least 5) and their length s.
// A segment length at least L gives L; one that would give more than n
// elements (0 and tiny lengths included) gives L/n.
int DivideKua(float L, int& n, float& s);

class CDJLKua {
public:
    static constexpr int kRigid = 0;
    static constexpr int kHinged = 1;

    CDJLKua() = default;
    CDJLKua(const CDJLKua&) = delete;
    CDJLKua& operator=(const CDJLKua&) = delete;

    // Every value and the section (A and I recomputed), the loads deep;
    // the result sections are not copied.
    void CopyFrom(const CDJLKua& o);
    // The four record lines and the loads. Load: 1 when the span was whole
    // (its load count between 0 and the lines left); 0 otherwise, a load
    // count out of range told in `fault` (the line named).
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f, std::string* fault = nullptr);
    // The relative positions of the local loads into m_aPos.
    void AddLoadPoints();

    int m_nConnect = kHinged;  // right end to the next span: 0 rigid, 1 hinged
    int m_nSupport = 0;        // support under the right end (0 … 3)
    float m_fSpring = 10.0f;   // MN/m
    float m_fLen = 10.0f;      // m
    float m_fSegLen = 1.0f;    // m
    CDJLJieMian m_cJieMian;
    float m_fK = 1500.0f;      // subgrade coefficient, kN/m³
    float m_fKuaRes = 25.0f;   // kept in the file, not used
    std::vector<std::unique_ptr<CDJLHeZai>> m_aHeZai;
    std::vector<float> m_aPos;  // result sections, relative, ascending
};

class CDJLCanShu {
public:
    virtual ~CDJLCanShu() = default;

    int m_nReserved1 = 0;
    float m_fReserved2 = 1.0f;
    float m_fReserved3 = 1.2f;
    int m_bZiZhong = 0;        // include the self-weight
    int m_bPeiJin = 1;         // design reinforcement
    float m_fGama = 25.0f;     // unit weight, kN/m³
    float m_fE = 2.172f;       // ×10⁴ MPa
    float m_fMju = 0.167f;     // Poisson's ratio
    float m_fGama0 = 1.0f;     // structure importance factor γ0
    float m_fGamaF = 1.35f;    // combined partial factor
    float m_fHengZai = 0.0f;   // uniform dead load over the beam, kN/m
    float m_fStep = 1.0f;      // crane step, m
    int m_nReserved4 = 0;
};
