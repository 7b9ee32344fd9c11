// What the command line answers in place of the desktop: message boxes are recorded for the
// JSON output (a Yes/No box answers No), the option chooser gives the answer asked for with
// --choose, and nothing is chosen, started or opened.
#pragma once

#include <string>
#include <vector>

#include "seam/seam.h"

namespace kalvero::cli {

class CliDesktop : public Desktop {
public:
    struct Chooser {
        std::string caption;
        std::string options;
    };

    std::vector<Message> messages;
    std::vector<Chooser> choosers;
    int choice = 0;  // the option chooser's answer: 1-based, 0 for none

    Answer show(const Message& message) override {
        messages.push_back(message);
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    int choose(const std::string& caption, const std::string& options) override {
        choosers.push_back({caption, options});
        return choice;
    }
    std::string chooseFile(int, std::string&, const std::string&) override { return {}; }
    bool startProgram(const std::string&, const std::vector<std::string>&) override { return false; }
    bool openDocument(const std::string&) override { return false; }
};

}  // namespace kalvero::cli
