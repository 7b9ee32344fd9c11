#include "exercise_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "language/language.h"
#include "numeric/text_helpers.h"

namespace kalvero::exercises {
namespace {

std::string SystemReason(int error) { return std::generic_category().message(error); }

}  // namespace

std::string ExerciseBlock(const Exercise& exercise) {
    std::string block = exercise.Statement;
    block += NL;
    block += "R:     ";
    block += exercise.Answer;
    block += NL;
    block += NL;
    return block;
}

std::string ExerciseBlock(const Exercise& exercise, const std::vector<std::string>& solutionLines) {
    std::string block = exercise.Statement;
    block += NL;
    block += "R:     ";
    block += exercise.Answer;
    block += NL;
    for (const std::string& line : solutionLines) {
        block += line;
        block += NL;
    }
    block += NL;
    return block;
}

WriteResult AppendText(const std::string& path, const std::string& text) {
    if (path.empty()) return {false, SystemReason(ENOENT)};
    struct stat before {};
    const bool existed = ::stat(path.c_str(), &before) == 0;

    // O_NONBLOCK: a pipe chosen by mistake fails at once instead of waiting for a reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return {false, SystemReason(errno)};

    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const int error = S_ISDIR(opened.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return {false, SystemReason(error)};
    }
    const off_t oldSize = opened.st_size;

    // The whole text goes in one buffer; a short write is continued, a failed one undone.
    size_t done = 0;
    int error = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (n == 0) {
            error = EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (error != 0 && done > 0) {
        // Best effort: the text was not written whole, so none of it stays.
        (void)::ftruncate(fd, oldSize);
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        if (!existed && oldSize == 0) ::unlink(path.c_str());
        return {false, SystemReason(error)};
    }
    return {true, {}};
}

WriteResult WriteExercise(const Exercise& exercise, const std::string& path) {
    return AppendText(path, ExerciseBlock(exercise));
}

Message SavedMessage(const std::string& path, int lng) {
    static const char* const kTitles[] = {"Saved at...  ", "Guardat a...  ", "Guardado en ...  "};
    static const char* const kQuestions[] = {"Do you want see it?", "Veure?", "¿Ver?"};
    const int i = LanguageSlot(lng);
    return {path + NL + NL + kQuestions[i], kTitles[i], Icon::None, Buttons::YesNo};
}

Message NotSavedMessage(const std::string& path, const std::string& reason, int lng) {
    static const char* const kTitles[] = {"Not saved", "No desat", "No guardado"};
    static const char* const kTexts[] = {
        "The exercise could not be written to this file; the file is as it was.",
        "No s'ha pogut escriure l'exercici en aquest fitxer; el fitxer no ha canviat.",
        "No se ha podido escribir el ejercicio en este archivo; el archivo no ha cambiado."};
    const int i = LanguageSlot(lng);
    std::string prompt = path + NL + NL + kTexts[i];
    if (!reason.empty()) prompt += NL + std::string("(") + reason + ")";
    return {prompt, kTitles[i], Icon::Exclamation, Buttons::Ok};
}

Message NotOpenedMessage(const std::string& path, int lng) {
    static const char* const kTitles[] = {"Not opened", "No obert", "No abierto"};
    static const char* const kTexts[] = {"No text editor could be started for this file.",
                                         "No s'ha pogut obrir cap editor de text per a aquest fitxer.",
                                         "No se ha podido abrir ningún editor de texto para este archivo."};
    const int i = LanguageSlot(lng);
    return {path + NL + NL + kTexts[i], kTitles[i], Icon::Exclamation, Buttons::Ok};
}

void ShowSaved(const std::string& path, Desktop& desktop, int language) {
    if (desktop.show(SavedMessage(path, language)) != Answer::Yes) return;
    if (!desktop.openDocument(path)) desktop.show(NotOpenedMessage(path, language));
}

namespace {

// Asks for the file to append to (save mode, folder currentFolder/Prbls); empty when cancelled.
std::string ChooseSaveFile(Desktop& desktop, const std::string& currentFolder) {
    std::string folder = JoinPath(currentFolder, kExerciseFolder);
    return desktop.chooseFile(1, folder, kExerciseFilter);
}

SaveResult AppendAndConfirm(const std::string& path, const std::string& text, Desktop& desktop, int language) {
    const WriteResult written = AppendText(path, text);
    if (!written.ok) {
        desktop.show(NotSavedMessage(path, written.reason, language));
        return SaveResult::Failed;
    }
    ShowSaved(path, desktop, language);
    return SaveResult::Saved;
}

}  // namespace

SaveResult SaveExercise(const Exercise& exercise, Desktop& desktop, const std::string& currentFolder, int language) {
    const std::string path = ChooseSaveFile(desktop, currentFolder);
    if (path.empty()) return SaveResult::Cancelled;
    return AppendAndConfirm(path, ExerciseBlock(exercise), desktop, language);
}

SaveResult SaveExercise(const Exercise& exercise, const std::vector<std::string>& solutionLines, Desktop& desktop,
                        const std::string& currentFolder, int language) {
    const std::string path = ChooseSaveFile(desktop, currentFolder);
    if (path.empty()) return SaveResult::Cancelled;
    return AppendAndConfirm(path, ExerciseBlock(exercise, solutionLines), desktop, language);
}

SaveResult SaveExercises(int which, const std::string& saveList, const ExerciseTable& exercises, Desktop& desktop,
                         const std::string& currentFolder, int language, const ShowExerciseFn& showExercise) {
    if (which >= 0) {
        if (which < kCaseCount && showExercise) showExercise(kViewerTitle, exercises[which]);
        return SaveResult::Cancelled;
    }
    if (which != -1) return SaveResult::Cancelled;

    // Only case digits count; anything else in the list could not index the table.
    std::string blocks;
    bool any = false;
    for (char d : saveList) {
        if (d < '0' || d >= '0' + kCaseCount) continue;
        blocks += ExerciseBlock(exercises[d - '0']);
        any = true;
    }
    if (!any) return SaveResult::Cancelled;

    const std::string path = ChooseSaveFile(desktop, currentFolder);
    if (path.empty()) return SaveResult::Cancelled;
    return AppendAndConfirm(path, blocks, desktop, language);
}

void OpenExerciseFile(Desktop& desktop, const std::string& startDir, int language) {
    std::string folder = JoinPath(startDir, kExerciseFolder);
    const std::string path = desktop.chooseFile(0, folder, kExerciseFilter);
    if (path.empty()) return;
    if (!desktop.openDocument(path)) desktop.show(NotOpenedMessage(path, language));
}

}  // namespace kalvero::exercises
