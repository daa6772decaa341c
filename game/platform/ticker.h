// ticker.h: a repeating timer behind an interface, so that tests deliver ticks one by one.
#pragma once

#include <QObject>
#include <QTimer>

namespace quorvane {

class Ticker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void tick();
};

// A QTimer with a fixed interval; nothing runs while it is stopped.
class TimerTicker : public Ticker
{
public:
    explicit TimerTicker(int intervalMs, QObject *parent = nullptr) : Ticker(parent)
    {
        m_timer.setInterval(intervalMs);
        m_timer.setTimerType(Qt::CoarseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Ticker::tick);
    }
    void start() override
    {
        // Enabling a running timer leaves its phase alone, as re-enabling an enabled one should.
        if (!m_timer.isActive())
            m_timer.start();
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace quorvane
