// The edition rule: the three older G_guifan values compute to JTJ 267-98.

#include "materials/code_edition.h"

#include <calcframe/globals.h>

namespace materials {

CodeEdition EditionOf(int guifan) {
    switch (guifan) {
        case 89:
        case 96:
        case 98:
            return CodeEdition::JTJ267_98;
        default:
            return CodeEdition::JTS151_2011;
    }
}

CodeEdition CurrentEdition() { return EditionOf(G_guifan); }

}  // namespace materials
