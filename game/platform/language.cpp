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
        const QString code = QLocale::languageToCode(locale.language());
        if (available.contains(code))
            return code;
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
    for (const QString &name : asked) {
        const QString code = QLocale::languageToCode(QLocale(name).language());
        if (QFileInfo::exists(QDir(folder).filePath(kPrefix + code + QLatin1String(".qm"))))
            available.append(code);
    }
    const QString language = chooseLanguage(asked, available);
    return !language.isEmpty() && installLanguage(folder, language) ? language : QString();
}

} // namespace quorvane
