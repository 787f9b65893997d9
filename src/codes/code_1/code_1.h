// The shelf: four shelves of book cards behind four tabs. A card opens its book in the reader or its quiz, or, for a
// book that is not here yet, the download scene.
#pragma once

#include "layouts/page_1.h"
#include "tolvankBase/services/lan_choose.h"
#include "tolvankBase/services/scene_overlay.h"
#include "tolvankBase/services/screen.h"

namespace app {

using textData::ShelfPlace;

/// Where one language's tab and shelf-name images stand.
struct TabPlaces {
    std::array<Frame, textData::shelfCount> btn;
    std::array<Frame, textData::shelfCount> name;
};

class ShelfScreen : public Screen {
public:
    ShelfScreen(Page& shown, ShelfItems& items);

    static const textData::PerLanguage<TabPlaces> tab_data;

    /// How far up a grid of `count` cards may be scrolled: its last row ends up where the first row started, or one
    /// row lower when it is not full. A shelf of a single row does not scroll.
    static float lowestGridY(int count, float cardHeight);

private:
    struct Shalve {
        int number = 1;
        Ref<> panel;
        Ref<Group> g;     // Panel, tab, name, cover, from the bottom up.
        Ref<Group> cover; // Carries the mask, the grid's window.
        Ref<Group> grid;
        Ref<> tab_btn;
        Ref<> btn_name;
        Ref<> scrollBack;
        bool maden = false;
        int count = 0;
        // Scrolling.
        std::optional<float> targetY;
        bool holdCheck = false;
        float follow_startY = 0;
    };

    void prepare_private(ShelfItems& items);
    void choose_shalve(int shelf);
    void cards_make(Shalve& shelf);
    void card_make(Shalve& shelf, int position, const textData::CardTitle& title);
    bool followItem(const TouchEvent& event, Shalve& shelf);
    void scrollTick(Shalve& shelf) const;

    /// A release within 10 units of the press, in each direction.
    static bool check_tapAvail(const TouchEvent& event);
    /// Whether a card may still be acted on: not once a switch is pending.
    bool takesTaps(const TouchEvent& event) const;
    void go_video(const TouchEvent& event, ShelfPlace place);
    void go_quiz(const TouchEvent& event, ShelfPlace place);
    void go_getData(const TouchEvent& event, ShelfPlace place);
    /// Opens the book's page after the closing overlay.
    void leaveFor(const TouchEvent& event, ShelfPlace place, std::function<void()> switchTo);
    /// False, with the alert, for a place beyond the last book.
    bool openBook(ShelfPlace place);
    void go_reLoad();
    void alert_ready();
    void alert_show();

    const Layers layers_ = layers();
    const Ref<Group>& g_items = layers_.g_items;
    const Ref<Group>& g_ui = layers_.g_ui;
    const Ref<Group>& g_loading = layers_.g_loading;
    SceneOverlay overlay_{context, g_loading};

    const Language voice_ = settings.voice;
    const textData::CardLayout& cards_ = context.library.shalve_cards.layout;
    LanChoose chooser_;
    Ref<> home_;
    Ref<Group> alert_g;
    std::array<Shalve, textData::shelfCount> shalves_;
    bool switchPending_ = false;
};

} // namespace app
