// The export of the FloeLoad plug-in: the entry, which takes no work path.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "floeload/ice_dialogs.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int BingHeZaiJS(ui::Window*, const char* title) { return floeload::RunBingHeZai(title); }
