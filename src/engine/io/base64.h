// Bytes as Base64 text.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The standard alphabet of RFC 4648, padded, on one line.
std::string encodeBase64(std::string_view bytes);

} // namespace engine
