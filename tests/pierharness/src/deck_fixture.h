#pragma once
// The deck fixture's document, as built in code.

#include "deck_document.h"

namespace pierharness {

DeckDocument BuildDeck();

}  // namespace pierharness
