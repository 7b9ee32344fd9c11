// Tests of the tools module: a temporary current folder and an empty tool table for each test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "../language/current_folder.h"
#include "language/language.h"
#include "numeric/recording_desktop.h"
#include "tools/tools_list.h"

namespace kalvero::testing {

class ToolsTest : public ::testing::Test {
protected:
    ToolsTest() {
        ToolList.fill(Tool{});
        NTools = 0;
        Lng = 0;
    }
    ~ToolsTest() override {
        ToolList.fill(Tool{});
        NTools = 0;
        Lng = 0;
    }

    // Puts tools into ToolList(1..) and NTools as the editor would.
    static void SetTools(const std::vector<Tool>& tools) {
        ToolList.fill(Tool{});
        NTools = 0;
        for (const Tool& t : tools) ToolList[static_cast<std::size_t>(++NTools)] = t;
    }
    static std::vector<Tool> Tools() {
        std::vector<Tool> tools;
        for (int i = 1; i <= NTools; ++i) tools.push_back(ToolList[static_cast<std::size_t>(i)]);
        return tools;
    }
    // n tools "T1".."Tn" with files "t1.exe"...
    static std::vector<Tool> Numbered(int n) {
        std::vector<Tool> tools;
        for (int i = 1; i <= n; ++i) {
            const std::string k = std::to_string(i);
            tools.push_back({"T" + k, "t" + k + ".exe", "/w" + k, "-p" + k});
        }
        return tools;
    }

    TemporaryCurrentFolder folder;
};

}  // namespace kalvero::testing

namespace kalvero {
inline void PrintTo(const Tool& t, std::ostream* os) {
    *os << "{" << t.Title << "|" << t.File << "|" << t.WorkDir << "|" << t.Params << "}";
}
// A started program as its program and its arguments in brackets.
inline void PrintTo(const RecordingDesktop::Start& s, std::ostream* os) {
    *os << s.program;
    for (const std::string& a : s.arguments) *os << " [" << a << "]";
}
}  // namespace kalvero
