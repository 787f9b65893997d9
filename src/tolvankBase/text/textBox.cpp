/*
 * Replays a narration sound when its text is tapped and colours the text by what the mixer plays.
 * The constructor hooks up the taps and a 10 ms timer; a tap starts a sound through
 * chooseText_listen, and checkTextColor notices it on a later tick. The two share no flag, so a
 * sound started elsewhere on the same channels lights the block too.
 */
#include "tolvankBase/text/textBox.h"

#include "tolvankBase/text/book_language.h"

namespace tolvank {

namespace {

constexpr std::array bookLanguages{Language::en, Language::ko, Language::ch};

} // namespace

TextBlock::TextBlock(SharedContext& context, TextBlockOptions options)
    : context_(context), options_(std::move(options)) {
    if (context_.book.readStyle != ReadStyle::automatic)
        for (const auto language : bookLanguages)
            if (const auto& text = options_.texts[language])
                listeners_.emplace_back(text, text->onTap([this](const TouchEvent&) {
                    chooseText_listen();
                    return true;
                }));
    context_.timerStash.every(timerName(), 10ms, [this] { checkTextColor(); });
}

// The timer and the tap listeners capture this, so both must go before the block does.
TextBlock::~TextBlock() {
    context_.timerStash.cancel(timerName());
    for (const auto& [object, id] : listeners_)
        if (object)
            object->removeListener(id);
}

void TextBlock::setText(Language language) {
    context_.log("setText function on text is activated / thisText : {}", code(language));
    for (const auto each : bookLanguages)
        if (const auto& text = options_.texts[each])
            text->isVisible = each == bookLanguage(language);
}

// The stop list is silenced before the sound is looked up, so those channels fall quiet even when
// the voice language has no sound. Sound 4 in the list stops channel 5.
void TextBlock::chooseText_listen() {
    auto& mixer = context_.engine.mixer;
    for (const int n : options_.stopList) {
        context_.log("allSays : {}", n + 1);
        mixer.stop(n + 1);
    }
    const auto voice = readBookLanguages(context_.settings).voice;
    const auto n = options_.soundNumbers[voice];
    if (!n || !options_.makeSound)
        return context_.log("textBox : there is no sound in {}", code(voice));
    options_.makeSound(*n);
}

void TextBlock::checkTextColor() {
    const auto& mixer = context_.engine.mixer;
    bool speaks = options_.isChannel1Playing && options_.isChannel1Playing();
    for (const auto language : bookLanguages)
        if (const auto n = options_.soundNumbers[language])
            speaks = speaks || mixer.isPlaying(*n + 1);
    // Hidden texts are coloured as well, so setText can switch language mid-narration and show the
    // right colour at once.
    for (const auto language : bookLanguages)
        if (const auto& text = options_.texts[language])
            text->color = speaks ? speaking : silent;
}

} // namespace tolvank
