// The scene that fetches a book the first time it is opened, unpacks it, and opens it in the reader.
#pragma once

#include "engine/display/alert.h"
#include "tolvankBase/net/download_cycle.h"
#include "tolvankBase/net/progress_window.h"

namespace tolvank {

/// A scene of its own, not a page: the shelf goes to it by this name.
inline constexpr auto downloadDataScene = "tolvankBase.downloadData";

/// The entries of a book's archive that may not be refused: its first Chinese clip moves in last, once all the rest
/// is on disk, so that a book that was cut short never counts as present.
UnzipOptions bookArchiveOptions(int book);

/// Every road into the reader: the exit prompt closes, the narration starts again from the intro, and Back leads to
/// the shelf.
void go_videoIn(SharedContext& context);

/// The shelf's road to `downloadDataScene`, entered afresh once the shelf has been let go: its every way out builds
/// the shelf anew.
void go_downloadData(SharedContext& context);

/// From now on the shelf can go to `downloadDataScene`. The book is `sharedContext.dataDownloadEach`.
void defineDownloadData(SharedContext& context);

class DownloadData : public Scene {
public:
    /// Its create: the background, the window and the bar.
    DownloadData(SharedContext& context, const Ref<Group>& view);

    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    /// What one showing of the scene keeps; it ends, with its transfer and its alert, when the scene hides.
    struct Visit;

    SharedContext& context_;
    Ref<Group> view_;
    std::unique_ptr<Visit> visit_;
};

} // namespace tolvank
