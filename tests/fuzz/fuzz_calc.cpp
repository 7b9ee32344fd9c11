// Calc and ReadValue on arbitrary bytes: never more than one message, 0 after an error, a
// finite value, a known prompt, the same outcome with one leading "+" added, and the same
// outcome whether the sides of the text are read again or looked up in tables.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "numeric/calc.h"
#include "numeric/conversions.h"
#include "numeric/number.h"
#include "support/recording_desktop.h"

namespace {

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_calc: %s\n", what);
    std::abort();
}

bool KnownPrompt(const std::string& p) {
    using namespace kalvero;
    return p == kMsgParentheses || p == kMsgMissingOperand || p == kMsgDivisionByZero || p == kMsgNotAllowed ||
           p == kMsgTooLong || p.empty();
}

void CheckOutcome(double value, const kalvero::RecordingDesktop& sink, std::size_t size) {
    using namespace kalvero;
    Require(std::isfinite(value), "Calc gave a value that is not finite");
    Require(sink.messages.size() <= 1, "Calc showed more than one message");
    if (sink.messages.empty()) return;
    const Message& m = sink.messages[0];
    Require(value == 0, "Calc gave a value other than 0 after an error");
    Require(m.title == kCalcTitle && m.icon == Icon::None && m.buttons == Buttons::Ok, "error box is not plain OK");
    Require(KnownPrompt(m.prompt), "unknown error prompt");
    Require((size > kMaxTextLength) == (m.prompt == kMsgTooLong), "too-long message on the wrong text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvero;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    RecordingDesktop sink;
    const double value = Calc(text, sink);
    CheckOutcome(value, sink, size);

    // One leading "+" is removed before anything else, so it changes nothing.
    if (!text.empty() && text[0] != '+' && size < kMaxTextLength) {
        RecordingDesktop plusSink;
        std::string plus(1, '+');
        plus.append(text);
        const double plusValue = Calc(plus, plusSink);
        Require(plusValue == value, "a leading + changed the value");
        Require(plusSink.messages == sink.messages, "a leading + changed the messages");
    }

    if (size <= kMaxTextLength) {
        const Evaluation read = CompileField(text).evaluate();
        const Evaluation looked = CompileField(text, 0).evaluate();
        Require(std::memcmp(&read.value, &looked.value, sizeof read.value) == 0 && read.error == looked.error,
                "looking the sides up gave another outcome than reading them");
    }

    RecordingDesktop readSink;
    double read = -1;
    const bool ok = ReadValue(text, read, readSink);
    Require(std::isfinite(read), "ReadValue gave a value that is not finite");
    Require(readSink.messages.size() <= 1, "ReadValue showed more than one message");
    Require(readSink.messages.empty() || (!ok && read == 0), "ReadValue accepted a text after an error");
    Require(ok || read == 0, "ReadValue refused a value other than 0");
    return 0;
}
