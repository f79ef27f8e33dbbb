#include "ui/soundsetting.h"

#include "ui/settingsfile.h"

namespace dovik {

namespace {

const char *const SoundKey = "sound/on";

} // namespace

bool LoadSoundOn()
{
    const SettingsFile settings;
    return settings.value(QLatin1String(SoundKey), true).toBool();
}

// A setting that cannot be written only means the next run starts with sound.
void SaveSoundOn(bool on)
{
    SettingsFile settings;
    settings.setValue(QLatin1String(SoundKey), on);
}

} // namespace dovik
