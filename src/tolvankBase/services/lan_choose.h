// The language chooser: the flag of the `voice` language, which opens a strip with the flags of the other three.
#pragma once

#include "tolvankBase/services/shared_context.h"

namespace tolvank {

class LanChoose {
public:
    struct Layout {
        const char* backFile;
        Frame back;
        std::array<Point, 4> slots; ///< The last lies under the chosen flag.
        Point lan_reset_moveData;   ///< How far the closed strip is displaced.
    };

    static constexpr Layout onShelf{
        "imgAdd/main/lan_back.png", {1001, 73, 298, 72}, {{{889, 73}, {963, 73}, {1038, 73}, {1112, 73}}}, {10, 0}};
    static constexpr Layout inReader{
        "imgAdd/main/lan_back_2.png", {61, 176, 74, 298}, {{{61, 291}, {61, 215}, {61, 139}, {61, 62}}}, {0, -10}};
    static constexpr Layout inQuiz{
        "imgAdd/main/lan_back.png", {370, 62, 298, 72}, {{{481, 62}, {407, 62}, {332, 62}, {258, 62}}}, {-10, 0}};

    /// A page sets one of the first two.
    struct Callbacks {
        /// For a page that is built again in the new language, which has been saved. The strip stays open.
        std::function<void()> go_reLoad;
        /// For a page that changes in place: runs 300 ms after every closing of the strip, with or without a change.
        std::function<void()> restartNarration;
        /// While this says no, the chooser takes no presses.
        std::function<bool()> enabled;
    };

    /// Adds the strip and then the chosen flag to the layer, closed.
    LanChoose(SharedContext& context, const Ref<Group>& layer, const Layout& layout, Language voice,
              Callbacks callbacks);
    LanChoose(const LanChoose&) = delete;

private:
    struct Flag {
        Ref<> inStrip;
        Ref<> inStripDown;
        Ref<> chosen;
        Ref<> chosenDown;
    };

    void addFlags();
    void assignSlots(const std::array<Language, 4>& first, Language voice);
    void lan_pick(Language voice);
    void lan_chooseBox_cont_began();
    void lan_chooseBox_cont();
    void lan_change(Language language);
    void open();
    void close();
    void putAway();
    Language savedVoice() const { return context_.settings.read().voice; }

    SharedContext& context_;
    const TweenRunner& TBT = context_.TBT;
    Layout layout_;
    Callbacks callbacks_;
    Ref<Group> lan_g;
    Ref<Group> choosed_lan_g;
    textData::PerLanguage<Flag> flags_;
    std::array<Ref<>, 4> lan_table; // The flag in each slot.
    bool open_ = false;
};

} // namespace tolvank
