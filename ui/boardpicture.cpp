/*
 * Keeps the board as one RGB32 image at the device pixel ratio, with the widget fixed at the
 * board's logical size. CopyTile writes tile rows straight into the image, Refresh repaints a
 * rectangle at once, and paintEvent copies the exposed part to the screen. Presses go out as
 * mouseDown with the game's codes.
 */
#include "ui/boardpicture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace dovik {

BoardPicture::BoardPicture(qreal ratio, QWidget *parent)
    : QWidget(parent),
      image_(qRound(Width * ratio), qRound(Height * ratio), QImage::Format_RGB32)
{
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::black);
    // The image covers every exposed pixel, so neither a resize's old area nor the background
    // needs painting.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Width, Height);
}

void BoardPicture::CopyTile(const QImage &tile, int x, int y)
{
    const qreal ratio = image_.devicePixelRatio();
    // Converting first makes every row four bytes a pixel, which the byte count below relies on.
    const QImage source = tile.format() == image_.format()
                              ? tile
                              : tile.convertToFormat(image_.format());
    const QRect target = QRect(QPoint(qRound(x * ratio), qRound(y * ratio)), source.size())
                             .intersected(image_.rect());
    if (target.isEmpty())
        return;
    // A tile partly off the top-left starts its copy that far inside itself: at device column -3
    // the target starts at 0 and the source at column 3.
    const int sourceLeft = target.left() - qRound(x * ratio);
    const int sourceTop = target.top() - qRound(y * ratio);
    const qsizetype bytes = qsizetype(target.width()) * 4;
    for (int row = 0; row < target.height(); ++row) {
        const uchar *from = source.constScanLine(sourceTop + row) + qsizetype(sourceLeft) * 4;
        uchar *to = image_.scanLine(target.top() + row) + qsizetype(target.left()) * 4;
        std::memcpy(to, from, bytes);
    }
}

void BoardPicture::Refresh(const QRect &rect)
{
    repaint(rect);
}

void BoardPicture::paintEvent(QPaintEvent *event)
{
    const qreal ratio = image_.devicePixelRatio();
    const QRectF target = event->rect();
    // At ratio 1.5 an exposed logical rectangle at 10,10 of 20 x 20 reads the image's device
    // rectangle 15,15 of 30 x 30.
    const QRectF source(target.topLeft() * ratio, target.size() * ratio);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target, image_, source);
}

namespace {

qint16 ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

qint16 ShiftCode(Qt::KeyboardModifiers modifiers)
{
    // Each modifier is its own bit, so Shift with Alt gives 1 | 4 = 5.
    return qint16((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
                  | (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace

void BoardPicture::mousePressEvent(QMouseEvent *event)
{
    // At a fractional scale a press can land at 299.5, which rounds to the 21st
    // column; the board's last whole pixel keeps every press on a board panel.
    const QPointF at = event->position();
    const float x = float(std::clamp(at.x(), 0.0, double(Width - 1)));
    const float y = float(std::clamp(at.y(), 0.0, double(Height - 1)));
    emit mouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), x, y);
}

} // namespace dovik
