// tst_keymap.cpp: what a key pressed in a guess cell does.
#include "entry/keymap.h"
#include "testhome.h"

using namespace quorvane;

// Feeds key presses, reduced to plain numbers and modifier flags, to cellKey() and checks the kind
// of action it returns, plus the digit where the kind is Digit. cellKeys_data() fills the table
// and Qt Test runs cellKeys() once per row, so a new case is a new row and the rows share no
// state. The registration here lets the enum be a column type; it has to stand outside any
// namespace.
Q_DECLARE_METATYPE(quorvane::CellKey::Kind)

class TestKeyMap : public QObject
{
    Q_OBJECT

private slots:
    void cellKeys_data();
    void cellKeys();
};

void TestKeyMap::cellKeys_data()
{
    // QFETCH finds a column by its name and type, and a row has to stream its values in this order
    // with these exact types. That is why the rows below convert to int, quint32 and
    // Qt::KeyboardModifiers.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<CellKey::Kind>("kind");
    QTest::addColumn<int>("digit");

    // Typed as the flag set, not as the single enum value, to match the column.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const struct
    {
        const char *name;
        Qt::KeyboardModifiers modifiers;
    } variants[] = {
        {"", none},
        {" shift", Qt::ShiftModifier},
        {" ctrl", Qt::ControlModifier},
        {" keypad", Qt::KeypadModifier},
    };
    // Gives 36 rows: nine digits by four variants. Qt's digit keys are consecutive, so d = 3 gives
    // Qt::Key_3. The scan code is 0, so the key alone has to yield the digit.
    for (int d = 1; d <= 9; ++d)
        for (const auto &v : variants)
            QTest::addRow("%d%s", d, v.name)
                << int(Qt::Key_0) + d << v.modifiers << quint32(0) << CellKey::Digit << d;

    // Scan code 19 is one past the 10 to 18 that name the digits 1 to 9, so this row and "shift 0"
    // hold the upper end of that range.
    QTest::newRow("0") << int(Qt::Key_0) << none << quint32(19) << CellKey::Ignore << 0;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << quint32(90) << CellKey::Ignore << 0;
    QTest::newRow("shift 0") << int(Qt::Key_ParenRight) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                             << quint32(19) << CellKey::Ignore << 0;
    QTest::newRow("letter") << int(Qt::Key_A) << none << quint32(38) << CellKey::Ignore << 0;
    QTest::newRow("shift letter") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << quint32(24) << CellKey::Ignore << 0;
    QTest::newRow("up") << int(Qt::Key_Up) << none << quint32(111) << CellKey::Ignore << 0;
    QTest::newRow("down") << int(Qt::Key_Down) << none << quint32(116) << CellKey::Ignore << 0;
    QTest::newRow("home") << int(Qt::Key_Home) << none << quint32(110) << CellKey::Ignore << 0;
    QTest::newRow("end") << int(Qt::Key_End) << none << quint32(115) << CellKey::Ignore << 0;
    QTest::newRow("return") << int(Qt::Key_Return) << none << quint32(36) << CellKey::Ignore << 0;
    QTest::newRow("enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                           << quint32(104) << CellKey::Ignore << 0;
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << quint32(119) << CellKey::Ignore << 0;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << quint32(22) << CellKey::Ignore
                               << 0;
    // NumLock off: keypad 1 is End, keypad 8 is Up.
    QTest::newRow("keypad end") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                << quint32(87) << CellKey::Ignore << 0;
    QTest::newRow("keypad up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                               << quint32(80) << CellKey::Ignore << 0;

    QTest::newRow("left") << int(Qt::Key_Left) << none << quint32(113) << CellKey::Left << 0;
    QTest::newRow("right") << int(Qt::Key_Right) << none << quint32(114) << CellKey::Right << 0;
    QTest::newRow("shift left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << quint32(113) << CellKey::Left << 0;
    // With NumLock off the keypad sends arrow keys, so its 4 and 6 move like the arrows and do not
    // enter a digit.
    QTest::newRow("keypad 4, NumLock off")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::KeypadModifier) << quint32(83)
        << CellKey::Left << 0;
    QTest::newRow("keypad 6, NumLock off")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier) << quint32(85)
        << CellKey::Right << 0;

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // X11 reports a shifted main-row digit by its symbol; the key code (10 to 18 for 1 to 9)
    // still names the digit key.
    QTest::newRow("shift 1 on X11")
        << int(Qt::Key_Exclam) << Qt::KeyboardModifiers(Qt::ShiftModifier) << quint32(10)
        << CellKey::Digit << 1;
    // The scan code less 9 is the digit: 18 - 9 = 9. Joining two flags with | already yields
    // Qt::KeyboardModifiers, so no conversion is needed.
    QTest::newRow("ctrl shift 9 on X11")
        << int(Qt::Key_ParenLeft) << (Qt::ShiftModifier | Qt::ControlModifier) << quint32(18)
        << CellKey::Digit << 9;
    // Layouts whose digits are the shifted level (French AZERTY) give the symbol unshifted.
    QTest::newRow("unshifted 1 on AZERTY")
        << int(Qt::Key_Ampersand) << none << quint32(10) << CellKey::Digit << 1;
    // Here 16 - 9 = 7, although the key reported is an accented letter.
    QTest::newRow("unshifted 7 on AZERTY")
        << int(Qt::Key_Egrave) << none << quint32(16) << CellKey::Digit << 7;
#endif
}

void TestKeyMap::cellKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(CellKey::Kind, kind);
    QFETCH(int, digit);

    const CellKey result = cellKey(key, modifiers, scanCode, 0);
    QCOMPARE(result.kind, kind);
    // In the other rows the digit column holds a filler 0, which is not compared.
    if (kind == CellKey::Digit)
        QCOMPARE(result.digit, digit);
}

QUORVANE_GUILESS_TEST_MAIN(TestKeyMap)
#include "tst_keymap.moc"
