/*
 * Keeps one JSON object in step between the settings file and a mirror in memory. A `put` merges
 * the file into the mirror through `load`, sets its key and has `write` store the whole text;
 * `read` prefers the file and falls back on the mirror. `fileIsBehind_` links the two directions:
 * a failed `write` sets it, and `load` then leaves the file alone until a later `write` succeeds.
 */
#include "tolvankBase/services/useJson.h"

#include <nlohmann/json.hpp>

namespace tolvank {

namespace {
const File settingsFile{settingsFileName, Folder::documents};
const File markerFile{markerFileName, Folder::documents};
} // namespace

UseJson::UseJson(const Files& files, const Log& log)
    : files_(files), log_(log), jsonData_(std::make_unique<Json>(Json::object())) {}

UseJson::~UseJson() = default;

void UseJson::plan() {
    if (const auto marker = files_.read(markerFile)) {
        if (marker->substr(0, marker->find('\n')) == "1")
            log_("json has already vars");
        return;
    }
    log_("json is making vars");
    // Settings without a marker are still the child's.
    files_.exists(settingsFile) ? put("page_1", "") : putFirst("page_1", "");
    // The marker comes last, so a run cut short before this line goes through the plan again.
    if (const auto error = files_.replace(markerFile, "1"))
        log_("cannot write {}: {}", markerFile.name, error.message());
}

std::string UseJson::put(std::string_view key, const Json& value) {
    // Keys in the file win over the mirror's; keys that only the mirror has stay.
    if (const auto stored = load())
        jsonData_->update(*stored);
    return putFirst(key, value);
}

std::string UseJson::putFirst(std::string_view key, const Json& value) {
    (*jsonData_)[std::string(key)] = value;
    auto text = encodeJson(*jsonData_);
    write(text);
    return text;
}

Json UseJson::read() {
    auto stored = load();
    return stored ? std::move(*stored) : *jsonData_;
}

void UseJson::away() {
    write("{}");
}

/// None when the mirror knows better.
std::optional<Json> UseJson::load() {
    // After a failed write the file holds older values, which would replace newer ones in the
    // mirror.
    if (fileIsBehind_)
        return std::nullopt;
    auto text = files_.read(settingsFile);
    if (text && lastDecoded_ && *text == lastText_)
        return *lastDecoded_;
    auto stored = text ? decodeJson(*text) : std::nullopt;
    if (stored && stored->is_object()) {
        lastText_ = std::move(*text);
        lastDecoded_ = std::make_unique<Json>(*stored);
        return stored;
    }

    if (std::error_code ignored; std::filesystem::exists(files_.path(settingsFile), ignored))
        keepDamagedFile();
    else
        log_("{} is missing", settingsFile.name);
    return std::nullopt;
}

void UseJson::keepDamagedFile() {
    File kept = settingsFile;
    std::error_code error;
    // The first test finds the settings file itself, so numbering starts at 1; if `.damaged-1` is
    // taken, `.damaged-2` is tried.
    for (int number = 1; std::filesystem::exists(files_.path(kept), error); ++number)
        kept.name = fmt::format("{}.damaged-{}", settingsFile.name, number);
    if ((error = files_.rename(settingsFile, kept)))
        log_("{} is damaged and cannot be put aside: {}", settingsFile.name, error.message());
    else
        log_("{} is damaged and is kept as {}", settingsFile.name, kept.name);
}

void UseJson::write(const std::string& text) {
    const auto error = files_.read(settingsFile) == text ? std::error_code{} : files_.replace(settingsFile, text);
    // Only the first failure in a row is logged.
    if (error && !fileIsBehind_)
        log_("cannot write {}: {}", settingsFile.name, error.message());
    fileIsBehind_ = static_cast<bool>(error);
}

} // namespace tolvank
