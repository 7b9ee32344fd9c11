// A desktop that shows nothing and starts nothing: it records every request and answers from
// scripted queues. Used by the tests and by kalvero-cli.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "seam/seam.h"

namespace kalvero {

class RecordingDesktop : public Desktop {
public:
    struct Chooser {
        std::string caption;
        std::string options;
        bool operator==(const Chooser&) const = default;
    };
    struct FileRequest {
        int mode;
        std::string folder;
        std::string filter;
    };
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        bool operator==(const Start&) const = default;
    };

    std::vector<Message> messages;
    std::vector<Chooser> choosers;
    std::vector<FileRequest> fileRequests;
    std::vector<Start> started;
    std::vector<std::string> opened;

    // Scripted answers; when a queue is empty: Yes/No boxes answer No, the chooser 0,
    // the file chooser the empty text.
    std::deque<Answer> answers;
    std::deque<int> choices;
    std::deque<std::string> files;
    bool startSucceeds = true;
    bool openSucceeds = true;

    Answer show(const Message& message) override {
        messages.push_back(message);
        if (message.buttons == Buttons::Ok) return Answer::Ok;
        if (answers.empty()) return Answer::No;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    int choose(const std::string& caption, const std::string& options) override {
        choosers.push_back({caption, options});
        if (choices.empty()) return 0;
        int c = choices.front();
        choices.pop_front();
        return c;
    }
    std::string chooseFile(int mode, std::string& folder, const std::string& filter) override {
        fileRequests.push_back({mode, folder, filter});
        if (files.empty()) return {};
        std::string f = files.front();
        files.pop_front();
        return f;
    }
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments) override {
        started.push_back({program, arguments});
        return startSucceeds;
    }
    bool openDocument(const std::string& path) override {
        opened.push_back(path);
        return openSucceeds;
    }
};

}  // namespace kalvero
