// Number texts and readings do not depend on the user's locale: under a locale whose decimal
// sign is a comma every text keeps its point and every reading gives the same value.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "numeric/calc.h"
#include "numeric/conversions.h"
#include "numeric/formula.h"
#include "numeric/number.h"
#include "support/recording_desktop.h"

namespace kalvero {
namespace {

// Sets the first installed locale with a decimal comma; restores "C" when it goes.
class CommaLocale {
public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "es_ES.UTF-8", "ca_ES.UTF-8",
                                 "it_IT.UTF-8", "nl_NL.UTF-8", "pt_BR.UTF-8", "ru_RU.UTF-8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",") {
                name_ = name;
                return;
            }
        }
        std::setlocale(LC_ALL, "C");
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return !name_.empty(); }

private:
    std::string name_;
};

// Everything one run writes or reads, so that two locales can be compared as a whole.
struct Snapshot {
    std::vector<std::string> texts;
    std::vector<double> values;
};

Snapshot TakeSnapshot() {
    Snapshot s;
    for (double x : {1.5, -0.25, 2.675, 1234.5678, 1.0 / 3, 1.5e-7, 1.25e20, 3.14159265358979}) {
        s.texts.push_back(GeneralText(x));
        s.texts.push_back(FixedText(x, 2));
        s.texts.push_back(DecimalText(x, 3));
        s.texts.push_back(NumText(x, 3));
        s.texts.push_back(TwoDecimals(x));
    }
    for (const char* text : {"1.5", "1,5", " 2.5e-3", "&H10", "1.5D2"})
        s.values.push_back(LeadingNumber(text).value_or(-1));
    for (const char* text : {"2.5", "3.5", "1.5e2"}) s.values.push_back(TextToInt16(text).value_or(-1));
    RecordingDesktop sink;
    for (const char* text : {"1.5*2", "(3,5+pi)/2", "2.5e-1+1", "1,5"}) {
        double v = 0;
        ReadValue(text, v, sink);
        s.values.push_back(v);
    }
    s.values.push_back(static_cast<double>(sink.messages.size()));
    s.values.push_back(EvalAt("x/2+0.25", 3));
    s.values.push_back(EvalAt("1.5e1*x", 2));
    return s;
}

TEST(CommaLocale, texts_and_readings_are_the_same_as_under_the_C_locale) {
    std::setlocale(LC_ALL, "C");
    const Snapshot c = TakeSnapshot();
    CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma is installed (tried de_DE, fr_FR, es_ES, ca_ES, it_IT, "
                        "nl_NL, pt_BR, ru_RU); e.g. localedef -i de_DE -f UTF-8 de_DE.UTF-8";
    const Snapshot commaRun = TakeSnapshot();
    EXPECT_EQ(commaRun.texts, c.texts);
    EXPECT_EQ(commaRun.values, c.values);
    // And what they are, so that both runs cannot agree on something wrong.
    EXPECT_EQ(GeneralText(1.5), "1.5");
    EXPECT_EQ(GeneralText(1.5e-7), "1.5E-07");
    EXPECT_EQ(FixedText(2.675, 2), "2.68");
    EXPECT_EQ(DecimalText(1234.5678, 3), "1234.568");
    EXPECT_EQ(NumText(-0.25, 3), "-1/4");
    EXPECT_EQ(TwoDecimals(1234.5678), "1234.56");
    EXPECT_EQ(LeadingNumber("1.5"), 1.5);
    EXPECT_EQ(LeadingNumber("1,5"), 1.0);
    EXPECT_EQ(TextToInt16("2.5"), 2);
    RecordingDesktop sink;
    double v = 0;
    EXPECT_TRUE(ReadValue("1,5*2", v, sink));
    EXPECT_EQ(v, 3.0);
    EXPECT_EQ(EvalAt("x/2+0.25", 3), 1.75);
}

}  // namespace
}  // namespace kalvero
