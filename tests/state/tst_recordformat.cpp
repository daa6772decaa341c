// tst_recordformat.cpp: a game's record as the history keeps it in text, read back only in the
// form it is written, and a record judged whole only when it could have been played.
#include "state/recordformat.h"
#include "testhome.h"

using namespace quorvane;

// Makes GameRecord known to the meta-type system, through which wholeRecords_data() hands complete
// records to wholeRecords() as a column.
Q_DECLARE_METATYPE(GameRecord)

namespace {

Digits digits(const char *text)
{
    // The result is dereferenced unchecked, so pass only text that digitsFromRecord() accepts. A
    // repeated digit is fine here, as in "1123" below, but "1230" is not.
    return *digitsFromRecord(QByteArrayView(text));
}

// Builds a win that agrees with itself: the last guess becomes the secret and the row count
// follows the list. The rows must not be empty, because last() needs one.
GameRecord winIn(QList<PlayedGuess> rows)
{
    GameRecord game;
    game.started = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    game.seconds = 42;
    game.outcome = GameOutcome::Won;
    game.rowsKept = true;
    game.secret = rows.last().guess;
    game.rowsUsed = int(rows.size());
    // The move comes last because the secret and the row count above are still read from rows.
    game.rows = std::move(rows);
    return game;
}

constexpr RowMarkers kAllInPlace{Marker::InPlace, Marker::InPlace, Marker::InPlace,
                                 Marker::InPlace};
// What 5678 earns against 1234, as the two share no digit.
constexpr RowMarkers kNone{Marker::Unchanged, Marker::Unchanged, Marker::Unchanged,
                           Marker::Unchanged};

} // namespace

