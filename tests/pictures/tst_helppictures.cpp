// tst_helppictures.cpp: the help document's pictures are the game's real windows.
#include "buildpaths.h"
#include "helpscene.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using quorvane::HelpPicture;
using quorvane::HelpScene;

namespace {

QString builtPicture(const QString &name, const QString &suffix = QString())
{
    return quorvane::test::buildPath(QUORVANE_HELP_PICTURES "/%1%2.png").arg(name, suffix);
}

} // namespace

class TestHelpPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtPicturesAreTheWindows_data();
    void builtPicturesAreTheWindows();
    void documentShowsOnlyGrabbedPictures_data();
    void documentShowsOnlyGrabbedPictures();

private:
    std::unique_ptr<HelpScene> m_scene;
};

void TestHelpPictures::initTestCase()
{
    // Figures and dates as the build writes them into the help, whatever the tests' language.
    QLocale::setDefault(QLocale::c());
    m_scene = std::make_unique<HelpScene>(quorvane::test::buildPath(QUORVANE_BUILD_OUTPUT));
    QVERIFY2(m_scene->problems().isEmpty(), qPrintable(m_scene->problems().join(u'\n')));
}

void TestHelpPictures::builtPicturesAreTheWindows_data()
{
    QTest::addColumn<int>("entry");
    for (std::size_t i = 0; i < quorvane::helpPictures().size(); ++i)
        QTest::newRow(quorvane::helpPictures().at(i).name) << int(i);
}

// Each picture of the help is, pixel for pixel, what the window shows when this process plays
// the example at 1x under the tests' own home folder and language: the build grabbed the game
// as it is now, and the grab depends on nothing but the game (no clock, no builder's language
// or screen, no order in which windows happened to show). The sharper copy the document prints
// is the same picture at twice the size.
void TestHelpPictures::builtPicturesAreTheWindows()
{
    QFETCH(int, entry);
    const HelpPicture &picture = quorvane::helpPictures().at(std::size_t(entry));
    const QString name = QString::fromLatin1(picture.name);
    const QImage built = QImage(builtPicture(name)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!built.isNull(), qPrintable(builtPicture(name)));
    const QImage shown =
        quorvane::grabbed(picture.widget(*m_scene)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!shown.isNull());
    QCOMPARE(built.size(), shown.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += built.pixel(x, y) != shown.pixel(x, y);
    QCOMPARE(differing, 0);

    const QImage sharp(builtPicture(name, QStringLiteral("@2x")));
    QCOMPARE(sharp.size(), built.size() * 2);
}

void TestHelpPictures::documentShowsOnlyGrabbedPictures_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("written");
    QTest::newRow("a grabbed picture") << QStringLiteral("main-window.png") << true;
    QTest::newRow("a window without an entry") << QStringLiteral("notice.png") << false;
    QTest::newRow("left over from an earlier grab") << QStringLiteral("leftover.png") << false;
    QTest::newRow("not a grab") << QStringLiteral("main-window.jpg") << false;
}

// A picture the help's HTML names that the last grab did not make stops the build, naming it,
// rather than leaving an empty box in the PDF or showing an old window.
void TestHelpPictures::documentShowsOnlyGrabbedPictures()
{
    QFETCH(QString, picture);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QDir pictures(dir.filePath(QStringLiteral("pictures")));
    QVERIFY(pictures.mkpath(QStringLiteral(".")));
    const QDir built(quorvane::test::buildPath(QUORVANE_HELP_PICTURES));
    for (const QString &name : built.entryList(QDir::Files))
        QVERIFY(QFile::copy(built.filePath(name), pictures.filePath(name)));
    QVERIFY(QFile::copy(built.filePath(QStringLiteral("tray@2x.png")),
                        pictures.filePath(QStringLiteral("leftover@2x.png"))));
    const QString source = dir.filePath(QStringLiteral("help.html"));
    const QString output = dir.filePath(QStringLiteral("help.pdf"));
    QFile html(source);
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write(QStringLiteral("<html><body><p>Version %VERSION%</p><img src=\"%1\" width=\"100\">"
                              "</body></html>")
                   .arg(picture)
                   .toUtf8());
    html.close();

    QProcess helpgen;
    helpgen.start(
        quorvane::test::buildPath(QUORVANE_HELPGEN),
        {QStringLiteral("document"), source, output, QStringLiteral("2.1.2"), pictures.path()});
    QVERIFY(helpgen.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(helpgen.readAllStandardError());
    QCOMPARE(helpgen.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helpgen.exitCode() == 0, written);
    QCOMPARE(QFile::exists(output), written);
    if (written) {
        QFile pdf(output);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    } else {
        QVERIFY2(errors.contains(picture), qPrintable(errors));
    }
}

int main(int argc, char *argv[])
{
    quorvane::test::TestHome home;
    // The screen the build grabbed the pictures on.
    const QByteArray platform = quorvane::helpScreenPlatform(home.path(), 1);
    if (platform.isEmpty())
        return 1;
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestHelpPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_helppictures.moc"
