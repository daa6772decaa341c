// tst_deferredicons.cpp: the style that leaves the menu bar's hidden extension icon unread.
#include "testhome.h"

#include "layouts/deferredicons.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

using quorvane::DeferredIconStyle;

class DeferredIconsTest : public QObject
{
    Q_OBJECT

    static QImage imageOf(const QIcon &icon, int side)
    {
        return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    // First of all: once an icon has been read, the plugins are in this process for good.
    void menuBarLoadsNoImagePlugin()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the process's memory map");
#else
        QApplication::setStyle(
            new DeferredIconStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        QMainWindow window;
        window.setMenuBar(new QMenuBar);
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY2(!mapped.contains("/imageformats/"), "an image plugin was loaded");
#endif
    }

    // The icon, when it is drawn, is the base style's own, arrow direction included.
    void extensionIconIsTheBaseStyles_data()
    {
        QTest::addColumn<int>("pixmap");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("side");
        const auto h = int(QStyle::SP_ToolBarHorizontalExtensionButton);
        const auto v = int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("horizontal") << h << Qt::LeftToRight << 16;
        QTest::newRow("horizontal, right to left") << h << Qt::RightToLeft << 16;
        QTest::newRow("horizontal, large") << h << Qt::LeftToRight << 32;
        QTest::newRow("vertical") << v << Qt::LeftToRight << 16;
    }
    void extensionIconIsTheBaseStyles()
    {
        QFETCH(int, pixmap);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, side);
        const auto which = QStyle::StandardPixmap(pixmap);
        std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        DeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyleOption option;
        option.direction = direction;

        const QIcon icon = deferred.standardIcon(which, &option);
        const QImage expected = imageOf(base->standardIcon(which, &option), side);
        QVERIFY(!expected.isNull());
        QVERIFY(!icon.isNull());
        QCOMPARE(imageOf(icon, side), expected);
        // A copy draws the same, also after the original was drawn.
        QCOMPARE(imageOf(QIcon(icon), side), expected);
    }

    // Other icons are the base style's, unchanged.
    void otherIconsAreForwarded()
    {
        std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        DeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(imageOf(deferred.standardIcon(QStyle::SP_MessageBoxInformation), 32),
                 imageOf(base->standardIcon(QStyle::SP_MessageBoxInformation), 32));
    }

    // An icon that outlives its style draws nothing rather than crash.
    void iconOutlivingItsStyleIsEmpty()
    {
        QIcon icon;
        {
            DeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
            icon = deferred.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        }
        QVERIFY(icon.pixmap(16, 16).isNull());
    }
};

QUORVANE_TEST_MAIN(DeferredIconsTest)
#include "tst_deferredicons.moc"
