#include "ui/speedsetting.h"

#include "ui/settingsfile.h"

#include <QString>

namespace dovik {

namespace {

const char *const SpeedKey = "play/speed";
const char *const SpeedNames[] = {"slow", "normal", "fast"};

} // namespace

Speed LoadSpeed()
{
    const SettingsFile settings;
    const QString kept = settings.value(QLatin1String(SpeedKey)).toString();
    for (const Speed speed : Speeds)
        if (kept == QLatin1String(SpeedNames[int(speed)]))
            return speed;
    return Speed::Normal;
}

// A setting that cannot be written only means the next run plays at Normal.
void SaveSpeed(Speed speed)
{
    SettingsFile settings;
    settings.setValue(QLatin1String(SpeedKey), QLatin1String(SpeedNames[int(speed)]));
}

} // namespace dovik
