#pragma once
// The committed SQL source of the standard pile database, as the generator
// writes it.

#include <string>

namespace piledb {

std::string StandardSource();

}  // namespace piledb
