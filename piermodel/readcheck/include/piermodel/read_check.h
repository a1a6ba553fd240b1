#pragma once
// pier::ReadCheck: while one is alive on a thread, the model readers note
// there what they could not take from a file (the innermost check of a
// nest collects), and number fields of text records that are not finite
// count as faults too. Reader rules: an element reader returns 1 whether
// the element was found or not; a damaged element (a count beyond its
// capacity, a number not finite) leaves the object as it was and is noted;
// a list of elements stops at its first missing element; a text reader
// takes a record only when it is whole and sound, else returns 0 with the
// object unchanged. Without a check the readers behave the same, unnoted.

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <calcframe/field_scan.h>
#include <markupio/xml_load_save.h>

#include "piermodel_export.h"

namespace pier {

class PIERMODEL_EXPORT ReadCheck {
public:
    ReadCheck();
    ~ReadCheck();
    ReadCheck(const ReadCheck&) = delete;
    ReadCheck& operator=(const ReadCheck&) = delete;

    // The faults noted, then a non-finite text field when one was scanned.
    std::vector<std::string> Faults() const;
    // The first of them, "" when clean.
    std::string First() const;
    bool Clean() const { return First().empty(); }

    void Note(std::string_view text);
    // The innermost check alive on this thread, or null.
    static ReadCheck* Current();

private:
    ReadCheck* outer_;
    calcframe::NonFiniteWatch watch_;
    std::vector<std::string> faults_;
};

// Notes a fault with the current check, if any.
PIERMODEL_EXPORT void NoteReadFault(std::string_view text);

// Reads on to the next element `name`; a miss is noted "缺少元素<name>".
PIERMODEL_EXPORT bool SeekElement(CYqXMLLoadAndSave* xml, std::string_view name);

// true when low ≤ value ≤ high; else notes "<where>超出范围…".
PIERMODEL_EXPORT bool CheckCount(std::string_view where, int value, int low, int high);

// true when every value is finite; else notes the first as "<where>不是有限数值".
PIERMODEL_EXPORT bool CheckFinite(std::string_view where, std::initializer_list<double> values);

namespace detail {
PIERMODEL_EXPORT bool AttributeFinite(CYqXMLLoadAndSave* xml, std::string_view element, int index, double value);
}  // namespace detail

// The current element's attributes by position (GetAttribute), then every
// float or double target checked finite: a fault names the element and
// the attribute. true when all are finite.
template <class... T>
bool ReadAttributes(CYqXMLLoadAndSave* xml, std::string_view element, const char* fmt, T*... targets) {
    xml->GetAttribute(fmt, targets...);
    int index = 0;
    bool finite = true;
    auto one = [&](auto* target) {
        using V = std::remove_cv_t<std::remove_pointer_t<decltype(target)>>;
        if constexpr (std::is_floating_point_v<V>) {
            if (finite) finite = detail::AttributeFinite(xml, element, index, static_cast<double>(*target));
        }
        ++index;
    };
    (one(targets), ...);
    return finite;
}

}  // namespace pier
