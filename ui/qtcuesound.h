#pragma once

#include "ui/cuesound.h"

#include <QObject>

class QMediaDevices;
class QSoundEffect;

namespace dovik {

// The cues as QSoundEffects on the default output of QtMultimedia.
class QtCueSound : public QObject, public CueSound {
    Q_OBJECT

public:
    QtCueSound(QObject *parent, std::function<void()> outputsChanged);
    ~QtCueSound() override;

    QByteArray DefaultOutput() const override;
    QByteArray Load(const std::map<QString, QString> &files) override;
    void Unload() override;
    bool Play(const QString &cue) override;
    void StopAll() override;
    QString PlayingCue() const override;

private:
    QMediaDevices *devices_;
    std::map<QString, QSoundEffect *> effects_; // by cue text
    QSoundEffect *playing_ = nullptr;
};

} // namespace dovik
