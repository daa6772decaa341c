// tst_translations.cpp: the game in every language it is translated into. Every window's texts
// are the translation's, every caption, title and label still fits its control as the windows
// are designed (no control grows or moves), and the catalogues are complete and keep to their
// words, as their guides do. The repair tool is called in every language what its menu entries,
// on Linux and on Windows, are named. The choice of language follows the desktop's, and English
// (or any language without a translation) keeps the texts as they are written.
#include "buildpaths.h"
#include "gamewindows.h"
#include "languages.h"
#include "layouts/layoutfonts.h"
#include "platform/language.h"
#include "testhome.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>

using namespace Qt::StringLiterals;
using namespace quorvane;
using namespace quorvane::test;

namespace {

const QStringList kLanguages = translatedLanguages();

// How many plural forms a language has by Qt's rules, which choose among them by the number:
// one for the languages that do not change a noun by its number, three for Russian, Ukrainian
// and Polish (1, 21; 2-4, 22-24; 5-20, 25-30), two for the others.
int pluralForms(const QString &language)
{
    static const std::map<QString, int> forms{{u"ja"_s, 1},    {u"ko"_s, 1},    {u"tr"_s, 1},
                                              {u"zh_CN"_s, 1}, {u"zh_TW"_s, 1}, {u"ru"_s, 3},
                                              {u"uk"_s, 3},    {u"pl"_s, 3}};
    const auto it = forms.find(language);
    return it == forms.end() ? 2 : it->second;
}

// A text as drawn: a caption's mnemonic marker is not.
QString shown(QString text)
{
    text.replace(u"&&"_s, u"\x1"_s);
    text.remove(u'&');
    text.replace(u"\x1"_s, u"&"_s);
    return text;
}

// One text of a window and the room its control gives it: the width it needs and has (a
// wrapped label: the height).
struct Room
{
    QString text;
    int needs = 0;
    int has = 0;
};

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Every text a player reads in window and where it stands, by the control's name (the
// window's title under "(title)"); and every control's place, by name, to see that none moved.
struct Measured
{
    std::map<QString, Room> rooms;
    std::map<QString, QRect> places;
    // Labels that take the width of their text, as the layouts mark them: they may grow, to
    // the right, as far as their parent has room and no other control stands.
    std::map<QString, QRect> growing;
    std::map<QString, QList<QRect>> neighbours;
};

// The room the control gives its text, if it shows one.
void measureText(QWidget *widget, Measured &m)
{
    const QString name = widget->objectName();
    const QFontMetrics metrics(widget->font());
    QStyle *style = widget->style();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty())
            return;
        QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(u'x') / 2;
        inside.setWidth(inside.width() - std::max(indent, 0));
        const QString text = shown(label->text());
        if (label->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(inside, int(label->alignment()) | Qt::TextWordWrap, text);
            m.rooms[name] = {text, needed.height(), inside.height()};
        } else {
            m.rooms[name] = {text, widestLine(metrics, text), inside.width()};
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<QRadioButton *>(button)) {
            contents = QStyle::SE_RadioButtonContents;
        }
        const QRect inside = style->subElementRect(contents, &option, button);
        const QString text = shown(button->text());
        m.rooms[name] = {text, widestLine(metrics, text), inside.width()};
    } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        if (!box->title().isEmpty())
            m.rooms[name] = {shown(box->title()), metrics.horizontalAdvance(shown(box->title())),
                             box->width() - 2 * style->pixelMetric(QStyle::PM_LayoutLeftMargin)};
    } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
        // The menu titles stand in one line inside the bar, none put away behind its extension
        // button (its geometry then empty).
        const QList<QAction *> menus = bar->actions();
        for (QAction *menu : menus) {
            QRect at = bar->actionGeometry(menu);
            if (at.isEmpty() || !bar->rect().contains(at))
                at = QRect(bar->width() * 2, 0, 1, 1);
            m.rooms[name + u"/"_s + menu->objectName()] = {
                shown(menu->text()), at.right() + 1 + (at.top() > 1 ? bar->width() : 0),
                bar->width()};
        }
    } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        const int margin = style->pixelMetric(QStyle::PM_HeaderMargin);
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->horizontalHeaderItem(c);
            if (!item || table->horizontalHeader()->isHidden())
                continue;
            const QFontMetrics header(table->horizontalHeader()->font());
            m.rooms[name + u"/column %1"_s.arg(c)] = {item->text(),
                                                      widestLine(header, item->text()) + 2 * margin,
                                                      table->horizontalHeader()->sectionSize(c)};
        }
    }
}

