/*
 * Turns numbers into text and text into numbers, and rounds doubles to whole numbers with a range
 * check. Both writers work from the same 15 rounded decimal digits, so binary noise beyond them
 * does not show. On the reading side LeadingNumber takes what it can from the start of a text,
 * while TextToInt16 wants the whole text to be a number; they share ReadRadix and ComposeDecimal.
 * The functions keep no state between calls, and an empty optional reports a value out of range
 * or, from TextToInt16, also a text that is no number.
 */
#include "conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kalvero {
namespace {

// Words for values that no calculation of ours writes; kept readable should one slip through.
std::string NonFiniteText(double x) {
    // NaN is tested first because it compares false with 0 and would come out as "Infinity".
    if (std::isnan(x)) return "NaN";
    return x < 0 ? "-Infinity" : "Infinity";
}

// The 15 significant digits of |x| (x finite and non-zero) and the decimal exponent of the first.
struct Digits {
    std::string digits;  // exactly 15 characters
    int exponent = 0;
};

Digits SignificantDigits(double x) {
    char buf[64];
    // Fourteen places after the point and one before it make the 15 digits. 0.1 gives
    // "1.00000000000000e-01", so exponent -1. The longest such text is far shorter than buf, so
    // res.ec is not looked at.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));  // d.dddddddddddddde+XX
    Digits d;
    std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    d.exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    return d;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Reads the digits of &H or &O numbers; text starts after the letter.
std::optional<double> ReadRadix(std::string_view text, std::size_t& i, int radix, bool skipBlanks) {
    unsigned long long value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (skipBlanks && IsBlank(c)) continue;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        // This matters for octal, where 8 and 9 pass the test above but end the number.
        if (digit >= radix) break;
        any = true;
        value = value * static_cast<unsigned long long>(radix) + static_cast<unsigned long long>(digit);
        // Checked after each digit, so value is below 2^32 before the next multiplication and
        // cannot wrap in 64 bits.
        if (value > 0xFFFFFFFFull) return std::nullopt;  // beyond a 32-bit whole number: overflow
    }
    // No digit reads as 0 and i stays on the character that stopped the loop, by which TextToInt16
    // tells "&Hg" from a real zero.
    if (!any) return 0.0;
    // Like the platform, four hex digits are a 16-bit number and eight a 32-bit one, sign included.
    if (value <= 0xFFFFull) return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    // The value decides, not the count of digits: &HFFFF is -1 by the line above, &H10000 is 65536
    // and &HFFFFFFFF is -1 here.
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Converts collected decimal parts; nullopt when the magnitude overflows a double.
std::optional<double> ComposeDecimal(bool negative, const std::string& intDigits, const std::string& fracDigits,
                                     long long exponent) {
    std::string text = intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty()) text.append(".").append(fracDigits);
    text.append("e").append(std::to_string(exponent));
    double value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow or underflow: decide by where the first significant digit lies.
        long long magnitude = exponent;
        // from_chars reports too large and too small alike and leaves value unset. For "1e400"
        // magnitude is 400 + 1, above 0, so nothing is returned; for "1e-400" it is -399, so the
        // result is 0. The sign is enough, since such failures lie hundreds of places away from 1.
        std::size_t firstNonZero = intDigits.find_first_not_of('0');
        if (firstNonZero != std::string::npos) {
            magnitude += static_cast<long long>(intDigits.size() - firstNonZero);
        } else {
            std::size_t f = fracDigits.find_first_not_of('0');
            if (f == std::string::npos) return negative ? -0.0 : 0.0;
            magnitude -= static_cast<long long>(f);
        }
        if (magnitude > 0) return std::nullopt;
        value = 0;
    } else if (res.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

}  // namespace

std::string GeneralText(double x) {
    if (!std::isfinite(x)) return NonFiniteText(x);
    if (x == 0) return "0";
    Digits d = SignificantDigits(x);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = x < 0 ? "-" : "";
    int e = d.exponent;
    // The exponent is that of the rounded digits, so 999999999999999.9 already becomes "1E+15". At
    // the lower edge 0.0001 stays plain and 0.00001 becomes "1E-05".
    if (e >= 15 || e < -4) {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        std::string ex = std::to_string(std::abs(e));
        out.append(e < 0 ? "E-" : "E+");
        if (ex.size() < 2) out += '0';
        out += ex;
    } else if (e >= 0) {
        // With e = 3 the digits "15" are filled up to "1500"; with e = 1 the digits "125" are cut
        // into "12.5".
        std::size_t intLen = static_cast<std::size_t>(e) + 1;
        if (digits.size() <= intLen) {
            out.append(digits).append(intLen - digits.size(), '0');
        } else {
            out.append(digits, 0, intLen).append(".").append(digits, intLen);
        }
    } else {
        // For 0.0123 e is -2, so one zero goes between the point and "123".
        out.append("0.").append(static_cast<std::size_t>(-e - 1), '0').append(digits);
    }
    return out;
}

// Rounds the 15 decimal digits rather than the binary value, halves away from zero. 1.005 with nd
// = 2 keeps "100", sees the 5 after it and gives "1.01", although the double lies slightly below
// 1.005.
std::string FixedText(double x, int nd) {
    if (!std::isfinite(x)) return NonFiniteText(x);
    if (nd < 0) nd = 0;
    std::string number;  // the rounded value times 10^nd, as decimal digits
    if (x == 0) {
        number = "0";
    } else {
        Digits d = SignificantDigits(x);
        long long keep = static_cast<long long>(d.exponent) + nd + 1;  // digits at places >= 10^-nd
        // The value is then below a tenth of the last place shown and cannot round up. At keep = 0
        // the first digit still decides: 0.06 with nd = 1 starts from "0" and is raised to "0.1".
        if (keep < 0) {
            number.assign(1, '0');
        } else {
            const std::size_t k = static_cast<std::size_t>(keep);
            number.assign(d.digits, 0, std::min(k, d.digits.size()));
            if (k > d.digits.size()) number.append(k - d.digits.size(), '0');
            bool up = k < d.digits.size() && d.digits[k] >= '5';
            if (number.empty()) number.assign(1, '0');
            if (up) {
                // Carries through the nines from the right. For 9.99 with nd = 1 "99" becomes
                // "00", and the 1 put in front makes "100", shown as "10.0".
                std::size_t i = number.size();
                while (i > 0) {
                    --i;
                    if (number[i] == '9') {
                        number[i] = '0';
                    } else {
                        ++number[i];
                        break;
                    }
                    if (i == 0) number.insert(number.begin(), '1');
                }
            }
        }
    }
    const std::size_t width = static_cast<std::size_t>(nd) + 1;
    // Leaves at least one digit before the point: 0.05 with nd = 2 is "5" here, then "005", then
    // "0.05".
    if (number.size() < width) number.insert(0, width - number.size(), '0');
    std::string out = x < 0 ? "-" : "";
    const std::size_t intLen = number.size() - static_cast<std::size_t>(nd);
    out.append(number, 0, intLen);
    if (nd > 0) out.append(".").append(number, intLen);
    return out;
}

// Text after the number is ignored, so "12abc" gives 12, and a text without a number gives 0. A
// caller that must tell that 0 from a written one has to look at the text itself, as FieldParser
// does. Nothing is returned only when the value is too large.
std::optional<double> LeadingNumber(std::string_view text) {
    // Plain decimals ("1500", "0.03") are by far the most common; the full reading below gives
    // the same correctly rounded value for them.
    if (!text.empty() && text.size() <= 32) {
        bool plain = true, digit = false, point = false;
        for (char c : text) {
            if (c >= '0' && c <= '9') {
                digit = true;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                plain = false;
                break;
            }
        }
        double value = 0;
        if (plain && digit && !point && text.size() <= 15) {
            // Whole numbers of up to 15 digits are exact doubles.
            std::int64_t whole = 0;
            for (char c : text) whole = whole * 10 + (c - '0');
            return static_cast<double>(whole);
        }
        if (plain && digit) {
            const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
            if (res.ec == std::errc() && res.ptr == text.data() + text.size()) return value;
        }
    }
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && IsBlank(text[i])) ++i;
    };
    skip();
    if (i < text.size() && text[i] == '&') {
        ++i;
        skip();
        if (i >= text.size()) return 0.0;
        char r = text[i];
        ++i;
        if (r == 'h' || r == 'H') return ReadRadix(text, i, 16, true);
        if (r == 'o' || r == 'O') return ReadRadix(text, i, 8, true);
        return 0.0;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string intDigits, fracDigits;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        // Blanks inside a number are passed over, so "1 500" reads as 1500.
        if (IsBlank(c)) continue;
        if (c >= '0' && c <= '9') {
            (point ? fracDigits : intDigits) += c;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (intDigits.empty() && fracDigits.empty()) return 0.0;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        // The exponent is read with its own index and counts only if a digit follows: "2e+" is
        // simply 2.
        std::size_t j = i + 1;
        while (j < text.size() && IsBlank(text[j])) ++j;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        bool any = false;
        long long e = 0;
        for (; j < text.size(); ++j) {
            char c = text[j];
            if (IsBlank(c)) continue;
            if (c < '0' || c > '9') break;
            any = true;
            // Once e has seven digits further ones are dropped, which keeps it from overflowing.
            if (e < 1000000) e = e * 10 + (c - '0');
        }
        if (any) exponent = expNegative ? -e : e;
    }
    return ComposeDecimal(negative, intDigits, fracDigits, exponent);
}

