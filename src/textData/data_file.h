// What the readers of this folder share: a data file is either read whole and sound, or refused in one log line.
#pragma once

#include "engine/base/log.h"
#include "engine/io/files.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace textData {

/// Refuses the file that is being read, unless the condition holds.
inline void require(bool holds, const char* otherwise) {
    if (!holds)
        throw std::runtime_error(otherwise);
}

template <typename Convert>
auto readDataFile(const engine::Files& files, const engine::Log& log, const std::string& name, Convert convert)
    -> std::optional<std::invoke_result_t<Convert, nlohmann::json>> {
    try {
        const auto text = files.read(name);
        require(text.has_value(), "it is missing");
        const auto document = nlohmann::json::parse(*text, nullptr, false);
        require(!document.is_discarded(), "it is not JSON");
        return convert(document);
    } catch (const std::exception& fault) {
        log("cannot use {}: {}", name, fault.what());
        return std::nullopt;
    }
}

} // namespace textData
