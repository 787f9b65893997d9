// The ways from one page to another.
#pragma once

#include "tolvankBase/services/design.h"

#include <string>

namespace engine {
class Scenes;
}

namespace tolvank {

class PopCont;
class SoundBasket;
struct BackAction;

/// The page number of each of the story app's screens. A picture book numbers its own pages.
namespace pageName {
inline constexpr int main = 1;  ///< The shelf.
inline constexpr int video = 2; ///< The reader.
inline constexpr int quiz = 3;
inline constexpr int reLoad = 4;   ///< Passes on at once to `reLoadPage`.
inline constexpr int download = 5; ///< Fetches the effect sounds.
} // namespace pageName

std::string sceneOfPage(int page);

class Navigation {
public:
    /// Back starts out as the exit prompt.
    Navigation(Scenes& scenes, BackAction& back, PopCont& pop, SoundBasket& narration);

    /// A screen that wants to be entered afresh puts its page here and goes to the reload page.
    int reLoadPage = pageName::main;
    /// The page that was left last.
    std::optional<int> whereFrom;

    /// Goes to the page at once and builds it afresh.
    void cleanGo(int page) const { cleanGo(page, page); }
    void cleanGo(int pageToRemove, int pageToShow) const;
    /// Builds the page afresh once every other one has been let go, as soon as the event is over: for a page that
    /// needs the memory.
    void goAlone(int page) const;

    /// To the shelf at once, with the narration stopped.
    void toMain();

    // What the Back key and the Home buttons do from now on.
    void backLeadsToMain();
    void backAsksToExit();

private:
    Scenes& scenes_;
    BackAction& back_;
    PopCont& pop_;
    SoundBasket& narration_;
};

} // namespace tolvank
