// layoutfonts.cpp: fractional point sizes and stand-ins for the layouts' faces.
#include "layouts/layoutfonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QMenuBar>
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

// The face that gives the language its letters, if it takes them from one.
QString &languageFace()
{
    static QString face;
    return face;
}

// The desktop's own font, for menus and boxes, as it was before any language's.
const QFont &desktopFont()
{
    static const QFont desktop = QApplication::font();
    return desktop;
}

// Whether the language's face has been looked up among the installed ones since it was
// chosen.
bool &faceSettled()
{
    static bool settled = true;
    return settled;
}

// Looks the language's face up (the first time a window takes it): where the desktop lacks it
// (Windows, which has its own), nothing changes; else menus and boxes take it too, at the
// desktop's size, since boxes are laid out to their texts and a menu bar keeps its height
// (applyLayoutFonts).
void settleFace()
{
    if (faceSettled())
        return;
    faceSettled() = true;
    QString &face = languageFace();
    if (!QFontDatabase::hasFamily(face)) {
        face.clear();
        return;
    }
    QFont font = desktopFont();
    font.setFamilies(QStringList(QFontInfo(font).family()) << face);
    QApplication::setFont(font);
}

} // namespace

QString faceOfLanguage()
{
    settleFace();
    return languageFace();
}

void useFacesOfLanguage(const QString &language)
{
    const QString face =
        language == QLatin1String("ja") ? QStringLiteral("IPAGothic")
        : language.startsWith(QLatin1String("zh")) || language == QLatin1String("ko")
            ? QStringLiteral("WenQuanYi Micro Hei")
            : QString();
    if (face == languageFace())
        return;
    if (QApplication::font() != desktopFont())
        QApplication::setFont(desktopFont());
    // Looked up when a window first takes it: nothing of the fonts is read before the first
    // window shows (see applyLayoutFonts).
    languageFace() = face;
    faceSettled() = face.isEmpty();
}

QFont withLanguageFace(QFont font)
{
    settleFace();
    const QString &face = languageFace();
    if (face.isEmpty())
        return font;
    // The largest size at which a line of the language's letters is no taller than a line of
    // the font's own, so that it takes no more room than the layout gave it (a menu bar keeps
    // its height, a label its place); found once a font.
    static QHash<QString, qreal> sizes;
    const QString key = face + font.key();
    auto size = sizes.constFind(key);
    // The font's faces with their stand-ins before the language's: a face the desktop lacks
    // would otherwise give way to the language's for every letter.
    QStringList families;
    for (const QString &family :
         font.families().isEmpty() ? QStringList(font.family()) : font.families())
        families << family << QFont::substitutes(family);
    families.removeAll(face);
    font.setFamilies(QStringList(families) << face);
    if (font.pointSizeF() <= 0)
        return font;
    if (size == sizes.cend()) {
        // Measured as a label measures its text. A letter of each kind the face gives.
        const QString latin = QStringLiteral("Ag");
        const QString letters =
            latin + (face == QLatin1String("IPAGothic") ? QStringLiteral("\u65b0\u3042")
                                                        : QStringLiteral("\u65b0\ud55c"));
        QFont own = font;
        own.setFamilies(families);
        const int height = QFontMetrics(own).size(0, latin).height();
        QFont sized = font;
        qreal fits = font.pointSizeF();
        for (; fits > font.pointSizeF() * 0.75; fits -= 0.25) {
            sized.setPointSizeF(fits);
            if (QFontMetrics(sized).size(0, letters).height() <= height)
                break;
        }
        size = sizes.insert(key, fits);
    }
    font.setPointSizeF(*size);
    return font;
}

void applyLayoutFonts(QWidget *root, LanguageFace use)
{
    substituteMissingFaces();
    if (!root)
        return;
    if (use == LanguageFace::Given)
        settleFace();
    const bool faces = use == LanguageFace::Given && !languageFace().isEmpty();
    // Parents come before their children, so that a child that inherits the size sees it.
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *widget : std::as_const(widgets)) {
        const QVariant size = widget->property(kLayoutPointSizeProperty);
        // A font the layout gives (its face or its size) is followed by the language's face,
        // where it takes one; the others inherit it.
        const bool named = widget->font().resolveMask() &
                           (QFont::FamilyResolved | QFont::FamiliesResolved | QFont::SizeResolved);
        if (!size.isValid() && !(named && faces))
            continue;
        QFont font = widget->font();
        if (size.isValid())
            font.setPointSizeF(size.toDouble());
        widget->setFont(named && faces ? withLanguageFace(font) : font);
    }
    // A menu bar is as tall as its titles in the layout's face: one with the language's face
    // keeps that height.
    if (faces) {
        for (auto *bar : root->findChildren<QMenuBar *>()) {
            QFont own = bar->font();
            QStringList families = own.families();
            families.removeAll(languageFace());
            own.setFamilies(families);
            QMenuBar probe;
            probe.setFont(own);
            probe.addAction(QStringLiteral("Ag"));
            bar->setFixedHeight(probe.sizeHint().height());
            // Its titles in the language's letters at a size that fits that height: a title
            // taller than the bar would be put away behind the bar's extension button.
            bar->setFont(withLanguageFace(own));
        }
    }
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget->property(kLayoutAutoSizeProperty).toBool())
            widget->resize(widget->size().expandedTo(widget->sizeHint()));
    }
}

} // namespace quorvane
