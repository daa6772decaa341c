// messages.h: every message box of the game goes through this one interface, so that a test
// can read what was asked and answer it instead of blocking on a modal dialog.
#pragma once

#include <QString>

class QWidget;

namespace quorvane {

class MessageBoxes
{
public:
    enum class Icon { Information, Question, Critical };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~MessageBoxes() = default;

    // Shows a modal box and returns the player's answer. With YesNo, No is the default button.
    virtual Answer ask(QWidget *parent, Icon icon, const QString &title, const QString &text,
                       Buttons buttons = Buttons::Ok) = 0;

    void inform(QWidget *parent, const QString &title, const QString &text)
    {
        ask(parent, Icon::Information, title, text, Buttons::Ok);
    }
};

} // namespace quorvane
