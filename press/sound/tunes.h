// Every sound of the app that is not speech.
#pragma once

#include "press/sound/synthesiser.h"

namespace press {

struct Effect {
    std::string_view file;
    Tune tune;
};

/// They are among the resources, and make up "effect.zip".
const std::vector<Effect>& effects();
/// The page-turn engine's, among the resources only: the story app has no use for them.
const std::vector<Effect>& pageTurnEffects();

/// What is heard during a part without words.
const Tune& interlude();

} // namespace press
