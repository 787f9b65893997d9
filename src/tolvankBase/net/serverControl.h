// Fetches a zip archive for a picture-book page and unpacks it into the documents folder.
#pragma once

#include "engine/io/zip.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank {

struct ZipRequest {
    std::string url;
    std::string fileName; ///< Its name in the temporary folder, where it stays.
    Http::Headers headers;
    /// Runs once the last file of the archive is out; never for a failure, nor for an archive of no files.
    std::function<void()> onUnzipped;
};

/// Failures give a log line and nothing else; nothing is retried. The transfer and the unpacking end with this.
class ServerControl {
public:
    explicit ServerControl(SharedContext& context) : context_(context) {}

    /// Takes the place of a transfer still running.
    void zipHandle(ZipRequest request);

private:
    void onTransfer(const DownloadEvent& event);
    void onUnzipped(const Unzipped& result);

    SharedContext& context_;
    ZipRequest request_;
    Task transfer_;
    Task unpacking_;
};

} // namespace tolvank
