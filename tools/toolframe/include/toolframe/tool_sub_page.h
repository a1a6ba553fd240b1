#pragma once
// A sub-page of a tool's input page: a plain dialog that lives in the input
// page's tab control and passes its change, refresh and button messages
// up to the input page. Concrete sub-pages add, as their first member, the
// pointer to the tool's data object, which the input page sets before it
// creates the sub-page.

#include <dialogshell/grow_layout.h>
#include <ui/dialog.h>

class CToolSubPage : public ui::Dialog {
public:
    explicit CToolSubPage(const ui::DialogTemplate& tmpl);

protected:
    // The sub-page grows with the input page's tab control.
    void OnSize(ui::Size client) override;

private:
    dialogshell::GrowLayout m_growLayout;
};
