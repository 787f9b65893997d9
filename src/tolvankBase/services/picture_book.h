// Where a page-turning picture book and the services meet. The story app leaves all of this as it is.
#pragma once

#include "engine/audio/recorder.h"
#include "engine/display/ref.h"
#include "tolvankBase/services/design.h"

#include <map>

namespace tolvank {

/// "Read by myself", "Read to me" and "Auto play".
enum class ReadStyle { by, to, automatic };

/// Attached to each recorder slot of the control bar.
struct SlotRecording {
    int child_num = 0; ///< The slot's number, from 1.
    Recording r;
};

/// What the control bar offers to the rest of the book.
struct BookControls {
    std::function<void()> close_cont;    ///< Shows the end-of-book prompt.
    std::function<void()> btn_rec_cont;  ///< Opens or closes the recorder strip.
    std::function<void()> control_avail; ///< Called by a touch on a read-along line in "Read to me".
    bool recorderStripShows = false;
    std::vector<Ref<>> recin_g; ///< The recorder slots, in order.
};

struct PictureBook {
    static constexpr int awayActGap = 16;             ///< Moves after which a pressed line lets go of the finger.
    static constexpr float pageTurnAvail = 25;        ///< A longer drag turns the page.
    static constexpr float autoPlay_part_gapX = 25;   ///< A line released within this, sideways, is said.
    static constexpr float autoPlay_part_gapY = 25;   ///< A line dragged down further plays its range of parts.
    static constexpr auto pageContDelay_time = 500ms; ///< Before a page starts to read itself aloud.
    static constexpr float commonFontSize = 23;

    float deviceGap = -3; ///< Added per line when lines are placed; 0 in the simulator.

    // Set by the book's host.
    int curPage = 1;
    int allPage = 1;
    int recordAvailHowmany = 0;
    int pageGap = 0;                    ///< Pages before the book's page 1: book page = page - `pageGap`.
    int aniTouch_holdTime_limit = 50;   ///< Ticks of 10 ms after which a press on a line is long.
    std::string getNowPath;             ///< The book's sound folder below "effect/".
    int getNowPage = 1;                 ///< The page's number in the names of its clips.
    std::function<void()> comeAlongAct; ///< Runs when a run of narration ends.
    int beforePage = 0;                 ///< The page on which the page curl was last built; 0 before the first.

    // Set by the host and the components.
    ReadStyle readStyle = ReadStyle::by;
    bool touchAvail = false;
    std::function<void()> autoTurn;
    bool autoRead_rock = false; ///< Automatic reading locks the page against touches.
    bool menuShow_rock = false; ///< A menu is open: read-along lines say nothing.
    bool longSay = false;       ///< The next line said says its long stretch.
    /// The whole-page reading of each page with read-along text, by page, for the host to call.
    std::map<int, std::function<void()>> textBox_use_go;
    BookControls ui;
};

} // namespace tolvank
