#include "ui/soundsetting.h"

#include <QSettings>

namespace dovik {

namespace {

const char *const Organization = "Dovik";
const char *const Application = "Dovik";
const char *const SoundKey = "sound/on";

} // namespace

bool LoadSoundOn()
{
    const QSettings settings{QLatin1String(Organization), QLatin1String(Application)};
    return settings.value(QLatin1String(SoundKey), true).toBool();
}

// A setting that cannot be written only means the next run starts with sound.
void SaveSoundOn(bool on)
{
    QSettings settings{QLatin1String(Organization), QLatin1String(Application)};
    settings.setValue(QLatin1String(SoundKey), on);
}

} // namespace dovik
