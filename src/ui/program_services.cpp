#include "program_services.h"

#include <QDir>
#include <QPointer>
#include <memory>

#include "exercise_viewer.h"
#include "exercises/exercise_files.h"
#include "file_chooser_dialog.h"
#include "qt_desktop.h"
#include "solutions/solution.h"
#include "tools/launch.h"
#include "tools_editor.h"
#include "tools_menu.h"

namespace kalvero::ui {

MainWindowOptions ProgramOptions() {
    MainWindowOptions options;
    MainWindowHooks& hooks = options.hooks;
    // One viewer for the whole run, made again when the user has closed it.
    auto viewer = std::make_shared<QPointer<ExerciseViewer>>();
    hooks.saveCase = [viewer](MainWindow& w, int c) {
        // The worked solution the viewer may add under the answer.
        std::vector<std::string> worked;
        if (const auto& run = w.model().lastRun(c))
            worked = solutions::WorkedLines(solutions::Explain(c, run->outcome, run->symbol, w.settings().language),
                                            w.settings().language);
        exercises::SaveExercises(c, w.model().saveList(), w.model().exercises(), w.desktop(),
                                 QDir::currentPath().toStdString(), w.settings().language,
                                 [&w, viewer, worked](const std::string& title, const Exercise& exercise) {
                                     ShowExercise(*viewer, w.desktop(), &w, title, exercise, w.settings().language,
                                                  worked);
                                 });
    };
    hooks.saveAll = [](MainWindow& w, const std::string& saveList) {
        exercises::SaveExercises(-1, saveList, w.model().exercises(), w.desktop(), QDir::currentPath().toStdString(),
                                 w.settings().language, {});
    };
    hooks.openFile = [](MainWindow& w) {
        exercises::OpenExerciseFile(w.desktop(), w.startDir(), w.settings().language);
    };
    hooks.fillToolsMenu = [](MainWindow& w) { FillToolsMenu(&w, w.settings(), w.desktop()); };
    hooks.editTools = [](MainWindow& w) { ShowToolsEditor(&w, w.settings(), w.desktop()); };
    hooks.runTool = [](MainWindow& w, int i) { RunTool(i, w.settings(), w.desktop()); };
    hooks.info = [](MainWindow& w) { OpenInfoDocument("Kalvero.pdf", w.settings(), w.desktop()); };
    hooks.contact = [](MainWindow& w) { OpenInfoDocument("morvix.htm", w.settings(), w.desktop()); };
    return options;
}

void PlugFileChooser(MainWindow& window) {
    window.desktop().fileChooser = [&window](int mode, std::string& folder, const std::string& filter) {
        return ChooseFile(&window, window.desktop(), mode, folder, filter, window.settings().language);
    };
}

}  // namespace kalvero::ui
