// Finding and reading the tale files.
#pragma once

#include "press/tale/tale.h"

namespace press {

std::filesystem::path taleFile(const std::filesystem::path& folder, int book);

/// The books that have a file in the folder, in order.
std::vector<int> booksIn(const std::filesystem::path& folder);

Tale readTale(const std::filesystem::path& folder, int book);
Tale readTale(const Yaml& document, int book);

} // namespace press
