// A worksheet: numbered versions of generated exercises, each solved by its calculator with its
// answer and worked solution. Flow: request -> generator (one seeded source per version) -> solver -> exports.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cases/fields.h"
#include "cases/outcome.h"
#include "cases/random.h"
#include "solutions/solution.h"

namespace kalvero::worksheets {

enum class Paper { A4, Letter };

// One line of the request: count exercises of a case. unknown, when set, is the quantity the
// exercises ask for; without it they ask what the case's generator leaves out.
struct Part {
    int caseIndex = 0;
    int count = 1;
    std::optional<cases::Field> unknown;
    bool operator==(const Part&) const = default;
};

struct Request {
    std::string title;
    std::uint64_t seed = 0;
    int versions = 1;
    std::vector<Part> parts;
    Paper paper = Paper::A4;
    int language = 0;          // of the worked solutions and the sheet's words: 0 en, 1 ca, 2 es
    std::string symbol = "€";  // the monetary symbol of cases 4 to 7
};

// What a request may hold: up to 26 versions (A to Z) and this many exercises per version.
inline constexpr int kMaxVersions = 26;
inline constexpr int kMaxExercisesPerVersion = 1000;
// Draws per exercise before a part is given up as unable to give a solvable exercise.
inline constexpr int kMaxDraws = 200;

struct Exercise {
    int number = 0;  // 1-based within its version
    int caseIndex = 0;
    // Every input field of the case with its text, in the case table's order: the texts
    // `kalvero-cli solve CASE` takes.
    std::vector<cases::FieldWrite> inputs;
    // The fields the run wrote, each once with its last text, in the order first written.
    std::vector<cases::FieldWrite> fields;
    std::string statement;
    std::string answer;
    solutions::Solution solution;
    std::vector<std::string> workedLines;  // the steps and hints as an exercise file shows them
};

struct Version {
    std::string name;  // "A", "B", ...
    std::vector<Exercise> exercises;
};

struct Worksheet {
    Request request;
    std::vector<Version> versions;
};

// The quantities a part may ask for in case c (empty: only the generator's own question).
std::span<const cases::Field> UnknownChoices(int c);

// Why a request cannot be built, in one English sentence; empty when it can.
std::string CheckRequest(const Request& request);

// The seed of version v's random source, mixed from the worksheet's seed so that neighbouring
// seeds and versions give unrelated data.
std::uint64_t VersionSeed(std::uint64_t seed, int v);
// "A" for 0, "B" for 1, ...
std::string VersionName(int v);

// The result of a run of the calculators: refused (error set) or solved.
struct ExerciseRun {
    Exercise exercise;
    bool solved = false;
};
// Solves case c from its input texts as the case's Ok and `kalvero-cli solve` do (a Yes/No box
// answered No, the option chooser cancelled); solved only when it ended with a result and
// showed no message.
ExerciseRun SolveInputs(int c, const std::vector<cases::FieldWrite>& inputs, const std::string& symbol, int language);

struct VersionResult {
    Version version;
    std::string error;  // empty when built
};
// Version v of a request; the same request and v give the same version on every machine.
VersionResult BuildVersion(const Request& request, int v);
// The same drawn from another source (v only names the version).
VersionResult BuildVersion(const Request& request, int v, cases::RandomSource& random);

struct BuildResult {
    Worksheet worksheet;
    std::string error;  // the request's problem or the first part that could not be drawn
};
BuildResult BuildWorksheet(const Request& request);

}  // namespace kalvero::worksheets
