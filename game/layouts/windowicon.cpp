// windowicon.cpp: the window icon from its built-in pixels.
#include "layouts/windowicon.h"

#include <QImage>
#include <QPixmap>

namespace quorvane {

QIcon builtInWindowIcon()
{
    QIcon icon;
    for (int i = 0; i < windowicon::kSizeCount; ++i) {
        const windowicon::Pixels &size = windowicon::kSizes[i];
        // The image only borrows the pixels; the pixmap copies them.
        const QImage image(reinterpret_cast<const uchar *>(size.pixels), size.side, size.side,
                           size.side * int(sizeof(quint32)), QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace quorvane
