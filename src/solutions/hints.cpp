// Checking a result elsewhere: the spreadsheet formula and the financial calculator's
// time-value entries of cases 4 to 7, the sequence mode's formula of cases 0 to 3.
#include <cmath>
#include <string>

#include "explain_parts.h"
#include "numeric/number.h"

namespace kalvero::solutions {
namespace {

using cases::kFirstTerm;

// A number as a spreadsheet reads it: decimals with a point, no fraction.
std::string Cell(double v) { return DecimalText(v, 10); }

// Kept to six decimals, so that the entries read like the fields rather than like doubles.
double Rounded(double v) { return std::round(v * 1e6) / 1e6; }

// Spreadsheets sign money as a financial calculator does: paid out negative, received positive.
// Capitalization deposits at the beginning of each year (type 1), amortization pays at the end.
std::string Spreadsheet(const Run& run) {
    const auto& v = run.v;
    const std::string a = Cell(v[0]), r = Cell(v[1]), t = Cell(v[2]), b = Cell(v[3]);
    const std::string i = r + "/100";
    static const std::string_view kKeys[4] = {"012", "023", "123", "013"};
    int key = 0;
    while (key < 4 && kKeys[key] != run.key) ++key;
    switch (run.c * 4 + key) {
        // simple interest: plain arithmetic, c r t C
        case 16: return "=" + a + "*(1+" + r + "*" + t + "/100)";
        case 17: return "=(" + b + "/" + a + "-1)*100/" + t;
        case 18: return "=" + b + "/(1+" + r + "*" + t + "/100)";
        case 19: return "=(" + b + "/" + a + "-1)*100/" + r;
        // compound interest: c r t C
        case 20: return "=FV(" + i + "," + t + ",0,-" + a + ")";
        case 21: return "=RATE(" + t + ",0,-" + a + "," + b + ")*100";
        case 22: return "=PV(" + i + "," + t + ",0,-" + b + ")";
        case 23: return "=NPER(" + i + ",0,-" + a + "," + b + ")";
        // capitalization: C r t a, deposits at the beginning
        case 24: return "=PMT(" + i + "," + t + ",0,-" + a + ",1)";
        case 25: return "=RATE(" + t + ",-" + b + ",0," + a + ",1)*100";
        case 26: return "=FV(" + i + "," + t + ",-" + b + ",0,1)";
        case 27: return "=NPER(" + i + ",-" + b + ",0," + a + ",1)";
        // amortization: D r t a, payments at the end
        case 28: return "=PMT(" + i + "," + t + ",-" + a + ")";
        case 29: return "=RATE(" + t + ",-" + b + "," + a + ")*100";
        case 30: return "=PV(" + i + "," + t + ",-" + b + ")";
        case 31: return "=NPER(" + i + ",-" + b + "," + a + ")";
        default: return {};
    }
}

TimeValue Calculator(const Run& run) {
    const auto& v = run.v;
    switch (run.c) {
        // Simple interest is one period at r·t %.
        case 4: return {1, Rounded(v[1] * v[2]), Rounded(-v[0]), 0, Rounded(v[3]), false};
        case 5: return {Rounded(v[2]), Rounded(v[1]), Rounded(-v[0]), 0, Rounded(v[3]), false};
        case 6: return {Rounded(v[2]), Rounded(v[1]), 0, Rounded(-v[3]), Rounded(v[0]), true};
        default: return {Rounded(v[2]), Rounded(v[1]), Rounded(v[0]), Rounded(-v[3]), 0, false};
    }
}

// The count of terms as the terms list runs: n rounded.
std::string Count(double n) { return std::to_string(static_cast<long>(std::lround(n))); }

std::string Sequence(const Run& run) {
    const auto& v = run.v;
    switch (run.c) {
        case 0: {
            const std::string u = In(v[kFirstTerm]) + "+(n-1)*" + In(v[1]);
            return "u(n)=" + u + ", n=1.." + Count(v[2]) + "; sum(seq(" + u + ",n,1," + Count(v[2]) + "))";
        }
        case 1: return "u(n)=" + In(v[1]) + "+n*" + In(v[3]) + ", n=1.." + Count(v[0]);
        case 2: {
            const std::string u = In(v[kFirstTerm]) + "*" + In(v[1]) + "^(n-1)";
            return "u(n)=" + u + ", n=1.." + Count(v[2]) + "; sum(seq(" + u + ",n,1," + Count(v[2]) + "))";
        }
        case 3: return "u(n)=" + In(v[1]) + "*" + In(v[3]) + "^n, n=1.." + Count(v[0]);
        default: return {};
    }
}

}  // namespace

Hints MakeHints(const Run& run) {
    Hints h;
    if (run.c >= 4) {
        h.spreadsheet = Spreadsheet(run);
        h.calculator = Calculator(run);
    } else {
        h.sequence = Sequence(run);
    }
    return h;
}

}  // namespace kalvero::solutions
