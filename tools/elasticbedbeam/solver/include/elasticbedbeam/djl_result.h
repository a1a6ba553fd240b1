#pragma once
// The results of a calculation: the section record of one evaluation, the
// envelope record, the span summary and the result object that holds them
// in memory. The result file carries only its tag line.

#include <string>
#include <vector>

#include <calcframe/js_result_base.h>

// One result section: x from the span's left end (m), deflection w (mm,
// downward positive), foundation reaction p (kN/m), moments just left and
// right (kN·m), shears just left and right (kN).
struct CDJLSecRes {
    float x = 0.0f;
    float w = 0.0f;
    float p = 0.0f;
    float ML = 0.0f;
    float MR = 0.0f;
    float QL = 0.0f;
    float QR = 0.0f;
};

// The envelope of one section over the crane positions, dead loads added.
struct CDJLEnvRes {
    float x = 0.0f;
    float wMax = 0.0f, wMin = 0.0f;
    float pMax = 0.0f, pMin = 0.0f;
    float MLMax = 0.0f, MLMin = 0.0f;
    float MRMax = 0.0f, MRMin = 0.0f;
    float QLMax = 0.0f, QLMin = 0.0f;
    float QRMax = 0.0f, QRMin = 0.0f;
};

// One span reduced to its left end, span and right end (places 0, 1, 2).
struct CDJLKuaRes {
    float Mpos[3] = {};   // kN·m, at least 0
    float Mneg[3] = {};   // kN·m, at most 0
    float V[3] = {};      // kN, the shear of largest magnitude
    float AsTop[3] = {};  // mm²
    float AsBot[3] = {};  // mm²
    float Av[3] = {};     // mm²
    int TopOver[3] = {};  // top bars beyond the balanced limit
    int BotOver[3] = {};
    int SecFail[3] = {};  // the section check failed
};

using DjlSpanSections = std::vector<std::vector<CDJLSecRes>>;  // per span

class CDJLResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "TXLiang_Result10";

    CDJLResult() { Clear(); }

    int bModified() override { return 0; }
    // The tag line only: nothing is restored; 0 for another tag.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
    // Empties the positions, envelopes and summaries, zeroes the crane count
    // and scales; the dead-load results stay. 1.
    int Clear();

    int m_nNumMenJi = 0;
    std::vector<DjlSpanSections> m_vPosRes;  // wheel loads, one per position
    DjlSpanSections m_vDead;                 // dead loads
    std::vector<std::vector<CDJLEnvRes>> m_vEnv;
    std::vector<CDJLKuaRes> m_vKuaRes;
    float m_fMaxW = 0.0f, m_fMaxP = 0.0f, m_fMaxM = 0.0f, m_fMaxQ = 0.0f;
};
