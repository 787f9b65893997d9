// The services over an engine whose resource folder is the test's own, for the picture-book library.
#pragma once

#include "engine/display/group.h"
#include "tests/support/engine/test_engine.h"
#include "tolvankBase/services/shared_context.h"

namespace tests {

struct BookShell : TestEngine {
    BookShell() { context.book.touchAvail = true; }

    /// A steady tone of that length in the resource folder.
    void addClip(const std::string& name, engine::Milliseconds length) const { writeWav(engine::File{name}, length); }
    /// What plays on the channel: the file's name, or "" for nothing.
    std::string playing(int channel) const {
        const auto now = engine.mixer.playing(channel);
        return now ? now->sound.file().name : "";
    }

    engine::Ref<engine::Group> ui = stage.add<engine::Group>();
    tolvank::SharedContext context{engine, ui};
};

} // namespace tests
