#include "press/base/fault.h"

#include <fmt/core.h>

namespace press {

namespace {

std::string prefix(const Place& place) {
    if (place.file.empty())
        return "";
    return place.line > 0 ? fmt::format("{}:{}: ", place.file.string(), place.line) : place.file.string() + ": ";
}

} // namespace

Fault::Fault(const Place& place, std::string_view reason) : std::runtime_error(prefix(place).append(reason)) {}

} // namespace press
