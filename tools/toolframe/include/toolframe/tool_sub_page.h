#pragma once
// A sub-page of a tool's input page: a plain dialog that lives in the input
// page's tab control and passes its change, refresh and button messages
// up to the input page. Concrete sub-pages add, as their first member, the
// pointer to the tool's data object, which the input page sets before it
// creates the sub-page.

#include <ui/dialog.h>

class CToolSubPage : public ui::Dialog {
public:
    explicit CToolSubPage(const ui::DialogTemplate& tmpl);
};
