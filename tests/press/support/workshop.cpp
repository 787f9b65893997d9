/*
 * Supplies the small tale that the press tests share, with helpers to alter it, parse it and write
 * it among a workshop's sources.
 */
#include "tests/press/support/workshop.h"

#include "press/tale/tale_file.h"

namespace tests {

// Tests rely on the exact text, its line numbers and its oddities: the space after the first
// Korean sentence, the curly quotes, and part 4 without words.
const std::string smallTale = R"(origin: "A fable"
card: {ko: "쥐", en: ["The Small", "Mouse"], vi: "Chuột", ch: "老鼠"}
title: {ko: "쥐", en: "The Mouse", vi: "Chuột", ch: "老鼠", scene: {backdrop: meadow}}
parts:
  - part: 3
    cue: "00:00:05:20"
    ko: "쥐가 왔어요. "
    en: ["A mouse came.", "“Hello!”"]
    vi: "Chuột đến."
    ch: "老鼠来了。"
  - part: 4
    cue: "00:00:08:15"
    ko: ""
    en: ""
    vi: ""
    ch: ""
  - part: 5
    cue: "00:00:12:00"
    ko: "잘 자요."
    en: "Good night."
    vi: "Ngủ ngon."
    ch: "晚安。"
surplus:
  - {ko: "끝", en: "The End.", vi: "Hết", ch: "完"}
quiz:
  audio: a0107
  questions:
    - {ko: "누구?", en: "Who?", vi: "Ai?", ch: "谁？", answer: 2, choices: [
        &cat {ko: "고양이", en: "Cat", vi: "Mèo", ch: "猫"}, &dog {ko: "개", en: "Dog", vi: "Chó", ch: "狗"}]}
    - {ko: "뭐?", en: "What?", vi: "Gì?", ch: "什么？", answer: 1, choices: [*dog, *cat]}
    - {ko: "왜?", en: "Why?", vi: "Sao?", ch: "为什么？", answer: 1, choices: [*cat, *dog]}
)";

std::string smallTaleWith(std::string_view from, std::string_view to) {
    // Changes the first occurrence alone, in a copy. If `from` is not found, replace throws
    // std::out_of_range, so an outdated search text cannot pass unnoticed.
    return std::string(smallTale).replace(smallTale.find(from), from.size(), to);
}

press::Tale parseTale(const std::string& text) {
    // The file name and the number 7 are fixed here; expected faults begin with `007.yaml`.
    return press::readTale(press::Yaml::parse(text, "007.yaml"), 7);
}

void Workshop::writeTale(int book, std::string_view text) const {
    writeFile(press::taleFile(sources.tales, book), text);
}

} // namespace tests
