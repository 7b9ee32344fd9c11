// The language of the dialogs around the calculators: 0 English, 1 Catalan, 2 Spanish. Windows
// with texts in three languages take the index (the settings' language) when they set their
// texts.
#pragma once

namespace kalvero {

// The slot of a three-language text table for the index lng; anything but 1 or 2 is English.
inline int LanguageSlot(int lng) { return lng >= 0 && lng <= 2 ? lng : 0; }

}  // namespace kalvero
