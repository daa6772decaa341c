// traywindow.cpp: the digit tray.
#include "entry/traywindow.h"

#include "ui_traywindow.h"

#include "layouts/classiccolours.h"
#include "layouts/layoutfonts.h"
#include "layouts/picturebox.h"
#include "layouts/shapewidget.h"
#include "mainwindow/pictures.h"

namespace quorvane {

namespace {

// The tray's outer frame is 1995 twips wide, and it stands 2400 twips below the main window's
// top edge.
constexpr int kOuterWidth = 1995 / 15;
constexpr int kDrop = 2400 / 15;
// The selection frame stands 45 twips out from the chosen square.
constexpr int kFrameMargin = 45 / 15;

} // namespace

TrayWindow::TrayWindow(const GamePaths &paths, QWidget *mainWindow)
    : QWidget(nullptr), ui(std::make_unique<Ui::TrayWindow>())
{
    ui->setupUi(this);
    applyLayoutFonts(this);
    applyClassicColours(this);
    // A small tool window: no taskbar button, no maximise button, fixed size.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(size());

    m_frame = findChild<ShapeWidget *>(QStringLiteral("scltnsqr"));
    for (int i = 0; i < kSquares; ++i) {
        PictureBox *square = findChild<PictureBox *>(QStringLiteral("tray_%1").arg(i));
        Q_ASSERT(square);
        m_squares[i] = square;
        // A picture that cannot be loaded leaves its square white; the digit still works.
        if (auto picture = loadPicture(paths.digitPicture(i + 1), devicePixelRatioF()))
            square->setPicture(*picture);
        square->setAccessibleName(QStringLiteral("Digit %1").arg(i + 1));
        connect(square, &PictureBox::clicked, this, [this, i] { select(i); });
        connect(square, &PictureBox::doubleClicked, this, [this, i] { emit digitChosen(i + 1); });
    }

    m_mainWindow = mainWindow;
}

TrayWindow::~TrayWindow() = default;

void TrayWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed || !m_mainWindow)
        return;
    m_placed = true;
    const QPoint main = m_mainWindow->frameGeometry().topLeft();
    // Not clamped to the screen: near the left edge the tray stands partly off it.
    move(main.x() - kOuterWidth, main.y() + kDrop);
}

void TrayWindow::select(int index)
{
    const QPoint square = m_squares[index]->pos();
    m_frame->move(square.x() - kFrameMargin, square.y() - kFrameMargin);
}

} // namespace quorvane
