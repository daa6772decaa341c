// layoutfonts.cpp: fractional point sizes and stand-ins for the layouts' faces.
#include "layouts/layoutfonts.h"

#include <QFont>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace quorvane {
namespace {

// The layouts name the faces of the desktop they were drawn on, and their controls are sized
// to the captions in those faces. Where a face is missing, the desktop's default sans face is
// wider and cuts captions short; Liberation Sans has Arial's widths and keeps every caption
// of the old bitmap sans face inside its control too. Arimo is the same design by another
// name.
void substituteMissingFaces()
{
    static const bool installed = [] {
        const QStringList standIns{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
        // Qt tries a face itself before its stand-ins, so no look-up of the installed faces
        // is needed (and that look-up costs a fifth of the start-up).
        for (const QString &face : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")})
            QFont::insertSubstitutions(face, standIns);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace

void applyLayoutFonts(QWidget *root)
{
    substituteMissingFaces();
    if (!root)
        return;
    // Parents come before their children, so that a child that inherits the size sees it.
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *widget : std::as_const(widgets)) {
        const QVariant size = widget->property(kLayoutPointSizeProperty);
        if (!size.isValid())
            continue;
        QFont font = widget->font();
        font.setPointSizeF(size.toDouble());
        widget->setFont(font);
    }
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget->property(kLayoutAutoSizeProperty).toBool())
            widget->resize(widget->size().expandedTo(widget->sizeHint()));
    }
}

} // namespace quorvane
