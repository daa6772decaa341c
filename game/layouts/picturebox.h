// picturebox.h: a picture box: a back colour, an optional border, and a picture drawn at its
// own size from the top-left corner of the client area, never scaled.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>

namespace quorvane {

class PictureBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);

    const QPixmap &picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }
    void setPicture(const QPixmap &picture);
    void clearPicture();

signals:
    void focusReceived();
    // Keys that reach the box; Tab and Shift+Tab move the focus before they get here.
    void keyDown(QKeyEvent *event);
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QColor m_backColor = Qt::white;
    QPixmap m_picture;
};

} // namespace quorvane
