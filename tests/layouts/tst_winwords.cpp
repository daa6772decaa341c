// tst_winwords.cpp: the words of the win, drawn into the win picture at run time in the
// player's language: inside the strip the board leaves free, as large as it lets them, in ink
// that reads on the picture; and on the main window after a win, in the language installed.
#include "buildpaths.h"
#include "colourvision.h"
#include "languages.h"
#include "layouts/pictures.h"
#include "testhome.h"
#include "windowfixture.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QTranslator>

using namespace quorvane;
using namespace quorvane::test;
using namespace Qt::StringLiterals;

namespace {

// A catalogue that knows one text: the words of the win.
class WinWords : public QTranslator
{
public:
    explicit WinWords(QString words) : m_words(std::move(words)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return qstrcmp(source, "YOU FOUND IT!") == 0 ? m_words : QString();
    }

private:
    QString m_words;
};

// The bounding box of the pixels that differ between two pictures of the same size.
QRect changed(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A picture the size of the main window, in the win picture's pale rose.
QPixmap paleField(qreal ratio)
{
    QPixmap field(QSize(404, 619) * ratio);
    field.setDevicePixelRatio(ratio);
    field.fill(QColor(0xff, 0xef, 0xe4));
    return field;
}

} // namespace

class TestWinWords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void wordsFitTheStrip_data();
    void wordsFitTheStrip();
    void mainWindowSaysItInTheLanguage_data();
    void mainWindowSaysItInTheLanguage();
    void everyLanguageHasItsLetters_data();
    void everyLanguageHasItsLetters();
};

static void languages()
{
    QTest::addColumn<QString>("words");
    QTest::newRow("en") << u"YOU FOUND IT!"_s;
    QTest::newRow("de") << u"GEFUNDEN!"_s;
    QTest::newRow("fr") << u"VOUS L’AVEZ TROUVÉ !"_s;
    QTest::newRow("es") << u"¡LO HAS ENCONTRADO!"_s;
    QTest::newRow("it") << u"L’HAI TROVATO!"_s;
    QTest::newRow("Cyrillic") << u"ВЫ ЕГО НАШЛИ!"_s;
    QTest::newRow("Han") << u"你找到了！"_s;
    QTest::newRow("Kana") << u"見つけました！"_s;
    QTest::newRow("Hangul") << u"찾았습니다!"_s;
    QTest::newRow("long") << u"HERZLICHEN GLÜCKWUNSCH, DU HAST DIE GEHEIMZAHL GEFUNDEN!"_s;
}

void TestWinWords::wordsFitTheStrip_data()
{
    languages();
}

// At 1x and on a @2x picture: the ink stays in the strip, runs along most of it (or fills
// its width), and reads on the picture at 4.5:1 or more.
void TestWinWords::wordsFitTheStrip()
{
    QFETCH(QString, words);
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap field = paleField(ratio);
        const QPixmap drawn = withWinWords(field, words, kWinWordsStrip, QFont(u"Arial"_s));
        QCOMPARE(drawn.size(), field.size());
        QCOMPARE(drawn.devicePixelRatio(), ratio);
        const QImage before = field.toImage();
        const QImage after = drawn.toImage();
        const QRect ink = changed(before, after);
        const QRect strip(kWinWordsStrip.topLeft() * ratio, kWinWordsStrip.size() * ratio);
        QVERIFY2(!ink.isEmpty(), "no words drawn");
        QVERIFY2(strip.contains(ink), qPrintable(u"ink %1,%2 %3x%4 outside the strip"_s.arg(ink.x())
                                                     .arg(ink.y())
                                                     .arg(ink.width())
                                                     .arg(ink.height())));
        // As large as the strip lets them: along most of it, or across most of it.
        QVERIFY2(ink.height() >= strip.height() * 0.8 || ink.width() >= strip.width() * 0.6,
                 qPrintable(u"ink %1x%2 in a strip of %3x%4"_s.arg(ink.width())
                                .arg(ink.height())
                                .arg(strip.width())
                                .arg(strip.height())));
        // The words' own colour is there, and reads on the field.
        double best = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                best = std::max(best, contrast(after.pixelColor(x, y), before.pixelColor(x, y)));
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
    }
    // Other words, another picture.
    const QPixmap field = paleField(1.0);
    QVERIFY(withWinWords(field, words, kWinWordsStrip, QFont(u"Arial"_s)).toImage() !=
            withWinWords(field, words + u"!"_s, kWinWordsStrip, QFont(u"Arial"_s)).toImage());
}

void TestWinWords::mainWindowSaysItInTheLanguage_data()
{
    languages();
}

// After a win the window's background is the installed win picture with the words of the
// language installed, and New Game takes it away.
void TestWinWords::mainWindowSaysItInTheLanguage()
{
    QFETCH(QString, words);
    WinWords catalogue(words);
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    GameFixture game; // the secret 1 2 3 4
    auto window = openMainWindow(game, "0");
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->newGame();
    playRow(*window, u"1234");
    QVERIFY(window->showsWinPicture());

    auto *board = window->findChild<QWidget *>(u"centralwidget"_s);
    QVERIFY(board);
    const QImage shown =
        board->grab(kWinWordsStrip).toImage().convertToFormat(QImage::Format_RGB32);
    QPixmap picture(game.services.paths.winPicture());
    QVERIFY(!picture.isNull());
    const QImage expected = withWinWords(picture, words, kWinWordsStrip, QFont(u"Arial"_s))
                                .copy(kWinWordsStrip)
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage plain =
        picture.copy(kWinWordsStrip).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), expected.size());
    // Where the words are drawn, the window shows them: all but the few pixels the rows'
    // rules cross.
    int ink = 0;
    int shownInk = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) == plain.pixel(x, y))
                continue;
            ++ink;
            shownInk += shown.pixel(x, y) == expected.pixel(x, y);
        }
    }
    QVERIFY(ink > 0);
    QVERIFY2(shownInk >= ink * 9 / 10, qPrintable(u"%1 of %2"_s.arg(shownInk).arg(ink)));
    QCoreApplication::removeTranslator(&catalogue);
    window->newGame();
    QVERIFY(!window->showsWinPicture());
}

void TestWinWords::everyLanguageHasItsLetters_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every language's words of the win are its own, and the desktop has a face with each of their
// letters: the face the picture asks for or one Qt falls back to, never a box for a missing
// letter.
void TestWinWords::everyLanguageHasItsLetters()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    QVERIFY(catalogue.load(u"quorvane_"_s + language, buildPath(QUORVANE_BUILD_TRANSLATIONS)));
    const QString words = catalogue.translate("quorvane::MainWindow", "YOU FOUND IT!");
    QVERIFY2(!words.isEmpty() && words != u"YOU FOUND IT!"_s, "not translated");
    QFont face(u"Arial"_s);
    face.setBold(true);
    QTextLayout layout(words, face);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList missing;
    qsizetype glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        glyphs += indexes.size();
        if (indexes.contains(0))
            missing << run.rawFont().familyName();
    }
    QVERIFY(glyphs > 0);
    QVERIFY2(missing.isEmpty(),
             qPrintable(u"letters of \"%1\" missing from %2"_s.arg(words, missing.join(u", "_s))));
}

QUORVANE_TEST_MAIN(TestWinWords)
#include "tst_winwords.moc"
