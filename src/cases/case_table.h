// The eight cases in one table: for each, its fields (what Ok reads, what it writes, the terms
// list), what Reset empties, which edits disable its Save button, its calculator and its
// generator. The main window's model, the command line and the windows all read it here.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "fields.h"
#include "outcome.h"
#include "random.h"

namespace kalvero::cases {

inline constexpr int kCaseCount = 8;

// Where a geometric run starts: the case's Ok, or the sum row (OkS, Enter in Idg(5)).
enum class GeometricEntry { Ok, SumRow };

// Everything one run of a calculator is given besides the field texts.
struct SolveRequest {
    const FieldTexts& fields;
    Data& data;
    MessageSink& sink;
    const Chooser& choose;
    std::string_view symbolText;  // a blank and the monetary symbol, after every amount
    bool sumRowShown = false;     // geometric: the sum row is visible as the run starts
    GeometricEntry entry = GeometricEntry::Ok;
};

struct CaseDescription {
    std::string_view name;
    // The fields the calculator reads, in reading order (the command line takes their texts in
    // this order); the subscript k, where the case has one, comes first.
    std::span<const Field> inputs;
    // The fields it writes besides its inputs, in reading order.
    std::span<const Field> outputs;
    std::optional<Field> subscript;  // reset to "1" by Reset and when it holds no whole number
    std::optional<Field> termsList;  // the list Ok shows
    std::span<const Field> resetEmpties;
    // Editing one of these disables the case's Save button and empties clearedByEdit.
    std::span<const Field> watched;
    std::optional<Field> clearedByEdit;
    Outcome (*solve)(const SolveRequest&);
    std::vector<FieldWrite> (*generate)(RandomSource&);
};

const CaseDescription& Case(int c);

// The case whose watched fields hold field, if any.
std::optional<int> CaseWatching(Field field);

// The input field whose text made case c's run stop, if the stop is about one: a datum given
// but refused (d = 0, n below 2, r = 1, an amount not positive, a count too large) or a text
// that gives no number. None for a stop about a computed quantity or about the data as a whole.
std::optional<Field> RefusedInput(int c, const Trace& trace);

}  // namespace kalvero::cases
