// A tale as its file gives it; tales/README.md describes the format.
#pragma once

#include "press/base/yaml.h"
#include "textData/books.h"
#include "textData/cue.h"
#include "textData/language.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace press {

using textData::Cue;
using textData::Language;
using textData::languages;
using textData::Lines;
using textData::PerLanguage;

/// Something said in one language.
struct Wording {
    Lines lines{""};
    std::optional<std::string> say; ///< What the voice says in place of the lines.
    Place place;

    bool empty() const { return lines.size() == 1 && lines.front().empty(); }
};

/// The same thing said in all four.
using Passage = PerLanguage<Wording>;

struct Part {
    int number = 0;
    std::optional<Cue> cue;
    bool fixed = false;
    Passage text;
    Yaml node; ///< As written, with its `scene`. Absent for an intro that the file leaves out.
};

struct Question {
    Passage text;
    std::vector<Passage> choices;
    int answer = 0; ///< From 1.
};

struct Quiz {
    std::string audio;
    std::vector<Question> questions;
};

struct Pronunciation {
    std::string written;
    std::string spoken;
};

struct Tale {
    static constexpr int introPart = 1;
    static constexpr int titlePart = 2;

    int book = 0;
    std::filesystem::path file;
    std::string origin;
    PerLanguage<std::vector<Pronunciation>> pronounce;
    Passage card;
    std::vector<Part> parts; ///< All of them, from the intro on. The intro and the title always have a cue.
    std::vector<Passage> surplus;
    Quiz quiz;
    Yaml cast;  ///< For the scene reader; may be absent.
    Yaml cover; ///< Likewise.

    const Part& part(int number) const { return parts.at(number - 1); }
    int partCount() const { return static_cast<int>(parts.size()); }
    bool isCued() const {
        return std::ranges::all_of(parts, [](const Part& each) { return each.cue.has_value(); });
    }
};

} // namespace press
