/*
 * Reads and writes the project record wholly through CMTGongCheng, adding no fields to it.
 */
#include "gravitymodel/grqw_gongcheng.h"

namespace gravitymodel {

int CGRQWGongCheng::Load_Data(calcframe::TextFile* f) { return CMTGongCheng::Load_Data(f); }

int CGRQWGongCheng::Save_Data(calcframe::TextFile* f) const { return CMTGongCheng::Save_Data(f); }

}  // namespace gravitymodel
