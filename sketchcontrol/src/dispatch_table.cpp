/*
 * Builds the table that describes the control by dispid and name, and runs calls against it. The
 * constructor turns short text specifications into members with types, parameters, help and
 * callables, properties first and methods after them, and keeps events in a list of their own. A
 * call enters at Invoke, which finds the member by dispid, converts the given arguments to the
 * declared types and only then runs the stored callable on the control. GetIDsOfNames turns a name
 * into the dispid that Invoke needs. The control is passed in with each call, so one shared table
 * can serve several controls.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "sketchcontrol/automation.h"
#include "sketchcontrol/sketch_control.h"

#include "members.h"

namespace sketch {

// ---- values ----

Variant Variant::I2(std::int16_t v) {
    // I2, I4 and Color values share the field i; only the type tells them apart, so code that
    // reads i has to rely on type.
    Variant x;
    x.type = VarType::I2;
    x.i = v;
    return x;
}

Variant Variant::I4(std::int32_t v) {
    Variant x;
    x.type = VarType::I4;
    x.i = v;
    return x;
}

Variant Variant::R4(float v) {
    Variant x;
    x.type = VarType::R4;
    x.r = v;
    return x;
}

Variant Variant::Str(std::string_view v) {
    Variant x;
    x.type = VarType::String;
    x.s = std::string(v);
    return x;
}

Variant Variant::Floats(std::vector<float> v, std::int32_t lowerBound) {
    Variant x;
    x.type = VarType::FloatArray;
    x.values.assign(v.begin(), v.end());
    // The lower bound is only carried along: ArrayReader::Read takes the values from position 0
    // whatever it is.
    x.lowerBound = lowerBound;
    return x;
}

Variant Variant::Color(std::uint32_t rgb) {
    Variant x;
    x.type = VarType::Color;
    // The 32 bits are kept in a signed field: 0xFF000000 is held as -16777216, and the bgColor
    // setter's cast back to unsigned restores it.
    x.i = static_cast<std::int32_t>(rgb);
    return x;
}

namespace {

std::string Number(double v) {
    char buf[32];
    // %g keeps six significant digits, so 1234567 becomes 1.23457e+06 and the text cannot always
    // be read back to the same value.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        // Escapes quotes and backslashes, so a"b is written "a\"b"; other characters, line breaks
        // included, pass unchanged.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

std::string Variant::ToString() const {
    switch (type) {
    case VarType::Empty: return "empty";
    case VarType::I2:
    case VarType::I4: return std::to_string(i);
    case VarType::R4: return Number(r);
    case VarType::String: return Quoted(s);
    case VarType::Color: {
        char buf[16];
        // Six digits are the minimum, not a limit: 255 prints as 0x0000FF, while a value with high
        // bits set takes eight digits, which still fit the buffer.
        std::snprintf(buf, sizeof buf, "0x%06X", static_cast<unsigned>(i));
        return buf;
    }
    case VarType::FloatArray: {
        std::string out = "[";
        for (std::size_t k = 0; k < values.size(); ++k) out += (k ? ", " : "") + Number(values[k]);
        return out + "]";
    }
    }
    return {};
}

std::optional<Variant> ConvertArgument(const Variant& value, VarType to) {
    // Any value passes for an array parameter, even a number or an empty one; ArrayReader::Read
    // later treats a non-array as holding no values.
    if (to == VarType::FloatArray) return value;
    const bool number = value.type == VarType::I2 || value.type == VarType::I4 || value.type == VarType::R4 ||
                        value.type == VarType::Color;
    // Texts and numbers are never converted into each other: the text "5" is refused for a number,
    // and 5 is refused for a text.
    if (to == VarType::String) {
        if (value.type == VarType::String) return value;
        return std::nullopt;
    }
    if (!number) return std::nullopt;
    const double v = value.type == VarType::R4 ? static_cast<double>(value.r) : static_cast<double>(value.i);
    // A float holds 24 significant bits, so the I4 value 16777217 arrives as 16777216. NaN and
    // infinity in an R4 pass here, as the finite test below guards only integer targets.
    if (to == VarType::R4) return Variant::R4(static_cast<float>(v));
    // Integers round to nearest (halves to even), as automation converts.
    const double n = std::nearbyint(v);
    // NaN compares false with both bounds, so it would slip through the range tests below and
    // reach a cast with undefined behaviour.
    if (!std::isfinite(n)) return std::nullopt;
    if (to == VarType::I2) {
        // The range is tested after rounding: 32767.25 becomes 32767 and is taken, while 32767.5
        // becomes 32768 and is refused.
        if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
        return Variant::I2(static_cast<std::int16_t>(n));
    }
    // Colours may use the whole unsigned range as well as negative numbers; I4 stops at the signed
    // maximum. So 3000000000 is accepted as a colour and refused as an I4.
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::uint32_t>::max() ||
        (to == VarType::I4 && n > std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    // Casting a negative double straight to unsigned is undefined, so the value goes through a
    // 64-bit integer, where -1 becomes 0xFFFFFFFF.
    if (to == VarType::Color) return Variant::Color(static_cast<std::uint32_t>(static_cast<std::int64_t>(n)));
    return Variant::I4(static_cast<std::int32_t>(n));
}

// ---- the table ----

namespace {

// Ties the short code used in the specifications to the type that arguments are converted to and
// to the type name that is published. X and Y convert as I4 and differ only in the published name.
struct TypeCode {
    const char* code;
    VarType type;
    const char* declared;
};
constexpr TypeCode kTypes[] = {
    {"I2", VarType::I2, "short"},          {"I4", VarType::I4, "long"},
    {"R4", VarType::R4, "float"},          {"S", VarType::String, "BSTR"},
    {"V", VarType::FloatArray, "VARIANT"}, {"C", VarType::Color, "OLE_COLOR"},
    {"X", VarType::I4, "OLE_XPOS_PIXELS"}, {"Y", VarType::I4, "OLE_YPOS_PIXELS"},
    {"-", VarType::Empty, "void"},
};

const TypeCode& TypeOf(std::string_view code) {
    for (const TypeCode& t : kTypes)
        if (code == t.code) return t;
    // An unknown code falls back to the last entry, so "-" (void) must stay at the end of kTypes.
    return kTypes[std::size(kTypes) - 1];
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Splits a specification such as "I4 KeyStateFlags, X X, Y Y" at its commas; each item is a type
// code, a space and a name, optionally followed by = and a quoted default. The split ignores
// quotes, so a default must not contain a comma. An empty specification gives no parameters.
std::vector<Param> ParseParams(std::string_view spec) {
    std::vector<Param> params;
    while (!Trim(spec).empty()) {
        const std::size_t comma = spec.find(',');
        std::string_view item = Trim(spec.substr(0, comma));
        spec = comma == std::string_view::npos ? std::string_view{} : spec.substr(comma + 1);
        const std::size_t space = item.find(' ');
        const TypeCode& t = TypeOf(item.substr(0, space));
        std::string_view name = Trim(item.substr(space + 1));
        Param p{std::string(name), t.type, t.declared, std::nullopt};
        if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
            p.name = std::string(Trim(name.substr(0, eq)));
            std::string_view value = Trim(name.substr(eq + 1));
            // Both quotes must be present, since one character is cut from each end unseen: "TC"
            // with its quotes leaves TC, and a bare pair of quotes leaves an empty text.
            value.remove_prefix(1);  // the quotes
            value.remove_suffix(1);
            p.defaultValue = Variant::Str(value);
        }
        params.push_back(std::move(p));
    }
    return params;
}

// Help strings that are not "method <name>".
const std::map<std::string, std::string, std::less<>>& MethodHelp() {
    static const std::map<std::string, std::string, std::less<>> help{
        {"DY", "将给定的极坐标转换成对应笛卡尔坐标的Dy"},
        {"R", "将给定的笛卡尔坐标转换成对应极坐标的极轴长度"},
        {"YqContinueDimA",
         "method YqContinueDimA, 连续长度标注\n"
         "不给标注文字时标注实际距离\n"
         "返回实体ID\n"
         "Xi, Yi: 尺寸界线起点(浮点数组)\n"
         "X2, Y2: 尺寸线上的一点\n"
         "angle: 尺寸线角度(度)\n"
         "szTxtPos: 文字位置 \"TL\", \"TC\", \"TR\", \"BL\", \"BC\", \"BR\", 缺省为\"TC\"\n"
         "strDimText: 标注文字, 缺省为无"},
        {"GetSelectedGroupID", "method GetSelectedGroupID, 返回实体(nIndex)选中的"},
        {"GetSelectedCount", "method GetSelectedCount, 选中实体总数"},
        {"ClearSelectList", "method ClearSelectList, 清空选中状态"},
        {"AddSelEnt", "method AddSelEnt, 由程序选中某个ID的实体"},
        {"DelSelEnt", "method DelSelEnt, 由程序不选中某个ID的实体"},
        {"SetSingleSelect", "method SetSingleSelect, 设置状态为单选或多选"},
        {"SetBakGroundTuCeng", "method SetBakGroundTuCeng, 设置背景图层, 不作选择用"},
        {"BeginOneTimeMutipleSelect", "method BeginOneTimeMutipleSelect, 开始一次性多选"},
        {"Yq3DFace", "method Yq3DFace, 画3DFace"},
        {"IfEntSelected", "method IfEntSelected, 实体是否被选择中,选中返回1,否则返回0"},
        {"YqLine3D", "method YqLine3D, 画3DLine"},
        {"Yq3DFace3D", "method Yq3DFace3D, 画3DFace3D"},
        {"YqSolid3D", "method YqSolid3D, 画Solid3D"},
        {"YqCircle", "方法YqCircle"},
        {"ClearDraw", "方法ClearDraw"},
        {"LoadDxf", "方法LoadDxf"},
        {"InsertDxf", "方法InsertDxf"},
    };
    return help;
}

Member Property(int dispid, std::string name, const char* type, std::function<Variant(CSketchControlCtrl&, const Args&)> get,
                std::function<void(CSketchControlCtrl&, const Args&)> put) {
    const TypeCode& t = TypeOf(type);
    const bool chinese = dispid == 1 || dispid == 2 || dispid == 6 || (dispid >= 134 && dispid <= 136);
    Member m;
    m.dispid = dispid;
    // The help text has to be made before the next line moves name away.
    m.help = (chinese ? "属性 " : "property ") + name;
    m.name = std::move(name);
    m.kind = MemberKind::Property;
    m.type = t.type;
    m.typeName = t.declared;
    m.get = std::move(get);
    m.put = std::move(put);
    return m;
}

Member Event(int dispid, std::string name, const char* params) {
    Member m;
    m.dispid = dispid;
    m.name = std::move(name);
    m.kind = MemberKind::Event;
    m.typeName = "void";
    m.params = ParseParams(params);
    // Reads m.name because the parameter name has already been moved from.
    m.help = "event " + m.name;
    return m;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The length test comes first because std::equal takes its length from a alone and would read
    // past the end of a shorter b. Only A to Z are folded, independent of the locale.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

DispatchTable::DispatchTable() {
    using C = CSketchControlCtrl;
    // The setters read a[0] unchecked. They rely on Invoke, which passes exactly one argument,
    // already converted to the property's type.
    members_.push_back(Property(
        1, "CurrView", "I4", [](C& c, const Args&) { return Variant::I4(c.GetCurrView()); },
        [](C& c, const Args& a) { c.SetCurrView(a[0].i); }));
    members_.push_back(Property(
        2, "CurrDraw", "I4", [](C& c, const Args&) { return Variant::I4(c.GetCurrDraw()); },
        [](C& c, const Args& a) { c.SetCurrDraw(a[0].i); }));
    members_.push_back(Property(
        6, "ThreeDimension", "I4", [](C& c, const Args&) { return Variant::I4(c.GetThreeDimension()); },
        [](C& c, const Args& a) { c.SetThreeDimension(a[0].i); }));
#define SKETCH_SETTING_ROW(name, id)                                                                     \
    members_.push_back(Property(                                                                         \
        id, #name, "R4", [](C& c, const Args&) { return Variant::R4(c.Get##name()); },                 \
        [](C& c, const Args& a) { c.Set##name(a[0].r); }));
    // Expands to one R4 property per pen setting; BiLiScale, for example, gets dispid 8 and calls
    // GetBiLiScale and SetBiLiScale.
    SKETCH_PEN_SETTINGS(SKETCH_SETTING_ROW)
#undef SKETCH_SETTING_ROW
    members_.push_back(Property(
        120, "ExePath", "S", [](C& c, const Args&) { return Variant::Str(c.GetExePath()); },
        [](C& c, const Args& a) { c.SetExePath(a[0].s); }));
    members_.push_back(Property(
        132, "bgColor", "C", [](C& c, const Args&) { return Variant::Color(c.GetbgColor()); },
        [](C& c, const Args& a) { c.SetbgColor(static_cast<std::uint32_t>(a[0].i)); }));
    members_.push_back(Property(
        134, "SelectMode", "I4", [](C& c, const Args&) { return Variant::I4(c.GetSelectMode()); },
        [](C& c, const Args& a) { c.SetSelectMode(a[0].i); }));
    members_.push_back(Property(
        135, "SelectGroup", "I4", [](C& c, const Args&) { return Variant::I4(c.GetSelectGroup()); },
        [](C& c, const Args& a) { c.SetSelectGroup(a[0].i); }));
    members_.push_back(Property(
        136, "CurrGroupID", "I4", [](C& c, const Args&) { return Variant::I4(c.GetCurrGroupID()); },
        [](C& c, const Args& a) { c.SetCurrGroupID(a[0].i); }));
    // Only properties are in the list at this point. The methods appended below keep the order of
    // MethodRows, so members_ as a whole is not sorted by dispid and must not be searched as if it
    // were.
    std::sort(members_.begin(), members_.end(), [](const Member& a, const Member& b) { return a.dispid < b.dispid; });

    for (const MethodRow& row : MethodRows()) {
        Member m;
        m.dispid = row.dispid;
        m.name = row.name;
        m.kind = MemberKind::Method;
        const TypeCode& t = TypeOf(row.result);
        m.type = t.type;
        m.typeName = t.declared;
        m.params = ParseParams(row.params);
        // MethodHelp returns the same static map each time, which makes comparing this iterator
        // with a later end() valid.
        const auto help = MethodHelp().find(m.name);
        m.help = help != MethodHelp().end() ? help->second : "method " + m.name;
        // A method's call is stored in get, the same slot as a property's getter; put is not set
        // for methods, and Invoke refuses a put on them.
        m.get = row.call;
        members_.push_back(std::move(m));
    }

    // Events need their own list because their dispids overlap those of the properties: 1 is
    // CurrView in Find but LButtonDown in FindEvent. These numbers and argument orders have to
    // match the constants and the sink interface in events.h.
    events_.push_back(Event(1, "LButtonDown", "I4 KeyStateFlags, X X, Y Y"));
    events_.push_back(Event(2, "AfterEndSelect", "I4 nSelectedCount, I4 nCmdID"));
    events_.push_back(Event(3, "AfterStartSelect", "I4 nSelectedCount, I4 nCmdID"));
    events_.push_back(Event(4, "AfterSelectChanged", "I4 nSelectedCount, I4 nLastSelectedGroupID"));
    events_.push_back(Event(5, "LButtonDblClick", "I4 KeyStateFlags, X X, Y Y"));
    events_.push_back(Event(6, "EntityHited", "I4 nEntityID"));
}

const DispatchTable& DispatchTable::Instance() {
    // Built on the first call and constant from then on, so Member pointers from Find and
    // FindEvent stay valid until the program ends.
    static const DispatchTable table;
    return table;
}

const Member* DispatchTable::Find(int dispid) const {
    for (const Member& m : members_)
        if (m.dispid == dispid) return &m;
    return nullptr;
}

const Member* DispatchTable::FindEvent(int dispid) const {
    for (const Member& m : events_)
        if (m.dispid == dispid) return &m;
    return nullptr;
}

int DispatchTable::GetIDsOfNames(std::string_view name) const {
    // Events are not searched, so an event's name gives kUnknownName. Case is ignored: "currview"
    // gives 1.
    for (const Member& m : members_)
        if (EqualIgnoringCase(m.name, name)) return m.dispid;
    return kUnknownName;
}

int DispatchTable::CountOf(MemberKind kind) const {
    if (kind == MemberKind::Event) return static_cast<int>(events_.size());
    // For properties this gives 41: the 33 pen settings and the 8 written out in the constructor.
    return static_cast<int>(std::count_if(members_.begin(), members_.end(), [kind](const Member& m) { return m.kind == kind; }));
}

// Runs one call by dispid. Each refusal returns before the control is touched and leaves *result
// as it was.
std::uint32_t DispatchTable::Invoke(CSketchControlCtrl& control, int dispid, InvokeKind kind,
                                    const std::vector<Variant>& args, Variant* result) const {
    const Member* m = Find(dispid);
    if (!m) return kMemberNotFound;
    Variant out;
    if (m->kind == MemberKind::Property) {
        // Any kind other than PropertyPut reads the property, and a read must come without
        // arguments.
        if (kind == InvokeKind::PropertyPut) {
            if (args.size() != 1) return kBadParamCount;
            const std::optional<Variant> value = ConvertArgument(args[0], m->type);
            if (!value) return kTypeMismatch;
            m->put(control, {*value});
        } else {
            if (!args.empty()) return kBadParamCount;
            out = m->get(control, {});
        }
    } else {
        if (kind == InvokeKind::PropertyPut) return kMemberNotFound;
        if (args.size() > m->params.size()) return kBadParamCount;
        Args converted;
        converted.reserve(m->params.size());
        // Walks the declared parameters rather than the given arguments, so omitted trailing ones
        // are met too and the callable gets a full list it can index without checks.
        for (std::size_t k = 0; k < m->params.size(); ++k) {
            const Param& p = m->params[k];
            // An omitted or empty argument takes the default. An empty value for an array
            // parameter is let through to ConvertArgument instead, which passes it on unchanged.
            if (k >= args.size() || (args[k].type == VarType::Empty && p.type != VarType::FloatArray)) {
                // Without a default, a missing argument counts as a wrong number of arguments, but
                // an empty one that was given counts as a wrong type.
                if (!p.defaultValue) return k >= args.size() ? kBadParamCount : kTypeMismatch;
                converted.push_back(*p.defaultValue);
                continue;
            }
            std::optional<Variant> value = ConvertArgument(args[k], p.type);
            if (!value) return kTypeMismatch;
            converted.push_back(std::move(*value));
        }
        out = m->get(control, converted);
    }
    // Callers that don't want the value may pass null. After a put, the result is a default-made
    // Variant.
    if (result) *result = std::move(out);
    return kOk;
}

}  // namespace sketch
