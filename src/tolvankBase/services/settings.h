// The settings store: typed reads and writes of the settings file.
#pragma once

#include "tolvankBase/services/settings_record.h"
#include "tolvankBase/services/useJson.h"

namespace tolvank {

inline constexpr const char* projectName = "venmora";

/// Whoever reads the settings signs the file first. Nothing reads the signature back.
struct Identity {
    const char* key;
    const char* value;
};

inline constexpr Identity screenIdentity{"project", projectName};
inline constexpr Identity serviceIdentity{"projectName", "tolvank"};
inline constexpr Identity pictureBookIdentity{"projectName", projectName};

class Settings {
public:
    /// Makes the file on the first run, and writes every default that it lacks; `voice` follows the device's language.
    Settings(const Files& files, const Log& log, std::string_view deviceLanguage);

    SettingsRecord read(Identity identity = screenIdentity);

    /// To change one entry of a list, change it in a snapshot and put the whole list.
    template <typename T>
    void put(Setting<T> key, const std::type_identity_t<T>& value);

    /// For a key that a page names, such as that of a game's best count. None unless it holds a whole number.
    std::optional<int> readNumber(const std::string& key, Identity identity);
    void putNumber(const std::string& key, int number);

private:
    Json signAndRead(Identity identity);
    SettingsRecord recordOf(const Json& file) const;

    UseJson useJson_;
    Language defaultVoice_ = Language::en;
};

} // namespace tolvank
