/*
 * Decodes and encodes JSON without letting malformed text throw. The text passes a cheap scan for
 * depth first and only then reaches the parser; `readJson` adds the file and the log line.
 */
#include "engine/io/json.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Copying, comparing and encoding a value all recurse, so its depth is bounded before it exists.
bool nestsTooDeeply(std::string_view text) {
    std::ptrdiff_t depth = 0;
    bool inString = false;
    // Brackets inside strings do not count, and a backslash there skips the next character, so an
    // escaped quote does not end the string. The 65th open bracket ends the scan; malformed text
    // is left to the parser.
    for (std::size_t at = 0; at < text.size() && depth <= deepestJson; ++at) {
        const char sign = text[at];
        if (sign == '"')
            inString = !inString;
        else if (inString)
            at += sign == '\\' ? 1 : 0;
        else if (sign == '[' || sign == '{')
            ++depth;
        else if (sign == ']' || sign == '}')
            --depth;
    }
    return depth > deepestJson;
}

} // namespace

std::optional<Json> decodeJson(std::string_view text) {
    if (nestsTooDeeply(text))
        return std::nullopt;
    auto value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string encodeJson(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::optional<Json> readJson(const Files& files, const File& file, const Log& log) {
    const auto text = files.read(file);
    auto value = text ? decodeJson(*text) : std::nullopt;
    if (!value)
        log("Cannot read {}: {}", file.name, text ? "it is not valid JSON" : "it is missing");
    return value;
}

} // namespace engine
