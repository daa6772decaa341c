// languages.h: the languages the game is translated into besides English, as the build found
// their catalogues (translations/quorvane_<language>.ts): "de", "pt_BR", "zh_TW", ...
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane::test {

inline QStringList translatedLanguages()
{
    return QStringLiteral(QUORVANE_LANGUAGES).split(u',');
}

} // namespace quorvane::test
