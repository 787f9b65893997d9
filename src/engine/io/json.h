// JSON text to values and back. Code that looks into a value includes <nlohmann/json.hpp> as well.
#pragma once

#include "engine/base/log.h"
#include "engine/io/files.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Objects keep their keys in the order of the text.
using Json = nlohmann::ordered_json;

inline constexpr int deepestJson = 64;

/// None when the text is not JSON, or is nested deeper than `deepestJson`.
std::optional<Json> decodeJson(std::string_view text);

/// Compact UTF-8. Bytes of a string that are not UTF-8 become U+FFFD, so the result can always be decoded.
std::string encodeJson(const Json& value);

/// None, after one log line that names the file, when it is missing or damaged.
std::optional<Json> readJson(const Files& files, const File& file, const Log& log);

} // namespace engine
