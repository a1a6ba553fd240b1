#pragma once
// The engineer's reinforcement options, and the bundle of one beam section
// data, design driver and result of the section-design library kept bound
// together.

#include <calcframe/text_file.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/liang_jm_result.h>

class CDJLPeiJin {
public:
    CDJLPeiJin() { ClearResult(); }

    // m_nRes to 0. 1.
    int ClearResult();
    // One line: m_bGuJin, m_nSpare, m_nMode, m_nHNT, m_nZongJin,
    // m_nGuJinJB, m_fGuJinS, m_fTiaoZheng, m_fAs. 1.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;
    // The values of such a line; the count taken.
    int ParseLine(const std::string& line);

    int m_nMode = 1;           // 0 "单筋", 1 "双筋"
    int m_bGuJin = 1;          // compute stirrups
    int m_nSpare = 0;          // carried in the file, not edited
    int m_nHNT = 30;           // concrete grade number (30 = C30)
    int m_nZongJin = 2;        // longitudinal bar grade code
    int m_nGuJinJB = 1;        // stirrup grade code
    float m_fGuJinS = 100.0f;  // stirrup spacing, mm
    float m_fTiaoZheng = 1.0f; // selected area = computed area × factor
    float m_fAs = 70.0f;       // bar centroid to the section edge, mm
    int m_nRes[3] = {};
    int m_bValid = 1;
};

class CDJLLiangJM {
public:
    // Builds the three members and calls Init.
    CDJLLiangJM();
    CDJLLiangJM(const CDJLLiangJM&) = delete;
    CDJLLiangJM& operator=(const CDJLLiangJM&) = delete;
    // Members go in reverse order: result, driver, data.
    ~CDJLLiangJM() = default;

    // The data's options for one design run of the tool, then AttachData. 1.
    virtual int Init();
    // Data and result copied from o (nothing when o is this), then
    // AttachData. 1.
    virtual int Copy(const CDJLLiangJM& o);
    // The data record then the result record at the file's position; 0 for
    // a null file, else 1.
    virtual int LoadData(calcframe::TextFile* f);
    virtual int SaveData(calcframe::TextFile* f);

    // Result and driver bound to this bundle's data and result. 1.
    int AttachData();

    CLiangJMData m_cData;
    CLiangJMJiSuan m_cJiSuan;
    CLiangJMResult m_cResult;
};
