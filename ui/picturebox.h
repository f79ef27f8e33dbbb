#pragma once

#include <QPixmap>
#include <QWidget>

namespace dovik {

// A display on the stage (pic_Pimo(0), pic_MonsN(0), pic_T): shows its picture at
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
