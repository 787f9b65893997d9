/*
 * Runs one request at a time through download, unpacking and callback. `zipHandle` keeps the
 * request in `request_`, from which the later events read the archive name and the callback, so a
 * new call changes what they see.
 */
#include "tolvankBase/net/serverControl.h"

#include "tolvankBase/net/download_cycle.h"

namespace tolvank {

void ServerControl::zipHandle(ZipRequest request) {
    request_ = std::move(request);
    // An earlier unpacking has to end here, or its result would run the callback of the new
    // request.
    unpacking_.cancel();
    transfer_ = context_.engine.http.download(
        request_.url, {request_.fileName, Folder::temporary}, [this](const DownloadEvent& event) { onTransfer(event); },
        request_.headers);
}

void ServerControl::onTransfer(const DownloadEvent& event) {
    using Phase = DownloadEvent::Phase;
    switch (event.phase) {
    case Phase::began: context_.log("Progress Phase: began"); break;
    case Phase::progress: break;
    case Phase::ended:
        // Statuses from 400 up stop here, before the unpacking: 404 / 100 is 4, while 304 / 100 is
        // 3 and passes.
        if (event.status / 100 > 3) {
            context_.log("Network error - download failed {}", event.status);
            return;
        }
        // The child's own files are never overwritten by what a server sends.
        unpacking_ = unzip(context_.engine.files, context_.engine.inbox, {request_.fileName, Folder::temporary},
                           {.refuses = touchesChildData}, [this](const Unzipped& result) { onUnzipped(result); });
        break;
    case Phase::error: context_.log("Network error - download failed: {}", event.error); break;
    }
}

void ServerControl::onUnzipped(const Unzipped& result) {
    if (result.error) {
        context_.log("Unzip error: {}", *result.error);
        return;
    }
    context_.log("event.name: unzip / event.type: extract");
    for (const auto& file : result.files)
        context_.log("{}", file);
    if (result.files.empty())
        return;
    context_.log("all zip is upZipped");
    if (request_.onUnzipped)
        request_.onUnzipped();
}

} // namespace tolvank
