/*
 * Stores the given pixmap and repaints, drawing it unscaled at the top-left; a null pixmap draws
 * nothing.
 */
#include "ui/picturebox.h"

#include <QPainter>

namespace dovik {

void PictureBox::setPixmap(const QPixmap &pixmap)
{
    pixmap_ = pixmap;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

} // namespace dovik
