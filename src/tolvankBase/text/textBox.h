// A text block in English, Korean and Chinese, one shown at a time: a tap replays its narration in the voice language,
// and it turns teal while any of its three sounds plays.
#pragma once

#include "engine/display/text.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank {

template <typename T>
struct BookTriple {
    T en{};
    T ko{};
    T ch{};

    /// Any language but Chinese and Korean gives the English.
    const T& operator[](Language language) const {
        return language == Language::ch ? ch : language == Language::ko ? ko : en;
    }
};

/// The page gives the three texts and the numbers of their sounds in its sound host; sound n plays on channel n + 1.
struct TextBlockOptions {
    BookTriple<Ref<Text>> texts;
    BookTriple<std::optional<int>> soundNumbers;
    std::vector<int> stopList; ///< Sounds whose channels are silenced before the block speaks.
    std::function<void(int n)> makeSound;
    /// Whether the host plays something on channel 1 that the block should light for.
    std::function<bool()> isChannel1Playing;
    /// Tells the block's timer from another block's on the same page.
    std::string id;
};

/// Takes taps unless it is made in "Auto play". Its timer ends with the page, or with this.
class TextBlock {
public:
    static constexpr Color speaking{0, 154 / 255.f, 156 / 255.f};
    static constexpr Color silent{0, 0, 0};

    TextBlock(SharedContext& context, TextBlockOptions options);
    TextBlock(const TextBlock&) = delete;
    ~TextBlock();

    /// Shows the text of that language and hides the others.
    void setText(Language language);
    /// Plays the block's sound in the voice language, whichever text shows.
    void chooseText_listen();

private:
    void checkTextColor();
    std::string timerName() const { return fmt::format("checkTextColor_{}ID", options_.id); }

    SharedContext& context_;
    TextBlockOptions options_;
    std::vector<std::pair<Ref<>, ListenerId>> listeners_;
};

} // namespace tolvank
