/*
 * Decodes and encodes small JSON texts and checks what is refused: malformed text, numbers out of
 * range and nesting that is too deep. The last test reads files and looks at the log.
 */
#include "engine/io/json.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Json, KeepsValuesAndTheOrderOfKeys) {
    // Each text must come back byte for byte, which also shows that "z" stays ahead of "a".
    for (const std::string text : {R"({"z":[1,2.5,null],"a":{"말":"Việt 中"},"m":true})", "null", "[]", "[[1]]"})
        EXPECT_EQ(encodeJson(decodeJson(text).value()), text);
}

TEST(Json, RefusesWhatIsNotJson) {
    for (const auto* text : {"", "{", R"({"a":1}x)", R"({"a":})", "\"\xff\"", "\"\\", "1e999", "]]", "<html>"})
        EXPECT_FALSE(decodeJson(text).has_value()) << text;
}

TEST(Json, BoundsNestingButNotBracketsInStrings) {
    EXPECT_TRUE(decodeJson(nested(deepestJson)).has_value());
    EXPECT_FALSE(decodeJson(nested(deepestJson + 1)).has_value());
    // The string holds an escaped backslash and closes, so the million brackets after it count. In
    // the next line the quote is escaped, the string goes on, and its brackets are mere text.
    EXPECT_FALSE(decodeJson(R"(["\\",)" + nested(1'000'000) + "]").has_value());
    EXPECT_TRUE(decodeJson(R"("\")" + nested(1000) + '"').has_value());
}

TEST(Json, EncodesBrokenTextSoThatItCanBeReadAgain) {
    // The stray byte becomes the replacement character, which decodeJson() accepts.
    EXPECT_EQ(encodeJson("a\xff"), "\"a\uFFFD\"");
}

TEST(Json, FileThatCannotBeReadIsNamedOnce) {
    tests::Sandbox box;
    box.write("good.json", "[7]");
    box.write("cut.json", "[7");
    EXPECT_EQ(readJson(box.files, "good.json", box.log).value().at(0), 7);
    EXPECT_FALSE(readJson(box.files, "cut.json", box.log).has_value());
    EXPECT_FALSE(readJson(box.files, "absent.json", box.log).has_value());
    // One line for each failure, none for the good file.
    EXPECT_THAT(box.lines, ElementsAre(HasSubstr("cut.json"), HasSubstr("absent.json")));
}

} // namespace
} // namespace engine
