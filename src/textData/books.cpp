/*
 * Pads book numbers, so 42 gives "042", and checks codes for one lower-case letter and four
 * digits.
 */
#include "textData/books.h"

#include <fmt/core.h>

namespace textData {

std::string paddedBookNumber(int book) {
    return fmt::format("{:03}", book);
}

bool isQuizAudioCode(std::string_view code) {
    return code.size() == 5 && code[0] >= 'a' && code[0] <= 'z' && code.find_first_not_of("0123456789", 1) == code.npos;
}

} // namespace textData
