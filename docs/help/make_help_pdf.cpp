// Build step: renders the help document (HTML of ours) into Kalvero.pdf with Qt's own PDF writer.
// Usage: make_help_pdf <help.html> <Kalvero.pdf> [picture.png...]: each picture is what an <img>
// of its file name shows.
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv) {
    // A build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_help_pdf <help.html> <output.pdf> [picture.png...]\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_help_pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(source.readAll());

    const QString output = QString::fromLocal8Bit(argv[2]);
    {
        QPdfWriter writer(output);
        writer.setTitle(QStringLiteral("Kalvero help"));
        writer.setCreator(QStringLiteral("Kalvero"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);

        QTextDocument document;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(10);
        document.setDefaultFont(font);
        document.setDefaultStyleSheet(
            QStringLiteral("h1 { color: #24416b; } h2 { color: #24416b; } th { background-color: #e8eef7; }"
                           " tt, pre { font-family: 'DejaVu Sans Mono'; }"));
        for (int i = 3; i < argc; ++i) {
            const QString path = QString::fromLocal8Bit(argv[i]);
            const QImage picture(path);
            if (picture.isNull()) {
                std::fprintf(stderr, "make_help_pdf: cannot read the picture %s\n", argv[i]);
                return 1;
            }
            document.addResource(QTextDocument::ImageResource, QUrl(QFileInfo(path).fileName()), picture);
        }
        document.setHtml(html);
        // Not paginated here: print() lays the text out on the writer's pages with a margin and
        // numbers the pages.
        document.print(&writer);
    }
    QFile written(output);
    if (!written.exists() || written.size() == 0) {
        std::fprintf(stderr, "make_help_pdf: %s was not written\n", argv[2]);
        return 1;
    }
    return 0;
}
