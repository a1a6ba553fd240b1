/*
 * Fills the record's parallel per-tool lists from the tool table in table order, so the one index
 * that ToolIndex finds for a code serves them all.
 */
#include "launcher/quay_bench_data.h"

#include "launcher/tool_registry.h"

CQuayBenchData::CQuayBenchData() {
    for (const ToolTableRow& row : kToolTable) {
        toolCodes.emplace_back(row.code);
        displayNames.emplace_back(row.displayName);
        iconStems.emplace_back(row.iconStem);
        useCounts.push_back(0);
    }
}

int CQuayBenchData::ToolIndex(std::string_view code) const {
    for (std::size_t i = 0; i < toolCodes.size(); ++i) {
        if (toolCodes[i] == code) return static_cast<int>(i);
    }
    return -1;
}