Measured measure(QWidget *window)
{
    Measured m;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(u"qt_"_s)) {
            if (!widget->property(kLayoutAutoSizeProperty).toBool()) {
                m.places[name] = widget->geometry();
            } else {
                m.growing[name] = QRect(QPoint(), widget->parentWidget()->size());
                for (QObject *sibling : widget->parentWidget()->children())
                    if (sibling != widget && sibling->isWidgetType() &&
                        !static_cast<QWidget *>(sibling)->isWindow() &&
                        static_cast<QWidget *>(sibling)->isVisible())
                        m.neighbours[name] << static_cast<QWidget *>(sibling)->geometry();
                m.places[name] = widget->geometry();
            }
        }
        measureText(widget, m);
    }
    // A stack's pages other than the one shown have no size of their own until they show:
    // each is measured shown, in the stack's room.
    for (auto *stack : window->findChildren<QStackedWidget *>()) {
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            QWidget *page = stack->widget(i);
            stack->setCurrentIndex(i);
            page->setGeometry(stack->contentsRect());
            if (page->layout())
                page->layout()->activate();
            measureText(page, m);
            for (QWidget *widget : page->findChildren<QWidget *>())
                measureText(widget, m);
        }
        stack->setCurrentIndex(shown);
    }
    // The title bar, as wide as the window less the window manager's icon and buttons.
    if (!window->windowTitle().isEmpty()) {
        const QFontMetrics metrics(QApplication::font());
        m.rooms[u"(title)"_s] = {window->windowTitle(),
                                 metrics.horizontalAdvance(window->windowTitle()),
                                 window->width() - 96};
    }
    return m;
}

// A few texts of each window as the translations give them, the caption's mnemonic left out.
struct Sample
{
    const char *language;
    const char *window;
    const char *control; // "(title)": the window's title
    const char *text;
};

