#pragma once

#include <QDialog>

class QTextBrowser;

namespace dovik {

// The How to play window: every rule of the game, with the game's own pictures
// and with every number read from the rules' tables when the page is made.
// Not modal; Esc closes it. It is made again in the new language on a switch
// and at the new pixel ratio when the window moves to another screen.
class HowToPlay : public QDialog {
    Q_OBJECT

public:
    explicit HowToPlay(QWidget *parent = nullptr);

    QTextBrowser *browser() const { return browser_; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildPage();

    QTextBrowser *browser_;
    qreal ratio_ = 0;
};

} // namespace dovik
