#pragma once

namespace dovik {

// The program's version: 1.1.0. The About box writes the minor number and the
// revision side by side, so it reads "Dovik Ver.1.10".
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 1;
inline constexpr int VersionRevision = 0;

} // namespace dovik
