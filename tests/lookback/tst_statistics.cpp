// tst_statistics.cpp: the statistics window's figures from fixture histories.
#include "daily/daily.h"
#include "lookback/statistics.h"
#include "testhome.h"

using namespace quorvane;
using namespace Qt::StringLiterals;

// Makes DayFigures usable as a column type in addColumn and QFETCH. The macro specialises a
// template, so it has to stand at global scope with the qualified name, not inside a namespace.
Q_DECLARE_METATYPE(quorvane::DayFigures)

namespace {

// A history written as words, oldest game first: "W3/60" a win in row 3 after 60 seconds,
// "U" a used-up board, "G" given up, "Q" quit; a loss may carry its seconds too ("G/5"). A word
// ending in "+" took help (a hint), one ending in "!" was played in hard mode ("W2/30!+": both).
// The score after game i is i / 4, so that the order of the scores shows.
QList<GameRecord> history(const QString &words)
{
    QList<GameRecord> games;
    // Skipping empty parts makes an empty string yield no games at all. Without it there would be
    // one empty word, and word.front() needs at least one character.
    const QStringList parts = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The word is a copy because the suffixes are chopped off it below.
    for (QString word : parts) {
        GameRecord game;
        // Each game starts ten minutes after the one before: size() is still the index of the game
        // being built, so the third starts at 12:20.
        game.started =
            QDateTime(QDate(2025, 3, 14), QTime(12, 0), Qt::UTC).addSecs(600 * games.size());
        // The "+" is tested before the "!", so a word with both must end in "!+". Written as
        // "W2/30+!", only the "!" would come off, help would stay empty and "30+" would fail to
        // parse, giving 0 seconds.
        if (word.endsWith(QLatin1Char('+'))) {
            game.help = {{0, HelpKind::Hint}};
            word.chop(1);
        }
        if (word.endsWith(QLatin1Char('!'))) {
            game.hardMode = true;
            word.chop(1);
        }
        // After the letter, field 0 is the row and field 1 the seconds. value() gives an empty
        // string for a missing field and that converts to 0, so a bare "G" is a game of 0 seconds.
        const QStringList fields = word.mid(1).split(QLatin1Char('/'));
        switch (word.front().toLatin1()) {
        case 'W':
            game.outcome = GameOutcome::Won;
            // The row is taken as written, without a range check, so that "W0" and "W11" can reach
            // computeStatistics.
            game.rowsUsed = fields.value(0).toInt();
            break;
        case 'U':
            game.outcome = GameOutcome::UsedUp;
            game.rowsUsed = kBoardRows;
            break;
        case 'G':
            game.outcome = GameOutcome::GaveUp;
            game.rowsUsed = 2;
            break;
        case 'X': // cut off: the program stopped during it
            game.outcome = GameOutcome::Unfinished;
            game.rowsUsed = 1;
            break;
        // Every letter without a case of its own lands here, so a mistyped letter becomes a quit
        // game instead of an error.
        default:
            game.outcome = GameOutcome::Quit;
            game.rowsUsed = 1;
        }
        game.seconds = fields.value(1).toLongLong();
        // Set before the append, so the first game gets 0, the second 0.25, the third 0.5.
        // Quarters are exact in binary, so the scores compare without rounding trouble.
        game.scoreAfter = games.size() / 4.0;
        games.append(game);
    }
    return games;
}

// Expected wins per row, with index 0 standing for row 1. The list may stop at the last row that
// has a win, as resize fills the rest with zeros: rows({0, 1}) is one win in row 2.
QList<int> rows(std::initializer_list<int> wins)
{
    QList<int> all(wins);
    all.resize(kBoardRows);
    return all;
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name plus "_data" and runs it once per row
    // made there. A slot without such a partner runs once.
    void figures_data();
    void figures();
    void unfinishedShown_data();
    void unfinishedShown();
    void textsFollowNumberSettings();
    void helpAndHardMode_data();
    void helpAndHardMode();
    void dayFiguresShown_data();
    void dayFiguresShown();
    void timeOfDay_data();
    void timeOfDay();
};

// The values streamed into a row must follow the order and the exact types of the columns. The
// test finds a column by its name, so a renamed column must be renamed there too.
void TestStatistics::figures_data()
{
    QTest::addColumn<QString>("games");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("won");
    QTest::addColumn<QString>("winRate");
    QTest::addColumn<QString>("averageRow");
    QTest::addColumn<QString>("bestRow");
    QTest::addColumn<QString>("fastestWin");
    QTest::addColumn<int>("currentStreak");
    QTest::addColumn<int>("longestStreak");
    QTest::addColumn<QList<int>>("winsByRow");

    const QString none = QStringLiteral("none");
    QTest::newRow("empty history")
        << QString() << 0 << 0 << none << none << none << none << 0 << 0 << rows({});
    // With games but no win the rate is a real 0.0%, while the figures drawn from wins stay
    // "none". In the empty history above the rate is "none" as well, there being nothing to divide
    // by.
    QTest::newRow("only losses") << QStringLiteral("U/600 G/12 Q/3 U/590") << 4 << 0
                                 << QStringLiteral("0.0%") << none << none << none << 0 << 0
                                 << rows({});
    QTest::newRow("a single win") << QStringLiteral("W7/125") << 1 << 1 << QStringLiteral("100.0%")
                                  << QStringLiteral("7.0") << QStringLiteral("7")
                                  << QStringLiteral("0:02:05") << 1 << 1
                                  << rows({0, 0, 0, 0, 0, 0, 1});
    // Five wins of six games are 83.3%, and the rows 2, 3, 1, 4, 4 average 14 / 5 = 2.8. The loss
    // parts a streak of three from the running one of two.
    QTest::newRow("a long streak broken, a shorter one running")
        << QStringLiteral("W2/40 W3/50 W1/90 G W4/30 W4/35") << 6 << 5 << QStringLiteral("83.3%")
        << QStringLiteral("2.8") << QStringLiteral("1") << QStringLiteral("0:00:30") << 2 << 3
        << rows({1, 1, 1, 2});
    // A loss at the end sets the current streak to 0 but leaves the longest at 2.
    QTest::newRow("the last game quit")
        << QStringLiteral("W5/60 W5/61 Q") << 3 << 2 << QStringLiteral("66.7%")
        << QStringLiteral("5.0") << QStringLiteral("5") << QStringLiteral("0:01:00") << 0 << 2
        << rows({0, 0, 0, 0, 2});
    QTest::newRow("every kind of loss ends a streak")
        << QStringLiteral("W1/10 U W1/10 G W1/10 Q W1/10") << 7 << 4 << QStringLiteral("57.1%")
        << QStringLiteral("1.0") << QStringLiteral("1") << QStringLiteral("0:00:10") << 1 << 1
        << rows({4});
    // A game the program stopped during is played and not won; stopping the program keeps no
    // streak alive.
    QTest::newRow("a game not finished ends a streak")
        << QStringLiteral("W1/10 W3/30 X/2 W2/20") << 4 << 3 << QStringLiteral("75.0%")
        << QStringLiteral("2.0") << QStringLiteral("1") << QStringLiteral("0:00:10") << 1 << 2
        << rows({1, 1, 1});
    // The best row and the fastest win may come from different games: row 2 took 5000 seconds,
    // while the win in row 10 took 4000, shown as 1:06:40.
    QTest::newRow("quick losses are no fastest win")
        << QStringLiteral("G/3 W10/4000 Q/1 W2/5000") << 4 << 2 << QStringLiteral("50.0%")
        << QStringLiteral("6.0") << QStringLiteral("2") << QStringLiteral("1:06:40") << 1 << 1
        << rows({0, 1, 0, 0, 0, 0, 0, 0, 0, 1});
    // 5 / 3 is 1.67, shown with one decimal as 1.7.
    QTest::newRow("the average rounded")
        << QStringLiteral("W1/9 W2/9 W2/9") << 3 << 3 << QStringLiteral("100.0%")
        << QStringLiteral("1.7") << QStringLiteral("1") << QStringLiteral("0:00:09") << 3 << 3
        << rows({1, 2});
    // The two wins in rows 0 and 11 still count as played, hence 1 of 3. Their 10 seconds must not
    // become the fastest win, nor may they lengthen the streak.
    QTest::newRow("a win outside the board is no win")
        << QStringLiteral("W0/10 W11/10 W2/20") << 3 << 1 << QStringLiteral("33.3%")
        << QStringLiteral("2.0") << QStringLiteral("2") << QStringLiteral("0:00:20") << 1 << 1
        << rows({0, 1});
}

void TestStatistics::figures()
{
    QFETCH(QString, games);
    const QList<GameRecord> records = history(games);
    const Statistics figures = computeStatistics(records);
    // The C locale is passed explicitly so that the expected texts don't depend on the settings of
    // the machine.
    const StatisticsTexts texts = statisticsTexts(figures, QLocale::c());

    QTEST(figures.played, "played");
    QTEST(figures.won, "won");
    QTEST(texts.winRate, "winRate");
    QTEST(texts.averageRow, "averageRow");
    QTEST(texts.bestRow, "bestRow");
    QTEST(texts.fastestWin, "fastestWin");
    QTEST(figures.currentStreak, "currentStreak");
    QTEST(figures.longestStreak, "longestStreak");
    // winsByRow is copied into a QList because QTEST needs the same type as the column.
    QTEST(QList<int>(figures.winsByRow.cbegin(), figures.winsByRow.cend()), "winsByRow");
    // The text can hold more than the number: in the row with "X" it also tells of the unfinished
    // game, so it is compared with playedText and not with the bare count.
    QCOMPARE(texts.played, playedText(figures.played, figures.unfinished, QLocale::c()));
    QCOMPARE(texts.currentStreak, QString::number(figures.currentStreak));
    QCOMPARE(texts.longestStreak, QString::number(figures.longestStreak));

    QList<double> scores;
    for (const GameRecord &game : records)
        scores.append(game.scoreAfter);
    // Every game gives one score, lost or won, oldest first; an empty history gives an empty list.
    QCOMPARE(figures.scoreAfterEachGame, scores);
}

void TestStatistics::unfinishedShown_data()
{
    QTest::addColumn<QString>("games");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("unfinished");
    QTest::addColumn<QString>("played");

    QTest::newRow("all finished") << u"W1/10 G Q U"_s << QLocale::c() << 0 << u"4"_s;
    QTest::newRow("one cut off") << u"W1/10 X G"_s << QLocale::c() << 1 << u"3, 1 not finished"_s;
    QTest::newRow("every one cut off") << u"X X"_s << QLocale::c() << 2 << u"2, 2 not finished"_s;
    // The locale shapes numbers only, so the words stay English here. The 3 played include the 2
    // unfinished.
    QTest::newRow("in German") << u"X W2/5 X"_s << QLocale(QLocale::German, QLocale::Germany) << 2
                               << u"3, 2 not finished"_s;
}

// A game cut off by a crash is told apart from the games that ended: among those played, as
// not finished.
void TestStatistics::unfinishedShown()
{
    QFETCH(QString, games);
    QFETCH(QLocale, locale);
    const Statistics figures = computeStatistics(history(games));
    QTEST(figures.unfinished, "unfinished");
    QTEST(statisticsTexts(figures, locale).played, "played");
}

void TestStatistics::textsFollowNumberSettings()
{
    // Two wins of three games and an average of rows 1 and 2 both need a decimal, so the German
    // comma shows. The time keeps its colons.
    const StatisticsTexts texts =
        statisticsTexts(computeStatistics(history(QStringLiteral("W1/10 W2/3725 G"))),
                        QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(texts.winRate, QStringLiteral("66,7%"));
    QCOMPARE(texts.averageRow, QStringLiteral("1,5"));
    QCOMPARE(texts.fastestWin, QStringLiteral("0:00:10"));
}

void TestStatistics::helpAndHardMode_data()
{
    QTest::addColumn<QString>("games");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("wonWithoutHelp");
    QTest::addColumn<QString>("averageRow");
    QTest::addColumn<QString>("bestRow");
    QTest::addColumn<QString>("fastestWin");
    QTest::addColumn<int>("longestStreak");
    QTest::addColumn<int>("hardModePlayed");
    QTest::addColumn<int>("hardModeWon");

    const QString none = QStringLiteral("none");
    // A win with help is a win: it counts in the wins, the average and the streaks; only the
    // best and the fastest leave it out.
    QTest::newRow("the best and the fastest wins took help")
        << QStringLiteral("W1/10+ W4/100 W2/20+ W5/90") << 4 << 2 << QStringLiteral("3.0")
        << QStringLiteral("4") << QStringLiteral("0:01:30") << 4 << 0 << 0;
    // The average still has both wins, (2 + 3) / 2 = 2.5, but no win is left for the best row and
    // the fastest.
    QTest::newRow("every win took help") << QStringLiteral("W2/30+ G W3/40+") << 2 << 0
                                         << QStringLiteral("2.5") << none << none << 1 << 0 << 0;
    QTest::newRow("a loss with help changes nothing")
        << QStringLiteral("G/5+ W6/200 U+") << 1 << 1 << QStringLiteral("6.0")
        << QStringLiteral("6") << QStringLiteral("0:03:20") << 1 << 0 << 0;
    // The helped win in row 4 counts as a hard-mode win, making 2 of 5, but not among the 2 wins
    // without help. "W2/50", the one game not in hard mode, gives both the best row and the
    // fastest win.
    QTest::newRow("hard mode: wins and losses")
        << QStringLiteral("W3/60! G! W2/50 U! W4/70!+ Q!") << 3 << 2 << QStringLiteral("3.0")
        << QStringLiteral("2") << QStringLiteral("0:00:50") << 1 << 5 << 2;
    // Both games count as played in hard mode, though neither counts as won.
    QTest::newRow("a hard-mode win outside the board is no win")
        << QStringLiteral("W11/10! W0/10!") << 0 << 0 << none << none << none << 0 << 2 << 0;
}

void TestStatistics::helpAndHardMode()
{
    QFETCH(QString, games);
    const Statistics figures = computeStatistics(history(games));
    const StatisticsTexts texts = statisticsTexts(figures, QLocale::c());
    QTEST(figures.won, "won");
    QTEST(figures.wonWithoutHelp, "wonWithoutHelp");
    QTEST(texts.averageRow, "averageRow");
    QTEST(texts.bestRow, "bestRow");
    QTEST(texts.fastestWin, "fastestWin");
    QTEST(figures.longestStreak, "longestStreak");
    QTEST(figures.hardModePlayed, "hardModePlayed");
    QTEST(figures.hardModeWon, "hardModeWon");
    QCOMPARE(texts.wonWithoutHelp, QString::number(figures.wonWithoutHelp));
    QCOMPARE(texts.hardModePlayed, QString::number(figures.hardModePlayed));
    QCOMPARE(texts.hardModeWon, QString::number(figures.hardModeWon));
}

void TestStatistics::dayFiguresShown_data()
{
    QTest::addColumn<DayFigures>("figures");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts"); // played, won, current run, best run

    // Each figure different, so that none shows in another's place.
    const DayFigures days{40, 31, 2, 9, {}};
    QTest::newRow("in English") << days << QLocale::c()
                                << QStringList{u"40"_s, u"31"_s, u"2"_s, u"9"_s};
    // Days that were never played show as zeros, not as "none".
    QTest::newRow("none played") << DayFigures{} << QLocale::c()
                                 << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s};
    // Four-digit figures bring out the German thousands separator, in the runs as well as in the
    // counts.
    QTest::newRow("years of days, in German")
        << DayFigures{1500, 1234, 1001, 1100, {}} << QLocale(QLocale::German, QLocale::Germany)
        << QStringList{u"1.500"_s, u"1.234"_s, u"1.001"_s, u"1.100"_s};
    // The sixth value is the number of unfinished days. It shows in the played text only.
    QTest::newRow("some not finished")
        << DayFigures{40, 31, 2, 9, {}, 3} << QLocale::c()
        << QStringList{u"40, 3 not finished"_s, u"31"_s, u"2"_s, u"9"_s};
}

void TestStatistics::dayFiguresShown()
{
    QFETCH(DayFigures, figures);
    QFETCH(QLocale, locale);
    const DayStatisticsTexts texts = dayStatisticsTexts(figures, locale);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    QTEST((QStringList{texts.played, texts.won, texts.currentRun, texts.bestRun}), "texts");
}

void TestStatistics::timeOfDay_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("20:15");
    // The marker for the afternoon stands before the hour, with a space here and without one in
    // the Chinese texts below.
    QTest::newRow("Korean, the period first") << QStringLiteral("ko") << u"오후 8:15"_s;
    QTest::newRow("Hong Kong") << QStringLiteral("zh_HK") << u"下午8:15"_s;
    // "Bh:mm": the period of the day that Qt would print as the letter B.
    QTest::newRow("Taiwan") << QStringLiteral("zh_TW") << u"下午8:15"_s;
}

void TestStatistics::timeOfDay()
{
    QFETCH(QString, locale);
    // A quarter past eight in the evening reads differently on a 12-hour and a 24-hour clock, so a
    // wrong choice of clock would show.
    QTEST(timeOfDayText(QTime(20, 15), QLocale(locale)), "text");
}

// The include after this line brings in the code moc generates, needed because the Q_OBJECT class
// is defined in a source file and not in a header.
QUORVANE_GUILESS_TEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
