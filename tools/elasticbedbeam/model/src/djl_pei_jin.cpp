// Reinforcement options and the section-design bundle.

#include "elasticbedbeam/djl_pei_jin.h"

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>

#include "elasticbedbeam/djl_he_zai.h"

// Keeps the reinforcement options as one text line of nine values and ties a section's design
// data, result and calculator together. In AttachData, CDJLLiangJM passes the addresses of its own
// m_cData and m_cResult to the members that work with them; Init, Copy and LoadData end with that
// step so that the links stay within one object.
int CDJLPeiJin::ClearResult() {
    for (int& r : m_nRes) r = 0;
    return 1;
}

// Order and number of fields must match SaveData; m_nSpare holds its place in the line.
int CDJLPeiJin::ParseLine(const std::string& line) {
    return calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d, %f,%f,%f", &m_bGuJin, &m_nSpare, &m_nMode, &m_nHNT,
                              &m_nZongJin, &m_nGuJinJB, &m_fGuJinS, &m_fTiaoZheng, &m_fAs);
}

int CDJLPeiJin::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (f && fgets_skip_comment(line, kDjlLineBytes, f)) ParseLine(line);
    return 1;
}

int CDJLPeiJin::SaveData(calcframe::TextFile* f) const {
    if (f)
        f->Printf("%d,%d,%d,%d,%d,%d,%f,%f,%f\n", m_bGuJin, m_nSpare, m_nMode, m_nHNT, m_nZongJin, m_nGuJinJB,
                  m_fGuJinS, m_fTiaoZheng, m_fAs);
    return 1;
}

CDJLLiangJM::CDJLLiangJM() { CDJLLiangJM::Init(); }

int CDJLLiangJM::Init() {
    // The record's first line 0, 1, 0, 1; an ordinary beam; reinforcement
    // mode 1; one design moment; no torque.
    m_cData.m_bShear = 0;
    m_cData.m_bCrack = 1;
    m_cData.m_bTorsion = 0;
    m_cData.m_bFlexure = 1;
    m_cData.m_nKind = 0;
    m_cData.m_nPJMode = 1;
    m_cData.m_bSingleM = 1;
    m_cData.m_nOptionC = 0;
    m_cData.m_fT = 0.0f;
    return AttachData();
}

// m_cJiSuan is not copied but linked again, so it works on this object's data rather than on that
// of o.
int CDJLLiangJM::Copy(const CDJLLiangJM& o) {
    if (&o == this) return 1;
    m_cData = o.m_cData;
    m_cResult = o.m_cResult;
    return AttachData();
}

int CDJLLiangJM::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    m_cData.LoadData(f);
    m_cResult.LoadData(f);
    AttachData();
    return 1;
}

int CDJLLiangJM::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    m_cData.SaveData(f);
    m_cResult.SaveData(f);
    return 1;
}

int CDJLLiangJM::AttachData() {
    m_cResult.AttachData(&m_cData);
    m_cJiSuan.SetData(&m_cData);
    m_cJiSuan.SetResult(&m_cResult);
    return 1;
}
