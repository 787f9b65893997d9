// The settings file: one JSON object in the documents folder, with a mirror in memory.
#pragma once

#include "engine/io/json.h"
#include "tolvankBase/services/design.h"

namespace tolvank {

inline constexpr const char* settingsFileName = "jsonDataFile.json";
inline constexpr const char* markerFileName = "startJsonCheck.txt";

/// The file is replaced atomically, and only when its bytes would change. A file that does not decode is kept beside it
/// under another name. While the file cannot be written, the app goes on from the mirror. `Settings` is the typed way
/// in.
class UseJson {
public:
    UseJson(const Files& files, const Log& log);
    ~UseJson();

    /// Makes the file and its marker on the first run.
    void plan();

    /// Takes over what the file holds, sets the key and writes the file whole. Returns the text.
    std::string put(std::string_view key, const Json& value);
    /// The same without reading the file first.
    std::string putFirst(std::string_view key, const Json& value);

    /// A snapshot, which is the caller's own.
    Json read();

    /// Empties the file but not the mirror.
    void away();

private:
    std::optional<Json> load();
    void keepDamagedFile();
    void write(const std::string& text);

    const Files& files_;
    const Log& log_;
    std::unique_ptr<Json> jsonData_;
    bool fileIsBehind_ = false;
    // The file as it was last read, and what it decoded to: most reads find it unchanged.
    std::string lastText_;
    std::unique_ptr<Json> lastDecoded_;
};

} // namespace tolvank
