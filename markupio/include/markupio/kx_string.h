#pragma once
// kx::CString: the library's own byte string, shared by reference counting
// with copy on write. In memory the text is UTF-8.
//
// The string holds one pointer to a block: a 12-byte header {references,
// length, capacity} followed by the NUL-terminated text. Sizes and counts
// are part of the interface (GetBufferLength, GetRefs): blocks grow in the
// steps given by three process-wide globals so that appending one byte at a
// time stays cheap. Reference count -1 marks the shared empty block, -2 a
// locked block; a block adopted from caller memory counts 2 and is never
// freed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "markupio_export.h"

namespace kx {

struct CStringData {
    std::int32_t refs;
    std::int32_t length;
    std::int32_t capacity;  // bytes for the text and its NUL
};
static_assert(sizeof(CStringData) == 12);

// The shared empty block {-1, 0, 0, ""}; never freed and never written.
extern CStringData* const g_string_pdata_nil;

// Growth steps (bytes); the small and big values are also the thresholds.
MARKUPIO_EXPORT extern int g_string_m_iTinyAlloc;   // 64
MARKUPIO_EXPORT extern int g_string_m_iSmallAlloc;  // 128
MARKUPIO_EXPORT extern int g_string_m_iBigAlloc;    // 512

// Side for Trim: 1 trims the end, any other value the start.
enum Align : int { ALIGN_START = 0, ALIGN_END = 1 };

// A module's string table, standing in for the string resources of a
// module handle.
struct StringResource {
    unsigned id;
    const char* text;
};
struct StringTable {
    std::span<const StringResource> entries;
    const char* Find(unsigned id) const;  // null when the id is absent
};

class CString;

// One argument of CString::Format and friends. Anything else than an
// integer, a floating-point number or a text does not compile.
class FormatItem {
public:
    enum class Kind { Integer, Floating, Text };

    template <class T>
        requires std::is_integral_v<T>
    FormatItem(T v) : kind_(Kind::Integer), integer_(static_cast<long long>(v)) {}
    FormatItem(float v) : kind_(Kind::Floating), floating_(v) {}
    FormatItem(double v) : kind_(Kind::Floating), floating_(v) {}
    FormatItem(const char* v) : kind_(Kind::Text), text_(v) {}
    FormatItem(std::nullptr_t) : kind_(Kind::Text) {}
    FormatItem(const CString& v);

    Kind kind() const { return kind_; }
    long long integer() const { return integer_; }
    double floating() const { return floating_; }
    const char* text() const { return text_; }  // may be null

private:
    Kind kind_;
    long long integer_ = 0;
    double floating_ = 0;
    const char* text_ = nullptr;
};

class MARKUPIO_EXPORT CString {
public:
    CString();
    CString(const char* text);
    CString(const char* text, int n);
    CString(const unsigned short* text);
    explicit CString(char c);
    explicit CString(unsigned short c);
    CString(const CString& other);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(const unsigned short* text);

    void Kill();
    void Set(const char* text);
    void Set(const char* text, int n);
    void Set(const unsigned short* text);
    void Set(const unsigned short* text, int n);
    void Empty();
    void FreeExtra();
    void Single();

    // Appending.
    void Add(const char* text);
    void Add(const char* text, int n);  // at most n bytes, stops at a NUL
    void Add(const CString& other);
    void Add(char c);
    void Add(unsigned short c);  // the low byte
    void Add(int value);
    void Add(double value);      // "%.35g" in the C locale
    void Add(const unsigned short* text);         // UTF-16, converted to UTF-8
    void Add(const unsigned short* text, int n);  // at most n UTF-16 units

    CString& operator<<(const CString& other) { Add(other); return *this; }
    CString& operator<<(char c) { Add(c); return *this; }
    CString& operator<<(unsigned short c) { Add(c); return *this; }
    CString& operator<<(int value) { Add(value); return *this; }
    CString& operator<<(double value) { Add(value); return *this; }
    CString& operator<<(const char* text) { Add(text); return *this; }
    CString& operator<<(const unsigned short* text) { Add(text); return *this; }
    CString& operator+=(const CString& other) { Add(other); return *this; }
    CString& operator+=(char c) { Add(c); return *this; }
    CString& operator+=(unsigned short c) { Add(c); return *this; }
    CString& operator+=(const char* text) { Add(text); return *this; }
    CString& operator+=(const unsigned short* text) { Add(text); return *this; }
    CString& StreamAdd(const char* text, int n) { Add(text, n); return *this; }
    CString& StreamAdd(const unsigned short* text, int n) { Add(text, n); return *this; }
    CString& StreamAdd(const CString& other) { Add(other); return *this; }

    // Append without unsharing: the caller guarantees a private block
    // (after Single or an earlier change). RawAdd does not grow either.
    void FastAdd(char c);
    void FastAdd(const char* text);
    void FastAdd(const CString* other);
    void RawAdd(char c);

