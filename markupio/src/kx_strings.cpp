/*
 * Keeps an ordered list of strings in one heap block: a header, then entries packed end to end,
 * each a length, the bytes and a NUL. Copies of a list share the block through a reference count,
 * and the methods that change it call MakePrivate first. Add then calls Grow and writes behind the
 * last entry. There is no index, so lookups walk from entry to entry with _Next. The pointers
 * handed out lead into the block and last only until the list changes.
 */
#include "markupio/kx_strings.h"

#include "block_size.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace kx {

namespace {

constexpr long long kStringsHeader = sizeof(CStringsData);
constexpr long long kEntryOverhead = 5;  // length field and NUL

// Stands for the empty list, so default construction allocates nothing. It does not come from
// malloc, which is why Release tests for it before freeing or counting.
CStringsData g_emptyStrings = {-1, 0, 0, 0};

// The size includes the header, the stored capacity does not. The caller still holds its old block
// afterwards and has to give it up itself; on null it keeps that block.
CStringsData* NewBlock(long long size, const CStringsData& from) {
    if (!markupio::FitsBlock(size) || size < kStringsHeader + from.used) return nullptr;
    auto* data = static_cast<CStringsData*>(std::malloc(static_cast<std::size_t>(size)));
    if (!data) return nullptr;
    data->refs = 1;
    data->used = from.used;
    data->capacity = static_cast<std::int32_t>(size - kStringsHeader);
    data->count = from.count;
    std::memcpy(data + 1, &from + 1, from.used);
    return data;
}

}  // namespace

CStringsData* const g_strings_pdata_nil = &g_emptyStrings;
int g_strings_m_iTinyAlloc = 128;
int g_strings_m_iSmallAlloc = 1024;
int g_strings_m_iBigAlloc = 4096;

CStrings::CStrings() : data_(g_strings_pdata_nil) {}
CStrings::CStrings(const char* text) : CStrings() { Add(text); }

CStrings::CStrings(const CStrings& other) : data_(other.data_) {
    if (data_ != g_strings_pdata_nil) ++data_->refs;
}

CStrings::~CStrings() { Release(); }

CStrings& CStrings::operator=(const CStrings& other) {
    if (this == &other || data_ == other.data_) return *this;
    // The other list holds its own count on a different block here, so this release cannot free
    // the block taken next.
    Release();
    data_ = other.data_;
    if (data_ != g_strings_pdata_nil) ++data_->refs;
    return *this;
}

void CStrings::Release() {
    if (data_ != g_strings_pdata_nil) {
        if (data_->refs == 1)
            std::free(data_);
        else
            --data_->refs;
    }
    data_ = g_strings_pdata_nil;
}

// After true the block has one owner and may be written in place. On failure the list still shares
// the old block.
bool CStrings::MakePrivate() {
    if (data_->refs == 1) return true;
    CStringsData* copy = NewBlock(markupio::UnshareSize(data_->used + kStringsHeader, 64), *data_);
    if (!copy) return false;
    if (data_->refs > 1) --data_->refs;
    data_ = copy;
    return true;
}

// Call MakePrivate first: the old block is freed outright, without a look at its count. With 20
// bytes used, a text of 10 needs 20 + 10 + 5 = 35 bytes of capacity.
bool CStrings::Grow(long long n) {
    const long long needed = data_->used + n + kEntryOverhead;
    if (data_->capacity >= needed) return true;
    const long long size = markupio::GrowSize(needed + kStringsHeader, g_strings_m_iTinyAlloc,
                                              g_strings_m_iSmallAlloc, g_strings_m_iBigAlloc);
    CStringsData* grown = NewBlock(size, *data_);
    if (!grown) return false;
    std::free(data_);
    data_ = grown;
    return true;
}

// Entries have no padding between them, so a length can sit at an unaligned address and is copied
// out bytewise.
std::int32_t CStrings::LengthAt(const unsigned char* entry) {
    std::int32_t length;
    std::memcpy(&length, entry, sizeof length);
    return length;
}

