// language.cpp: choosing and installing the translation.
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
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

QStringList availableLanguages(const QString &folder)
{
    QStringList languages;
    const QStringList files =
        QDir(folder).entryList({kPrefix + QLatin1String("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.mid(kPrefix.size()).chopped(3));
    return languages;
}

bool installLanguage(const QString &folder, const QString &language)
{
    auto *texts = new QTranslator(QCoreApplication::instance());
    if (!texts->load(kPrefix + language, folder) || !QCoreApplication::installTranslator(texts)) {
        delete texts;
        return false;
    }
    // Qt's own texts (the message boxes' Yes and No) from the system's Qt translations; without
    // them those few stay English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(QLatin1String("qtbase_") + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(qt))
        delete qt;
    return true;
}

QString installTranslations(const QString &folder)
{
    const QString language =
        chooseLanguage(QLocale::system().uiLanguages(), availableLanguages(folder));
    return !language.isEmpty() && installLanguage(folder, language) ? language : QString();
}

} // namespace quorvane
