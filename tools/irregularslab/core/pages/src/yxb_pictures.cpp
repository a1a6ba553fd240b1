// The tool's pictures as the toolkit's images.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <calcframe/resources.h>
#include <ui/requests.h>

#include "irregularslab/yxb_pictures.h"

// Registers each of the four bitmap resources as a toolkit image under its own resource name,
// skips those not found, and returns how many it registered.
int RegisterYxbPictures() {
    int found = 0;
    for (const char* name : {"141", "142", "160", "161"}) {
        const std::optional<std::string> png = calcframe::FindResourceData("BITMAP", name);
        if (!png) continue;
        ui::RegisterImage(name, std::vector<std::uint8_t>(png->begin(), png->end()));
        ++found;
    }
    return found;
}
