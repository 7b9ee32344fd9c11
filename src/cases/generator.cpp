#include "generator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fields.h"
#include "numeric/number.h"

namespace kalvero::cases {
namespace {

// The threshold of the integer ratio, as the single-precision constant it has always been:
// a draw of exactly 0.3 lies below it.
const double kIntegerRatioAbove = static_cast<double>(0.3f);

// The two ends of an interpolation: drawn again, both of them, until their texts differ.
void DrawDistinctEnds(RandomSource& random, const std::string& aField, const std::string& bField,
                      std::vector<FieldWrite>& writes) {
    std::string a, b;
    do {
        a = std::to_string(RandomInteger(random, 1, 8));
        writes.push_back({aField, a});
        b = std::to_string(RandomInteger(random, 1, 9));
        writes.push_back({bField, b});
    } while (a == b);
}

}  // namespace

std::int16_t RandomInteger(RandomSource& random, std::int16_t a, std::int16_t b) {
    const double r = random.next();
    const double drawn = std::floor(r * (static_cast<double>(b) - a + 1)) + a;
    // A source that keeps to [0, 1) always lands in a..b; anything else is kept there too.
    if (!(drawn >= a)) return a;
    return static_cast<std::int16_t>(std::min(drawn, static_cast<double>(b)));
}

double RandomReal(RandomSource& random, double a, double b) { return random.next() * (b - a) + a; }

std::vector<FieldWrite> GeneraCas(int nc, RandomSource& random) {
    std::vector<FieldWrite> writes;
    auto write = [&](std::string field, std::string text) { writes.push_back({std::move(field), std::move(text)}); };
    auto integer = [&](std::int16_t a, std::int16_t b) { return std::to_string(RandomInteger(random, a, b)); };

    switch (nc) {
        case 0:
            write(Indexed("Id", 0), integer(1, 8));
            write(Indexed("Id", 1), integer(1, 8));
            write(Indexed("Id", 2), integer(4, 9));
            break;
        case 1:
            write("IdK", integer(2, 6));
            DrawDistinctEnds(random, "IdA", "IdB", writes);
            break;
        case 2: {
            write(Indexed("Idg", 0), integer(1, 8));
            if (random.next() > kIntegerRatioAbove) {
                write(Indexed("Idg", 1), integer(2, 5));
            } else {
                write(Indexed("Idg", 1), NumText(RandomReal(random, 0.1, 0.9), 4));
            }
            write(Indexed("Idg", 2), integer(4, 9));
            break;
        }
        case 3:
            write("IdKg", integer(2, 6));
            DrawDistinctEnds(random, "IdAg", "IdBg", writes);
            break;
        case 4:
        case 5:
        case 6:
        case 7: {
            const int k = 4 * (nc - 4);
            write(Indexed("IdI", k), std::to_string(1000 * RandomInteger(random, 1, 8)));
            write(Indexed("IdI", k + 1), integer(2, 12));
            write(Indexed("IdI", k + 2), std::to_string(5 * RandomInteger(random, 1, 4)));
            break;
        }
        default:
            break;
    }
    return writes;
}

}  // namespace kalvero::cases
