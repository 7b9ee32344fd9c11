// How GoogleTest prints the core's values in a failing comparison: message boxes, fields and
// field writes, by their texts and control names rather than as bytes.
#pragma once

#include <ostream>

#include "cases/fields.h"
#include "cases/outcome.h"
#include "numeric/seam.h"

namespace kalvero {

inline void PrintTo(const Message& m, std::ostream* os) {
    *os << "{\"" << m.prompt << "\", \"" << m.title << "\"" << (m.icon == Icon::Exclamation ? ", !" : "")
        << (m.buttons == Buttons::YesNo ? ", Yes/No" : "") << "}";
}

}  // namespace kalvero

namespace kalvero::cases {

inline std::ostream& operator<<(std::ostream& os, Field field) { return os << ControlName(field); }
inline void PrintTo(Field field, std::ostream* os) { *os << ControlName(field); }
inline void PrintTo(const FieldWrite& w, std::ostream* os) { *os << ControlName(w.field) << "=[" << w.text << "]"; }

}  // namespace kalvero::cases
