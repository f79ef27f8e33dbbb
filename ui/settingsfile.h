#pragma once

#include <QSettings>

namespace dovik {

// The player's choices kept between runs, Sound, Speed and Language, all in the
// user's own settings (on Linux ~/.config/Dovik/Dovik.conf).
class SettingsFile : public QSettings {
public:
    SettingsFile() : QSettings(QStringLiteral("Dovik"), QStringLiteral("Dovik")) {}
};

} // namespace dovik
