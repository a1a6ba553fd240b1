/*
 * Stores keyed texts with descriptions and saves and loads them in a length-prefixed form.
 * m_entries keeps insertion order and m_index maps each key to its position there, so both must
 * change together. SaveData writes a VARSTORE header with the count, then for each entry a line of
 * three byte lengths followed by the raw texts. LoadData reads the same layout into a separate
 * store and takes it over only when every entry was valid, so a failed load leaves the current
 * content as it was.
 */
#include "calcframe/var_store.h"

#include <winport/encoding.h>

#include "calcframe/field_scan.h"
#include "calcframe/line_reader.h"

namespace {

// operator[] and Description return references, so a missing key needs an object that outlives the
// call.
const std::string kEmpty;

// Reads one "<a>,<b>,<c>\n" line of non-negative counts.
bool ReadLengths(calcframe::TextFile* f, std::size_t (&lengths)[3]) {
    std::string line;
    if (!f->ReadPhysicalLine(line)) return false;
    int values[3] = {-1, -1, -1};
    if (calcframe::vsscanf(line, "%d,%d,%d", &values[0], &values[1], &values[2]) != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (values[i] < 0) return false;
        lengths[i] = static_cast<std::size_t>(values[i]);
    }
    return true;
}

}  // namespace

void CVarStore::SetText(std::string_view key, std::string_view description, std::string value) {
    const auto found = m_index.find(std::string(key));
    if (found != m_index.end()) {
        Entry& entry = m_entries[found->second];
        entry.description = description;
        entry.value = std::move(value);
        return;
    }
    // The size before the push_back is the position the new entry will get.
    m_index.emplace(std::string(key), m_entries.size());
    m_entries.push_back({std::string(key), std::string(description), std::move(value)});
}

const std::string& CVarStore::operator[](std::string_view key) const {
    const auto found = m_index.find(std::string(key));
    return found == m_index.end() ? kEmpty : m_entries[found->second].value;
}

const std::string& CVarStore::Description(std::string_view key) const {
    const auto found = m_index.find(std::string(key));
    return found == m_index.end() ? kEmpty : m_entries[found->second].description;
}

bool CVarStore::Contains(std::string_view key) const { return m_index.contains(std::string(key)); }

void CVarStore::Clear() {
    m_entries.clear();
    m_index.clear();
}

int CVarStore::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("VARSTORE,%d\n", static_cast<int>(m_entries.size()));
    for (const Entry& entry : m_entries) {
        const std::string parts[3] = {winport::Utf8ToGbk(entry.key).text,
                                      winport::Utf8ToGbk(entry.description).text,
                                      winport::Utf8ToGbk(entry.value).text};
        // Lengths count GBK bytes, not characters, so texts may hold commas or line breaks: key A,
        // an empty description and value "x\ny" are stored as "1,0,3\nAx\ny\n".
        f->Printf("%d,%d,%d\n", static_cast<int>(parts[0].size()), static_cast<int>(parts[1].size()),
                  static_cast<int>(parts[2].size()));
        for (const std::string& part : parts) f->WriteBytes(part);
        f->WriteBytes("\n");
    }
    return 1;
}

int CVarStore::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (fgets_skip_comment(line, 1000, f) == 0) return 0;
    std::string label;
    int count = -1;
    // Each entry takes at least one byte, so a count above the bytes left cannot be right and is
    // refused before the loop.
    if (calcframe::vsscanf(line, "%s,%d", &label, &count) != 2 || label != "VARSTORE" || count < 0 ||
        static_cast<std::size_t>(count) > f->BytesLeft())
        return 0;
    CVarStore loaded;
    for (int i = 0; i < count; ++i) {
        std::size_t lengths[3];
        if (!ReadLengths(f, lengths)) return 0;
        const std::size_t left = f->BytesLeft();
        // Each length is compared with what the ones before it leave, so no sum has to be formed
        // that could overflow.
        if (lengths[0] > left || lengths[1] > left - lengths[0] ||
            lengths[2] > left - lengths[0] - lengths[1])
            return 0;
        // Texts the program wrote are GBK: a byte that is no GBK character
        // would be written back as '?', and two keys could become one.
        const winport::Converted key = winport::GbkToUtf8(f->ReadBytes(lengths[0]));
        const winport::Converted description = winport::GbkToUtf8(f->ReadBytes(lengths[1]));
        winport::Converted value = winport::GbkToUtf8(f->ReadBytes(lengths[2]));
        if (!key.lossless || !description.lossless || !value.lossless) return 0;
        if (f->ReadBytes(1) != "\n") return 0;
        // A repeated key keeps its first position and takes the later description and value.
        loaded.SetText(key.text, description.text, std::move(value.text));
    }
    *this = std::move(loaded);
    return 1;
}
