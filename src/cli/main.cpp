// kalvero-cli COMMAND ARGS...: one JSON object on stdout, exit 0; usage errors exit 2.
#include <clocale>
#include <iostream>

#include "commands.h"
#include "numeric/formula.h"

namespace {

const char* kUsage = R"(kalvero-cli: the Kalvero calculator core on the command line. One JSON object per call.

  kalvero-cli calc TEXT                evaluate an expression        {"value", "messages"}
  kalvero-cli read TEXT                read a number field           {"ok", "value", "messages"}
  kalvero-cli readint TEXT             read a 16-bit whole number    {"ok", "value"}
  kalvero-cli numtext X ND             whole, fraction or decimals   {"text"}
  kalvero-cli decimaltext X ND         at most ND decimals           {"text"}
  kalvero-cli twodecimals X            cut after two decimals        {"text"}
  kalvero-cli fraction X               whole number or p/q, or ""    {"text"}
  kalvero-cli encode FORMULA           code a formula in x           {"coded", "formula"}
  kalvero-cli evalat CODED X           value of a coded formula      {"value"}
  kalvero-cli roots CODED A B TOL      roots in [A, B]               {"count", "roots"}

Messages are {"prompt", "title", "icon": "exclamation"|"none", "buttons": "ok"|"yesno"}.
)";

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    kalvero::BuildFunctions();
    if (argc < 2) {
        std::cerr << "kalvero-cli: no command; try kalvero-cli --help\n";
        return 2;
    }
    std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return 0;
    }
    kalvero::cli::Args args(argv + 2, argv + argc);
    try {
        nlohmann::json out;
        if (!kalvero::cli::RunNumericCommand(command, args, out))
            throw kalvero::cli::UsageError("unknown command " + command + "; try kalvero-cli --help");
        std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return 0;
    } catch (const kalvero::cli::UsageError& e) {
        std::cerr << "kalvero-cli: " << e.what() << "\n";
        return 2;
    }
}
