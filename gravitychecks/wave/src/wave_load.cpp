// The clause operations on a wave-force load: its crest and trough
// profiles.

#include <gravitymodel/mt_load_kinds.h>

#include "gravitychecks/bo_lang_li_ji_suan.h"

using Calc = CBoLangLiJiSuan_JTS145_2_2013;

// Crest and Trough are passed by reference, so the profile overload replaces them inside the load
// itself, and only when w is null.
int Calc::JiSuan_8_1_2(Load& load, double H, double T, double d, double gamma, CRTF* w, double z0) {
    return JiSuan_8_1_2(load.Crest, load.Trough, H, T, d, gamma, w, z0);
}

// T is passed on for a uniform signature; the profile overload does not use it.
int Calc::JiSuan_8_1_3(Load& load, double H, double L, double T, double d, double d1, double gamma, CRTF* w,
                       double z0) {
    return JiSuan_8_1_3(load.Crest, load.Trough, H, L, T, d, d1, gamma, w, z0);
}

int Calc::JiSuan_8_1_4(Load& load, double H, double L, double d, double d1, double gamma, CRTF* w, double z0) {
    return JiSuan_8_1_4(load.Crest, load.Trough, H, L, d, d1, gamma, w, z0);
}

// The profile overload ignores d1, so the stored points reach down to the sea bed.
int Calc::JiSuan_8_1_6(Load& load, double H, double L, double d, double d1, double gamma, double i, CRTF* w,
                       double z0) {
    return JiSuan_8_1_6(load.Crest, load.Trough, H, L, d, d1, gamma, i, w, z0);
}

// Neither L nor i affects this result.
int Calc::JiSuan_8_1_9(Load& load, double H, double L, double d, double d1, double gamma, double i, CRTF* w,
                       double z0) {
    return JiSuan_8_1_9(load.Crest, load.Trough, H, L, d, d1, gamma, i, w, z0);
}
