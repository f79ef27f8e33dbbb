#include "ui/svgart.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace dovik {

QImage RenderSvg(const QString &resource, QSize logical, qreal ratio)
{
    const QSize pixels(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);

    QSvgRenderer renderer;
    if (!QFile::exists(resource) || !renderer.load(resource)) {
        qWarning("Pictures: cannot render %s", qPrintable(resource));
        image.fill(Qt::black);
        return image;
    }
    // The art paints its own opaque background; what it leaves uncovered stays
    // transparent, so a gap shows up in the tests instead of being hidden.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    return image;
}

} // namespace dovik
