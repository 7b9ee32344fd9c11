// How GoogleTest prints the core's values in a failing comparison: message boxes, fields and
// field writes, by their texts and control names rather than as bytes.
#pragma once

#include <ostream>

#include "cases/fields.h"
#include "cases/outcome.h"
#include "seam/seam.h"
#include "support/recording_desktop.h"
#include "tools/settings.h"

namespace kalvero {

inline void PrintTo(const Message& m, std::ostream* os) {
    *os << "{prompt \"" << m.prompt << "\", title \"" << m.title << "\", icon "
        << (m.icon == Icon::Exclamation ? "!" : "-") << ", " << (m.buttons == Buttons::YesNo ? "YesNo" : "Ok") << "}";
}

inline void PrintTo(const Tool& t, std::ostream* os) {
    *os << "{" << t.Title << "|" << t.File << "|" << t.WorkDir << "|" << t.Params << "}";
}

// A started program as its program and its arguments in brackets.
inline void PrintTo(const RecordingDesktop::Start& s, std::ostream* os) {
    *os << s.program;
    for (const std::string& a : s.arguments) *os << " [" << a << "]";
}

}  // namespace kalvero

namespace kalvero::cases {

inline std::ostream& operator<<(std::ostream& os, Field field) { return os << ControlName(field); }
inline void PrintTo(Field field, std::ostream* os) { *os << ControlName(field); }
inline void PrintTo(const FieldWrite& w, std::ostream* os) { *os << ControlName(w.field) << "=[" << w.text << "]"; }

}  // namespace kalvero::cases