const Sample kSamples[] = {
    {"de", "main", "(title)", "TELMORANS - Das Quorvane-Spiel"},
    {"de", "main", "strtGm", "Neues Spiel"},
    {"de", "tray", "(title)", "Quorvane - Ziffern"},
    {"de", "welcome", "Label1", "WILLKOMMEN BEI TELMORANS"},
    {"de", "statistics", "playedCaption", "Gespielte Spiele"},
    {"de", "review", "closeButton", "Schließen"},
    {"fr", "main", "(title)", "TELMORANS - Le jeu Quorvane"},
    {"fr", "main", "strtGm", "Nouvelle partie"},
    {"fr", "tray", "(title)", "Quorvane - Palette"},
    {"fr", "welcome", "Label1", "BIENVENUE CHEZ TELMORANS"},
    {"fr", "statistics", "playedCaption", "Parties jouées"},
    {"fr", "review", "closeButton", "Fermer"},
    {"es", "main", "(title)", "TELMORANS - El juego Quorvane"},
    {"es", "main", "strtGm", "Nueva partida"},
    {"es", "tray", "(title)", "Quorvane - Cifras"},
    {"es", "welcome", "Label1", "BIENVENIDOS A TELMORANS"},
    {"es", "statistics", "playedCaption", "Partidas jugadas"},
    {"es", "review", "closeButton", "Cerrar"},
    {"it", "main", "(title)", "TELMORANS - Il gioco Quorvane"},
    {"it", "main", "strtGm", "Nuova partita"},
    {"it", "tray", "(title)", "Quorvane - Cifre"},
    {"it", "welcome", "Label1", "BENVENUTI DA TELMORANS"},
    {"it", "statistics", "playedCaption", "Partite giocate"},
    {"it", "review", "closeButton", "Chiudi"},
};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
    GameFixture game;
    FakeLauncher launcher;
    QList<QTranslator *> m_installed;

    // The game's texts, and Qt's own, in language; English when it is empty.
    bool use(const QString &language)
    {
        useFacesOfLanguage(language);
        for (QTranslator *translator : std::as_const(m_installed)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        m_installed.clear();
        if (language.isEmpty())
            return true;
        const QString folder = qEnvironmentVariable("QUORVANE_TEST_TRANSLATIONS",
                                                    buildPath(QUORVANE_BUILD_TRANSLATIONS));
        const QList<QPair<QString, QString>> files{
            {u"quorvane_"_s + language, folder},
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

    std::unique_ptr<QWidget> open(const QString &which)
    {
        return openWindow(which, game, launcher);
    }

private slots:
    void cleanup() { use({}); }

    void chooseLanguage_data();
    void chooseLanguage();
    void textsFit_data();
    void textsFit();
    void dayCaptionFits_data();
    void dayCaptionFits();
    void acceleratorsDistinct_data();
    void acceleratorsDistinct();
    void cataloguesComplete_data();
    void cataloguesComplete();
    void keepsItsWords_data();
    void keepsItsWords();
    void repairToolNamedAsItsEntries_data();
    void repairToolNamedAsItsEntries();
};

void TestTranslations::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{u"de-DE"_s} << u"de"_s;
    QTest::newRow("Swiss German") << QStringList{u"de-CH"_s, u"de"_s} << u"de"_s;
    QTest::newRow("French in Canada") << QStringList{u"fr-CA"_s} << u"fr"_s;
    QTest::newRow("Spanish, then English") << QStringList{u"es-MX"_s, u"en-US"_s} << u"es"_s;
    QTest::newRow("Italian") << QStringList{u"it"_s} << u"it"_s;
    QTest::newRow("English") << QStringList{u"en-US"_s} << QString();
    QTest::newRow("English first, then German") << QStringList{u"en-GB"_s, u"de-DE"_s} << QString();
    QTest::newRow("C") << QStringList{u"C"_s} << QString();
    QTest::newRow("POSIX") << QStringList{u"POSIX"_s} << QString();
    QTest::newRow("nothing asked") << QStringList{} << QString();
    // By the full locale where the game has a language for one country or one script.
    QTest::newRow("Brazilian Portuguese") << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
    QTest::newRow("Portuguese in Portugal") << QStringList{u"pt-PT"_s, u"pt"_s} << u"pt_BR"_s;
    QTest::newRow("Simplified Chinese") << QStringList{u"zh-CN"_s} << u"zh_CN"_s;
    QTest::newRow("Chinese in Singapore") << QStringList{u"zh-SG"_s} << u"zh_CN"_s;
    QTest::newRow("Chinese, no country") << QStringList{u"zh"_s} << u"zh_CN"_s;
    QTest::newRow("Traditional Chinese") << QStringList{u"zh-TW"_s} << u"zh_TW"_s;
    QTest::newRow("Chinese in Hong Kong") << QStringList{u"zh-HK"_s} << u"zh_TW"_s;
    QTest::newRow("Traditional script") << QStringList{u"zh-Hant"_s} << u"zh_TW"_s;
    QTest::newRow("Simplified script in Hong Kong") << QStringList{u"zh-Hans-HK"_s} << u"zh_CN"_s;
    QTest::newRow("Russian as Linux names it") << QStringList{u"ru_RU"_s} << u"ru"_s;
    QTest::newRow("Ukrainian") << QStringList{u"uk-UA"_s} << u"uk"_s;
    QTest::newRow("Dutch in Belgium") << QStringList{u"nl-BE"_s} << u"nl"_s;
    QTest::newRow("no translation") << QStringList{u"sv-SE"_s, u"fi"_s} << QString();
    QTest::newRow("no translation, then Japanese") << QStringList{u"sv"_s, u"ja-JP"_s} << u"ja"_s;
    QTest::newRow("unknown name") << QStringList{u"xx-YY"_s} << QString();
}

// The first language the desktop asks for that is English or translated.
void TestTranslations::chooseLanguage()
{
    QFETCH(QStringList, asked);
    QFETCH(QString, chosen);
    QCOMPARE(quorvane::chooseLanguage(asked, kLanguages), chosen);
}

void TestTranslations::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString &language : kLanguages)
        for (const char *window : kGameWindows)
            QTest::addRow("%s, %s", qPrintable(language), window)
                << language << QString::fromLatin1(window);
}