void CStrings::Add(const char* text) {
    if (text) Add(text, static_cast<unsigned>(std::strlen(text)));
}

// A null text adds an empty entry here, while the overload without a length ignores it. If memory
// runs out the list keeps its old entries.
void CStrings::Add(const char* text, unsigned n) {
    if (!text) n = 0;
    // The text may be an entry of this list, which growing frees.
    const std::string copy(text ? text : "", n);
    if (!markupio::FitsBlock(static_cast<long long>(n) + kEntryOverhead) || !MakePrivate() ||
        !Grow(n))
        return;
    unsigned char* entry = EntriesEnd();
    const std::int32_t length = static_cast<std::int32_t>(n);
    std::memcpy(entry, &length, sizeof length);
    std::memcpy(entry + sizeof length, copy.data(), n);
    entry[sizeof length + n] = '\0';
    data_->used += n + kEntryOverhead;
    ++data_->count;
}

const char* CStrings::Pop() {
    if (data_->count == 0 || !MakePrivate()) return nullptr;
    unsigned char* entry = Entries();
    for (int i = 1; i < data_->count; ++i) entry = _Next(entry);
    --data_->count;
    // The removed bytes stay in the block behind the new end, so the returned text is readable
    // until a later Add overwrites it or the block is freed. Popping "cde" from "ab", "cde" takes
    // used from 15 to 7.
    data_->used = static_cast<std::uint32_t>(entry - Entries());
    return reinterpret_cast<const char*>(entry + sizeof(std::int32_t));
}

const char* CStrings::GetString(unsigned i) const {
    if (i >= static_cast<unsigned>(data_->count)) return nullptr;
    return _Find(Entries(), static_cast<int>(i));
}

int CStrings::Find(const char* text) const {
    if (!text) return -1;
    return Find(text, static_cast<unsigned>(std::strlen(text)));
}

int CStrings::Find(const char* text, unsigned n) const {
    if (!text) return -1;
    unsigned char* entry = Entries();
    for (int i = 0; i < data_->count; ++i, entry = _Next(entry)) {
        // Comparing lengths first keeps memcmp inside the entry. Among duplicates the first index
        // wins.
        if (static_cast<unsigned>(LengthAt(entry)) == n &&
            std::memcmp(entry + sizeof(std::int32_t), text, n) == 0)
            return i;
    }
    return -1;
}

// Null starts the walk. Otherwise text must be a pointer this list returned, because its length is
// read from the bytes just before it.
const char* CStrings::Next(const char* text) const {
    if (data_->count == 0) return nullptr;
    if (!text) return _Find(Entries(), 0);
    auto* entry = reinterpret_cast<unsigned char*>(const_cast<char*>(text)) - sizeof(std::int32_t);
    return _Find(entry, 1);
}

// An unshared block is kept for reuse, with its capacity.
void CStrings::Empty() {
    if (data_ == g_strings_pdata_nil || !MakePrivate()) return;
    data_->count = 0;
    data_->used = 0;
}

// Stepping from the last entry gives the end position, not null; _Find turns that into null.
unsigned char* CStrings::_Next(unsigned char* entry) const {
    if (!entry || entry < Entries() || entry + sizeof(std::int32_t) > EntriesEnd()) return nullptr;
    const std::int32_t length = LengthAt(entry);
    if (length < 0 || length + kEntryOverhead > EntriesEnd() - entry) return nullptr;
    return entry + length + kEntryOverhead;
}

const char* CStrings::_Find(unsigned char* entry, int i) const {
    for (; entry && i > 0; --i) entry = _Next(entry);
    if (!entry || entry >= EntriesEnd()) return nullptr;
    return reinterpret_cast<const char*>(entry + sizeof(std::int32_t));
}

}  // namespace kx
