// A stand-in for StockCatalog that offers the concrete chooser only: it
// always picks one fixed concrete.

#include <string>

#include <materials/material_props.h>

namespace ui {
class Window;
}

extern "C" __attribute__((visibility("default"))) int HNTFromDB(ui::Window*, const char* dbPath, Con_Prop* prop,
                                                                std::string* name) {
    prop->fcuk = 77;
    prop->fc = 33.5f;
    *name = std::string("替身C77@") + dbPath;
    return 1;
}
