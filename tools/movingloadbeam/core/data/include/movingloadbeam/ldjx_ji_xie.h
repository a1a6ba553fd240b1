#pragma once
// The mobile-machinery input: up to two machines, each given by a text of
// wheel forces ("100 2*150 200", kN) and a text of spacings between
// consecutive wheels ("2*1.5 1", m), with the movement limits at the beam
// ends, the least spacing between machines, the load factor, the moving
// step and the element division length. It builds the machine records of
// the moving-load set and writes its own block of the data file.

#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "movingloadbeam/ldjx_ji_xie_zu.h"

class CLdjxJiXie {
public:
    CLdjxJiXie();

    // The defaults, then Update.
    void SetDefault();
    int Update() { return BuildMachines(); }
    // The set's machine count, limits and step from the fields, each
    // machine from its texts; machine 1 is coupled to the next at the least
    // machine spacing.
    int BuildMachines();
    // Machine b's wheels from its texts; 0 and the record unchanged when
    // they do not parse.
    int BuildOne(int b, CLdjxJiXieItem& record) const;
    // Parses machine b (0 or 1; any other index: 1 at once) into forces and
    // spacings; 0 with the message when its texts are invalid.
    int ParseOne(int b, std::string& message, std::vector<float>& forces, std::vector<float>& spacings) const;
    // Machines 0 … count − 1, then the characters of every other text
    // (the machines beyond the count, the spare texts); the first failure's
    // message.
    int CheckAll(std::string& message) const;

    static constexpr int kMaxMachines = 2;

    // The block of the data file; 0 for a null file. Load: 0 also when a
    // line of the block is missing or the machine count lies outside
    // 0…kMaxMachines (then `fault`, when given, says so).
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f, std::string* fault = nullptr);

    int m_nCount = 1;
    std::string m_strForce[2];
    std::string m_strSpacing[2];
    std::string m_strForceSpare[2];    // stored and read only
    std::string m_strSpacingSpare[2];
    int m_bLeft = 0;
    int m_bRight = 0;
    float m_fLeft = 0.0f;     // distance from the beam's left end, m
    float m_fRight = 0.0f;    // distance from the beam's right end, m
    CLdjxJiXieZu m_zu;
    float m_fMinGap = 2.0f;   // least spacing between the machines, m
    float m_fReserved = 1000.0f;
    float m_fFactor = 1.0f;   // partial factor of machine loads
    float m_fMinStep = 0.2f;  // m
    float m_fDivLen = 0.5f;   // element division length, m
    int m_bActive = 0;        // machinery case active (derived)
    int m_nCase = -1;         // machinery case number (derived)
};
