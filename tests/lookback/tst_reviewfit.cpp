// tst_reviewfit.cpp: the review shows every column of a full game in full, in every language:
// ten rows, help of every kind on each, the coach's figures in. Run at the desktop's own scale
// and at 1.5 (QT_SCALE_FACTOR), on a screen of the test's own (offscreen).
#include "buildpaths.h"
#include "evaluation/rowresult.h"
#include "fakes.h"
#include "languages.h"
#include "layouts/layoutfonts.h"
#include "lookback/reviewwindow.h"
#include "platform/history.h"
#include "testhome.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using namespace quorvane;
using namespace quorvane::test;
using namespace Qt::StringLiterals;

namespace {

// A common laptop screen at each scale: 1366 x 768 at 1x, 1920 x 1080 at 1.5x (1280 x 720 of
// the window system's pixels).
QSize screenForScale(qreal scale)
{
    // The limit lies between the two scales the test runs at: 1.5 gives the larger screen, 1 the
    // smaller. A factor of exactly 1.25, or one that is not a number (read as 0), gives the
    // smaller.
    return scale > 1.25 ? QSize(1920, 1080) : QSize(1366, 768);
}

// A history holding one game.
class OneGame : public GameHistory
{
public:
    bool record(const GameRecord &) override { return false; }
    // Each read copies the game as it stands at that moment, so the game must be filled in before
    // the window is shown.
    HistoryRead readAll() override { return {HistoryRead::Status::Read, {game}}; }
    bool startNew() override { return false; }
    GameRecord game;
};

// Ten rows of four different digits, none the secret, each with every kind of help asked for.
GameRecord tenRowsWithHelp()
{
    constexpr Digits secret{5, 3, 8, 4};
    GameRecord game;
    game.started = QDateTime(QDate(2026, 12, 28), QTime(23, 59), Qt::UTC);
    // One hour, two minutes and five seconds, so the time played has an hours part.
    game.seconds = 3725;
    game.outcome = GameOutcome::UsedUp;
    // Set by hand, so it has to match the number of guesses below.
    game.rowsUsed = 10;
    game.rowsKept = true;
    game.secret = secret;
    game.hardMode = true;
    game.day = QDate(2026, 12, 28);
    game.scoreChange = -12.345;
    game.scoreAfter = -123.456;
    // The guesses run from no digit in common with the secret (7 9 6 2) to all four, either all
    // elsewhere (3 5 4 8) or two of them in place (5 3 4 8).
    const QList<Digits> guesses{{1, 2, 3, 4}, {5, 6, 7, 9}, {2, 1, 9, 6}, {7, 9, 6, 2},
                                {3, 5, 4, 8}, {4, 8, 5, 3}, {8, 4, 3, 5}, {9, 7, 1, 2},
                                {6, 2, 7, 1}, {5, 3, 4, 8}};
    for (int r = 0; r < guesses.size(); ++r) {
        game.rows << PlayedGuess{guesses[r], evaluateRow(secret, guesses[r])};
        // Help counts its rows from 0, as the guesses do. All thirty entries fall on submitted
        // rows, so they fill the Help column and leave none for the line about a row never
        // submitted.
        for (HelpKind kind : {HelpKind::Hint, HelpKind::Count, HelpKind::List})
            game.help << HelpUse{r, kind};
    }
    return game;
}

} // namespace

class TestReviewFit : public QObject
{
    Q_OBJECT

    QList<QTranslator *> m_installed;

