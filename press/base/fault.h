// What stops the press: a fault in a tale, a drawing or the machine, told so that an editor can mend it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace press {

struct Place {
    std::filesystem::path file;
    int line = 0; ///< From 1; 0 for the file as a whole.
};

/// `what()` reads "file:line: reason".
class Fault : public std::runtime_error {
public:
    explicit Fault(std::string_view reason) : Fault({}, reason) {}
    Fault(const Place& place, std::string_view reason);
};

} // namespace press
