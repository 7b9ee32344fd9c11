#include "calc.h"

#include <algorithm>
#include <memory_resource>
#include <vector>

#include "conversions.h"

namespace kalvero {
namespace {

const char* ErrorText(ExpressionError e) {
    switch (e) {
        case ExpressionError::Parentheses: return kMsgParentheses;
        case ExpressionError::MissingOperand: return kMsgMissingOperand;
        case ExpressionError::DivisionByZero: return kMsgDivisionByZero;
        case ExpressionError::NotANumber: return kMsgNotAllowed;
        default: return "";  // a computation that failed in the arithmetic has no text of its own
    }
}

// The field grammar splits a text at one operator of depth 0 and reads both sides again: the
// first "+", else the last "-", else the first "*", else the last "/", else the first "^". A
// letter e or E hides the character after it from the scan (the sign of 1e-5). Each side
// first drops one leading "+" and one pair of parentheses around it.
//
// A short side is simply read again. For long sides: sides always start where the scan of the
// whole text is in step (after an operator, a "+" or a "("), so one scan of the whole text
// gives every side its depths and hidden characters, and tables built once answer "the first
// + on this level from here" and "the last - on this level before here" in constant time. A
// character lies in at most kShortSide short sides, so parsing is linear in the text's length.
class FieldParser {
public:
    static constexpr int kShortSide = 64;

    // Tables live in scratch, the expression in result. Sides up to shortSide are read again.
    FieldParser(std::string_view text, std::pmr::memory_resource* scratch, std::pmr::memory_resource* result,
                int shortSide = kShortSide)
        : s_(text),
          n_(static_cast<int>(text.size())),
          shortSide_(shortSide),
          scratch_(scratch),
          tasks_(scratch),
          out_(result) {
        tasks_.reserve(static_cast<std::size_t>(n_) + 4);
        out_.reserve(static_cast<std::size_t>(n_) + 2);
    }

    Expression parse() {
        tasks_.push_back({Task::Side, 0, n_});
        while (!tasks_.empty() && !out_.finished()) {
            const Task t = tasks_.back();
            tasks_.pop_back();
            switch (t.kind) {
                case Task::Side: side(t.from, t.to); break;
                case Task::Operator: out_.binary(static_cast<char>(t.from)); break;
                case Task::Zero: out_.constant(0); break;
            }
        }
        return out_.finish();
    }

private:
    struct Task {
        enum Kind : std::uint8_t { Side, Operator, Zero } kind;
        int from, to;
    };

    int* ints(std::size_t count) { return static_cast<int*>(scratch_->allocate(count * sizeof(int), alignof(int))); }

    void scan() {
        const int size = n_ + 1;
        const char* s = s_.data();
        // Positions 0..n of: depth, the matching ")" of a "(", whether hidden, the open "(".
        depth_ = ints(static_cast<std::size_t>(4 * size));
        match_ = depth_ + size;
        int* hidden = match_ + size;
        int* open = hidden + size;
        int opened = 0;
        depth_[0] = 0;
        hidden[0] = 0;
        int lowest = 0, highest = 0;
        for (int p = 0; p < n_; ++p) {
            const char c = s[p];
            int d = depth_[p];
            hidden[p + 1] = 0;
            if (!hidden[p]) {
                if (c == '(')
                    ++d;
                else if (c == ')')
                    --d;
                else if (c == 'e' || c == 'E')
                    hidden[p + 1] = 1;
            }
            depth_[p + 1] = d;
            lowest = d < lowest ? d : lowest;
            highest = d > highest ? d : highest;
            // Depths and hidden characters are the scan's; pairs are counted without hiding.
            match_[p] = -1;
            if (c == '(')
                open[opened++] = p;
            else if (c == ')' && opened > 0)
                match_[open[--opened]] = p;
        }
        // The nearest operator of each kind on each level, before (minus, divide) or from
        // (plus, times, power) every position.
        const int width = highest - lowest + 1;
        int* nearest = ints(static_cast<std::size_t>(5 * width));
        int* minus = nearest;
        int* divide = minus + width;
        lastMinus_ = ints(static_cast<std::size_t>(5 * size));
        lastDivide_ = lastMinus_ + size;
        std::fill(minus, divide + width, -1);
        for (int p = 0; p <= n_; ++p) {
            const int level = depth_[p] - lowest;
            lastMinus_[p] = minus[level];
            lastDivide_[p] = divide[level];
            if (p == n_ || hidden[p]) continue;
            if (s[p] == '-')
                minus[level] = p;
            else if (s[p] == '/')
                divide[level] = p;
        }
        int* plus = divide + width;
        int* times = plus + width;
        int* power = times + width;
        std::fill(plus, power + width, n_);
        firstPlus_ = lastDivide_ + size;
        firstTimes_ = firstPlus_ + size;
        firstPower_ = firstTimes_ + size;
        for (int p = n_; p >= 0; --p) {
            const int level = depth_[p] - lowest;
            if (p < n_ && !hidden[p]) {
                if (s[p] == '+')
                    plus[level] = p;
                else if (s[p] == '*')
                    times[level] = p;
                else if (s[p] == '^')
                    power[level] = p;
            }
            firstPlus_[p] = plus[level];
            firstTimes_[p] = times[level];
            firstPower_[p] = power[level];
        }
    }

