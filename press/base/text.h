// Small things done to UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace press {

bool isUtf8(std::string_view text);
/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decoded(std::string_view text);
/// The composed form, NFC.
std::string composed(std::string_view text);

constexpr bool isHangul(char32_t letter) {
    return letter >= U'가' && letter <= U'힣';
}

constexpr bool isHan(char32_t letter) {
    return letter >= U'\u4e00' && letter <= U'\u9fff';
}

/// What stands between blanks.
std::vector<std::string> wordsOf(std::string_view text);
/// Without their line feeds; a text that ends in one ends in an empty line.
std::vector<std::string> linesOf(std::string_view text);
std::string replaced(std::string text, std::string_view from, std::string_view to);

} // namespace press
