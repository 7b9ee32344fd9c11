#include "fields.h"

namespace kalvero::cases {

std::string Indexed(std::string_view base, int index) {
    std::string name(base);
    name.append("(").append(std::to_string(index)).append(")");
    return name;
}

const std::string& FieldTexts::get(std::string_view name) const {
    static const std::string empty;
    auto it = texts_.find(name);
    return it == texts_.end() ? empty : it->second;
}

}  // namespace kalvero::cases
