#pragma once
// kx::CStrings: a list of byte strings packed one after another into one
// reference-counted block, shared with copy on write. The XML writer and
// reader use it as the stack of open element names (the top is the last
// entry).
//
// Block: a 16-byte header {references, used bytes, capacity, count}, then
// the entries back to back, each an int32 length n, the n bytes and a NUL.

#include <cstdint>

#include "markupio_export.h"

namespace kx {

struct CStringsData {
    std::int32_t refs;
    std::uint32_t used;
    std::int32_t capacity;  // bytes for entries
    std::int32_t count;
};
static_assert(sizeof(CStringsData) == 16);

// The shared empty block {-1, 0, 0, 0}; never freed and never written.
extern CStringsData* const g_strings_pdata_nil;

extern int g_strings_m_iTinyAlloc;   // 128
extern int g_strings_m_iSmallAlloc;  // 1024
extern int g_strings_m_iBigAlloc;    // 4096

class MARKUPIO_EXPORT CStrings {
public:
    CStrings();
    explicit CStrings(const char* text);
    CStrings(const CStrings& other);
    ~CStrings();
    CStrings& operator=(const CStrings& other);

    void Add(const char* text);
    void Add(const char* text, unsigned n);  // exactly the first n bytes
    void Push(const char* text) { Add(text); }
    // Removes the last entry and returns its text, readable until the list
    // changes again; null (and no change) when the list is empty.
    const char* Pop();

    int GetCount() const { return data_->count; }
    // Text of entry i; null when i is not below the count.
    const char* GetString(unsigned i) const;
    int Find(const char* text) const;
    int Find(const char* text, unsigned n) const;
    // Iteration: null gives the first text, a text the next one; null
    // after the last.
    const char* Next(const char* text) const;
    void Empty();

    // Entry-level walking; an entry is the address of its length field.
    // Both return null when the walk leaves the list.
    const char* _Find(unsigned char* entry, int i) const;
    unsigned char* _Next(unsigned char* entry) const;

    int GetBufferLength() const { return data_->capacity; }
    int GetRefs() const { return data_->refs; }
    unsigned GetUsed() const { return data_->used; }

private:
    unsigned char* Entries() const { return reinterpret_cast<unsigned char*>(data_ + 1); }
    unsigned char* EntriesEnd() const { return Entries() + data_->used; }
    static std::int32_t LengthAt(const unsigned char* entry);
    void Release();
    bool MakePrivate();
    bool Grow(long long n);

    CStringsData* data_;
};

}  // namespace kx