// Every caption, title and label of the window in the language: translated where the English
// is, in its control's place and size as in English, and within the room the control gives it
// (or, where the English text already overflows, no wider than the English).
void TestTranslations::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    const auto english = open(window);
    QVERIFY(english);
    const Measured before = measure(english.get());
    QVERIFY(use(language));
    const auto translated = open(window);
    QVERIFY(translated);
    // The review sizes itself to its table, whose columns are as wide as their texts in each
    // language (Widget-ReviewFits sees them whole); its other texts are measured where the
    // English window stood, at its size.
    if (window == u"review"_s) {
        translated->setGeometry(english->geometry());
        QTRY_COMPARE(translated->geometry(), english->geometry());
        if (QLayout *layout = translated->layout())
            layout->activate();
    }
    const Measured after = measure(translated.get());

    QCOMPARE(translated->size(), english->size());
    const auto rect = [](QRect r) {
        return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList moved;
    for (const auto &[name, place] : before.places) {
        const auto now = after.places.find(name);
        if (now != after.places.end() && after.growing.count(name)) {
            // Grown to its text: same corner and height, inside its parent, over no control it
            // did not cover before.
            const QRect grown = now->second;
            bool fits = grown.topLeft() == place.topLeft() && grown.height() == place.height() &&
                        after.growing.at(name).contains(grown);
            for (const QRect &other : after.neighbours.at(name))
                fits = fits && (!grown.intersects(other) || place.intersects(other));
            if (!fits)
                moved << u"%1 %2 grows to %3 over the window's edge or another control"_s.arg(
                    name, rect(place), rect(grown));
            continue;
        }
        if (now == after.places.end() || now->second != place)
            moved << u"%1 %2 -> %3"_s.arg(
                name, rect(place), now == after.places.end() ? u"gone"_s : rect(now->second));
    }
    QVERIFY2(moved.isEmpty(), qPrintable(u"moved: "_s + moved.join(u"; "_s)));

    QStringList misfits;
    QStringList untranslated;
    for (const auto &[name, room] : after.rooms) {
        const auto was = before.rooms.find(name);
        QVERIFY2(was != before.rooms.end(), qPrintable(name + u" has no English text"_s));
        if (room.needs > std::max(room.has, was->second.needs))
            misfits << u"%1 \"%2\": needs %3 px, has %4"_s.arg(name, room.text)
                           .arg(room.needs)
                           .arg(std::max(room.has, was->second.needs));
        if (room.text == was->second.text)
            untranslated << name;
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"; "_s)));
    for (const Sample &sample : kSamples) {
        if (language != QLatin1String(sample.language) || window != QLatin1String(sample.window))
            continue;
        const auto room = after.rooms.find(QString::fromLatin1(sample.control));
        QVERIFY2(room != after.rooms.end(), sample.control);
        QCOMPARE(room->second.text, QString::fromUtf8(sample.text));
    }
    // Some texts read the same in a language as in English (a number, "OK", a name); most do
    // not.
    QVERIFY2(untranslated.size() * 2 < qsizetype(after.rooms.size()) || after.rooms.size() < 3,
             qPrintable(u"mostly English: "_s + untranslated.join(u", "_s)));
}

