/*
 * Folds whatever is added, in order, into one running hash that starts from the program's own
 * executable, which is read once.
 */
#include "press/base/fingerprint.h"

#include "press/base/disk.h"

#include <fmt/core.h>

namespace press {

namespace {

constexpr std::hash<std::string_view> hash;

std::size_t programHash() {
    static const auto value = hash(readWhole("/proc/self/exe"));
    return value;
}

} // namespace

Fingerprint::Fingerprint() : value_(programHash()) {}

Fingerprint& Fingerprint::add(std::string_view bytes) {
    // Hashing each piece first keeps the borders: "ab" then "c" differs from "a" then "bc".
    value_ = hash(fmt::format("{:x} {:x}", value_, hash(bytes)));
    return *this;
}

Fingerprint& Fingerprint::addFile(const std::filesystem::path& file) {
    return add(readWhole(file));
}

std::string Fingerprint::text() const {
    return fmt::format("{:016x}", value_);
}

} // namespace press
