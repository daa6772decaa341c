// language.h: the language the programs' texts are shown in.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// The language of the texts for a desktop that asks for uiLanguages, most wanted first
// ("de-DE", "pt-PT", "zh-Hant-HK", ...), when the programs have translations into available
// ("de", "pt_BR", "zh_TW", ...): the first language asked for that is either English or
// available, by its country's catalogue first (pt_BR for Brazil), then the language's own,
// and Brazilian Portuguese for any Portuguese; Chinese by its script (zh_CN for Simplified,
// zh_TW for Traditional). Empty for English, which the texts are written in, and when none is
// available.
QString chooseLanguage(const QStringList &uiLanguages, const QStringList &available);

// Installs the translation into language of the programs' texts from folder (its
// quorvane_<language>.qm), and Qt's own for its standard buttons. False, and nothing
// installed, when folder has no such translation.
bool installLanguage(const QString &folder, const QString &language);

// Installs the translation of the programs' texts from folder, and Qt's own for its standard
// buttons, in the language the desktop asks for (QLocale::system().uiLanguages(), which follow
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG). Returns that language, or an empty string when the
// texts stay English. Call once the application object exists, before any window is built.
QString installTranslations(const QString &folder);

} // namespace quorvane
