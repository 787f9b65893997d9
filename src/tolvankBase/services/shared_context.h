// The services that every screen and widget is handed.
#pragma once

#include "engine/engine.h"
#include "tolvankBase/services/audio_stash.h"
#include "tolvankBase/services/library.h"
#include "tolvankBase/services/navigation.h"
#include "tolvankBase/services/picture_book.h"
#include "tolvankBase/services/popCont.h"
#include "tolvankBase/services/recordings.h"
#include "tolvankBase/services/settings.h"
#include "tolvankBase/services/soundBasket.h"
#include "tolvankBase/services/timer_stash.h"

namespace tolvank {

/// Made once by start-up, in this order: each service stands on those before it.
struct SharedContext {
    Engine& engine;
    Ref<Group> uiGroup; ///< Lies above every page.
    Library library;

    const Log& log = engine.log;
    TweenRunner TBT{log};
    MultiLan ML{engine.device, log};
    Settings settings{engine.files, log, engine.device.language};
    TimerStash timerStash{engine.scheduler};
    AudioStash audioStash;
    PictureBook book{.deviceGap = engine.device.isSimulator() ? 0.f : -3.f};
    SoundBasket SB{engine, settings, library, book};
    Recordings recordings{engine, settings, book};
    ButtonSounds sounds{engine.mixer};
    Buttons buttons{TBT, sounds};
    BackAction back;
    PopCont pop{uiGroup, {engine.device, ML, TBT, buttons, back}};
    Navigation navigation{engine.scenes, back, pop, SB};

    /// The content server's folder of book archives, ending in "/": a book's is this followed by "001.zip" to
    /// "100.zip".
    std::string dataFrom;
    /// The book that the download scene fetches next: set by the shelf, cleared when the scene asks for it.
    std::optional<int> dataDownloadEach;

    /// The latest status line, for whoever inspects the running app. It is never shown.
    std::string textBox_main = "download inspector";
};

} // namespace tolvank
