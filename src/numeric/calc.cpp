#include "calc.h"

#include <cmath>
#include <vector>

#include "conversions.h"

namespace kalvero {
namespace {

enum class CalcError { None, Parentheses, MissingOperand, DivisionByZero, NotANumber, Arithmetic };

const char* ErrorText(CalcError e) {
    switch (e) {
        case CalcError::Parentheses: return kMsgParentheses;
        case CalcError::MissingOperand: return kMsgMissingOperand;
        case CalcError::DivisionByZero: return kMsgDivisionByZero;
        case CalcError::NotANumber: return kMsgNotAllowed;
        default: return "";  // a computation that failed in the arithmetic has no text of its own
    }
}

// One pending evaluation. The recursion of the grammar runs on this explicit stack so that
// deep nesting and long operator chains cannot exhaust the call stack; texts are views.
struct Frame {
    std::string_view text;
    int stage = 0;  // 0 not analysed, 1 left done, 2 right done
    char op = 0;
    std::string_view right;
    double left = 0;

    static Frame Of(std::string_view t) {
        Frame f;
        f.text = t;
        return f;
    }
};

// Analyses a frame's text. Either yields a leaf value, or an operator with its two sides.
struct Split {
    CalcError error = CalcError::None;
    bool leaf = false;
    double value = 0;
    char op = 0;
    std::string_view left, right;
};

Split Analyse(std::string_view s) {
    Split r;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) {
        r.leaf = true;
        return r;
    }
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        int depth = 0;
        bool closesAtEnd = true;
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            if (s[i] == '(') ++depth;
            else if (s[i] == ')') --depth;
            if (depth == 0) {
                closesAtEnd = false;
                break;
            }
        }
        if (closesAtEnd) s = s.substr(1, s.size() - 2);
    }
    if (s.empty()) {
        r.error = CalcError::MissingOperand;
        return r;
    }
    int depth = 0;
    std::size_t firstPlus = std::string_view::npos, lastMinus = std::string_view::npos,
                firstTimes = std::string_view::npos, lastDivide = std::string_view::npos,
                firstPower = std::string_view::npos;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == 'e' || c == 'E') {
            ++i;  // the character after an exponent letter is never an operator
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (depth == 0) {
            switch (c) {
                case '+': if (firstPlus == std::string_view::npos) firstPlus = i; break;
                case '-': lastMinus = i; break;
                case '*': if (firstTimes == std::string_view::npos) firstTimes = i; break;
                case '/': lastDivide = i; break;
                case '^': if (firstPower == std::string_view::npos) firstPower = i; break;
                default: break;
            }
        }
    }
    if (depth != 0) {
        r.error = CalcError::Parentheses;
        return r;
    }
    std::size_t at = firstPlus;
    if (at == std::string_view::npos) at = lastMinus;
    if (at == std::string_view::npos) at = firstTimes;
    if (at == std::string_view::npos) at = lastDivide;
    if (at == std::string_view::npos) at = firstPower;
    if (at == std::string_view::npos) {
        auto v = LeadingNumber(s);
        r.leaf = true;
        if (!v) r.error = CalcError::Arithmetic;
        else if (*v == 0 && s != "0") r.error = CalcError::NotANumber;
        else r.value = *v;
        return r;
    }
    r.op = s[at];
    r.left = s.substr(0, at);
    r.right = s.substr(at + 1);
    if ((r.left.empty() && r.op != '-') || r.right.empty()) r.error = CalcError::MissingOperand;
    return r;
}

CalcError Combine(char op, double l, double r, double& out) {
    switch (op) {
        case '+': out = l + r; break;
        case '-': out = l - r; break;
        case '*': out = l * r; break;
        case '/':
            if (r == 0) return CalcError::DivisionByZero;
            out = l / r;
            break;
        default: out = std::pow(l, r); break;
    }
    return std::isfinite(out) ? CalcError::None : CalcError::Arithmetic;
}

double Evaluate(std::string_view text, CalcError& error) {
    std::vector<Frame> stack;
    stack.push_back(Frame::Of(text));
    double result = 0;
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.stage == 0) {
            Split s = Analyse(f.text);
            if (s.error != CalcError::None) {
                error = s.error;
                return 0;
            }
            if (s.leaf) {
                result = s.value;
                stack.pop_back();
                continue;
            }
            f.op = s.op;
            f.right = s.right;
            if (s.left.empty()) {  // unary minus: the left side is 0
                f.left = 0;
                f.stage = 2;
                stack.push_back(Frame::Of(s.right));
            } else {
                f.stage = 1;
                stack.push_back(Frame::Of(s.left));
            }
        } else if (f.stage == 1) {
            f.left = result;
            f.stage = 2;
            std::string_view right = f.right;
            stack.push_back(Frame::Of(right));
        } else {
            double out = 0;
            CalcError e = Combine(f.op, f.left, result, out);
            if (e != CalcError::None) {
                error = e;
                return 0;
            }
            result = out;
            stack.pop_back();
        }
    }
    return result;
}

}  // namespace

double Calc(std::string_view text, MessageSink& sink) {
    if (text.size() > kMaxTextLength) {
        sink.show({kMsgTooLong, kCalcTitle});
        return 0;
    }
    CalcError error = CalcError::None;
    double value = Evaluate(text, error);
    if (error != CalcError::None) {
        sink.show({ErrorText(error), kCalcTitle});
        return 0;
    }
    return value;
}

}  // namespace kalvero