    char at(int p) const { return s_[static_cast<std::size_t>(p)]; }

    void fail(ExpressionError error) { out_.fail(error); }

    void side(int l, int r) {
        if (l < r && at(l) == '+') ++l;
        if (l == r) {
            out_.constant(0);
            return;
        }
        if (r - l >= 2 && at(l) == '(' && at(r - 1) == ')' && closesAtEnd(l, r)) {
            ++l;
            --r;
        }
        if (l == r) return fail(ExpressionError::MissingOperand);
        const int p = r - l <= shortSide_ ? scanSplit(l, r) : tableSplit(l, r);
        if (p == kUnbalanced) return fail(ExpressionError::Parentheses);
        if (p == kNoOperator) return number(l, r);

        const char op = at(p);
        if ((p == l && op != '-') || p + 1 == r) return fail(ExpressionError::MissingOperand);
        tasks_.push_back({Task::Operator, static_cast<unsigned char>(op), 0});
        tasks_.push_back({Task::Side, p + 1, r});
        if (p == l) {
            tasks_.push_back({Task::Zero, 0, 0});  // a leading minus: 0 minus the rest
        } else {
            tasks_.push_back({Task::Side, l, p});
        }
    }

    // Whether the "(" at l is first closed by the ")" at r - 1 (or not before it).
    bool closesAtEnd(int l, int r) {
        if (r - l > shortSide_) {
            if (depth_ == nullptr) scan();
            return match_[l] < 0 || match_[l] >= r - 1;
        }
        int depth = 0;
        for (int i = l; i < r - 1; ++i) {
            if (at(i) == '(')
                ++depth;
            else if (at(i) == ')')
                --depth;
            if (depth == 0) return false;
        }
        return true;
    }

    static constexpr int kUnbalanced = -2, kNoOperator = -1;

    // The operator that splits [l, r), by reading it (short sides).
    int scanSplit(int l, int r) const {
        int depth = 0;
        int plus = -1, minus = -1, times = -1, divide = -1, power = -1;
        for (int i = l; i < r; ++i) {
            const char c = at(i);
            if (c == 'e' || c == 'E') {
                ++i;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                --depth;
            } else if (depth == 0) {
                switch (c) {
                    case '+':
                        if (plus < 0) plus = i;
                        break;
                    case '-': minus = i; break;
                    case '*':
                        if (times < 0) times = i;
                        break;
                    case '/': divide = i; break;
                    case '^':
                        if (power < 0) power = i;
                        break;
                    default: break;
                }
            }
        }
        if (depth != 0) return kUnbalanced;
        for (int p : {plus, minus, times, divide})
            if (p >= 0) return p;
        return power >= 0 ? power : kNoOperator;
    }

    // The same from the tables (long sides).
    int tableSplit(int l, int r) {
        if (depth_ == nullptr) scan();
        if (depth_[r] != depth_[l]) return kUnbalanced;
        int p = firstPlus_[l];
        if (p >= r) p = lastMinus_[r];
        if (p < l) p = firstTimes_[l];
        if (p >= r) p = lastDivide_[r];
        if (p < l) p = firstPower_[l];
        return p >= r ? kNoOperator : p;
    }

    void number(int l, int r) {
        const std::string_view text = s_.substr(static_cast<std::size_t>(l), static_cast<std::size_t>(r - l));
        const auto v = LeadingNumber(text);
        if (!v) return fail(ExpressionError::Arithmetic);
        if (*v == 0 && text != "0") return fail(ExpressionError::NotANumber);
        out_.constant(*v);
    }

    std::string_view s_;
    int n_;
    int shortSide_;
    std::pmr::memory_resource* scratch_;
    int* depth_ = nullptr;  // depth before each position 0..n
    int* match_ = nullptr;  // the ")" that first closes the "(" at a position, or -1
    int *firstPlus_ = nullptr, *lastMinus_ = nullptr, *firstTimes_ = nullptr, *lastDivide_ = nullptr,
        *firstPower_ = nullptr;
    std::pmr::vector<Task> tasks_;
    ExpressionBuilder out_;
};

}  // namespace

Expression CompileField(std::string_view text) { return CompileField(text, FieldParser::kShortSide); }

Expression CompileField(std::string_view text, int shortSide) {
    ParseMemory memory(text.size());
    return FieldParser(text, memory.resource(), std::pmr::get_default_resource(), shortSide).parse();
}

double Calc(std::string_view text, MessageSink& sink) {
    if (text.size() > kMaxTextLength) {
        sink.show({kMsgTooLong, kCalcTitle});
        return 0;
    }
    ParseMemory memory(text.size());
    const Evaluation result = FieldParser(text, memory.resource(), memory.resource()).parse().evaluate();
    if (result.error != ExpressionError::None) {
        sink.show({ErrorText(result.error), kCalcTitle});
        return 0;
    }
    return result.value;
}

}  // namespace kalvero
