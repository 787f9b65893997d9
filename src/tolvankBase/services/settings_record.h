// Every value that the app keeps between runs.
#pragma once

#include "textData/books.h"
#include "tolvankBase/services/design.h"

#include <map>

namespace tolvank {

/// One book's recordings.
struct RecordSet {
    static constexpr int slotCount = 5;

    /// The parts that were playing when a recording started and ended; 0 for none.
    struct Span {
        int s = 0;
        int e = 0;

        bool operator==(const Span&) const = default;
    };

    int howMany = 0;
    /// The slots 1 to 5: first those in use, oldest first, then the free ones in the order in which they will be taken.
    std::array<int, slotCount> orderSet{1, 2, 3, 4, 5};
    /// By slot.
    std::array<Span, slotCount> nameSet{};

    bool operator==(const RecordSet&) const = default;
};

struct History {
    bool watched = false;
    bool quizOpened = false;

    bool operator==(const History&) const = default;
};

template <typename T>
struct PerBook {
    std::array<T, textData::bookCount> values{};

    T& operator[](int book) { return values.at(book - 1); }
    const T& operator[](int book) const { return values.at(book - 1); }
};

/// None for a book that the reader never opened.
using RecordData = PerBook<std::optional<RecordSet>>;
using HistoryData = PerBook<History>;

/// By picture-book page, and then by recorder slot from the first: the language of the recording, if there is one.
/// Picture books know Chinese, English and Korean; any other language is stored as English.
using Tapes = std::map<int, std::vector<std::optional<Language>>>;

/// A snapshot. Whatever the file lacks, or holds in a form that makes no sense, has its default.
struct SettingsRecord {
    Language voice = Language::en;
    Language naration_up = Language::ko;
    Language naration_down = Language::en;
    int nowReading = 1;
    bool effectDownloaded = true;
    bool dataDownloaded = true;
    RecordData record_data;
    HistoryData history_data;
    std::optional<Language> text;
    Tapes tapes;
};

/// A key of the settings file, and the field that it is read into.
template <typename T>
struct Setting {
    const char* name;
    T SettingsRecord::*field;
};

namespace setting {
inline constexpr Setting<Language> voice{"voice", &SettingsRecord::voice};
inline constexpr Setting<Language> naration_up{"naration_up", &SettingsRecord::naration_up};
inline constexpr Setting<Language> naration_down{"naration_down", &SettingsRecord::naration_down};
inline constexpr Setting<int> nowReading{"nowReading", &SettingsRecord::nowReading};
inline constexpr Setting<bool> effectDownloaded{"effectDownloaded", &SettingsRecord::effectDownloaded};
inline constexpr Setting<bool> dataDownloaded{"dataDownloaded", &SettingsRecord::dataDownloaded};
inline constexpr Setting<RecordData> record_data{"record_data", &SettingsRecord::record_data};
inline constexpr Setting<HistoryData> history_data{"history_data", &SettingsRecord::history_data};
inline constexpr Setting<std::optional<Language>> text{"text", &SettingsRecord::text};
inline constexpr Setting<Tapes> tapes{"tapes", &SettingsRecord::tapes};
} // namespace setting

} // namespace tolvank
