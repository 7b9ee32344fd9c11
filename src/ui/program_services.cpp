#include "program_services.h"

#include <QDir>
#include <QPointer>
#include <memory>

#include "exercise_viewer.h"
#include "exercises/exercise_files.h"
#include "file_chooser_dialog.h"
#include "qt_desktop.h"
#include "tools_editor.h"
#include "tools_menu.h"

namespace kalvero::ui {

FTesmoOptions ProgramOptions() {
    FTesmoOptions options;
    FTesmoHooks& hooks = options.hooks;
    // One viewer for the whole run, made again when the user has closed it.
    auto viewer = std::make_shared<QPointer<FPrbls>>();
    hooks.saveCase = [viewer](FTesmo& w, int c) {
        exercises::SaveExercises(c, w.model().saveList(), w.model().exercises(), w.desktop(),
                                 QDir::currentPath().toStdString(),
                                 [&w, viewer](const std::string& title, const Exercise& exercise) {
                                     ShowExercise(*viewer, w.desktop(), &w, title, exercise);
                                 });
    };
    hooks.saveAll = [](FTesmo& w, const std::string& saveList) {
        exercises::SaveExercises(-1, saveList, w.model().exercises(), w.desktop(), QDir::currentPath().toStdString(),
                                 {});
    };
    hooks.openFile = [](FTesmo& w) { exercises::OpenExerciseFile(w.desktop(), w.startDir()); };
    hooks.fillToolsMenu = [](FTesmo& w) { FillToolsMenu(&w, w.desktop()); };
    hooks.editTools = [](FTesmo& w) { ShowToolsEditor(&w, w.desktop()); };
    hooks.runTool = [](FTesmo& w, int i) { RunToolItem(i, w.desktop()); };
    hooks.info = [](FTesmo& w) { OpenInfoDocument("Kalvero.pdf", w.desktop()); };
    hooks.contact = [](FTesmo& w) { OpenInfoDocument("morvix.htm", w.desktop()); };
    return options;
}

void PlugFileChooser(FTesmo& window) {
    window.desktop().fileChooser = [&window](int mode, std::string& folder, const std::string& filter) {
        return ChooseFile(&window, window.desktop(), mode, folder, filter);
    };
}

}  // namespace kalvero::ui
