// The pile record and its new-pile defaults.

#include "shaftcatalog/pile_record.h"

// Builds the record that the add command starts from, with evenly spaced axial forces.
CPileRecord::~CPileRecord() = default;

CPileRecord CPileRecord::NewPile(int kind) {
    constexpr int kRows = 22;
    CPileRecord record;
    record.typeRow.kind = kind;
    for (int i = 0; i < kRows; ++i) {
        CValueData force;
        // Row 0 gives -8000, row 8 gives 0 and row 21 gives 13000.
        force.value = i * 1000.0 - 8000.0;
        record.nu.push_back(force);
        record.mu.emplace_back();
        record.mcr.emplace_back();
        record.mcrftk.emplace_back();
    }
    return record;
}
