// windowfixture.h: the main window as the window tests open and play it.
#pragma once

#include "gamefixture.h"
#include "layouts/picturebox.h"
#include "mainwindow/mainwindow.h"

#include <QPushButton>

#include <memory>

namespace quorvane::test {

// A loaded main window over a score file holding `score` ("<missing>": none), shown.
inline std::unique_ptr<MainWindow> openMainWindow(GameFixture &game, const QByteArray &score = "0")
{
    if (score != "<missing>")
        GameFixture::writeFile(game.services.paths.scoreFile(), score);
    auto window = std::make_unique<MainWindow>(game.services);
    window->load();
    window->show();
    return window;
}

// Types the four digits into the active row and presses its Ok.
inline void playRow(MainWindow &window, QStringView digits)
{
    const int row = window.state().currentRow;
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(window.cell(row, i), Qt::Key(Qt::Key_0 + digits.at(i).digitValue()));
    window.rowButton(row)->click();
}

} // namespace quorvane::test
