#include "random.h"

#include <chrono>

namespace kalvero::cases {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

SeededRandom SeededRandom::FromClock() { return SeededRandom(ClockSeed()); }

}  // namespace kalvero::cases
