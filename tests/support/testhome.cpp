// testhome.cpp: a temporary home folder for one test program.
#include "testhome.h"

#include <QDir>

namespace quorvane::test {

TestHome::TestHome()
{
    QDir(path()).mkpath(QStringLiteral("Documents"));
}

} // namespace quorvane::test
