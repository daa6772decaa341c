// testhome.h: every test runs in a temporary home folder of its own, never the real one.
#pragma once

#include "buildhome.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace quorvane::test {

// Points HOME and the XDG folders at a fresh temporary folder, as the build's generators do,
// with a Documents folder in it. Constructed before the application object, so that Qt's
// standard paths see it from the start.
class TestHome : public BuildHome
{
public:
    TestHome();
    QString documents() const { return path() + QStringLiteral("/Documents"); }
};

} // namespace quorvane::test

// QTEST_MAIN and QTEST_GUILESS_MAIN with a temporary home folder set up first.
#define QUORVANE_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        quorvane::test::TestHome home;                                                             \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

#define QUORVANE_GUILESS_TEST_MAIN(TestObject)                                                     \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        quorvane::test::TestHome home;                                                             \
        QCoreApplication app(argc, argv);                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
