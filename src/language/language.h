// The language of the dialogs around the calculators: 0 English, 1 Catalan, 2 Spanish.
// Windows with texts in three languages read Lng when they set their texts.
#pragma once

#include <cstdint>
#include <string>

namespace kalvero {

// The shared language index; the main window sets it to 0 at start.
inline std::int16_t Lng = 0;

// The program's command line after the program name: its arguments joined by single blanks.
inline std::string CommandLine;

// The slot of a three-language text table for the index lng; anything but 1 or 2 is English.
inline int LanguageSlot(int lng) { return lng >= 0 && lng <= 2 ? lng : 0; }

}  // namespace kalvero
