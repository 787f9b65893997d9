// Everything that ships with the app: its data files, images and sounds.
#pragma once

#include "press/base/disk.h"

namespace press {

/// Returns how many files had to be made.
int writeResources(const Sources& sources, const std::filesystem::path& folder);

} // namespace press
