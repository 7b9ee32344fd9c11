#include "qt_desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "language/language.h"
#include "option_chooser.h"

namespace kalvero::ui {

QMessageBox::Icon BoxIcon(Icon icon) { return icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon; }

QMessageBox::StandardButtons BoxButtons(Buttons buttons) {
    return buttons == Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No)
                                     : QMessageBox::StandardButtons(QMessageBox::Ok);
}

QString YesText(int language) {
    return LanguageSlot(language) == 0 ? QStringLiteral("&Yes") : QStringLiteral("&Sí");
}

QString NoText(int) { return QStringLiteral("&No"); }

Answer QtDesktop::show(const Message& message) {
    if (beforeModal) beforeModal();
    QString prompt = QString::fromStdString(message.prompt);
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(BoxIcon(message.icon), QString::fromStdString(message.title), prompt, BoxButtons(message.buttons),
                    parent_);
    box.setTextFormat(Qt::PlainText);  // prompts such as "If a*b<0 => ..." are not markup
    // A lone OK is left to Qt's translation, in the interface's language.
    if (message.buttons == Buttons::YesNo) {
        const int lng = language ? language() : 0;
        box.button(QMessageBox::Yes)->setText(YesText(lng));
        box.button(QMessageBox::No)->setText(NoText(lng));
    }
    const int pressed = box.exec();
    if (message.buttons == Buttons::YesNo) return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
    return Answer::Ok;
}

int QtDesktop::choose(const std::string& caption, const std::string& options) {
    if (beforeModal) beforeModal();
    return ChooseOption(caption, options, parent_, language ? language() : 0);
}

std::string QtDesktop::chooseFile(int mode, std::string& folder, const std::string& filter) {
    // Without a file chooser plugged in, nothing can be chosen: as if cancelled.
    return fileChooser ? fileChooser(mode, folder, filter) : std::string();
}

bool QtDesktop::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    args.reserve(static_cast<qsizetype>(arguments.size()));
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
}

bool QtDesktop::openDocument(const std::string& path) {
    // An absolute path, so that a relative one cannot become a relative URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
}

}  // namespace kalvero::ui
