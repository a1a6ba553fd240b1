#pragma once
// The wave-force tool run for a gravity-wharf host with its own page and
// calculation.

namespace gravitymodel {
class CGRQWGongCheng;
class CGRQWFangAn;
}  // namespace gravitymodel

namespace wavethrust {

// The host entry sequence with the host input page and calculation: 1.
int RunBoLangLiHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                    const char* title);

}  // namespace wavethrust
