/*
 * Turns bytes into Base64 text three at a time: a group becomes 24 bits, read off as four six-bit
 * indexes into the alphabet.
 */
#include "engine/io/base64.h"

namespace engine {

std::string encodeBase64(std::string_view bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const auto group = bytes.substr(start, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0u);
        // A lone byte 0x4D gives T, Q and two padding signs.
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

} // namespace engine
