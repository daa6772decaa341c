// helpgen.cpp: renders the help document's HTML source, with its pictures, into a PDF file.
#include "helppictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>

#include <cstdio>

namespace {

// Pictures are drawn at this many pixels per screen pixel so that they print sharply.
constexpr int kPictureScale = 4;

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

int fail(const char *what)
{
    std::fprintf(stderr, "helpgen: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail("usage: quorvane_helpgen SOURCE.html OUTPUT.pdf VERSION");
    const QString &sourcePath = args.at(1);
    const QString &outputPath = args.at(2);
    const QString &version = args.at(3);

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail("cannot read the source");
    QString html = QString::fromUtf8(source.readAll());
    html.replace(QStringLiteral("%VERSION%"), version);

    using quorvane::help::MarkerKind;
    QTextDocument document;
    QFont body(QStringLiteral("Liberation Sans"));
    body.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    body.setPointSizeF(10.5);
    document.setDefaultFont(body);
    document.setDefaultStyleSheet(QString::fromLatin1(kStyle));
    const auto picture = [&](const char *name, const QImage &image) {
        document.addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(name)), image);
    };
    picture("marker-green.png", quorvane::help::marker(MarkerKind::InPlace, kPictureScale));
    picture("marker-red.png", quorvane::help::marker(MarkerKind::OutOfPlace, kPictureScale));
    picture("marker-blank.png", quorvane::help::marker(MarkerKind::None, kPictureScale));
    picture("main-window.png", quorvane::help::mainWindow(kPictureScale, version));
    picture("tray.png", quorvane::help::tray(kPictureScale));
    document.setHtml(html);

    // Written whole or not at all: a failed run leaves no half document beside the game.
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly))
        return fail("cannot write the output");
    {
        QPdfWriter writer(&output);
        writer.setTitle(QStringLiteral("The Quorvane - Help"));
        writer.setCreator(QStringLiteral("TELMORANS"));
        writer.setResolution(600);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // Unpaginated, the document lays itself out with its own margins and page numbers.
        document.print(&writer);
    }
    if (!output.commit())
        return fail("cannot write the output");
    return 0;
}
