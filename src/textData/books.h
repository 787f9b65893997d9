// How the hundred books are numbered and shelved. Books, shelves, parts, questions and choices count from 1.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace textData {

inline constexpr int bookCount = 100;
inline constexpr int shelfCount = 4;
inline constexpr int questionsPerBook = 3;

/// The number just before each shelf's first book.
inline constexpr std::array<int, shelfCount> shelfOffsets{0, 41, 61, 92};

/// Where a book stands.
struct ShelfPlace {
    int shelf = 1;
    int position = 1;

    bool operator==(const ShelfPlace&) const = default;
};

constexpr int bookAt(ShelfPlace place) {
    return shelfOffsets.at(place.shelf - 1) + place.position;
}

constexpr ShelfPlace placeOf(int book) {
    int shelf = shelfCount;
    while (shelf > 1 && book <= shelfOffsets[shelf - 1])
        --shelf;
    return {shelf, book - shelfOffsets[shelf - 1]};
}

constexpr int shelfSize(int shelf) {
    return (shelf == shelfCount ? bookCount : shelfOffsets.at(shelf)) - shelfOffsets.at(shelf - 1);
}

/// "007" for book 7.
std::string paddedBookNumber(int book);

/// Whether it has the form of the codes that name quiz clips, such as "b0204".
bool isQuizAudioCode(std::string_view code);

/// Text as it is shown, one line under the other.
using Lines = std::vector<std::string>;

} // namespace textData
