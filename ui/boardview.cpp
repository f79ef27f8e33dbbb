#include "ui/boardview.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dovik {

BoardView::BoardView(qreal ratio, QWidget *parent)
    : QWidget(parent),
      image_(qRound(Width * ratio), qRound(Height * ratio), QImage::Format_RGB32)
{
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::black);
    shown_.fill(-1);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    FitToImage();
}

void BoardView::FitToImage()
{
    // At 1.25 the image's 469 rows reach past 375 logical rows; the widget
    // takes in the whole pixel they reach into, or their last row is clipped.
    const qreal ratio = image_.devicePixelRatio();
    const auto cover = [ratio](int pixels, int logical) {
        return pixels > logical * ratio + 1e-6 ? logical + 1 : logical;
    };
    setFixedSize(cover(image_.width(), Width), cover(image_.height(), Height));
}

void BoardView::CopyTile(const QImage &tile, int x, int y)
{
    const qreal ratio = image_.devicePixelRatio();
    const QImage source = tile.format() == image_.format()
                              ? tile
                              : tile.convertToFormat(image_.format());
    const QRect target = QRect(QPoint(qRound(x * ratio), qRound(y * ratio)), source.size())
                             .intersected(image_.rect());
    if (target.isEmpty())
        return;
    const int sourceLeft = target.left() - qRound(x * ratio);
    const int sourceTop = target.top() - qRound(y * ratio);
    const qsizetype bytes = qsizetype(target.width()) * 4;
    for (int row = 0; row < target.height(); ++row) {
        const uchar *from = source.constScanLine(sourceTop + row) + qsizetype(sourceLeft) * 4;
        uchar *to = image_.scanLine(target.top() + row) + qsizetype(target.left()) * 4;
        std::memcpy(to, from, bytes);
    }
}

QRect BoardView::DeviceSquare(int x, int y) const
{
    const qreal ratio = image_.devicePixelRatio();
    const QPoint topLeft(qRound(x * ratio), qRound(y * ratio));
    const QPoint end(qRound((x + PanelSize) * ratio), qRound((y + PanelSize) * ratio));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

void BoardView::DrawTile(int panel, int tile)
{
    if (panel < 0 || panel >= PanelCount || !tileSource_)
        return;
    const QPoint corner = PanelSquare(panel).topLeft();
    CopyTile(tileSource_(tile, DeviceSquare(corner.x(), corner.y()).size()), corner.x(), corner.y());
    const bool changed = shown_[panel] != tile;
    shown_[panel] = qint8(tile);
    // The panel's cell is named after its tile.
    if (changed && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        event.setChild(panel);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardView::Refresh(const QRect &rect)
{
    repaint(rect);
}

void BoardView::SetRatio(qreal ratio)
{
    if (ratio == image_.devicePixelRatio())
        return;
    image_ = QImage(qRound(Width * ratio), qRound(Height * ratio), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::black);
    FitToImage();
    for (int panel = 0; panel < PanelCount; ++panel)
        if (shown_[panel] >= 0)
            DrawTile(panel, shown_[panel]);
    update();
}

void BoardView::paintEvent(QPaintEvent *)
{
    // The whole image at the origin, clipped to the exposed region: device pixel
    // for device pixel, where a partial source rectangle would be resampled at a
    // fractional ratio.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (width() > Width || height() > Height)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(QPointF(0, 0), image_);

    if (cursorShown_) {
        // Black outside, red inside, each a logical pixel wide (one device pixel
        // at least): the black reads on the grey and white of every tile, the
        // red on the dark grey edge of a turned one.
        const QPoint corner = PanelSquare(cursor_).topLeft();
        const QRect square = DeviceSquare(corner.x(), corner.y());
        const qreal ratio = image_.devicePixelRatio();
        const int line = std::max(1, int(ratio));
        QImage frame = image_.copy(square);
        frame.setDevicePixelRatio(1.0);
        const auto ring = [&frame](int inset, int width, const QColor &colour) {
            const QRect outer = frame.rect().adjusted(inset, inset, -inset, -inset);
            const QRect inner = outer.adjusted(width, width, -width, -width);
            QPainter ringPainter(&frame);
            ringPainter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
            ringPainter.fillRect(outer, colour);
        };
        ring(0, line, Qt::black);
        ring(line, line, QColor(0xFF, 0x00, 0x00));
        frame.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(square.topLeft()) / ratio, frame);
    }
}

QRect BoardView::PanelArea(int panel) const
{
    return PanelSquare(panel).adjusted(-1, -1, 1, 1);
}

int BoardView::CellAtDevicePixel(int d, int count) const
{
    const qreal step = PanelSize * image_.devicePixelRatio();
    int cell = std::clamp(int(d / step), 0, count - 1);
    while (cell + 1 < count && qRound((cell + 1) * step) <= d)
        ++cell;
    while (cell > 0 && qRound(cell * step) > d)
        --cell;
    return cell;
}

int BoardView::PanelUnder(QPointF position) const
{
    // The logical grid is no guide: at a fractional ratio squares start at
    // rounded device pixels, so a point just past x = 15 can lie in panel 0's
    // last device column. On whole logical pixels at ratio 1 this is x / 15.
    const qreal ratio = image_.devicePixelRatio();
    const QPoint device(int(std::floor(position.x() * ratio)), int(std::floor(position.y() * ratio)));
    if (!image_.rect().contains(device))
        return -1; // also the strip of a pixel that only covers the image's last fraction
    return PanelAt(CellAtDevicePixel(device.y(), BoardRows), CellAtDevicePixel(device.x(), BoardColumns));
}

void BoardView::mousePressEvent(QMouseEvent *event)
{
    const int panel = PanelUnder(event->position());
    if (panel < 0 || input_ == BoardInput::Busy)
        return;
    if (input_ == BoardInput::Finished) {
        emit refused();
        return;
    }
    MoveCursor(panel, false);
    emit panelChosen(panel);
}

} // namespace dovik
