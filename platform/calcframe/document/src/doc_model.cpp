#include "calcframe/doc_model.h"

#include <cmath>
#include "calcframe/numerics/clamp_to_int.h"

namespace calcframe::doc {

int MmToTwips(double mm) { return calcframe::RoundToInt(mm * kTwipsPerMm); }

double TwipsToMm(int twips) { return twips / kTwipsPerMm; }

int StandardColour(int index) {
    static constexpr int kColours[kStandardColourCount] = {0x000000, 0x008000, 0x0000FF,
                                                           0x808080, 0xFF8000, 0xFF0000};
    return index >= 1 && index <= kStandardColourCount ? kColours[index - 1] : 0x000000;
}

bool Run::SameFormat(const Run& other) const {
    return font == other.font && halfPoints == other.halfPoints && bold == other.bold &&
           italic == other.italic && underline == other.underline && rgb == other.rgb &&
           valign == other.valign;
}

}  // namespace calcframe::doc
