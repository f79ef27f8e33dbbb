#pragma once

#include "game/gamestate.h"
#include "ui/boardgeometry.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

namespace dovik {

// What the board does with the player's keys and clicks. In every state it
// keeps the focus, so a screen reader stays on the cursor's cell.
enum class BoardInput {
    Open,     // moves the cursor and turns panels
    Busy,     // a turn or a dialog runs: takes nothing
    Finished, // the game is over: takes nothing, and says so by refused()
};

// The board, 20 x 25 panels of 15 x 15. It keeps its own image, into
// which tiles are copied pixel for pixel, and paints only from that image.
//
// At a fractional device pixel ratio the panels cannot all be the same number
// of device pixels: panel column c covers device columns round(c * 15 * ratio)
// up to round((c + 1) * 15 * ratio), and rows alike, so the squares tile the
// image exactly and each tile is drawn at the size of its own square.
class BoardView : public QWidget {
    Q_OBJECT

public:
    // The image has ratio device pixels per logical pixel, like the tiles copied into it.
    explicit BoardView(qreal ratio, QWidget *parent = nullptr);

    static constexpr int Width = BoardPixels.width();
    static constexpr int Height = BoardPixels.height();

    // Gives the tile of an index drawn at a square's device size.
    using TileSource = std::function<const QImage &(int tile, QSize pixels)>;
    void setTileSource(TileSource source) { tileSource_ = std::move(source); }

    // The device pixels of the 15 x 15 square whose logical top-left corner is (x, y).
    QRect DeviceSquare(int x, int y) const;
    // Copies the tile's pixels over the image from the device corner of logical
    // (x, y), clipped to the board; no blending, no refresh.
    void CopyTile(const QImage &tile, int x, int y);
    // Copies tile `tile` from the tile source over the panel's square, sized to
    // fit it exactly; no refresh.
    void DrawTile(int panel, int tile);
    // Puts the given logical rectangle of the image on the screen before returning.
    void Refresh(const QRect &rect);
    // Starts the image over at another ratio and draws every panel again with
    // the tile it showed.
    void SetRatio(qreal ratio);

    // The keyboard cursor: a frame over one panel, painted over the image and
    // never into it. It shows from the first key press and hides while the
    // mouse is used on the board.
    int cursorPanel() const { return cursor_; }
    bool cursorShown() const { return cursorShown_; }

    // The panel drawn under a logical point: the one whose square holds the
    // device pixel under it, so at any ratio a press turns what the player
    // sees there. -1 off the image.
    int PanelUnder(QPointF position) const;

    void SetInput(BoardInput input) { input_ = input; }
    BoardInput input() const { return input_; }

    // The tile panel shows, -1 before anything is drawn there.
    int ShownTile(int panel) const { return panel >= 0 && panel < PanelCount ? shown_[panel] : -1; }

    const QImage &image() const { return image_; }
    qreal ratio() const { return image_.devicePixelRatio(); }
    QSize sizeHint() const override { return {Width, Height}; }

signals:
    // The player chose a panel to turn: any mouse button on it, or Space or
    // Enter on the cursor's.
    void panelChosen(int panel);
    // The keyboard cursor moved to another panel, by a key or by a click.
    void cursorMoved(int panel);
    // A board key or click came after the game ended.
    void refused();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void FitToImage();
    void MoveCursor(int panel, bool shown);
    void AnnounceFocus();
    // The logical rectangle that holds a panel's drawn square at any ratio.
    QRect PanelArea(int panel) const;
    // The panel column (or row) whose square holds device pixel d, of `count` panels.
    int CellAtDevicePixel(int d, int count) const;

    QImage image_;
    TileSource tileSource_;
    std::array<qint8, PanelCount> shown_; // the tile each panel shows, -1 for none
    int cursor_ = 0;
    bool cursorShown_ = false;
    BoardInput input_ = BoardInput::Open;
};

} // namespace dovik
