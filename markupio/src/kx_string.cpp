/*
 * Keeps text in heap blocks that copies share until one of them changes. Apart from the
 * single-byte FastAdd and RawAdd, appends end in AppendBytes, which calls MakePrivate and then
 * Grow before it writes; Grow frees the old block, so it must never see a shared one. Edits that
 * rebuild the text collect it in a temporary and pass it to ReplaceText, while Cut and the case
 * changes work in place. Positions and lengths count bytes, and the text keeps a NUL after its
 * last byte. A pointer into the text goes stale once a change moves the string to another block.
 */
#include "markupio/kx_string.h"

#include "block_size.h"

#include "winport/encoding.h"
#include "winport/format.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace kx {

namespace {

constexpr long long kStringHeader = sizeof(CStringData);

// The text must follow the header without a gap, because TextOf and Text find it at the first byte
// after the header.
struct EmptyStringBlock {
    CStringData header;
    char text[4];
};
// Capacity 0 makes every append fail the room test, so nothing is written into this static block.
EmptyStringBlock g_emptyString = {{-1, 0, 0}, ""};

char* TextOf(CStringData* data) { return reinterpret_cast<char*>(data + 1); }

// A new private block of `size` bytes holding `length` bytes of `text`.
CStringData* NewBlock(long long size, const char* text, long long length) {
    // The size includes the header. Sizes are computed in 64 bits, so a text too long for the
    // int32 fields is refused here instead of wrapping around.
    if (!markupio::FitsBlock(size)) return nullptr;
    auto* data = static_cast<CStringData*>(std::malloc(static_cast<std::size_t>(size)));
    if (!data) return nullptr;
    data->refs = 1;
    data->length = static_cast<std::int32_t>(length);
    // The capacity leaves out the header but counts the NUL: a 32-byte block has capacity 20 and
    // holds 19 bytes of text.
    data->capacity = static_cast<std::int32_t>(size - kStringHeader);
    if (length > 0) std::memcpy(TextOf(data), text, static_cast<std::size_t>(length));
    // The caller's size must cover length + 13 bytes, or this NUL lands behind the block.
    TextOf(data)[length] = '\0';
    return data;
}

// strchr also finds the terminator of the set, so without the first test a NUL byte in the text
// would count as a member of every set.
bool InSet(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }

// Changes ASCII letters alone and ignores the locale, so the bytes of multi-byte UTF-8 characters
// pass through untouched.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Both texts must have at least n readable bytes; a NUL does not end the comparison.
bool EqualNoCase(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

int Clamp(int value, int low, int high) { return std::min(std::max(value, low), high); }

}  // namespace

// This is constant initialization, so global strings in other source files can already point here
// while the program starts up.
CStringData* const g_string_pdata_nil = &g_emptyString.header;
int g_string_m_iTinyAlloc = 64;
int g_string_m_iSmallAlloc = 128;
int g_string_m_iBigAlloc = 512;

// A linear search in which the first entry with the id wins.
const char* StringTable::Find(unsigned id) const {
    for (const StringResource& entry : entries)
        if (entry.id == id) return entry.text;
    return nullptr;
}

// ---- lifetime -------------------------------------------------------------

CString::CString() { Point(g_string_pdata_nil); }
// Delegates first because Add reads the current block; block_ must point at the empty block before
// that. A null text leaves the string empty.
CString::CString(const char* text) : CString() { Add(text); }
CString::CString(const char* text, int n) : CString() { Add(text, n); }
CString::CString(const unsigned short* text) : CString() { Add(text); }
CString::CString(char c) : CString() { Add(c); }
CString::CString(unsigned short c) : CString() { Add(c); }
CString::CString(const CString& other) : CString() { Share(other); }
CString::~CString() { Release(); }

CString& CString::operator=(const CString& other) {
    // Assigning a string to itself must stop here, since Release could free the block that Share
    // is about to read. Two strings already on one block have nothing to do either.
    if (this != &other && Data() != other.Data()) {
        Release();
        Share(other);
    }
    return *this;
}

CString& CString::operator=(const unsigned short* text) {
    Set(text);
    return *this;
}

// A copy shares the other block, except a locked block or caller memory:
// those belong to one string, so the copy gets a private block.
void CString::Share(const CString& other) {
    CStringData* data = other.Data();
    // Callers arrive with this string on the empty block, so nothing needs to change, and the
    // count of -1 must stay as it is.
    if (data == g_string_pdata_nil) return;
    if (data->refs == -2 || other.IsExternal()) {
        Point(NewBlock(markupio::UnshareSize(data->length + kStringHeader + 1, 32), TextOf(data),
                       data->length));
        // When the private copy cannot be allocated, the new string is empty instead of holding a
        // null block.
        if (!Data()) Point(g_string_pdata_nil);
        return;
    }
    // The count is a plain integer, so strings that share a block must not be copied, changed or
    // destroyed on different threads without a lock held by the caller.
    ++data->refs;
    Point(data);
}

// Gives up this string's hold and ends on the empty block, so calling it again does nothing. For
// caller memory it still writes the count, so that memory must outlive the string's use of it.
void CString::Release() {
    CStringData* data = Data();
    if (data != g_string_pdata_nil) {
        if (IsExternal())
            --data->refs;  // caller memory: never freed
        else if (data->refs == 1 || data->refs == -2)
            std::free(data);  // a locked block has exactly one holder
        else
            --data->refs;
    }
    Point(g_string_pdata_nil);
}

// Unlike Empty, this also gives up a private block, so no capacity is kept for later appends.
void CString::Kill() { Release(); }

// Copies a shared, empty, locked or external block into a private one.
bool CString::MakePrivate() {
    CStringData* data = Data();
    // Caller memory is copied whatever its count says, because Grow would otherwise pass it to
    // free.
    if (data->refs == 1 && !IsExternal()) return true;
    // A 5-byte text needs 5 + 12 + 1 = 18 bytes and gets a 32-byte block. A 19-byte text needs
    // exactly 32 and gets 64, as an exact multiple gains a whole step.
    CStringData* copy =
        NewBlock(markupio::UnshareSize(data->length + kStringHeader + 1, 32), TextOf(data), data->length);
    // Returning before the old block is touched leaves the string unchanged on failure.
    if (!copy) return false;
    // A locked block has this one holder, so it is freed. The copy starts with count 1, which
    // means that a change made through here also ends the lock.
    if (data->refs == -2)
        std::free(data);
    else if (data->refs > 1)
        --data->refs;
    Point(copy);
    return true;
}

void CString::Single() { MakePrivate(); }

// Makes room for n more bytes, keeping the text. The block must already be private, because it is
// freed when a larger one replaces it. A negative n is allowed and never shrinks the block.
bool CString::Grow(long long n) {
    CStringData* data = Data();
    const long long needed = data->length + n;
    if (data->capacity >= needed + 1) return true;
    // With the default steps, growing to 20 bytes of text needs 33 and gives a block of 64;
    // growing to 116 needs 129, which is past the small threshold, and gives 256.
    const long long size = markupio::GrowSize(needed + kStringHeader + 1, g_string_m_iTinyAlloc,
                                              g_string_m_iSmallAlloc, g_string_m_iBigAlloc);
    CStringData* grown = NewBlock(size, TextOf(data), data->length);
    if (!grown) return false;
    std::free(data);
    Point(grown);
    return true;
}

bool CString::AppendBytes(const char* bytes, long long n) {
    if (n <= 0) return true;
    // The source may lie inside this string's own block, which growing frees.
    const char* own = Text();
    // The temporary lies outside the block, so the nested call skips this branch and the recursion
    // ends after one level.
    if (bytes >= own && bytes <= own + Data()->capacity) {
        const std::string copy(bytes, static_cast<std::size_t>(n));
        return AppendBytes(copy.data(), n);
    }
    if (!MakePrivate() || !Grow(n)) return false;
    CStringData* data = Data();
    std::memcpy(Text() + data->length, bytes, static_cast<std::size_t>(n));
    // The narrowing cannot lose anything: Grow has already refused a total that does not fit the
    // int32 fields.
    data->length += static_cast<std::int32_t>(n);
    Text()[data->length] = '\0';
    return true;
}

void CString::ReplaceText(const char* bytes, long long n) {
    // Copied first, because the bytes may belong to this string and the next steps overwrite the
    // start of its text.
    const std::string copy(bytes, static_cast<std::size_t>(n));
    if (MakePrivate()) {
        Data()->length = 0;
        Text()[0] = '\0';
        AppendBytes(copy.data(), static_cast<long long>(copy.size()));
    }
}

void CString::Set(const char* text) {
    // The copy is taken before Release because text may point into the block that Release frees.
    // Null counts as an empty text.
    const std::string copy = text ? text : "";
    Release();
    Add(copy.c_str());
}

void CString::Set(const char* text, int n) {
    const std::string copy = text ? std::string(text, strnlen(text, std::max(n, 0))) : "";
    Release();
    Add(copy.c_str());
}

void CString::Set(const unsigned short* text) {
    Release();
    Add(text);
}

void CString::Set(const unsigned short* text, int n) {
    Release();
    Add(text, n);
}

void CString::Empty() {
    CStringData* data = Data();
    // A shared block must keep its text for the other holders, so this string leaves it. A private
    // or locked block is kept with its capacity, ready to be filled again.
    if (data->refs >= 2 || IsExternal()) {
        Release();
    } else if (data->length > 0) {
        data->length = 0;
        Text()[0] = '\0';
    }
}

void CString::FreeExtra() {
    if (Data() == g_string_pdata_nil || !MakePrivate()) return;
    CStringData* data = Data();
    // A 5-byte text needs 18 bytes and ends in a 64-byte block, even if unsharing has just given
    // it one of 32. A text of 51 bytes fills 64 exactly.
    const long long size = markupio::RoundUpSize(data->length + kStringHeader + 1, 64);
    if (size == data->capacity + kStringHeader) return;
    CStringData* fitted = NewBlock(size, TextOf(data), data->length);
    if (!fitted) return;
    std::free(data);
    Point(fitted);
}

// ---- appending ------------------------------------------------------------

void CString::Add(const char* text) {
    if (text) AppendBytes(text, static_cast<long long>(std::strlen(text)));
}

void CString::Add(const char* text, int n) {
    // The length is the smaller of n and the distance to the first NUL, so text needs no
    // terminator when it has n readable bytes.
    if (text && n > 0) AppendBytes(text, static_cast<long long>(strnlen(text, n)));
}

// Appending a string to itself works, since AppendBytes notices that the source is its own block.
// Bytes after an embedded NUL are copied too.
void CString::Add(const CString& other) { AppendBytes(other.Text(), other.GetLength()); }
void CString::Add(char c) { AppendBytes(&c, 1); }
void CString::Add(unsigned short c) { Add(static_cast<char>(c & 0xFF)); }

void CString::Add(int value) {
    const std::string text = std::to_string(value);
    AppendBytes(text.data(), static_cast<long long>(text.size()));
}

void CString::Add(double value) {
    // So many digits show the stored binary value: 0.5 stays 0.5, but 0.1 does not come out as
    // plain 0.1.
    const std::string text = winport::Format("%.35g", value);
    AppendBytes(text.data(), static_cast<long long>(text.size()));
}

void CString::AppendUtf16(const unsigned short* text, long long n) {
    if (!text) return;
    std::u16string units;
    // A negative n means there is no limit and the zero unit alone ends the text.
    for (long long i = 0; (n < 0 || i < n) && text[i] != 0; ++i)
        units.push_back(static_cast<char16_t>(text[i]));
    const std::string utf8 = winport::Utf16ToUtf8(units).text;
    AppendBytes(utf8.data(), static_cast<long long>(utf8.size()));
}

void CString::Add(const unsigned short* text) { AppendUtf16(text, -1); }
void CString::Add(const unsigned short* text, int n) {
    // Without this test a negative count from a caller would be taken for the "no limit" value of
    // AppendUtf16.
    if (n > 0) AppendUtf16(text, n);
}

void CString::FastAdd(char c) {
    // The call below goes straight to Grow without MakePrivate, so on a shared block it would
    // change or free text that other strings still use. The assertion is absent in builds with
    // NDEBUG.
    assert(Data()->refs == 1 && !IsExternal());
    if (!Grow(1)) return;
    CStringData* data = Data();
    Text()[data->length++] = c;
    Text()[data->length] = '\0';
}

void CString::FastAdd(const char* text) {
    assert(Data()->refs == 1 && !IsExternal());
    if (text) AppendBytes(text, static_cast<long long>(std::strlen(text)));
}

void CString::FastAdd(const CString* other) {
    assert(Data()->refs == 1 && !IsExternal());
    if (other) AppendBytes(other->Text(), other->GetLength());
}

void CString::RawAdd(char c) {
    CStringData* data = Data();
    // Two bytes are needed beyond the current length, one for c and one for the new NUL.
    assert(data->refs == 1 && !IsExternal() && data->capacity >= data->length + 2);
    Text()[data->length++] = c;
    Text()[data->length] = '\0';
}

void CString::Insert(int pos, const char* text, int times) {
    if (!text || times <= 0 || *text == '\0') return;
    std::string piece;
    for (int i = 0; i < times; ++i) piece += text;
    const std::string_view current(Text(), static_cast<std::size_t>(GetLength()));
    // The cast turns a negative position into a very large one, so a single comparison covers both
    // cases that append.
    if (static_cast<unsigned>(pos) >= static_cast<unsigned>(GetLength())) {
        AppendBytes(piece.data(), static_cast<long long>(piece.size()));
        return;
    }
    std::string result(current.substr(0, static_cast<std::size_t>(pos)));
    result += piece;
    result += current.substr(static_cast<std::size_t>(pos));
    ReplaceText(result.data(), static_cast<long long>(result.size()));
}

void CString::LoadStringA(const StringTable* module, unsigned id) {
    const char* text = module ? module->Find(id) : nullptr;
    const std::string cut = winport::CutToGbkBytes(text ? text : "", 511);
    if (MakePrivate()) ReplaceText(cut.data(), static_cast<long long>(cut.size()));
}

void CString::LoadStringItems(const StringTable* module, unsigned id,
                              std::span<const FormatItem> items) {
    const char* text = module ? module->Find(id) : nullptr;
    // The format is held in its own copy, so emptying this string cannot disturb it.
    const std::string format = winport::CutToGbkBytes(text ? text : "", 511);
    Empty();
    FormatItems(format.c_str(), items);
}

// ---- searching ------------------------------------------------------------

int CString::Find(const char* text, int start) const {
    const int length = GetLength();
    if (!text || *text == '\0') return -1;
    // A negative start searches from the beginning. An empty pattern is never found, which also
    // makes a search for the NUL character return -1.
    start = std::max(start, 0);
    if (start >= length) return -1;
    const std::string_view haystack(Text(), static_cast<std::size_t>(length));
    const std::size_t at = haystack.find(text, static_cast<std::size_t>(start));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int CString::Find(char c, int start) const {
    const char text[2] = {c, '\0'};
    return Find(text, start);
}

// Finds the k-th occurrence, counted from 1 and without overlaps: for "ababab", "ab" and k = 3 the
// hits are 0, 2 and 4, so the result is 4. A k of 0 gives 0.
int CString::FindCount(const char* text, unsigned k) const {
    if (k == 0) return 0;
    const int step = text ? static_cast<int>(std::strlen(text)) : 0;
    int at = -1;
    for (unsigned i = 0; i < k; ++i) {
        at = Find(text, i == 0 ? 0 : at + step);
        if (at < 0) return -1;
    }
    return at;
}

int CString::ReverseFind(char c) const {
    const char text[2] = {c, '\0'};
    return ReverseFind(text);
}

int CString::ReverseFind(const char* text) const {
    if (!text || *text == '\0') return -1;
    const std::string_view haystack(Text(), static_cast<std::size_t>(GetLength()));
    const std::size_t at = haystack.rfind(text);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int CString::Count(const char* text) const {
    if (!text || *text == '\0') return 0;
    const int step = static_cast<int>(std::strlen(text));
    int count = 0;
    // Each search resumes behind the previous hit, so "aa" counts twice in "aaaa", not three
    // times.
    for (int at = Find(text, 0); at >= 0; at = Find(text, at + step)) ++count;
    return count;
}

// Returns true for equal texts, unlike strcmp, and treats null as an empty text.
bool CString::CompareNoCase(const char* text) const {
    const std::size_t n = text ? std::strlen(text) : 0;
    return n == static_cast<std::size_t>(GetLength()) && EqualNoCase(Text(), text ? text : "", n);
}

bool CString::CompareStart(const char* text) const {
    if (!text) return true;
    // Compares as many bytes as the shorter side has, so the string "ab" matches "abc", and an
    // empty string matches everything.
    const std::size_t n = std::min<std::size_t>(GetLength(), std::strlen(text));
    return std::memcmp(Text(), text, n) == 0;
}

bool CString::CompareStartNoCase(const char* text) const {
    if (!text) return true;
    return EqualNoCase(Text(), text, std::min<std::size_t>(GetLength(), std::strlen(text)));
}

bool CString::CompareEnd(const char* text) const {
    if (!text) return true;
    const std::size_t n = std::min<std::size_t>(GetLength(), std::strlen(text));
    // For "page.xml" and ".xml", n is 4 and the comparison begins at offset 8 - 4 = 4.
    return std::memcmp(Text() + GetLength() - n, text, n) == 0;
}

bool CString::CompareEndNoCase(const char* text) const {
    if (!text) return true;
    const std::size_t n = std::min<std::size_t>(GetLength(), std::strlen(text));
    return EqualNoCase(Text() + GetLength() - n, text, n);
}

bool CString::operator<(const CString& other) const {
    // Compares bytes as unsigned values over the full stored lengths, so embedded NULs take part
    // and a prefix sorts before the longer text.
    return std::string_view(Text(), GetLength()) < std::string_view(other.Text(), other.GetLength());
}

bool CString::operator>(const CString& other) const { return other < *this; }

// The pointer is writable but the block is not unshared here, so call Single first when writing
// through it. Position GetLength() is allowed and reaches the NUL.
char* CString::GetText(int i) {
    assert(i >= 0 && i <= GetLength());
    return Text() + i;
}

char CString::operator[](int i) const {
    assert(i >= 0 && i <= GetLength());
    return Text()[i];
}

char CString::operator[](unsigned i) const {
    assert(i <= static_cast<unsigned>(GetLength()));
    return Text()[i];
}

char CString::GetAt(unsigned i) const {
    assert(i <= static_cast<unsigned>(GetLength()));
    return Text()[i];
}

int CString::GetInt() const { return winport::Atoi(Text()); }

std::u16string CString::AllocSysString() const {
    return winport::Utf8ToUtf16(std::string_view(Text(), GetLength())).text;
}

// ---- substrings -----------------------------------------------------------

CString CString::Left(int n) const {
    // The count is in bytes and may cut a multi-byte character. The result also ends at an
    // embedded NUL, as the constructor used here stops there.
    return CString(Text(), Clamp(n, 0, GetLength()));
}

CString CString::Right(int n) const {
    // Taking the whole text shares the block instead of copying it.
    if (n >= GetLength()) return *this;
    n = std::max(n, 0);
    return CString(Text() + GetLength() - n, n);
}

CString CString::Mid(int start, int n) const {
    const int length = GetLength();
    start = std::max(start, 0);
    if (start >= length) return CString();
    // A negative n takes everything to the end. In "abcdef", start 4 with n = 10 gives min(10, 2)
    // = 2 bytes, "ef"; subtracting instead of adding start and n avoids overflow.
    const int take = n < 0 ? length - start : std::min(n, length - start);
    CString result;
    // Goes to AppendBytes directly, so an embedded NUL does not shorten the result.
    result.AppendBytes(Text() + start, take);
    return result;
}

CString CString::Mid(int start, const char* end) const {
    start = std::max(start, 0);
    if (start >= GetLength()) return CString();
    // The end text itself is left out. If it is null, empty or not found, the result runs to the
    // end of the string.
    const int stop = end ? Find(end, start) : -1;
    return Mid(start, stop < 0 ? -1 : stop - start);
}

CString CString::Mid(const char* begin, const char* end) const {
    int start = 0;
    if (begin && *begin != '\0') {
        const int at = Find(begin, 0);
        if (at < 0) return CString();
        // Starts behind the opening text: in "a=[x]" with "[" and "]", the start is 2 + 1 = 3 and
        // the result is "x". A missing opening text gives an empty result, while a null or empty
        // one starts at 0.
        start = at + static_cast<int>(std::strlen(begin));
    }
    if (start >= GetLength()) return CString();
    return Mid(start, end);
}

// ---- editing --------------------------------------------------------------

void CString::Cut(int pos, int n) {
    const int length = GetLength();
    pos = std::max(pos, 0);
    // MakePrivate is tested last so that a cut which removes nothing leaves the block shared.
    if (pos >= length || n <= 0 || !MakePrivate()) return;
    n = std::min(n, length - pos);
    // The ranges can overlap, hence memmove, and the extra byte carries the NUL along. Cutting 2
    // bytes at 1 from "abcdef" moves 6 - 1 - 2 + 1 = 4 bytes and leaves "adef".
    std::memmove(Text() + pos, Text() + pos + n, static_cast<std::size_t>(length - pos - n + 1));
    Data()->length -= n;
}

void CString::Replace(const char* from, const char* to, int count) {
    if (!from || *from == '\0' || count == 0) return;
    const std::string_view text(Text(), static_cast<std::size_t>(GetLength()));
    const std::string_view pattern(from);
    const std::string_view replacement = to ? std::string_view(to) : std::string_view();
    std::string result;
    std::size_t pos = 0;
    int done = 0;
    // Goes through the old text once, so inserted replacements are not searched again. A negative
    // count replaces all matches; "aaa" with "a" to "aa" and count 2 becomes "aaaaa".
    for (std::size_t at = text.find(pattern); at != std::string_view::npos && (count < 0 || done < count);
         at = text.find(pattern, pos)) {
        result += text.substr(pos, at - pos);
        result += replacement;
        pos = at + pattern.size();
        ++done;
    }
    // Without a match the string keeps its block, even a shared one.
    if (done == 0) return;
    result += text.substr(pos);
    ReplaceText(result.data(), static_cast<long long>(result.size()));
}

// The set is compared byte by byte, so it should hold ASCII characters; parts of a multi-byte
// character would match on their own.
void CString::Trim(const char* set, Align side) {
    if (!set || *set == '\0') return;
    const int length = GetLength();
    const char* text = Text();
    if (side == ALIGN_END) {
        int keep = length;
        while (keep > 0 && InSet(set, text[keep - 1])) --keep;
        if (keep < length) Cut(keep, length - keep);
    } else {
        int skip = 0;
        while (skip < length && InSet(set, text[skip])) ++skip;
        if (skip > 0) Cut(0, skip);
    }
}

void CString::Strip(const char* set) {
    if (!set || *set == '\0') return;
    std::string kept;
    for (int i = 0; i < GetLength(); ++i)
        if (!InSet(set, Text()[i])) kept += Text()[i];
    // Bytes can only have been dropped, so an equal size means that nothing changed and no private
    // block is needed.
    if (kept.size() != static_cast<std::size_t>(GetLength()))
        ReplaceText(kept.data(), static_cast<long long>(kept.size()));
}

void CString::StripNonAlnumCharacter() {
    std::string kept;
    for (int i = 0; i < GetLength(); ++i) {
        const char c = Text()[i];
        // Bytes outside ASCII fail every range, so multi-byte characters disappear completely,
        // while the underscore stays.
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')
            kept += c;
    }
    if (kept.size() != static_cast<std::size_t>(GetLength()))
        ReplaceText(kept.data(), static_cast<long long>(kept.size()));
}

void CString::MakeLower() {
    if (IsEmpty() || !MakePrivate()) return;
    for (int i = 0; i < GetLength(); ++i) Text()[i] = LowerAscii(Text()[i]);
}

void CString::MakeUpper() {
    if (IsEmpty() || !MakePrivate()) return;
    for (int i = 0; i < GetLength(); ++i) Text()[i] = UpperAscii(Text()[i]);
}

// ---- buffer access --------------------------------------------------------

char* CString::GetBuffer(int n) {
    // Grow expects extra bytes while n is a total, hence the subtraction: with length 5 and n = 30
    // it asks for 25 more. The length stays as it was until ReleaseBuffer or SetLength sets it.
    if (!MakePrivate() || !Grow(std::max<long long>(n, 0) - GetLength())) return nullptr;
    return Text();
}

// Here n is the room wanted behind the present text. Write from the returned pointer, end with a
// NUL, then call ReleaseBufferFromEnd before changing the string in another way.
char* CString::GetBufferEnd(int n) {
    if (!MakePrivate() || !Grow(std::max(n, 0))) return nullptr;
    return Text() + GetLength();
}

char* CString::GetBufferSetLength(int n) {
    n = std::max(n, 0);
    if (!GetBuffer(n)) return nullptr;
    // Bytes between the old length and n are not initialized, so the caller must fill them. A
    // smaller n cuts the text.
    Data()->length = n;
    Text()[n] = '\0';
    return Text();
}

void CString::ReleaseBuffer() {
    CStringData* data = Data();
    if (data == g_string_pdata_nil) return;
    // Takes the length from the first NUL, so whoever wrote into the buffer must have terminated
    // the text.
    data->length = static_cast<std::int32_t>(strnlen(Text(), static_cast<std::size_t>(data->capacity)));
}

void CString::ReleaseBufferFromEnd() {
    CStringData* data = Data();
    if (data == g_string_pdata_nil) return;
    // Counts from the old end, so that end must not have moved since GetBufferEnd.
    data->length += static_cast<std::int32_t>(
        strnlen(Text() + data->length, static_cast<std::size_t>(data->capacity - data->length)));
}

void CString::SetLength(unsigned n) {
    assert(Data()->refs == 1 && n < static_cast<unsigned>(Data()->capacity));
    Data()->length = static_cast<std::int32_t>(n);
    Text()[n] = '\0';
}

void CString::SetExternalBuffer(char* memory, int size) {
    assert(memory && size >= static_cast<int>(kStringHeader) + 1);
    assert(reinterpret_cast<std::uintptr_t>(memory) % alignof(CStringData) == 0);
    Release();
    auto* data = reinterpret_cast<CStringData*>(memory);
    // A count of 2 makes the memory look shared, so tests for a private block fail and changes are
    // made in a copy.
    data->refs = 2;
    data->length = 0;
    data->capacity = size - static_cast<std::int32_t>(kStringHeader);
    TextOf(data)[0] = '\0';
    // The required alignment leaves the low bit of the address free to serve as the mark; Data()
    // removes it before each access.
    block_ = reinterpret_cast<std::uintptr_t>(data) | 1;
}

// Moves the string to a private block first, since others may be using the present one. From then
// on copies get their own block, and the string stays unlocked if that allocation fails.
void CString::LockBuffer() {
    if (!IsLocked() && MakePrivate()) Data()->refs = -2;
}

void CString::UnlockBuffer() {
    if (IsLocked()) Data()->refs = 1;
}

void CString::SetTinyReallocSize(int size) {
    // The step is shared by all strings and takes effect at their next growth. Unsharing and
    // FreeExtra use fixed steps of 32 and 64 instead.
    if (size >= 1) g_string_m_iTinyAlloc = size;
}
void CString::SetSmallReallocSize(int size) {
    if (size >= 1) g_string_m_iSmallAlloc = size;
}
void CString::SetBigReallocSize(int size) {
    if (size >= 1) g_string_m_iBigAlloc = size;
}

}  // namespace kx
