// The exercise-file reader on any bytes. Checks: the leftover is a tail of the text; the
// exercises read, written again as the program writes them, read back the same with nothing
// left over; and reading stops at the same exercises when the leftover is cut away.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "exercises/exercise_files.h"

namespace {

using namespace kalvero;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "fuzz_exercise_files: %s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    __builtin_trap();
}

bool Same(const exercises::ReadBack& a, const exercises::ReadBack& b) {
    if (a.exercises.size() != b.exercises.size()) return false;
    for (std::size_t i = 0; i < a.exercises.size(); ++i)
        if (a.exercises[i].Statement != b.exercises[i].Statement || a.exercises[i].Answer != b.exercises[i].Answer)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const exercises::ReadBack read = exercises::ReadExercises(text);
    if (read.leftover > text.size()) Fail("leftover longer than the text", text);

    std::string written;
    for (const Exercise& exercise : read.exercises) written += exercises::ExerciseBlock(exercise);
    const exercises::ReadBack again = exercises::ReadExercises(written);
    if (again.leftover != 0) Fail("a written file has a leftover", text);
    if (!Same(read, again)) Fail("written exercises read back changed", text);

    const exercises::ReadBack whole = exercises::ReadExercises(text.substr(0, text.size() - read.leftover));
    if (whole.leftover != 0 || !Same(read, whole)) Fail("the whole blocks alone read differently", text);
    return 0;
}
