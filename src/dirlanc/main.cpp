// Dirlanc: shows the folder given on the command line (or the folder of a file) in the
// desktop's file browser; when the desktop cannot open it, one "Not found" box with the path.
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <string>
#include <vector>

#include "dirlanc/folder_path.h"

int main(int argc, char* argv[]) {
    // Taken before Qt reads the command line, which would remove words such as "-style".
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);

    QApplication app(argc, argv);

    // The desktop's answer alone cannot be trusted: it hands the request to a helper and says yes
    // even for a path that is not there, so a missing or empty path counts as refused here.
    const auto open = [](const std::string& path) {
        if (path.empty()) return false;
        const QFileInfo info(QFile::decodeName(path.c_str()));
        if (!info.exists()) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    };

    const kalvero::dirlanc::Result result = kalvero::dirlanc::RunDirlanc(arguments, open);
    if (result.notFound) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kalvero::dirlanc::kNotFoundTitle),
                        QFile::decodeName(result.path.c_str()), QMessageBox::Ok);
        box.exec();
    }
    return 0;
}
