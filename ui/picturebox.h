#pragma once

#include <QPixmap>
#include <QWidget>

namespace dovik {

// A display on the stage (the portrait, a monster, the treasure): shows its picture at
// its logical size, unscaled, and the same while the window is disabled for a turn.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    void setPixmap(const QPixmap &pixmap);
    const QPixmap &pixmap() const { return pixmap_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap pixmap_;
};

} // namespace dovik
