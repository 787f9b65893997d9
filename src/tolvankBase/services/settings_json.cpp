/*
 * Translates between the settings record and its JSON. Reading runs from `readInto` through small
 * readers that return nothing for a value out of form, so one bad entry does not spoil its
 * neighbours. Numbers pass through `wholeNumber`, whose range check comes before any use as an
 * index. Writing goes through the `toJson` overloads, whose forms must stay within what the
 * readers accept.
 */
#include "tolvankBase/services/settings_json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace tolvank {

namespace {

constexpr std::array tapeLanguages{Language::ch, Language::en, Language::ko}; // Numbered from 1.
constexpr std::string_view tapePrefix = "t_";

const Json& member(const Json& object, const char* key) {
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

bool isListOf(std::size_t length, const Json& json) {
    return json.is_array() && json.size() == length;
}

std::optional<bool> flag(const Json& json) {
    const auto number = wholeNumber(json, 0, 1);
    return number ? std::optional(*number == 1) : std::nullopt;
}

std::optional<Language> language(const Json& json) {
    return json.is_string() ? textData::languageOf(json.get_ref<const std::string&>()) : std::nullopt;
}

std::optional<RecordSet> recordSet(const Json& json) {
    constexpr int slots = RecordSet::slotCount;
    const auto howMany = wholeNumber(member(json, "howMany"), 0, slots);
    const Json& order = member(json, "orderSet");
    if (!howMany || !isListOf(slots, order))
        return std::nullopt;

    RecordSet set{.howMany = *howMany};
    // A slot out of form becomes 0, which no permutation of 1 to 5 contains. So [2, 1, "x", 4, 5]
    // turns into [2, 1, 0, 4, 5], and the whole set is refused, as is one with a repeated slot
    // such as [1, 1, 3, 4, 5].
    std::ranges::transform(order, set.orderSet.begin(),
                           [](const Json& slot) { return wholeNumber(slot, 1, slots).value_or(0); });
    if (!std::ranges::is_permutation(set.orderSet, RecordSet{}.orderSet))
        return std::nullopt;

    // A spoilt label is no reason to lose the recording.
    const Json& names = member(json, "nameSet");
    const auto part = [](const Json& name, const char* key) {
        return wholeNumber(member(name, key), 0, 999).value_or(0);
    };
    // A short list leaves the other labels at 0 and 0, and entries past the fifth are ignored.
    for (std::size_t slot = 0; names.is_array() && slot < std::min<std::size_t>(names.size(), slots); ++slot)
        set.nameSet[slot] = {part(names[slot], "s"), part(names[slot], "e")};
    return set;
}

History history(const Json& json) {
    const auto at = [&](std::size_t index) {
        // A flag out of form is an empty optional, which does not equal true, so it counts as
        // false, like a missing entry.
        return json.is_array() && index < json.size() && flag(json[index]) == true;
    };
    return {at(0), at(1)};
}

template <typename T>
void readList(PerBook<T>& list, const Json& json, auto readEntry) {
    // Only the length that both lists share is touched: a shorter list in the file leaves the
    // later books as they were, and a longer one is cut off.
    for (std::size_t index = 0; json.is_array() && index < std::min(json.size(), list.values.size()); ++index)
        list.values[index] = readEntry(json[index]);
}

std::optional<int> tapePage(std::string_view key) {
    if (!key.starts_with(tapePrefix))
        return std::nullopt;
    int page = 0;
    const auto [end, error] = std::from_chars(key.begin() + tapePrefix.size(), key.end(), page);
    // The number must reach the end of the key: "t_12" gives 12, while "t_" and "t_12a" give none.
    return error == std::errc{} && end == key.end() ? std::optional(page) : std::nullopt;
}

Tapes tapes(const Json& json) {
    Tapes result;
    for (const auto& [key, slots] : json.items())
        if (const auto page = tapePage(key); page && slots.is_array())
            for (auto& list = result[*page]; const Json& slot : slots) {
                const auto index = wholeNumber(slot, 1, tapeLanguages.size());
                // An unusable entry still takes its place, so the slots after it keep their
                // positions: [0, 3] becomes none, then Korean.
                list.push_back(index ? std::optional(tapeLanguages[*index - 1]) : std::nullopt);
            }
    return result;
}

// Must agree with the order of `tapeLanguages`. 0 lies outside the 1 to 3 that `tapes` accepts,
// and so reads back as none.
int tapeIndex(std::optional<Language> language) {
    return !language ? 0 : language == Language::ch ? 1 : language == Language::ko ? 3 : 2;
}

Json toJson(const RecordSet& set) {
    Json names = Json::array();
    for (const auto& [s, e] : set.nameSet)
        names.push_back({{"s", s}, {"e", e}});
    return {{"howMany", set.howMany}, {"orderSet", set.orderSet}, {"nameSet", names}};
}

} // namespace

std::optional<int> wholeNumber(const Json& json, int least, int most) {
    // NaN fails every comparison, so anything but a number drops out below. The range is checked
    // before the cast, which therefore cannot overflow. 3.0 passes as 3; 2.5 does not.
    const double number = json.is_number() ? json.get<double>() : std::nan("");
    if (number >= least && number <= most && number == std::floor(number))
        return static_cast<int>(number);
    return std::nullopt;
}

Json toJson(Language language) {
    return code(language);
}

Json toJson(const std::optional<Language>& language) {
    return language ? toJson(*language) : Json();
}

Json toJson(int number) {
    return number;
}

Json toJson(bool flag) {
    // Written as a number because `flag` accepts only 0 and 1; a JSON `true` would be read as
    // unusable.
    return flag ? 1 : 0;
}

Json toJson(const RecordData& list) {
    Json json = Json::array();
    // The 0 stands for a book without a set; `recordSet` finds no "howMany" in it and returns
    // none.
    for (const auto& set : list.values)
        json.push_back(set ? toJson(*set) : Json(0));
    return json;
}

Json toJson(const HistoryData& list) {
    Json json = Json::array();
    for (const auto& [watched, quizOpened] : list.values)
        json.push_back(Json::array({toJson(watched), toJson(quizOpened)}));
    return json;
}

Json toJson(const Tapes& tapes) {
    Json json = Json::object();
    for (const auto& [page, slots] : tapes) {
        // Page 7 with an empty slot and then an English one becomes "t_7": [0, 2].
        Json& list = json[fmt::format("{}{}", tapePrefix, page)] = Json::array();
        std::ranges::transform(slots, std::back_inserter(list), tapeIndex);
    }
    return json;
}

void readInto(SettingsRecord& record, const Json& file) {
    const auto take = [&](auto key, auto read) {
        if (const auto value = read(member(file, key.name)))
            record.*key.field = *value;
    };
    take(setting::voice, language);
    take(setting::naration_up, language);
    take(setting::naration_down, language);
    take(setting::text, language);
    take(setting::nowReading, [](const Json& json) { return wholeNumber(json, 1, textData::bookCount); });
    take(setting::effectDownloaded, flag);
    take(setting::dataDownloaded, flag);
    readList(record.record_data, member(file, setting::record_data.name), recordSet);
    readList(record.history_data, member(file, setting::history_data.name), history);
    // Replaced as a whole, unlike the fields above: a file without tapes leaves the map empty.
    record.tapes = tapes(member(file, setting::tapes.name));
}

} // namespace tolvank