void TestTranslations::dayCaptionFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// The line that says the day's game is on the board, empty while the window is measured above,
// fits its place in every language, on the date with the widest digits.
void TestTranslations::dayCaptionFits()
{
    QFETCH(QString, language);
    QVERIFY(use(language));
    game.history.games.clear(); // no day played yet
    game.services.now = [] { return QDateTime(QDate(2028, 8, 28), QTime(20, 0)); };
    const auto window = open(u"main"_s);
    auto *main = qobject_cast<MainWindow *>(window.get());
    QVERIFY(main);
    main->todaysGame();
    auto *caption = main->findChild<QLabel *>(u"dylbl"_s);
    QVERIFY(caption);
    QVERIFY(caption->text().endsWith(u"2028-08-28"_s));
    const int needs = caption->fontMetrics().horizontalAdvance(caption->text());
    QVERIFY2(needs <= caption->contentsRect().width(),
             qPrintable(u"\"%1\" needs %2 px, has %3"_s.arg(caption->text())
                            .arg(needs)
                            .arg(caption->contentsRect().width())));
    main->giveUp();
    game.services.now = nullptr;
}

void TestTranslations::acceleratorsDistinct_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString &language : QStringList{QString()} + kLanguages)
        for (const char *window : kGameWindows)
            QTest::addRow("%s, %s", language.isEmpty() ? "English" : qPrintable(language), window)
                << language << QString::fromLatin1(window);
}

// No two items of a menu share their Alt key, nor two controls of a window (its menu bar's
// titles among them), so that every one is reached from the keyboard.
void TestTranslations::acceleratorsDistinct()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QVERIFY(use(language));
    const auto shownWindow = open(window);
    QVERIFY(shownWindow);
    QStringList clashes;
    // What each item answers to: its caption's access key, or a key of Alt and a letter that
    // the code gives it (Pause, "II", answers to Alt+P).
    using Keyed = QList<std::pair<QString, QKeySequence>>;
    const auto keyed = [](const QString &text, const QKeySequence &given = {}) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        return std::pair{text, mnemonic.isEmpty() ? given : mnemonic};
    };
    const auto check = [&](const QString &where, const Keyed &items) {
        std::map<QString, QString> taken;
        for (const auto &[text, sequence] : items) {
            const QString key = sequence.toString();
            if (!key.startsWith(u"Alt+"_s))
                continue;
            const auto [at, added] = taken.emplace(key, text);
            if (!added)
                clashes << u"%1: \"%2\" and \"%3\" (%4)"_s.arg(where, at->second, text, key);
        }
    };
    Keyed controls;
    for (QWidget *widget : shownWindow->findChildren<QWidget *>()) {
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *menu : bar->actions())
                controls << keyed(menu->text());
        } else if (auto *menu = qobject_cast<QMenu *>(widget)) {
            Keyed items;
            for (QAction *item : menu->actions())
                items << keyed(item->text());
            check(u"the menu "_s + shown(menu->title()), items);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            controls << keyed(button->text(), button->shortcut());
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            controls << keyed(box->title());
        } else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy()) {
            controls << keyed(label->text());
        }
    }
    check(u"the window"_s, controls);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u"; "_s)));
}

