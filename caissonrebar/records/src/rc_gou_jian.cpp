// The reinforced-concrete member base.

#include "caissonrebar/rc_records.h"

#include <winport/encoding.h>

// Gives the member base calculation steps that only return 1, and a byte-limited name.
int CMTRCGouJian::JiSuanNeiLi() { return 1; }

int CMTRCGouJian::JiSuanPeiJin() { return 1; }

void CMTRCGouJian::SetName(std::string_view name) { m_szName = winport::CutToGbkBytes(name, kNameBytes); }
