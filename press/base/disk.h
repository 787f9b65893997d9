// Whole files in and out. Every failure is a Fault.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace press {

/// The folders from which everything is made.
struct Sources {
    std::filesystem::path tales;
    std::filesystem::path art;
};

std::string readWhole(const std::filesystem::path& file);

/// Makes the folders on the way. The file appears under its name only when it is whole.
void writeWhole(const std::filesystem::path& file, std::string_view content);

/// The files at any depth, sorted; none if there is no such folder.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder);

} // namespace press
