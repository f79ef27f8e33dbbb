#pragma once

#include "game/gamestate.h"

#include <QImage>
#include <QWidget>

namespace dovik {

// pic_Main: the board, 20 x 25 panels of 15 x 15. It keeps its own image, into
// which tiles are copied pixel for pixel, and paints only from that image.
class BoardPicture : public QWidget {
    Q_OBJECT

public:
    // The image has ratio device pixels per logical pixel, like the tiles copied into it.
    explicit BoardPicture(qreal ratio, QWidget *parent = nullptr);

    static constexpr int Width = BoardColumns * PanelSize;
    static constexpr int Height = BoardRows * PanelSize;

    // Copies the tile's pixels over the image at logical (x, y), clipped to the
    // board; no blending, no refresh.
    void CopyTile(const QImage &tile, int x, int y);
    // Puts the given logical rectangle of the image on the screen before returning.
    void Refresh(const QRect &rect);

    const QImage &image() const { return image_; }
    QSize sizeHint() const override { return {Width, Height}; }

signals:
    // A mouse button went down at logical board pixel (x, y); button and shift
    // carry the game's codes (1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt).
    void mouseDown(qint16 button, qint16 shift, float x, float y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage image_;
};

} // namespace dovik
