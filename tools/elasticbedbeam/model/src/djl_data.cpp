// The data object: defaults, restraint and section checks, drawing sizes.

#include "elasticbedbeam/djl_data.h"

#include <calcframe/typed_format.h>

// Holds the default input, the two checks that can refuse a calculation and the sizes a drawing is
// scaled by. A new object starts with two default spans and as many default cranes as its crane
// count says. The checks return 1 for usable input and 0 otherwise, and the drawing sizes are
// derived again from the spans at each call.
CDJLDataBase::CDJLDataBase() = default;
CDJLDataBase::~CDJLDataBase() = default;

// The first wheel has no wheel before it, so its distance is 0; the others keep the default 1 m,
// which puts the four wheels at 0, 1, 2 and 3 m.
CDJLMenJi DefaultMenJi() {
    CDJLMenJi crane;
    crane.m_nLunShu = 4;
    crane.ResizeWheels(4);
    crane.m_aLun[0].m_fX1 = 0.0f;
    return crane;
}

CDJLData::CDJLData() {
    for (int i = 0; i < 2; ++i) m_aKua.push_back(std::make_unique<CDJLKua>());
    m_aMenJi.assign(static_cast<std::size_t>(m_nNumMenJi), DefaultMenJi());
}

CDJLData::~CDJLData() = default;

int CDJLData::CheckYueShu() {
    const int n = NumKua();
    // No span follows the last one, so its connection is forced to rigid in the data itself, not
    // just for this check.
    if (n > 0) m_aKua.back()->m_nConnect = CDJLKua::kRigid;
    int failed = 0;
    int a = m_nLeftSupport;
    for (int i = 0; i < n; ++i) {
        if (i > 0) a = m_aKua[static_cast<std::size_t>(i - 1)]->m_nSupport;
        int b = m_aKua[static_cast<std::size_t>(i)]->m_nSupport;
        // Rigidly joined spans over free supports act as one beam.
        const int first = i;
        for (int j = first; j < n - 1; ++j) {
            const CDJLKua& joined = *m_aKua[static_cast<std::size_t>(j)];
            if (joined.m_nConnect == CDJLKua::kRigid && joined.m_nSupport == 0) {
                b = 0;
                ++i;
            }
        }
        const CDJLKua& s = *m_aKua[static_cast<std::size_t>(i)];
        // A subgrade coefficient of 0.0001 or more counts as support by the soil, so only spans
        // practically without soil need their end supports tested.
        if (s.m_fK >= 0.0001f) continue;
        if (a == 0) {
            // With a free left end the right end must be fixed and not hinged: a single span
            // without soil passes with right support 1 and fails with 2.
            if (!(b == 1 && s.m_nConnect != CDJLKua::kHinged)) failed = 1;
        } else if (a == 2 || a == 3) {
            if (s.m_nConnect == CDJLKua::kHinged) failed = 1;
        }
    }
    return failed ? 0 : 1;
}

// Stops at the first unsuitable span and names it counting from 1; message is left alone when all
// spans pass.
int CDJLData::CheckJieMian(std::string& message) const {
    for (int i = 0; i < NumKua(); ++i) {
        const int type = m_aKua[static_cast<std::size_t>(i)]->m_cJieMian.m_nType;
        if (type != CDJLJieMian::kRectangle && type != CDJLJieMian::kInvertedT) {
            message = calcframe::FormatTyped("第%d跨梁的截面类型不是矩形或倒T形，无法计算!", i + 1);
            return 0;
        }
    }
    return 1;
}

int CDJLData::CalcDrawSize() {
    m_fScale = 1000.0f;
    m_fMaxKuaLen = 0.0f;
    m_fTotalLen = 0.0f;
    m_fMaxDepth = 0.0f;
    for (const auto& span : m_aKua) {
        if (span->m_fLen - m_fMaxKuaLen > -1e-5f) m_fMaxKuaLen = span->m_fLen;
        m_fTotalLen += span->m_fLen;
        // Kinds without a width of their own keep this 0, which GetDiKuan raises to 1.
        float w = 0.0f;
        span->m_cJieMian.GetDiKuan(&w);
        if (w - m_fMaxDepth > 1e-5f) m_fMaxDepth = w;
        const float h = span->m_cJieMian.H();
        if (h - m_fMaxDepth > 1e-5f) m_fMaxDepth = h;
    }
    // Spans are in m and sections in mm, so only the lengths are scaled. Two 10 m spans give a
    // total of 20000, hence text height 400, support height 200 and arrow height 100.
    m_fMaxKuaLen *= m_fScale;
    m_fTotalLen *= m_fScale;
    m_fLoadH = m_fTotalLen * (1.0f / 30.0f);
    m_fTextH = m_fTotalLen * 0.02f;
    m_fArrowH = m_fTotalLen * 0.005f;
    m_fSupportH = m_fTotalLen * 0.01f;
    return 1;
}
