#pragma once
// Named result variables: key -> (description, formatted value), kept in
// the order the keys were first set.
//
// Stored inside a result file as
//   "VARSTORE,<count>\n"
//   per entry "<k>,<d>,<v>\n" (GBK byte lengths of key, description and
//   value), then those three byte strings and "\n".
// The lengths let values hold any bytes ("\n", ",", 0x01, GBK text).

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calcframe/text_file.h"
#include "calcframe/typed_format.h"

#include "calcframe_export.h"

class CALCFRAME_EXPORT CVarStore {
public:
    // Stores the formatted value under the key, replacing an earlier value
    // in place. ("删除" as the description with an empty value is how
    // callers mark a deleted variable; the key stays.)
    template <class... Args>
    void SetVar(std::string_view key, std::string_view description, std::string_view format,
                const Args&... args) {
        SetText(key, description, calcframe::FormatTyped(format, args...));
    }
    void SetText(std::string_view key, std::string_view description, std::string value);

    // The value, "" when the key is missing.
    const std::string& operator[](std::string_view key) const;
    const std::string& Description(std::string_view key) const;
    bool Contains(std::string_view key) const;
    std::size_t Count() const { return m_entries.size(); }
    void Clear();

    // 1, or 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    // 1 when a whole store was read; otherwise 0 and the store is unchanged.
    int LoadData(calcframe::TextFile* f);

    struct Entry {
        std::string key;
        std::string description;
        std::string value;
    };
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;  // key -> entry
};
