// language.cpp: choosing and installing the translation.
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvane {

namespace {

const QLatin1String kPrefix("quorvane_");

// The catalogues a locale reads, the closest first. A language the game has for one country
// only (Brazilian Portuguese) serves the others too; Chinese is by its script, which a
// territory alone (Hong Kong, Macao, Taiwan) implies.
QStringList catalogueNames(const QLocale &locale)
{
    if (locale.language() == QLocale::Chinese)
        return {locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh_TW")
                                                                 : QStringLiteral("zh_CN")};
    const QString language = QLocale::languageToCode(locale.language());
    QStringList names{language + QLatin1Char('_') + QLocale::territoryToCode(locale.territory()),
                      language};
    if (locale.language() == QLocale::Portuguese)
        names << QStringLiteral("pt_BR");
    return names;
}

} // namespace

QString chooseLanguage(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &asked : uiLanguages) {
        const QLocale locale(asked);
        // "C" and names QLocale does not know read as the C locale: no language asked.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        if (locale.language() == QLocale::English)
            return {};
        for (const QString &name : catalogueNames(locale))
            if (available.contains(name))
                return name;
    }
    return {};
}

bool installLanguage(const QString &folder, const QString &language)
{
    auto *texts = new QTranslator(QCoreApplication::instance());
    if (!texts->load(kPrefix + language, folder) || !QCoreApplication::installTranslator(texts)) {
        delete texts;
        return false;
    }
    // Qt's own texts (the message boxes' Yes and No) from the system's Qt translations, or from
    // the game's own folder where the Qt is the game's (Windows); without them those few stay
    // English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    const QString qtTexts = QLatin1String("qtbase_") + language;
    if (!(qt->load(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
          qt->load(qtTexts, folder)) ||
        !QCoreApplication::installTranslator(qt))
        delete qt;
    return true;
}

QString installTranslations(const QString &folder)
{
    // The folder is not listed (a listing's name filter costs the start-up a regular
    // expression engine): only the files of the languages asked for are looked for.
    const QStringList asked = QLocale::system().uiLanguages();
    QStringList available;
    for (const QString &name : asked)
        for (const QString &code : catalogueNames(QLocale(name)))
            if (!available.contains(code) &&
                QFileInfo::exists(QDir(folder).filePath(kPrefix + code + QLatin1String(".qm"))))
                available.append(code);
    const QString language = chooseLanguage(asked, available);
    return !language.isEmpty() && installLanguage(folder, language) ? language : QString();
}

} // namespace quorvane