    // Switches the application to a language; an empty one means the source texts, without
    // catalogues. False when a catalogue does not load or install. One installed before the
    // failure stays in m_installed, so the next call still removes it.
    bool use(const QString &language)
    {
        useFacesOfLanguage(language);
        // Qt asks every installed translator in turn, so an old one left in place would fill the
        // gaps of the new language and its texts would be measured instead.
        for (QTranslator *translator : std::as_const(m_installed)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        m_installed.clear();
        if (language.isEmpty())
            return true;
        // Two catalogues for each language, the program's own and the one for Qt's own texts: "de"
        // needs quorvane_de and qtbase_de.
        const QList<QPair<QString, QString>> files{
            {u"quorvane_"_s + language, test::buildPath(QUORVANE_BUILD_TRANSLATIONS)},
            {u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}};
        for (const auto &[file, where] : files) {
            auto *translator = new QTranslator(this);
            if (!translator->load(file, where) ||
                !QCoreApplication::installTranslator(translator)) {
                delete translator;
                return false;
            }
            m_installed << translator;
        }
        return true;
    }

private slots:
    // Runs after each language, also when a check failed and left the test early, so no catalogue
    // carries over.
    void cleanup() { use({}); }
    void everyColumnShows_data();
    void everyColumnShows();
};

void TestReviewFit::everyColumnShows_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestReviewFit::everyColumnShows()
{
    QFETCH(QString, language);
    // Before any widget is made, since texts are translated as they are set.
    QVERIFY2(use(language), "the language's catalogues do not load");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    // The order of these locals matters: the review is destroyed first, while the history it
    // refers to still exists and before its owner, which would otherwise delete a child that lives
    // on the stack.
    OneGame history;
    history.game = tenRowsWithHelp();
    QWidget owner;
    owner.resize(404, 619);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    ReviewWindow review(history, &owner);
    review.show();
    QVERIFY(QTest::qWaitForWindowExposed(&review));
    // The coach's figures are texts in the table too, so widths measured earlier would not be the
    // final ones.
    QTRY_VERIFY_WITH_TIMEOUT(review.figuresReady(), 60000);

    auto *table = review.findChild<QTableWidget *>(u"rowsTable"_s);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 10);
    const QString where = u"window %1x%2 in a work area of %3x%4"_s.arg(review.width())
                              .arg(review.height())
                              .arg(area.width())
                              .arg(area.height());
    // The picture is taken before the layout checks, so a language that fails them has one as
    // well.
    if (!qEnvironmentVariableIsEmpty("QUORVANE_SHOTS"))
        review.grab().save(qEnvironmentVariable("QUORVANE_SHOTS") + u"/review-"_s +
                           (language.isEmpty() ? u"en"_s : language) + u".png"_s);
    // Tried repeatedly, as the layout may still be settling after the last figures came in.
    QTRY_VERIFY2(!table->horizontalScrollBar()->isVisible(), qPrintable(where));
    QVERIFY2(!table->verticalScrollBar()->isVisible(), qPrintable(where));
    QHeaderView *header = table->horizontalHeader();
    // The cast is needed because sizeHintForColumn is public in QAbstractItemView but protected in
    // QTableView.
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString name = table->horizontalHeaderItem(column)->text().replace('\n'_L1, ' '_L1);
        // Every column at least as wide as its widest cell and its heading.
        const int needs =
            std::max(static_cast<QAbstractItemView *>(table)->sizeHintForColumn(column),
                     header->sectionSizeHint(column));
        // A cell that needs 80 pixels under a heading that needs 95 asks for a column of at least
        // 95.
        QVERIFY2(
            header->sectionSize(column) >= needs,
            qPrintable(u"%1: %2 of %3"_s.arg(name).arg(header->sectionSize(column)).arg(needs)));
        // Wide enough is not sufficient: the column's right edge must also lie within the
        // viewport. One starting at 900 and 100 wide needs a viewport of at least 1000.
        QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column) <=
                     table->viewport()->width(),
                 qPrintable(name + u" ends outside the table; "_s + where));
    }
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY2(table->rowViewportPosition(row) + table->rowHeight(row) <=
                     table->viewport()->height(),
                 qPrintable(u"row %1 below the table; "_s.arg(row + 1) + where));
    // The frame counts as well, so a title bar or border outside the work area fails even when the
    // contents fit.
    QTRY_VERIFY2(area.contains(review.frameGeometry()), qPrintable(where));
}

// Written out instead of QTEST_MAIN because the screen must be described before the application
// object exists: the platform plugin reads it as that object is made.
int main(int argc, char *argv[])
{
    test::TestHome home;
    const QSize screen = screenForScale(qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble());
    const QString config = home.path() + u"/screen.json"_s;
    {
        // The block closes the file, and so writes it out in full, before the plugin opens it.
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // The ratio stays 1 here because Qt applies QT_SCALE_FACTOR by itself; giving 1.5 in both
        // places would scale twice.
        file.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "laptop",
            "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "dpr": 1}]})")
                       .arg(screen.width())
                       .arg(screen.height())
                       .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestReviewFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reviewfit.moc"
