/*
 * Writes the over-limit notes, then the minimum-steel notes, where a design left them.
 */
#include "sectiondesign/pj_goujian.h"

void PJ_GouJian::Out_Message(calcframe::TextFile* f) {
    if (if_CJCX()) Out_CJCX(f);
    if (if_GZPJ()) Out_GZPJ(f);
}
