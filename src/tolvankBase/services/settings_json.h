// The settings as they stand in the file. Private to the settings store.
#pragma once

#include "engine/io/json.h"
#include "tolvankBase/services/settings_record.h"

namespace tolvank {

std::optional<int> wholeNumber(const Json& json, int least, int most);

Json toJson(Language language);
Json toJson(const std::optional<Language>& language);
Json toJson(int number);
Json toJson(bool flag);
Json toJson(const RecordData& list);
Json toJson(const HistoryData& list);
Json toJson(const Tapes& tapes);

/// Overwrites what is sound in the file, entry by entry, and leaves the rest of the record as it is.
void readInto(SettingsRecord& record, const Json& file);

} // namespace tolvank
