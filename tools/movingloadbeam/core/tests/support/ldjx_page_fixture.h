#pragma once
// The input page of the beam tool on the script backend: data, calculation
// and result wired, the work path a private folder, the page created in a
// host window as the shell creates it.

#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "calc/ldjx_calc_support.h"
#include "movingloadbeam/ldjx_pages.h"
#include "movingloadbeam/ldjx_templates.h"

namespace ldjxtest {

struct InputPageRun {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Lenient};
    ui::ScopedBackend installed{script};
    BeamRun run;
    ui::Window host;
    CDlgLdjxShuRu page;

    // Spans of the given lengths, hinged, no loads; the page made.
    explicit InputPageRun(const std::vector<float>& lengths = {4.0f, 5.0f, 6.0f}) {
        run.data.m_nKua = static_cast<int>(lengths.size());
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            run.data.m_kua[i].SetDefault();
            run.data.m_kua[i].m_fL = lengths[i];
        }
        run.data.m_jiXie.m_strSpacing[0] = "2*1.5 1";
        run.data.Prepare();
        run.data.ResetDrawSet(run.data.m_drawSketch);
        host.Create(nullptr, {0, 0, 900, 700});
        page.SetObjects(&run.data, &run.calc, &run.result);
        page.CreatePage(&host);
        page.PostCreate();
    }

    CLdjxData& Data() { return run.data; }
    // Selects an input tab as the user does.
    void SelectTab(int index) {
        page.GetTabCtrl().SetCurSel(index);
        page.DeliverNotification({ldjxpage::kInputTabId, ui::Notify::TabSelChanged, &page.GetTabCtrl()});
    }
};

}  // namespace ldjxtest
