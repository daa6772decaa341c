// helpgen.cpp: grabs the help document's pictures from the game's real windows, and renders the
// document's HTML source with them into a PDF file.
#include "buildhome.h"
#include "helpscene.h"
#include "layouts/layoutfonts.h"
#include "platform/language.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashSeed>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimeZone>
#include <QUrl>

#include <cstdio>

namespace {

// The document shows the pictures grabbed at this many pixels per screen pixel, so that they
// print sharply.
constexpr int kDocumentScale = 2;

const char kStyle[] = R"(
h1 { font-size: 22pt; color: #802020; margin-bottom: 2px; }
h2 { font-size: 14pt; color: #802020; margin-top: 16px; margin-bottom: 4px; }
h3 { font-size: 11.5pt; color: #402020; margin-top: 10px; margin-bottom: 3px; }
p { margin-top: 4px; margin-bottom: 6px; }
li { margin-bottom: 4px; }
th { background-color: #ffc0c0; text-align: left; }
table.grid { border-collapse: collapse; border-color: #a08080; margin-top: 6px; margin-bottom: 8px; }
pre, .message { font-family: "DejaVu Sans Mono", "Courier New", monospace; font-size: 9.5pt; }
.message { margin-left: 20px; margin-top: 6px; margin-bottom: 8px; }
.subtitle { font-size: 12pt; color: #404040; margin-bottom: 8px; }
)";

int fail(const QString &what)
{
    std::fprintf(stderr, "quorvane_helpgen: %s\n", qPrintable(what));
    return 1;
}

QString pictureFile(const QString &folder, const QString &name, int scale)
{
    return QDir(folder).filePath(name +
                                 (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) +
                                 QStringLiteral(".png"));
}

// The date the document carries: the sources' date, which the build passes in
// SOURCE_DATE_EPOCH, else a fixed one; never the clock's, so that every build of the same
// sources writes the same bytes.
QDateTime sourceDate()
{
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    return QDateTime::fromSecsSinceEpoch(ok && seconds >= 0 ? seconds : 0, QTimeZone::utc());
}

// QPdfWriter stamps the clock's time as the document's creation date, in UTC (main() sets the
// time zone) as "/CreationDate (D:yyyyMMddHHmmssZ)". The source date takes its place, written
// the same way and so just as long: no offset in the file moves.
bool stampDate(QByteArray &pdf, const QDateTime &date)
{
    static const QByteArray key("/CreationDate (D:");
    constexpr qsizetype kDigits = 14;
    const qsizetype at = pdf.indexOf(key);
    if (at < 0 || pdf.indexOf(key, at + 1) >= 0 || at + key.size() + kDigits + 2 > pdf.size() ||
        pdf.mid(at + key.size() + kDigits, 2) != "Z)")
        return false;
    const QByteArray stamp = date.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    if (stamp.size() != kDigits)
        return false;
    pdf.replace(at + key.size(), kDigits, stamp);
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// <name>.png (or <name>@2x.png) for every picture of the table, then the list of them, which
// the build takes as the sign that all were written.
int grabPictures(int scale, const QString &folder, const QString &install, const QString &language)
{
    // The windows in the document's language, from the translations the build compiled.
    if (!language.isEmpty() &&
        !quorvane::installLanguage(install + QStringLiteral("/translations"), language))
        return fail(QStringLiteral("no translation into ") + language);
    quorvane::useFacesOfLanguage(language);
    // Dates and numbers as a player of that language sees them.
    if (!language.isEmpty())
        QLocale::setDefault(QLocale(language));
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create ") + folder);
    quorvane::HelpScene scene(install);
    if (!scene.problems().isEmpty())
        return fail(QStringLiteral("the help's example game went otherwise than its text says: ") +
                    scene.problems().join(QStringLiteral("; ")));
    QByteArray written;
    for (const quorvane::HelpPicture &picture : quorvane::helpPictures()) {
        const QString name = QString::fromLatin1(picture.name);
        const QImage image = quorvane::grabbed(picture.widget(scene));
        const QString path = pictureFile(folder, name, scale);
        if (image.isNull())
            return fail(QStringLiteral("nothing to grab for ") + name);
        if (image.devicePixelRatio() != scale)
            return fail(
                QStringLiteral("%1 was grabbed at %2x").arg(name).arg(image.devicePixelRatio()));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
            return fail(QStringLiteral("cannot write ") + path);
        written += QFileInfo(path).fileName().toUtf8() + '\n';
    }
    const QString list = QDir(folder).filePath(QStringLiteral("pictures-%1x.txt").arg(scale));
    return writeFile(list, written) ? 0 : fail(QStringLiteral("cannot write ") + list);
}

int renderDocument(const QString &sourcePath, const QString &outputPath, const QString &version,
                   const QString &folder)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read ") + sourcePath);
    QString html = QString::fromUtf8(source.readAll());
    html.replace(QStringLiteral("%VERSION%"), version);

    QTextDocument document;
    QFont body(QStringLiteral("Liberation Sans"));
    body.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    body.setPointSizeF(10.5);
    // The letters the document's language (help.<language>.html) takes from another face, as
    // the game's windows do, in the text and in the messages quoted.
    quorvane::useFacesOfLanguage(QFileInfo(sourcePath).completeBaseName().section(u'.', 1));
    const QString face = quorvane::faceOfLanguage();
    QString style = QString::fromLatin1(kStyle);
    if (!face.isEmpty()) {
        body.setFamilies(body.families() << face);
        style.replace(QStringLiteral("monospace"), QStringLiteral("\"%1\", monospace").arg(face));
    }
    document.setDefaultFont(body);
    document.setDefaultStyleSheet(style);
    // A picture the document cannot find would leave an empty box in the PDF without a word,
    // and one left over from an earlier build would show what the game no longer shows: only
    // the pictures the last grab listed are taken.
    QFile list(QDir(folder).filePath(QStringLiteral("pictures-%1x.txt").arg(kDocumentScale)));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read ") + list.fileName());
    const QStringList grabbed = QString::fromUtf8(list.readAll()).split(u'\n');
    static const QRegularExpression image(QStringLiteral(R"re(<img\s[^>]*\bsrc="([^"]*)")re"));
    for (auto match = image.globalMatch(html); match.hasNext();) {
        const QString shown = match.next().captured(1);
        const QString name = shown.chopped(shown.endsWith(QLatin1String(".png")) ? 4 : 0);
        const QString path = pictureFile(folder, name, kDocumentScale);
        QImage picture(path);
        if (name == shown || !grabbed.contains(QFileInfo(path).fileName()) || picture.isNull())
            return fail(QStringLiteral("the help shows %1, but no picture of that name was "
                                       "grabbed")
                            .arg(shown));
        picture.setDevicePixelRatio(kDocumentScale);
        document.addResource(QTextDocument::ImageResource, QUrl(shown), picture);
    }
    document.setHtml(html);

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("TELMORANS"));
        writer.setResolution(600);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // Unpaginated, the document lays itself out with its own margins and page numbers.
        document.print(&writer);
    }
    if (!stampDate(pdf.buffer(), sourceDate()))
        return fail(QStringLiteral("no creation date in the document to set"));
    // Written whole or not at all: a failed run leaves no half document beside the game.
    return writeFile(outputPath, pdf.buffer()) ? 0
                                               : fail(QStringLiteral("cannot write ") + outputPath);
}

int usage()
{
    return fail(QStringLiteral("usage: quorvane_helpgen pictures SCALE FOLDER INSTALL [LANGUAGE]\n"
                               "       quorvane_helpgen document SOURCE.html OUTPUT.pdf "
                               "VERSION FOLDER"));
}

} // namespace

int main(int argc, char *argv[])
{
    const quorvane::BuildHome home;
    const bool grab = (argc == 5 || argc == 6) && qstrcmp(argv[1], "pictures") == 0;
    if (!grab) {
        // The same document from every run: Qt's hash tables, which order the fonts in the
        // PDF, seeded alike; the PDF writer's own date in UTC, whatever the builder's zone
        // (see stampDate).
        QHashSeed::setDeterministicGlobalSeed();
        qputenv("TZ", "UTC");
    }
    // Grabbed offscreen at a fixed scale and resolution, whatever screen, scaling or language
    // the builder has: every build shows the same windows.
    // A large screen at every scale, so that a window that sizes itself to what it shows (the
    // review) is never held in by it: the @2x picture is the 1x window.
    QTemporaryDir screenFolder;
    const QByteArray platform = quorvane::helpScreenPlatform(
        screenFolder.path(), grab ? qMax(1, QByteArray(argv[2]).toInt()) : 1);
    if (!screenFolder.isValid() || platform.isEmpty())
        return 1;
    qputenv("QT_QPA_PLATFORM", platform);
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_FONT_DPI");
    qputenv("QT_SCALE_FACTOR", grab ? QByteArray(argv[2]) : QByteArray("1"));
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    const QStringList args = app.arguments();

    if (grab) {
        bool ok = false;
        const int scale = args.at(2).toInt(&ok);
        if (!ok || scale < 1 || scale > 4)
            return usage();
        return grabPictures(scale, args.at(3), args.at(4), args.value(5));
    }
    if (args.size() == 6 && args.at(1) == QLatin1String("document"))
        return renderDocument(args.at(2), args.at(3), args.at(4), args.at(5));
    return usage();
}
