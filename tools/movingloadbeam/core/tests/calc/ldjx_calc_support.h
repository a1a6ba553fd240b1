#pragma once
// A headless calculation of the beam tool for the tests: data, result and
// calculation wired, the work path set to a private folder.

#include <memory>
#include <string>

#include <toolframe/tool_entry_run.h>

#include "movingloadbeam/ldjx_ji_suan.h"
#include "support/ldjx_test_files.h"

namespace ldjxtest {

struct BeamRun {
    BeamRun() : guard(folder.Path().c_str()) {
        data.m_bSelfWeight = 0;
        data.m_fGammaG = data.m_fGammaQ = 1.0f;
        data.m_jiXie.m_nCount = 0;
        data.m_jiXie.Update();
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
    // Equal spans of length L; all supports hinged.
    void Spans(int n, float L, float division) {
        data.m_nKua = n;
        for (int i = 0; i < n; ++i) {
            data.m_kua[static_cast<std::size_t>(i)].SetDefault();
            data.m_kua[static_cast<std::size_t>(i)].m_fL = L;
        }
        data.m_jiXie.m_fDivLen = division;
        data.Prepare();
    }
    int Calculate() {
        data.Prepare();
        return calc.JiSuan();
    }
    // Flat index of the section of span i at x.
    int Section(int span, double x) const {
        const CLdjxSections& s = result.m_sections;
        for (int j = 0; j < s.CountIn(span); ++j)
            if (std::abs(s.X(span, j) - x) < 1e-4) return s.First(span) + j;
        return -1;
    }
    // Component q of block q, side, extreme of a section in a result.
    static double At(const CLdjxCaseResult& r, int section, int q, int side, int extreme) {
        return r.m_section[static_cast<std::size_t>(section)].m_v[q][side][extreme].m_f[q];
    }
    static double Reaction(const CLdjxCaseResult& r, int support, int extreme) {
        return r.m_support[static_cast<std::size_t>(support)].m_v[1][0][extreme].m_f[1];
    }

    TempFolder folder;
    toolframe::WorkPathGuard guard;
    CLdjxData data;
    CLdjxResult result;
    CLdjxJiSuan calc;
};

}  // namespace ldjxtest
