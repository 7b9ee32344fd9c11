// The desktop seam: message boxes, the option chooser, the file chooser and starting programs.
// The core calls it; the windows implement it with real dialogs, tests and the CLI record instead.
#pragma once

#include <string>
#include <vector>

namespace kalvero {

enum class Icon { None, Exclamation };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// One modal message box as the user sees it.
struct Message {
    std::string prompt;
    std::string title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;

    bool operator==(const Message&) const = default;
};

// What the number core needs: showing a message box and hearing which button was pressed.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual Answer show(const Message& message) = 0;
};

// A program and its argument list, as the desktop starts it: no shell, no command line to parse.
struct ProgramCall {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const ProgramCall&) const = default;
};

// A piece of a file chooser filter that lists the executable files instead of matching names:
// programs on this platform have no extension. The chooser shows it as the word "Programs".
inline constexpr const char* kProgramsFilter = "<programs>";

// Everything else the core asks of the desktop.
class Desktop : public MessageSink {
public:
    // The option chooser: options separated by ";"; returns the 1-based choice, 0 for none.
    virtual int choose(const std::string& caption, const std::string& options) = 0;
    // The program's own file chooser; mode 0 open, 1 save. May replace folder by the folder used.
    // Returns the full path, or the empty text when the user cancelled.
    virtual std::string chooseFile(int mode, std::string& folder, const std::string& filter) = 0;
    // Starts a program with an argument list, without a shell and without waiting.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // Opens a document or folder with the program the desktop associates with it.
    virtual bool openDocument(const std::string& path) = 0;
};

}  // namespace kalvero
