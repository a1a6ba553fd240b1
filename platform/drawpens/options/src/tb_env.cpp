/*
 * Defines the shared table environment and its layer list access, where SetLayer updates a
 * matching entry before it thinks of appending.
 */
#include "drawpens/tb_env.h"

#include <calcframe/dxf.h>

TB_ENV G_TbEnv;

// The pointer leads into Layer, so a SetLayer that appends can invalidate it.
const TB_LAYER* TB_ENV::FindLayer(const std::string& name) const {
    for (const auto& l : Layer)
        if (SameName(l.name, name)) return &l;
    return nullptr;
}

void TB_ENV::SetLayer(const std::string& name, int color, const std::string& ltype) {
    for (auto& l : Layer) {
        if (SameName(l.name, name)) {
            l.color = std::to_string(color);
            l.ltype = ltype;
            return;
        }
    }
    Layer.push_back({name, std::to_string(color), ltype});
}
