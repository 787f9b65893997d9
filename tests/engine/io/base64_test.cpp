/*
 * Compares encodeBase64() with known texts for empty, padded, non-ASCII and zero bytes.
 */
#include "engine/io/base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(Base64, EncodesAnyBytesWithPadding) {
    // The sixth case yields 62, 63, 63, 62, the two signs beyond letters and digits. The last
    // needs `sv`, or its length would be 0.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foobar", "Zm9vYmFy"},
        {"토끼", "7Yag64G8"},
        {"\xfb\xff\xfe", "+//+"},
        {"\0\0\0\0"sv, "AAAAAA=="},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(encodeBase64(bytes), text);
}

} // namespace
} // namespace engine
