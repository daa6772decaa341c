// quietlabel.cpp: labels read when asked, never announced.
#include "layouts/quietlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace quorvane {

namespace {

constexpr char kQuietProperty[] = "quorvane.quietLabel";

class QuietLabelAccessible : public QAccessibleWidget
{
public:
    explicit QuietLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text().trimmed();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *quietLabels(const QString &key, QObject *object)
{
    if (key != QLatin1String("QLabel") || !object->property(kQuietProperty).toBool())
        return nullptr;
    return new QuietLabelAccessible(static_cast<QLabel *>(object));
}

} // namespace

void makeQuiet(QLabel *label)
{
    static const bool installed = [] {
        QAccessible::installFactory(quietLabels);
        return true;
    }();
    Q_UNUSED(installed)
    label->setProperty(kQuietProperty, true);
    // A label with a name of its own raises no event when its text changes; the interface
    // above reads the text instead of this name.
    label->setAccessibleName(label->objectName());
    // An interface made for the label before, without the property, would stay in use.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(label)) {
        if (!dynamic_cast<QuietLabelAccessible *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace quorvane
