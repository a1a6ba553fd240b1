// A sub-page of a tool's input page.

#include "toolframe/tool_sub_page.h"

#include "toolframe/page_glue.h"

CToolSubPage::CToolSubPage(const ui::DialogTemplate& tmpl) : ui::Dialog(tmpl) { InstallSubPageForwarders(*this); }

void CToolSubPage::OnSize(ui::Size client) { m_growLayout.Apply(*this, client); }
