#include "random.h"

#include <chrono>

namespace kalvero::cases {

SeededRandom SeededRandom::FromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return SeededRandom(static_cast<std::uint64_t>(ticks));
}

}  // namespace kalvero::cases
