#pragma once

#include "tests/common/cavescript.h"
#include "tests/common/scriptedrandom.h"
#include "ui/boardgeometry.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"
#include "ui/session.h"

#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

inline QPoint PanelCentre(int index)
{
    return dovik::PanelSquare(index).center();
}

// What the main window's suites share: a window over a scripted cave with its
// record file in a temporary folder of its own, clicked and read as a player
// does. A suite derives from it and calls InitWindow and CleanupWindow from its
// own init and cleanup.
class MainWindowSuite : public QObject {
protected:
    void InitWindow()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        recordPath_ = dir_->filePath("dovik.dat");
        random_ = std::make_unique<ScriptedRandom>();
    }

    void CleanupWindow()
    {
        // The window goes first, then the session, whose game holds the random source.
        window_.reset();
        session_.reset();
        if (random_)
            QCOMPARE(random_->overdrawn(), 0);
    }

    void Create(const CaveScript &cave, double pauseScale = 0.001)
    {
        cave.AddTo(*random_);
        session_ = std::make_unique<dovik::Session>(*random_, recordPath_);
        window_ = std::make_unique<dovik::MainWindow>(*session_, pauseScale);
    }

    void Start(const CaveScript &cave, double pauseScale = 0.001)
    {
        Create(cave, pauseScale);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // A click on the panel; returns once the turn's steps are all shown.
    void Click(int panel)
    {
        Press(panel);
        WaitForTurn();
    }

    // A click on the panel, and back at once.
    void Press(int panel)
    {
        QTest::mouseClick(window_->board(), Qt::LeftButton, Qt::NoModifier, PanelCentre(panel));
    }

    void WaitForTurn()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!window_->turnPlaying(), 20000);
    }

    QString Label(const QString &name) const
    {
        return window_->centralWidget()->findChild<QLabel *>(name)->text();
    }

    QStringList Log() const
    {
        return {Label("messageLine(0)"), Label("messageLine(1)"), Label("messageLine(2)")};
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QString recordPath_;
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<dovik::Session> session_;
    std::unique_ptr<dovik::MainWindow> window_;
};

// The text of the warning box that reports a failed record-file operation, after
// checking that it is one.
inline QString FailureText(QWidget *window)
{
    auto *box = qobject_cast<QMessageBox *>(window);
    if (!box || box->icon() != QMessageBox::Warning || box->windowTitle() != "Dovik"
        || box->standardButtons() != QMessageBox::Ok)
        return QString();
    return box->text();
}

inline const QString LoadFailed = QStringLiteral("ハイスコアを読み込めませんでした。");
inline const QString SaveFailed = QStringLiteral("ハイスコアを保存できませんでした。");
