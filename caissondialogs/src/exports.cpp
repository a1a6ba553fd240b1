// The library's only exports, looked up by name at run time: the structure
// model's RunYXCX binds YXCXDoModal, the floating-stability report the two
// table writers.

#include <caissondialogs/dialog_runs.h>

#define CAISSON_DIALOGS_EXPORT extern "C" __attribute__((visibility("default")))

CAISSON_DIALOGS_EXPORT int YXCXDoModal(gravitymodel::CGRQWChenXiang_JuXing* caisson, int showOpenings) {
    return caissondialogs::RunCaissonDialog(caisson, showOpenings);
}

CAISSON_DIALOGS_EXPORT int InsertNTTable(CRTF* writer, int* corbelSwitches, gravitymodel::CGRQWNiuTui* corbels) {
    return caissondialogs::WriteCorbelTable(writer, corbelSwitches, corbels);
}

CAISSON_DIALOGS_EXPORT int InsertDLQTable(CRTF* writer, int* buttJoints, int symmetric, double* sizes) {
    return caissondialogs::WriteChamberTable(writer, buttJoints, symmetric, sizes);
}
