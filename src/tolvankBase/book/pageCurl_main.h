// The page-turn engine: a picture book whose pages all play in one scene. A finger drags across the page; let go
// after more than `pageTurnAvail` (25) px, the page slides over, 6 px every 10 ms, to the next page (a leftward drag)
// or back to the one before (rightward); a shorter drag is cancelled. A page with in-page moves plays them first, one
// per leftward swipe. Turning changes the pictures of a front and a back page layer and asks the host to show the new
// page.
//
// The host owns seven groups and stacks them, from the bottom:
//
//     back      the page under the turning one, and the touch area
//     masked    holds `front`: the turning page, cut at the fold by its mask
//       front
//     backFace  the page's underside as it turns over
//     curl      the shadow that the lifted page casts on the page below, and the shading of the fold, cut at the
//               page's free edge by its mask
//     hideOnDrag, hint   the host's own: the first is hidden when a drag starts, the second while a page turns
//
// and makes the engine once for the book, after `curPage`, `allPage` and `pageGap` of the shared context's `book` are
// set and the resources "imgAdd/mask.png" (2W x H, opaque on its left three quarters), "imgAdd/shadow.png" (50 x H,
// dark at its left edge) and the page pictures "images/p" + page + "_pagein.png" are there:
//
//     PageCurlMain turner{context, {
//         .layers = {.curl = g_curl, .masked = g_masked, .backFace = g_face, .front = g_front, .back = g_back,
//                    .hideOnDrag = g_guide, .hint = g_arrows},
//         .pageMoves = {{2, {}}, {3, {.data = {raiseSun, setSun}}}, {4, {.jump = 6}}},
//         .show = [&](int page) { context.book.curPage = page; showPage(page); },
//     }};
//     turner.goTo(2);
//     context.book.touchAvail = true;
#pragma once

#include "engine/display/rect.h"
#include "tolvankBase/book/pageCurl.h"
#include "tolvankBase/book/reUse.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank {

/// Forward is "next", backward "prev".
enum class TurnWay { next, prev };

/// How the slide goes on after a release: `returning` springs the page back, 0.6 px a tick; `turning` turns it over.
enum class SlideMode { returning, turning };

/// What the host keeps for one page (`pageMoves`).
struct PageMoves {
    /// The in-page moves: the k-th leftward swipe on a page entered forwards runs move k.
    std::vector<std::function<void()>> data;
    int step = 0; ///< The in-page move reached; the engine counts it up.
    /// When this page has in-page moves, the first point is where the back page layer, at twice its size, stands
    /// while a held turn to this page is prepared.
    std::vector<Point> data_convert;
    std::optional<int> jump; ///< In automatic reading, the book page that follows this one.
};

/// The seven groups of the host, in the roles of the stacking above. All are required. The engine moves `masked`,
/// `front` and `curl` sideways as a page turns, and sets the scale and place of `front` and `back` in a held turn.
struct PageLayers {
    Ref<Group> curl;       ///< Shown when a turn starts, hidden when a forward turn ends.
    Ref<Group> masked;     ///< Cut at the fold; the engine puts nothing into it.
    Ref<Group> backFace;   ///< Receives the underside.
    Ref<Group> front;      ///< Receives the front page picture; hidden when a held backward turn is prepared.
    Ref<Group> back;       ///< Receives the back page picture and the touch area.
    Ref<Group> hideOnDrag; ///< Hidden when a drag starts, and left so.
    Ref<Group> hint;       ///< Hidden once a drag has gone 20 px, shown again when the page is at rest.
};

struct PageTurnOptions {
    PageLayers layers;
    /// An entry for every page that shows, and for the next one while a turn to it is prepared.
    std::map<int, PageMoves> pageMoves;
    /// Shows that page, which is now current: after a turn the new page, after a cancelled drag the same. The host
    /// sets `curPage` here; the engine never does.
    std::function<void(int page)> show;
    /// Builds that page into the group, as a whole-screen page in the group's coordinates, in place of its picture
    /// "images/p" + page + "_pagein.png". Called for the front and the back page whenever they change, each time into
    /// a new group. Unset: the pictures.
    std::function<void(Group& into, int page)> makePage;
    /// Stops any recording; called before every turn.
    std::function<void()> recordClose;
    /// The book's first page (1 + `getGap`(`shelveNum` - 1)): it cannot be turned back.
    int firstPage = 1;
    /// How near the screen's edge the sliding page comes before the turn completes: 0 or more, less than W / 2.
    float coverOutGap = 0;
    /// Ticks of 10 ms after a finished turn before the idle hint lifts the page's corner.
    int actToShowNext = 300;
    /// True: a long enough drag prepares the turn at once and calls `autoTurn`, which completes it; no slide.
    bool holdMovedPageTurn = false;
    /// A turn begins toward that page.
    std::function<void(TurnWay way, int target)> turnStarted;
    /// A turn has ended on that page.
    std::function<void(int page)> turnEnded;
};

