// Keeps a folder of made files in step with their sources, making only what has changed.
#pragma once

#include "press/base/fault.h"
#include "press/base/fingerprint.h"

#include <functional>
#include <vector>

namespace press {

struct Product {
    std::string name; ///< Below the folder.
    Place source;
    Fingerprint madeFrom;
    std::function<std::string()> make; ///< Called on any thread.
};

/// A product that costs nothing to make.
Product readyMade(std::string name, std::string content, Place source = {});

/// Makes the products that are missing or out of date, removes those of earlier runs that are no longer wanted, and
/// returns how many it made. Other files in the folder are left alone.
int bringUpToDate(const std::filesystem::path& folder, const std::vector<Product>& products);

} // namespace press
