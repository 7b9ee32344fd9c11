// Tests of the tools module: a temporary folder that is both the settings folder and the current
// folder, and fresh settings (an empty tool table, English) for each test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "support/printers.h"
#include "support/recording_desktop.h"
#include "support/temp_folder.h"
#include "tools/settings.h"
#include "tools/tools_list.h"

namespace kalvero::test {

class ToolsTest : public ::testing::Test {
protected:
    // Puts tools into the table (1..) as the editor would.
    void SetTools(const std::vector<Tool>& tools) {
        settings.tools = {};
        for (const Tool& t : tools) settings.tools[++settings.tools.count] = t;
    }
    std::vector<Tool> Tools() const {
        std::vector<Tool> tools;
        for (int i = 1; i <= settings.tools.count; ++i) tools.push_back(settings.tools[i]);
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
    Settings settings{folder.path()};
};

}  // namespace kalvero::test