std::optional<std::int16_t> RoundToInt16(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    double r = std::nearbyint(x);
    // The range is tested after rounding, as converting a double that does not fit is undefined.
    // In the default rounding mode halves go to the even number: 2.5 gives 2, while 32767.5
    // becomes 32768 and is refused.
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> RoundToInt32(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    double r = std::nearbyint(x);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// Blanks are allowed only around the number, and a line feed is not one of them here. "12abc" and
// "1 5" give nothing, and "2.5" gives 2.
std::optional<std::int16_t> TextToInt16(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::size_t i = 0;
    if (text[0] == '&') {
        if (text.size() < 3) return std::nullopt;
        char r = text[1];
        int radix = (r == 'h' || r == 'H') ? 16 : (r == 'o' || r == 'O') ? 8 : 0;
        if (radix == 0) return std::nullopt;
        i = 2;
        auto v = ReadRadix(text, i, radix, false);
        // Digits must reach the end of the text, so "&H12G" is refused. &H8000 is -32768 and fits,
        // while &H10000 is 65536 and fails in RoundToInt16.
        if (!v || i != text.size()) return std::nullopt;
        return RoundToInt16(*v);
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    std::string intDigits, fracDigits;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') intDigits += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') fracDigits += text[i++];
    }
    if (intDigits.empty() && fracDigits.empty()) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        // An exponent letter needs something after it, unlike in LeadingNumber; if that is not a
        // digit, the end check below refuses the text.
        if (i >= text.size()) return std::nullopt;
        long long e = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (e < 1000000) e = e * 10 + (text[i] - '0');
            ++i;
        }
        exponent = expNegative ? -e : e;
    }
    if (i != text.size()) return std::nullopt;
    auto v = ComposeDecimal(negative, intDigits, fracDigits, exponent);
    if (!v) return std::nullopt;
    return RoundToInt16(*v);
}

}  // namespace kalvero
