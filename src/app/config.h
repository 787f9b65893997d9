// What is fixed when the app is built. The measures of the screens are in tolvankBase/services/design.h.
#pragma once

namespace app::config {

inline constexpr auto displayName = "Quillomar";

// CMake settings of the same names.
inline constexpr auto contentServer = QUILLOMAR_CONTENT_SERVER;
inline constexpr auto effectServer = QUILLOMAR_EFFECT_SERVER;

} // namespace app::config