    // Inserts `times` copies of text at pos; a position at or beyond the
    // end (negative ones included) appends.
    void Insert(int pos, const char* text, int times);

    // %% , %d (any integer), %I64d, %g ("%.35g", C locale), %s (text or
    // CString; null appends nothing). No widths or flags.
    template <class... Args>
    void Format(const char* format, const Args&... args) {
        const FormatItem items[] = {FormatItem(args)..., FormatItem(0)};
        Empty();
        FormatItems(format, std::span<const FormatItem>(items, sizeof...(Args)));
    }
    template <class... Args>
    CString& FormatAdd(const char* format, const Args&... args) {
        const FormatItem items[] = {FormatItem(args)..., FormatItem(0)};
        FormatItems(format, std::span<const FormatItem>(items, sizeof...(Args)));
        return *this;
    }
    // Text `id` of the table (cut to 511 bytes without splitting a
    // character); "" when the table or the id is missing.
    void LoadStringA(const StringTable* module, unsigned id);
    template <class... Args>
    void LoadStringFormat(const StringTable* module, unsigned id, const Args&... args) {
        const FormatItem items[] = {FormatItem(args)..., FormatItem(0)};
        LoadStringItems(module, id, std::span<const FormatItem>(items, sizeof...(Args)));
    }

    // Searching (positions are byte offsets; -1 when not found).
    int Find(const char* text, int start) const;
    int Find(const char* text) const { return Find(text, 0); }
    int Find(char c) const { return Find(c, 0); }
    int Find(char c, int start) const;
    int FindCount(const char* text, unsigned k) const;
    int ReverseFind(char c) const;
    int ReverseFind(const char* text) const;
    int Count(const char* text) const;
    bool CompareNoCase(const char* text) const;
    bool CompareStart(const char* text) const;
    bool CompareStartNoCase(const char* text) const;
    bool CompareEnd(const char* text) const;
    bool CompareEndNoCase(const char* text) const;
    bool operator<(const CString& other) const;
    bool operator>(const CString& other) const;

    int GetLength() const { return Data()->length; }
    int GetBufferLength() const { return Data()->capacity; }
    int GetRefs() const { return Data()->refs; }
    bool IsEmpty() const { return Data()->length == 0; }
    bool IsLocked() const { return Data()->refs == -2; }
    operator const char*() const { return Text(); }
    const char* GetBuffer() const { return Text(); }
    char* GetText(int i);                // unchecked position
    char operator[](int i) const;        // unchecked position
    char operator[](unsigned i) const;   // unchecked position
    char GetAt(unsigned i) const;        // unchecked position
    int GetInt() const;                  // atoi in the C locale
    std::u16string AllocSysString() const;

    // Substrings.
    CString Left(int n) const;
    CString Right(int n) const;
    CString Mid(int start, int n) const;
    CString Mid(int start, const char* end) const;
    CString Mid(const char* begin, const char* end) const;

    // Editing.
    void Cut(int pos, int n);
    void Replace(const char* from, const char* to, int count);
    void Trim(const char* set, Align side);
    void Strip(const char* set);
    void StripNonAlnumCharacter();
    void MakeLower();
    void MakeUpper();

    // Buffer access. The growing forms return null when the size cannot be
    // allocated (the string is then unchanged).
    char* GetBuffer(int n);
    char* GetBufferEnd(int n);
    char* GetBufferSetLength(int n);
    void ReleaseBuffer();
    void ReleaseBufferFromEnd();
    void SetLength(unsigned n);  // unchecked
    // Adopts caller memory (at least 13 bytes, 4-byte aligned) as the block.
    // It is never freed; a change or a copy goes to a private block.
    void SetExternalBuffer(char* memory, int size);
    void LockBuffer();
    void UnlockBuffer();

    // Values below 1 are ignored.
    static void SetTinyReallocSize(int size);
    static void SetSmallReallocSize(int size);
    static void SetBigReallocSize(int size);

private:
    CStringData* Data() const {
        return reinterpret_cast<CStringData*>(block_ & ~std::uintptr_t{1});
    }
    bool IsExternal() const { return (block_ & 1) != 0; }
    char* Text() const { return reinterpret_cast<char*>(Data() + 1); }
    void Point(CStringData* data) { block_ = reinterpret_cast<std::uintptr_t>(data); }
    void Share(const CString& other);
    void Release();
    bool MakePrivate();
    bool Grow(long long n);
    bool AppendBytes(const char* bytes, long long n);
    void AppendUtf16(const unsigned short* text, long long n);
    void FormatItems(const char* format, std::span<const FormatItem> items);
    void LoadStringItems(const StringTable* module, unsigned id, std::span<const FormatItem> items);
    void ReplaceText(const char* bytes, long long n);

    // The block address; the low bit marks caller memory (external block).
    std::uintptr_t block_;
};

inline FormatItem::FormatItem(const CString& v) : kind_(Kind::Text), text_(v.GetBuffer()) {}

}  // namespace kx