class TestRecordFormat : public QObject
{
    Q_OBJECT

private slots:
    // Each text is read in the one form it is written in, and written back the same.
    void textsReadBack_data()
    {
        // The kind picks the reader and writer pair in textsReadBack(), and the read column says
        // whether the reader must accept the text.
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("read");

        QTest::newRow("secret") << QByteArray("digits") << QByteArray("1234") << true;
        QTest::newRow("secret with 0") << QByteArray("digits") << QByteArray("1230") << false;
        QTest::newRow("secret too short") << QByteArray("digits") << QByteArray("123") << false;
        QTest::newRow("no rows") << QByteArray("rows") << QByteArray() << true;
        QTest::newRow("one row") << QByteArray("rows") << QByteArray("1234:PO--") << true;
        QTest::newRow("two rows") << QByteArray("rows") << QByteArray("1234:PO--,5678:----")
                                  << true;
        // A row takes nine bytes and a comma parts two rows, so n rows make 10n - 1 bytes. One
        // byte fits no count, yet (1 + 1) / 10 rounds down to 0, the count of the empty text
        // accepted above.
        QTest::newRow("a stray byte is not no rows")
            << QByteArray("rows") << QByteArray("x") << false;
        QTest::newRow("eight stray bytes") << QByteArray("rows") << QByteArray("1234:PO-") << false;
        QTest::newRow("unknown marker") << QByteArray("rows") << QByteArray("1234:PX--") << false;
        QTest::newRow("trailing comma") << QByteArray("rows") << QByteArray("1234:PO--,") << false;
        // Ten rows with commas and a last one make eleven, one over the limit. The next entry,
        // with repeated(9), sits exactly on it.
        QTest::newRow("eleven rows")
            << QByteArray("rows") << QByteArray("1234:----,").repeated(10) + "1234:----" << false;
        QTest::newRow("ten rows") << QByteArray("rows")
                                  << QByteArray("1234:----,").repeated(9) + "1234:----" << true;
        QTest::newRow("no help") << QByteArray("help") << QByteArray() << true;
        // Rows in the text run from 1 to 10, so 10H is the last one allowed, and one row may carry
        // several kinds of help, as 1C,1L does.
        QTest::newRow("help") << QByteArray("help") << QByteArray("1C,1L,2H,10H") << true;
        QTest::newRow("help in row 11") << QByteArray("help") << QByteArray("11H") << false;
        QTest::newRow("help in row 0") << QByteArray("help") << QByteArray("0H") << false;
        // Reading this as row 1 would break the round trip, since row 1 is written 1H.
        QTest::newRow("help row written 01") << QByteArray("help") << QByteArray("01H") << false;
        QTest::newRow("unknown help") << QByteArray("help") << QByteArray("1X") << false;
        QTest::newRow("help's trailing comma") << QByteArray("help") << QByteArray("1C,") << false;
    }
    void textsReadBack()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QByteArray, text);
        QFETCH(bool, read);
        // Stays empty when the reader refuses the text, so has_value() below tells refusal from an
        // accepted text that is itself empty.
        std::optional<QByteArray> back;
        if (kind == "digits") {
            if (const auto value = digitsFromRecord(text))
                back = recordDigits(*value);
        } else if (kind == "rows") {
            if (const auto value = rowsFromRecord(text))
                back = recordRows(*value);
        } else if (const auto value = helpFromRecord(text)) {
            // Every kind other than "digits" and "rows" lands here, so a misspelt kind in the
            // table would be read as help.
            back = recordHelp(*value);
        }
        // This comes before the text comparison because QCOMPARE leaves the function on a
        // mismatch, so an empty back is not dereferenced below.
        QCOMPARE(back.has_value(), read);
        if (read)
            QCOMPARE(*back, text);
    }

    // A record is whole only when it could have been played.
    void wholeRecords_data()
    {
        QTest::addColumn<GameRecord>("game");
        QTest::addColumn<bool>("whole");

        // The base of every case below: secret 1234, found in the second of two rows. Each case
        // copies it and breaks or varies one rule, so a failure points at that rule.
        const GameRecord win = winIn({{digits("5678"), kNone}, {digits("1234"), kAllInPlace}});
        QTest::newRow("a win in row 2") << win << true;
        GameRecord wrongEnd = win;
        wrongEnd.secret = digits("4321");
        QTest::newRow("a win that does not end with its secret") << wrongEnd << false;
        GameRecord repeated = win;
        repeated.secret = digits("1123");
        // The last guess changes along with the secret, so the record still ends with its secret
        // and only the repeated digit can get it refused.
        repeated.rows.last().guess = repeated.secret;
        QTest::newRow("a secret that repeats a digit") << repeated << false;
        GameRecord unpacked = win;
        // Packed markers leave no gap before a mark. Here an Unchanged stands ahead of the
        // InPlace.
        unpacked.rows.first().markers = {Marker::Unchanged, Marker::InPlace, Marker::Unchanged,
                                         Marker::Unchanged};
        QTest::newRow("markers not packed") << unpacked << false;
        GameRecord miscounted = win;
        miscounted.rowsUsed = 3;
        QTest::newRow("rows used against rows kept") << miscounted << false;
        GameRecord helped = win;
        // Help rows count from 0 in the record, so 0 and 1 are the two rows of this win. Index 2
        // in the next case is a third row, which was not played.
        helped.help = {{0, HelpKind::Hint}, {1, HelpKind::Count}};
        QTest::newRow("help in the rows played") << helped << true;
        GameRecord helpAfterWin = win;
        helpAfterWin.help = {{2, HelpKind::Hint}};
        QTest::newRow("help after the win") << helpAfterWin << false;
        GameRecord helpBackwards = win;
        helpBackwards.help = {{1, HelpKind::Hint}, {0, HelpKind::Count}};
        QTest::newRow("help back up the board") << helpBackwards << false;
        GameRecord unfinished = win;
        unfinished.outcome = GameOutcome::Unfinished;
        unfinished.rows.removeLast();
        // The count drops with the removed winning row. Left at 2 it would disagree with the
        // single row kept, and the record would be refused for that instead.
        unfinished.rowsUsed = 1;
        QTest::newRow("cut off after row 1") << unfinished << true;
        GameRecord noTime = win;
        noTime.seconds = -1;
        QTest::newRow("a negative time") << noTime << false;
        GameRecord noScore = win;
        noScore.scoreAfter = std::numeric_limits<double>::infinity();
        QTest::newRow("a score that is no number") << noScore << false;
    }
    void wholeRecords()
    {
        QFETCH(GameRecord, game);
        QFETCH(bool, whole);
        QCOMPARE(isWellFormed(game), whole);
    }
};

QUORVANE_TEST_MAIN(TestRecordFormat)
#include "tst_recordformat.moc"
