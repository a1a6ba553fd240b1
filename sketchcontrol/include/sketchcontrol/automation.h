#pragma once
// Automation of the drawing control: argument values, the dispatch table
// of its members (dispid, name, kind, parameters, defaults, invoker) and
// invocation by dispid with the automation result codes. Only trusted
// in-process callers use it; the control is not exposed to scripts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sketchcontrol_export.h"

class CSketchControlCtrl;

namespace sketch {

enum class VarType { Empty, I2, I4, R4, String, FloatArray, Color };

// An automation value. Strings are UTF-8. An array keeps its lower bound
// and its elements (which need not be 4-byte floats: elementType says what
// the caller gave; reads convert them to float).
struct SKETCHCONTROL_EXPORT Variant {
    VarType type = VarType::Empty;
    std::int32_t i = 0;  // I2, I4, Color (0x00BBGGRR)
    float r = 0.0f;      // R4
    std::string s;       // String
    std::vector<double> values;  // FloatArray
    std::int32_t lowerBound = 0;
    VarType elementType = VarType::R4;

    static Variant I2(std::int16_t v);
    static Variant I4(std::int32_t v);
    static Variant R4(float v);
    static Variant Str(std::string_view v);
    static Variant Floats(std::vector<float> v, std::int32_t lowerBound = 0);
    static Variant Color(std::uint32_t rgb);

    // The value as text: numbers, "quoted" strings, [a, b] arrays.
    std::string ToString() const;
};

// Automation result codes.
inline constexpr std::uint32_t kOk = 0;
inline constexpr std::uint32_t kMemberNotFound = 0x80020003;
inline constexpr std::uint32_t kTypeMismatch = 0x80020005;
inline constexpr std::uint32_t kBadParamCount = 0x8002000E;
inline constexpr int kUnknownName = -1;

enum class InvokeKind { Method = 1, PropertyGet = 2, PropertyPut = 4 };
enum class MemberKind { Property, Method, Event };

struct Param {
    std::string name;
    VarType type = VarType::R4;  // FloatArray: a VARIANT read by the array rule
    std::string typeName;        // as declared: short, long, float, BSTR, VARIANT, OLE_COLOR, ...
    std::optional<Variant> defaultValue;
};

// Arguments already converted to the parameter types, defaults filled in.
using Args = std::vector<Variant>;

struct Member {
    int dispid = 0;
    std::string name;
    MemberKind kind = MemberKind::Method;
    VarType type = VarType::Empty;  // the result or property type (Empty: no result)
    std::string typeName;           // as declared ("void" without result)
    std::vector<Param> params;
    std::string help;
    // Methods and property gets: the result; puts: args[0] is the value.
    std::function<Variant(CSketchControlCtrl&, const Args&)> get;
    std::function<void(CSketchControlCtrl&, const Args&)> put;
};

class SKETCHCONTROL_EXPORT DispatchTable {
public:
    // The one table, built on first use.
    static const DispatchTable& Instance();

    const std::vector<Member>& Members() const { return members_; }
    const std::vector<Member>& Events() const { return events_; }
    const Member* Find(int dispid) const;
    const Member* FindEvent(int dispid) const;
    // The dispid of a member by name, ignoring ASCII case; kUnknownName.
    int GetIDsOfNames(std::string_view name) const;
    int CountOf(MemberKind kind) const;

    // Calls the member: 0, kMemberNotFound (no such dispid, or the kind does
    // not fit it), kBadParamCount, kTypeMismatch (an argument that does not
    // convert). Numbers convert among I2, I4 and R4; a missing optional
    // argument takes its default.
    std::uint32_t Invoke(CSketchControlCtrl& control, int dispid, InvokeKind kind, const std::vector<Variant>& args,
                         Variant* result) const;

private:
    DispatchTable();
    std::vector<Member> members_;
    std::vector<Member> events_;
};

// An argument converted to a parameter type; nothing when it does not convert.
SKETCHCONTROL_EXPORT std::optional<Variant> ConvertArgument(const Variant& value, VarType to);

}  // namespace sketch
