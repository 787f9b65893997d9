// Reads any text as the settings file, and checks that what was read is written and read back the same.

#include "tolvankBase/services/settings_json.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tolvank;

Json fileOf(const SettingsRecord& record) {
    Json file = Json::object();
    // Each key brings its name in the file and a pointer to its member, and the fold writes them
    // one after another. Keep this list in step with same(): a field missing only here fails as
    // soon as it differs from its default, and one missing from both goes unchecked.
    const auto put = [&](auto... keys) { ((file[keys.name] = toJson(record.*keys.field)), ...); };
    put(setting::voice, setting::naration_up, setting::naration_down, setting::nowReading, setting::effectDownloaded,
        setting::dataDownloaded, setting::record_data, setting::history_data, setting::text, setting::tapes);
    return file;
}

bool same(const SettingsRecord& a, const SettingsRecord& b) {
    return a.voice == b.voice && a.naration_up == b.naration_up && a.naration_down == b.naration_down &&
           a.nowReading == b.nowReading && a.effectDownloaded == b.effectDownloaded &&
           a.dataDownloaded == b.dataDownloaded && a.record_data.values == b.record_data.values &&
           a.history_data.values == b.history_data.values && a.text == b.text && a.tapes == b.tapes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = engine::decodeJson({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    SettingsRecord record;
    // The input itself is not compared with the output. What readInto passes over or changes is no
    // failure, as long as the second reading gives the same record.
    readInto(record, *json);

    const auto text = engine::encodeJson(fileOf(record));
    const auto again = engine::decodeJson(text);
    SettingsRecord reread;
    if (again)
        readInto(reread, *again);
    // Output that cannot be decoded again counts as a failure too.
    if (!again || !same(record, reread)) {
        std::fprintf(stderr, "The settings read are not those written: %s\n", text.c_str());
        std::abort();
    }
    return 0;
}
