/*
 * Copies the tools list into a window's menu actions, and hands documents to OpenDocument with the
 * program's folder and the settings folder.
 */
#include "tools_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include "tools/launch.h"
#include "tools/tools_list.h"

namespace kalvero::ui {

void FillToolsMenu(QObject* window, Settings& settings, MessageSink& sink) {
    const std::optional<ToolsMenu> menu = kalvero::FillToolsMenu(settings);
    if (!menu) return;
    std::array<QAction*, kMaxTools> items{};
    // All actions are found before one is changed, so an incomplete window keeps its menu as it
    // was. For i = 0 the name is "ITool(1)".
    for (int i = 0; i < kMaxTools; ++i) {
        const QString name = QStringLiteral("ITool(%1)").arg(i + 1);
        items[static_cast<std::size_t>(i)] = window ? window->findChild<QAction*>(name) : nullptr;
        if (!items[static_cast<std::size_t>(i)]) {
            sink.show({kMsgNoForm, "Kalvero"});
            return;
        }
    }
    for (int i = 0; i < kMaxTools; ++i) {
        const ToolsMenuItem& item = (*menu)[static_cast<std::size_t>(i)];
        QAction* action = items[static_cast<std::size_t>(i)];
        if (item.visible) {
            // A title "R&D" is set as "R&&D".
            action->setText(QString::fromStdString(item.caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
        action->setVisible(item.visible);
    }
}

void OpenInfoDocument(const std::string& doc, const Settings& settings, Desktop& desktop) {
    OpenDocument(doc, QCoreApplication::applicationDirPath().toStdString(), settings.folder(), desktop);
}

}  // namespace kalvero::ui