void TestTranslations::cataloguesComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every text of the catalogue is translated, in each of the language's plural forms, and keeps
// the placeholders of its English (a vanished or obsolete text reads as not translated).
void TestTranslations::cataloguesComplete()
{
    QFETCH(QString, language);
    QFile file(buildPath(QUORVANE_SOURCE_TRANSLATIONS) + u"/quorvane_"_s + language + u".ts"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    QStringList problems;
    int messages = 0;
    static const QRegularExpression placeholder(u"%L?(\\d|n)"_s);
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    // A carriage return stands in the catalogue as an element of its own (<byte value="xd"/>).
    const auto text = [&xml] { return xml.readElementText(QXmlStreamReader::SkipChildElements); };
    // A text with plural forms has one translation a form, each with the source's placeholders.
    bool plural = false;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message"_s) {
            plural = xml.attributes().value(u"numerus"_s) == u"yes"_s;
        } else if (xml.name() == u"source"_s) {
            source = text();
        } else if (xml.name() == u"translation"_s) {
            ++messages;
            const QString type = xml.attributes().value(u"type"_s).toString();
            QStringList forms;
            if (plural) {
                while (xml.readNextStartElement())
                    forms << text();
            } else {
                forms << text();
            }
            if (!type.isEmpty() || forms.isEmpty() || forms.contains(QString()))
                problems << u"not translated: "_s + source;
            else if (plural && forms.size() != pluralForms(language))
                problems << u"%1 plural forms where the language has %2: "_s.arg(forms.size())
                                    .arg(pluralForms(language)) +
                                source;
            else if (std::any_of(forms.cbegin(), forms.cend(), [&](const QString &form) {
                         return placeholders(form) != placeholders(source);
                     }))
                problems << u"placeholders differ: "_s + source;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 100);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
}

namespace {

QString readSource(const char *folder, const QString &name)
{
    QFile file(buildPath(folder) + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Every translation of a catalogue (each plural form too), one a line.
QString translations(const QString &language)
{
    QFile file(buildPath(QUORVANE_SOURCE_TRANSLATIONS) + u"/quorvane_"_s + language + u".ts"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList found;
    bool plural = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message"_s)
            plural = xml.attributes().value(u"numerus"_s) == u"yes"_s;
        // A plural's translation holds its forms.
        else if ((xml.name() == u"translation"_s && !plural) || xml.name() == u"numerusform"_s)
            found << xml.readElementText(QXmlStreamReader::SkipChildElements);
    }
    return found.join(u'\n');
}

QString guide(const QString &language)
{
    return readSource(QUORVANE_SOURCE_DOCS,
                      language.isEmpty() ? u"help.html"_s : u"help."_s + language + u".html"_s);
}

} // namespace

void TestTranslations::keepsItsWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("instead");
    // The game history; "Spielverlauf" is the course of one game.
    QTest::newRow("de history") << u"de"_s << u"Verlauf"_s << u"Spielchronik"_s;
    QTest::newRow("it history") << u"it"_s << u"cronologia"_s << u"storico"_s;
    QTest::newRow("it secret") << u"it"_s << u"soluzion[ei]"_s << u"numero segreto"_s;
    // A digit after an article reads "il 1", "il 8".
    QTest::newRow("it digit") << u"it"_s << u"\\b(il|lo|l') ?%\\d"_s << u"la cifra %1"_s;
    // A line may not break before the high punctuation nor inside the guillemets.
    QTest::newRow("fr punctuation")
        << u"fr"_s << u" [:;?!\u00bb]|\u00ab |&laquo; | &raquo;"_s << u"a no-break space"_s;
    QTest::newRow("fr apostrophe") << u"fr"_s << u"\u2019"_s << u"'"_s;
    QTest::newRow("it apostrophe") << u"it"_s << u"\u2019"_s << u"'"_s;
    QTest::newRow("es titles") << u"es"_s << u"TELMORANS :"_s << u"TELMORANS:"_s;
    QTest::newRow("it titles") << u"it"_s << u"TELMORANS :"_s << u"TELMORANS:"_s;
}

// A catalogue and its guide say each thing with one word, and set their texts as the language
// does.
void TestTranslations::keepsItsWords()
{
    QFETCH(QString, language);
    QFETCH(QString, wrong);
    QFETCH(QString, instead);
    const QRegularExpression pattern(wrong);
    QVERIFY(pattern.isValid());
    QStringList found;
    const std::pair<QString, QString> sources[] = {{u"the catalogue"_s, translations(language)},
                                                   {u"the guide"_s, guide(language)}};
    for (const auto &[where, text] : sources) {
        QVERIFY2(!text.isEmpty(), qPrintable(where + u" is empty or missing"_s));
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            found << u"%1: \"%2\""_s.arg(
                where,
                text.mid(std::max(0, int(match.capturedStart()) - 30), match.capturedLength() + 60)
                    .simplified());
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(u"\"%1\" where \"%2\" belongs: %3"_s.arg(
                                  wrong, instead, found.join(u"; "_s))));
}

void TestTranslations::repairToolNamedAsItsEntries_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("installerLanguage");
    // The installer's names of the languages (NSIS's).
    static const std::map<QString, QString> installerNames{
        {u"de"_s, u"GERMAN"_s},          {u"fr"_s, u"FRENCH"_s},
        {u"es"_s, u"SPANISH"_s},         {u"it"_s, u"ITALIAN"_s},
        {u"pt_BR"_s, u"PORTUGUESEBR"_s}, {u"ru"_s, u"RUSSIAN"_s},
        {u"zh_CN"_s, u"SIMPCHINESE"_s},  {u"zh_TW"_s, u"TRADCHINESE"_s},
        {u"pl"_s, u"POLISH"_s},          {u"ja"_s, u"JAPANESE"_s},
        {u"tr"_s, u"TURKISH"_s},         {u"ko"_s, u"KOREAN"_s},
        {u"uk"_s, u"UKRAINIAN"_s},       {u"nl"_s, u"DUTCH"_s}};
    QTest::newRow("English") << QString() << u"ENGLISH"_s;
    for (const QString &language : kLanguages) {
        const auto name = installerNames.find(language);
        QTest::newRow(qPrintable(language))
            << language << (name == installerNames.end() ? u"(none)"_s : name->second);
    }
}

