/*
 * Checks, decodes, composes, splits and replaces text, with GLib for the Unicode work. `decoded`
 * and `composed` go through `madeValid` first, because GLib's walking and normalizing need valid
 * UTF-8.
 */
#include "press/base/text.h"

#include "engine/base/c_pointer.h"

#include <glib.h>

#include <iterator>
#include <sstream>

namespace press {

namespace {

using GlibText = engine::CPointer<gchar, g_free>;

GlibText madeValid(std::string_view text) {
    // An empty view may hold a null pointer, so GLib gets an empty string in its place.
    return GlibText(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
}

} // namespace

bool isUtf8(std::string_view text) {
    return g_utf8_validate_len(text.data(), text.size(), nullptr);
}

std::u32string decoded(std::string_view text) {
    const auto valid = madeValid(text);
    std::u32string letters;
    for (const char* at = valid.get(); *at; at = g_utf8_next_char(at))
        letters += g_utf8_get_char(at);
    return letters;
}

std::string composed(std::string_view text) {
    return GlibText(g_utf8_normalize(madeValid(text).get(), -1, G_NORMALIZE_NFC)).get();
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream words{std::string(text)};
    return {std::istream_iterator<std::string>(words), {}};
}

std::vector<std::string> linesOf(std::string_view text) {
    // Begins with one line, so an empty text gives one empty line, and "a\n" gives "a" and "".
    std::vector<std::string> lines(1);
    for (const char byte : text) {
        if (byte == '\n')
            lines.emplace_back();
        else
            lines.back() += byte;
    }
    return lines;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace press