/// Made once for the book; it lives as long as the book, and so do its timers.
class PageCurlMain {
public:
    static constexpr float slideStep = 6;           ///< px per tick while turning
    static constexpr float returnStep = 0.6f;       ///< px per tick while springing back
    static constexpr Milliseconds rapidDelay{1000}; ///< A touch starts at most once in this time.

    /// `move`: makes the objects, sets the shared `autoTurn` and sounds (its own click in place of the shell's, and its
    /// `TurnSounds`), and listens to the touch area. The front layer shows page 1 and the back layer page 2 until
    /// `goTo`.
    PageCurlMain(SharedContext& context, PageTurnOptions options);
    PageCurlMain(const PageCurlMain&) = delete;
    /// The shared `autoTurn` and sounds go with it, and the shared click is the shell's again.
    ~PageCurlMain();

    /// Shows that page at rest, with the next one behind it, and tells the host through `show`. A page outside 1 to
    /// `allPage` is refused with a log line.
    void goTo(int page);
    /// Draws the turning page at that offset: 0 at rest, -W turned over.
    void pageCurl_act(float offset);

    // What the host may change between pages.
    std::map<int, PageMoves> pageMoves;
    bool havePageMove = false; ///< The page has in-page moves left: a swipe plays them instead of turning.
    /// The next forward turn ends showing `coverPage` in front and `backPage` behind; a backward one pages 3 and 4.
    bool coverBack_page = false;
    int coverPage = 3;
    int backPage = 4;

    // What the engine keeps, for the host to read.
    std::optional<TurnWay> direction() const { return direction_; }
    SlideMode slideMode() const { return slideMode_; }
    float offset() const { return offset_; }
    bool sliding() const { return slideTimer_.pending() && !slideTimer_.paused(); }
    std::optional<TurnWay> autoTurnWay; ///< The kind of the last automatic page change.
    int waitToShowNext = 0;

private:
    struct Drag {
        bool isFocus = false;
        bool refused = false; ///< This touch came too soon after the last.
        std::optional<Milliseconds> gotDelay;
        int wayCheck = 0;
        bool wayCheckDone = false;
        int reverseCheck = 0;
        float reverseCheckWith = 0;
    };

    bool touch(const TouchEvent& event);
    void began(const TouchEvent& event);
    void moved(const TouchEvent& event);
    void ended(const TouchEvent& event);
    void letGo();
    void endedAct(float travel);
    void pageCurl_auto_check(float travel);
    void startSlide(float travel);
    void draw(float offset, Milliseconds glide);
    void pageCurl_auto_move();
    void pageCurl_guide();
    void ready_next();
    void ready_prev();
    void go_next();
    void go_prev();
    void inPageSwipe(float travel);
    void change_pic(int front, int back);
    void build(Ref<Group>& built, const Ref<Group>& layer, int page);
    void coverScale_check(bool zoomNext);
    int forwardTarget() const;
    PageMoves& movesOf(int page);
    void atRest(int page);
    void enableTouch() const;
    void makeUndersidePrint(int page);

    SharedContext& context_;
    PageTurnOptions options_;
    PageLayers& layers_ = options_.layers;
    PictureHolder frontHolder_, backHolder_;
    Ref<Image> frontPicture_, backPicture_;
    Ref<Group> frontBuilt_, backBuilt_; ///< The pages that `makePage` built.
    Ref<> area_;
    Ref<Image> shadowBelow_, crease_;
    Ref<Rect> underside_;
    Ref<Image> undersidePrint_; ///< The turning page's picture, seen through the back of its sheet.
    Drag drag_;
    std::optional<TurnWay> direction_;
    SlideMode slideMode_ = SlideMode::returning;
    float offsetBase_ = 0;
    float offset_ = 0;
    bool hinting_ = false;
    std::optional<ButtonSound> shellClick_;
    std::optional<TurnSounds> shellTurnSounds_;
    Timer slideTimer_, guideTimer_;
};

/// Builds that page's scene afresh, as `cleanGo` does, while what lies outside the page (a bar over the pages) stays.
void reLoadPage(SharedContext& context, int page);

} // namespace tolvank