// The notices and the guide send the player to the repair tool by the name its menu entry has
// in the same language: the Linux desktop entry's and the one the Windows installer makes.
void TestTranslations::repairToolNamedAsItsEntries()
{
    QFETCH(QString, language);
    QFETCH(QString, installerLanguage);
    const QString desktop =
        readSource(QUORVANE_SOURCE_PACKAGING, u"org.telmorans.QuorvaneRepair.desktop.in"_s);
    const QString key = language.isEmpty() ? u"Name"_s : u"Name[%1]"_s.arg(language);
    const auto onLinux = QRegularExpression(u"^"_s + QRegularExpression::escape(key) + u"=(.+)$"_s,
                                            QRegularExpression::MultilineOption)
                             .match(desktop);
    QVERIFY2(onLinux.hasMatch(), qPrintable(u"the desktop entry has no "_s + key));
    const QString name = onLinux.captured(1).trimmed();

    const QString installer = readSource(QUORVANE_SOURCE_PACKAGING, u"windows/installer.nsi"_s);
    const auto onWindows =
        QRegularExpression(u"^!define REPAIR_ENTRY_%1 \"([^\"]+)\"$"_s.arg(installerLanguage),
                           QRegularExpression::MultilineOption)
            .match(installer);
    QVERIFY2(onWindows.hasMatch(),
             qPrintable(u"the installer names no entry in "_s + installerLanguage));
    QCOMPARE(onWindows.captured(1), name);

    QVERIFY(use(language));
    QList<const char *> notices{
        "The Quorvane already open./ Run Quorvane Repair from startup menu"};
    // The English start-up error names the tool by its window's title, as it always has; the
    // translations by its entry.
    if (!language.isEmpty())
        notices << "Run \"Repair The Quorvane.\" from start >All Programs./Installed files "
                   "missing. Contact: TELMORANS\r\n*Please Run this program as an administrator.";
    for (const char *notice : std::as_const(notices)) {
        const QString said = QCoreApplication::translate("quorvane::GameStart", notice);
        QVERIFY2(said != QString::fromUtf8(notice) || language.isEmpty(),
                 qPrintable(u"not translated: "_s + QString::fromUtf8(notice)));
        QVERIFY2(said.contains(name), qPrintable(u"\""_s + said + u"\" does not name "_s + name));
    }
    QVERIFY2(guide(language).contains(u"<b>"_s + name + u"</b>"_s),
             qPrintable(u"the guide does not name "_s + name));
}

QUORVANE_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
