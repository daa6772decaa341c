// deferredicons.cpp: an icon engine that makes its icon on first use.
#include "layouts/deferredicons.h"

#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <functional>

namespace quorvane {

namespace {

// Puts off making two toolbar arrow icons until they are needed. DeferredIconStyle::standardIcon
// wraps a callback in this engine, and the first drawing, size or null query runs it through
// icon(); later queries use the icon kept. Other standard icons pass straight to the base style.
class DeferredIconEngine final : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asking whether the icon is null makes it too, so even this check ends the delay.
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("quorvane.deferred"); }
    // Copies the callback and the icon as they stand: a clone taken before first use makes an icon
    // of its own.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon &icon()
    {
        // A set callback means "not made yet". It is cleared after one run, so a null result is
        // kept and not tried again.
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle *base) : QProxyStyle(base)
{}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                      const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The option lives on the caller's stack; the widget may be gone by the time the icon is
    // drawn. Only its direction matters to these arrows.
    const Qt::LayoutDirection direction =
        option ? option->direction : (widget ? widget->layoutDirection() : Qt::LeftToRight);
    // The icon may outlive the style, so the pointer is guarded; once the style is gone, the
    // callback gives a null icon. It calls the base style because this one would only return
    // another deferred icon.
    const QPointer<const QStyle> base(baseStyle());
    return QIcon(new DeferredIconEngine([base, standardIcon, direction] {
        if (!base)
            return QIcon();
        QStyleOption at;
        at.direction = direction;
        return base->standardIcon(standardIcon, &at, nullptr);
    }));
}

} // namespace quorvane
