// Read-along text: the line being heard in a page's narration clip turns magenta, a touch on a line says it, and in
// "Read to me" and "Auto play" the page reads itself aloud line by line.
#pragma once

#include "engine/display/text.h"
#include "tolvankBase/services/shared_context.h"
#include "tolvankBase/text/book_language.h"

namespace tolvank {

/// The stretch of the clip that says a line: from time `first` of the language's times to time `first` + `count`,
/// both counted from 1.
struct Stretch {
    int first = 1;
    int count = 1;
};

/// One line of the page, in one language.
struct ReadAlongLine {
    Ref<Text> text;
    std::vector<Ref<Text>> with; ///< Companions, which take the line's colour and its touches.
    Color haveFillColor{0, 0, 0};
    std::function<void()> sideAct; ///< Runs when a long press says the line.
    std::function<void()> addAct;  ///< Runs whenever the line is said.
    bool touchAvail = true;
    Milliseconds rapidDelay = 1000ms; ///< A second press on the line within this is refused.
};

/// The page's lines in one language, and where its clip says them.
struct ReadAlongLanguage {
    std::vector<ReadAlongLine> lines;
    std::vector<Stretch> map;                  ///< By line.
    std::optional<std::vector<Stretch>> long_; ///< By line: what a long press says.
    /// Time k is where line k begins in the clip; a last one ends the last stretch.
    std::vector<Milliseconds> text_positions;
};

/// What the page supplies. The lines that light up and answer touches are those of the text language; the stretches
/// and times are those of the voice language. Lines, stretches and times that are missing are logged and skipped.
struct ReadAlongPage {
    int page = 0; ///< The scene's page number; the clip is named "p" + (page - `pageGap`) + "_" + voice.
    ReadAlongLanguage en;
    ReadAlongLanguage ko;
    ReadAlongLanguage ch;
    bool ui_info_hide = false;                   ///< An English-only page.
    bool auto_private = false;                   ///< The page starts its own reading through `textBox_use_go`.
    textData::PerLanguage<bool> readSlowBlock{}; ///< No pause between lines read automatically in that voice.
    /// The clip's number in the sound stash's play list; it plays on channel n + 1.
    std::function<std::optional<int>(const std::string& name)> soundTag;
    /// Plays sound n after the delay, honouring its `seek` and `duration`.
    std::function<void(int n, Milliseconds delay)> makeSound;
};

/// Made once for a page, and kept by it; its timers are in `timerStash` and end with the page or with this.
class ReadAlongText {
public:
    static constexpr Milliseconds lead = 500ms;
    static constexpr Milliseconds tail = 500ms;
    static constexpr Milliseconds safeGap = 20ms; ///< The clip must be this far into a line before it lights.
    /// Ticks of playing before any line lights. The press's clips are silent for their first 80 ms, so the first line
    /// still lights within 30 ms of being heard.
    static constexpr int safeWaitLimit = 5;
    static constexpr int safeTapGapLimit = 10; ///< Ticks between two lines said.
    static constexpr Color magenta{1, 0, 1};

    ReadAlongText(SharedContext& context, ReadAlongPage page);
    ReadAlongText(const ReadAlongText&) = delete;
    ~ReadAlongText();

    /// Every line takes its own colour; line k (from 1), if given, turns magenta.
    void textColor(std::optional<int> k = {});
    /// Says line i (from 1) of the voice language.
    void say_autoClick(int i);
    /// Schedules the page's lines to be said one after another, after the lead.
    void say_autoClick_move();
    void say_autoClick_cancel();
    /// Plays the whole clip after the lead; in "Auto play" the page then turns.
    void check_autoPlay();

    BookLanguages languages() const { return {text_, voice_}; }
    int step_channel() const { return step_channel_; }

private:
    struct Touch {
        int num = 0;
        bool focus = false;
        int buttonCheck = 0;
        std::optional<Milliseconds> lastPress;
        Milliseconds pressStart{};
    };

    /// Names a timer to be ended with this.
    void keep(const std::string& timer);
    void readLanguages();
    ReadAlongLanguage& of(Language language);
    void prepare_text();
    void listen(const Ref<Text>& text, int num);
    bool say_ready(const TouchEvent& event, int num);
    void say(int num);
    std::optional<Stretch> stretchOf(int num, const ReadAlongLine& line);
    void sayStretch(Stretch stretch, const ReadAlongLine& line, int num);
    void check_channel();
    void endOfReading(Milliseconds after);
    std::optional<int> clipNumber();
    std::optional<Milliseconds> timeAt(int k);

    SharedContext& context_;
    ReadAlongPage page_;
    Language text_ = Language::en;
    Language voice_ = Language::en;
    std::optional<int> playingChannel_;
    int step_channel_ = 0;
    int safeWait_ = 0;
    int safeTapGap_ = 0;
    std::vector<Touch> touches_; // By line of the text language.
    std::vector<std::pair<Ref<>, ListenerId>> listeners_;
    std::vector<std::string> timers_;
};

} // namespace tolvank
