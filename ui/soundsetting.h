#pragma once

namespace dovik {

// Whether the sound cues play, kept between runs in the user's own settings
// (on Linux ~/.config/Dovik/Dovik.conf). On unless the player turned it off.
bool LoadSoundOn();
void SaveSoundOn(bool on);

} // namespace dovik
