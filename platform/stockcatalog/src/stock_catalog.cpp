// The two exports: open the database, run the chooser, hand the pick back.

#include "stockcatalog/stock_catalog.h"

#include <ui/requests.h>
#include <winport/format.h>

#include "chooser_dialog.h"
#include "material_kinds.h"

namespace {

// Runs one selection for whichever Kind an export names, with the store and dialog built for that
// Kind. Returns 1 for a pick, 2 when the dialog ends with anything but IDOK, and 0 for a null
// output or a database that does not open; only 1 writes the outputs.
template <class Kind>
int Choose(ui::Window* owner, const char* dbPath, typename Kind::Record* record, std::string* name) {
    // Tested before the store is opened, so this 0 comes without a box.
    if (!record || !name) return 0;
    stockcatalog::CatalogStore<Kind> store(dbPath ? dbPath : "");
    if (!store.Open()) {
        ui::MessageBox(owner, winport::Format("无法打开材料数据库:\n%s\n%s", store.Path(), store.ErrorText()),
                       stockcatalog::kNoticeCaption, ui::MB_OK | ui::MB_ICONWARNING);
        return 0;
    }
    stockcatalog::ChooserDialog<Kind> chooser(store, owner);
    if (chooser.DoModal() != ui::IDOK) return 2;
    *record = chooser.Picked().record;
    *name = chooser.Picked().name;
    return 1;
}

}  // namespace

extern "C" int HNTFromDB(ui::Window* owner, const char* dbPath, Con_Prop* prop, std::string* name) {
    return Choose<stockcatalog::ConcreteKind>(owner, dbPath, prop, name);
}

extern "C" int GJFromDB(ui::Window* owner, const char* dbPath, Rein_Prop* prop, std::string* name) {
    return Choose<stockcatalog::SteelKind>(owner, dbPath, prop, name);
}
