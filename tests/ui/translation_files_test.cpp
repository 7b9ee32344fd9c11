// The translation files: every text of the windows has a finished Catalan and Spanish
// translation that keeps the source's placeholders and keyboard key, and no text of the sources
// (as lupdate finds them now) is missing from the files.
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
    bool hasTranslation = false;
};

// The messages of a .ts file; error says why it could not be read.
QList<Entry> ReadTs(const QString& path, QString* language, QString* error) {
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.hasTranslation = true;
            entry.translation = xml.readElementText();
            entries << entry;
        }
    }
    if (xml.hasError()) *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

// The keyboard keys marked in a text: single '&' (a doubled one is a literal ampersand).
int Keys(const QString& text) { return text.count(QLatin1Char('&')) - 2 * text.count(QStringLiteral("&&")); }

}  // namespace

class TranslationFilesTest : public QObject {
    Q_OBJECT

private slots:
    void every_text_is_translated_whole_data();
    void every_text_is_translated_whole();
    void every_text_of_the_sources_is_in_the_file_data();
    void every_text_of_the_sources_is_in_the_file();
};

void TranslationFilesTest::every_text_is_translated_whole_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("language");
    QTest::newRow("Catalan") << QStringLiteral(KALVERO_TS_CA) << QStringLiteral("ca");
    QTest::newRow("Spanish") << QStringLiteral(KALVERO_TS_ES) << QStringLiteral("es");
}

void TranslationFilesTest::every_text_is_translated_whole() {
    QFETCH(QString, path);
    QFETCH(QString, language);
    QString error, declared;
    const QList<Entry> entries = ReadTs(path, &declared, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(declared, language);
    QVERIFY2(!entries.isEmpty(), "no messages");
    QStringList faults;
    for (const Entry& e : entries) {
        const QString where = e.context + QStringLiteral(" \"") + e.source + QStringLiteral("\": ");
        if (!e.type.isEmpty())
            faults << where + e.type;
        else if (e.translation.trimmed().isEmpty())
            faults << where + QStringLiteral("empty");
        else if (Placeholders(e.translation) != Placeholders(e.source))
            faults << where + QStringLiteral("placeholders differ in \"") + e.translation + QLatin1Char('"');
        else if (Keys(e.translation) != Keys(e.source))
            faults << where + QStringLiteral("keyboard keys differ in \"") + e.translation + QLatin1Char('"');
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TranslationFilesTest::every_text_of_the_sources_is_in_the_file_data() { every_text_is_translated_whole_data(); }

// KALVERO_TS_FRESH is what lupdate finds in the sources now (made by the test before this one):
// a text added without updating the files fails here.
void TranslationFilesTest::every_text_of_the_sources_is_in_the_file() {
    QFETCH(QString, path);
    QString error, ignored;
    const QList<Entry> fresh = ReadTs(QStringLiteral(KALVERO_TS_FRESH), &ignored, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!fresh.isEmpty(), "lupdate found no texts in the sources");
    const QList<Entry> kept = ReadTs(path, &ignored, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QSet<QString> inFile;
    for (const Entry& e : kept) inFile.insert(e.context + QLatin1Char('\x1f') + e.source);
    QStringList missing;
    for (const Entry& e : fresh)
        if (!inFile.contains(e.context + QLatin1Char('\x1f') + e.source))
            missing << e.context + QStringLiteral(" \"") + e.source + QLatin1Char('"');
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the file (build kalvero_ui_lupdate): ") +
                                           missing.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "translation_files_test.moc"
