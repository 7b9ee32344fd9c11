// Field texts by control name, as the windows name their controls: "Id(3)", "IdPA", "Idg(5)",
// "IdI(7)", "Id1a"... The calculators read their inputs here and report the texts they write.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kalvero::cases {

// Name of an element of a control array: Indexed("Id", 3) is "Id(3)".
std::string Indexed(std::string_view base, int index);

class FieldTexts {
public:
    // The text of a field; empty when it was never set.
    const std::string& get(std::string_view name) const;
    void set(const std::string& name, std::string text) { texts_[name] = std::move(text); }
    const std::map<std::string, std::string, std::less<>>& all() const { return texts_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace kalvero::cases
