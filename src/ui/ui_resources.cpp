/*
 * Supplies icons from the bundled SVGs or the desktop theme; functions naming a bundled path call
 * LoadResources first, as ":/icons" paths need registering.
 */
#include "ui_resources.h"

#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initKalveroResources() { Q_INIT_RESOURCE(kalvero); }

namespace kalvero::ui {

void LoadResources() {
    // The static's initialiser runs once; later calls do nothing more.
    static const bool loaded = [] {
        initKalveroResources();
        return true;
    }();
    (void)loaded;
}

QIcon ProgramIcon() {
    LoadResources();
    return QIcon(QStringLiteral(":/icons/kalvero.svg"));
}

QIcon GenerateIcon() {
    LoadResources();
    return QIcon(QStringLiteral(":/icons/generate.svg"));
}

QIcon SaveIcon() {
    LoadResources();
    return QIcon::fromTheme(QStringLiteral("document-save"), QIcon(QStringLiteral(":/icons/save.svg")));
}

QIcon ThemeIcon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name)); }

}  // namespace kalvero::ui
