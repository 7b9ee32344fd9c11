// The monetary symbols of the interest and annuity panels: three built in and one of the
// user's, the chosen one remembered in "NSmb.txt".
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kalvero::cases {

class Symbols {
public:
    Symbols();  // slot 0 "€", 1 "$", 2 "£", 3 empty; "€" chosen; the list holds the three

    // Load step: the table anew from the text of "NSmb.txt" (ReadTextFile's result).
    void load(const std::string& fileText);
    // The line to write at close: the digit of NSmb followed by Smbs(NSmb).
    std::string saveText() const;

    // LstSmbs click: the list index chosen.
    void choose(int listIndex);
    // LstSmbs Enter while no list entry is selected: the typed text becomes the user's symbol.
    void enter(const std::string& typed);

    int NSmb() const { return nsmb_; }
    const std::array<std::string, 4>& Smbs() const { return smbs_; }
    // The entries of LstSmbs and the selected one: every slot is the list entry of its index.
    const std::vector<std::string>& list() const { return list_; }
    int listIndex() const { return nsmb_; }
    // What PosaSimbols writes: the caption of EtM(0..7) and SmbText (a blank and the symbol).
    std::string label() const { return smbs_[static_cast<std::size_t>(nsmb_)]; }
    std::string SmbText() const { return std::string(" ").append(label()); }

private:
    std::array<std::string, 4> smbs_;
    int nsmb_ = 0;
    std::vector<std::string> list_;
};

}  // namespace kalvero::cases
