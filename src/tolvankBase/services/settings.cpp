/*
 * Puts typed calls in front of the settings file. Reads sign the file in `signAndRead`, then
 * `recordOf` lays its usable values over the defaults; writes go out under their key. The class
 * holds no record between calls.
 */
#include "tolvankBase/services/settings.h"

#include "tolvankBase/services/multiLan.h"
#include "tolvankBase/services/settings_json.h"

#include <nlohmann/json.hpp>

namespace tolvank {

Settings::Settings(const Files& files, const Log& log, std::string_view deviceLanguage)
    : useJson_(files, log), defaultVoice_(languageOfDevice(deviceLanguage)) {
    useJson_.plan();

    const Json file = signAndRead(serviceIdentity);
    // Looks at the raw file, because a record has a voice in any case. Once `voice` is written
    // below, later runs skip this.
    if (!file.contains(setting::voice.name))
        noteUnlistedLanguage(deviceLanguage, {"ko", "en", "ch"}, log);
    // Also replaces unusable values, since `sound` holds the default in their place: a stored
    // `nowReading` of 0 reads as 1, differs from the file, and 1 is written.
    const auto ensure = [&](const char* key, const Json& value) {
        if (file.value(key, Json()) != value)
            useJson_.put(key, value);
    };
    const SettingsRecord sound = recordOf(file);
    const auto complete = [&](auto... keys) { (ensure(keys.name, toJson(sound.*keys.field)), ...); };

    ensure("first", 1);
    complete(setting::voice, setting::naration_up, setting::naration_down, setting::nowReading,
             setting::effectDownloaded, setting::dataDownloaded, setting::record_data, setting::history_data);
}

SettingsRecord Settings::read(Identity identity) {
    return recordOf(signAndRead(identity));
}

template <typename T>
void Settings::put(Setting<T> key, const std::type_identity_t<T>& value) {
    useJson_.put(key.name, toJson(value));
}

// The template's body is in this file, so a setting of a new type needs its own line here, or its
// callers will not link.
template void Settings::put(Setting<Language>, const Language&);
template void Settings::put(Setting<std::optional<Language>>, const std::optional<Language>&);
template void Settings::put(Setting<int>, const int&);
template void Settings::put(Setting<bool>, const bool&);
template void Settings::put(Setting<RecordData>, const RecordData&);
template void Settings::put(Setting<HistoryData>, const HistoryData&);
template void Settings::put(Setting<Tapes>, const Tapes&);

std::optional<int> Settings::readNumber(const std::string& key, Identity identity) {
    return wholeNumber(signAndRead(identity).value(key, Json()), std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max());
}

void Settings::putNumber(const std::string& key, int number) {
    useJson_.put(key, number);
}

Json Settings::signAndRead(Identity identity) {
    useJson_.put(identity.key, identity.value);
    return useJson_.read();
}

SettingsRecord Settings::recordOf(const Json& file) const {
    SettingsRecord record{.voice = defaultVoice_};
    readInto(record, file);
    return record;
}

} // namespace tolvank
