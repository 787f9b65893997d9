/*
 * Sets the content address, registers the scenes and starts the shell on the shelf, or on the
 * effect download while that is not recorded as done.
 */
#include "app/story_app.h"

#include "app/page_frame.h"
#include "codes/code_1/code_1.h"
#include "codes/code_2/code_2.h"
#include "codes/code_3/code_3.h"
#include "codes/code_4/code_4.h"
#include "codes/code_5/code_5.h"
#include "tolvankBase/net/downloadData.h"

namespace app {

void startStoryApp(Shell& shell, const Servers& servers) {
    SharedContext& context = shell.context;
    // Trailing slashes are cut, so "host//" gives "host" before the path. For an empty or
    // all-slash address, npos + 1 wraps to 0 and the prefix is empty.
    context.dataFrom =
        fmt::format("{}/venmoravq/VQ/split/quillomar/",
                    std::string_view(servers.content).substr(0, servers.content.find_last_not_of('/') + 1));
    definePage<ShelfItems, ShelfScreen>(context, pageName::main);
    definePage<ReaderItems, ReaderScreen>(context, pageName::video);
    definePage<QuizItems, QuizScreen>(context, pageName::quiz);
    definePage<ReloadItems, ReloadScreen>(context, pageName::reLoad);
    definePage<EffectDownloadItems, EffectDownloadScreen>(context, pageName::download, servers.effect);
    defineDownloadData(context);

    shell.start(context.settings.read(serviceIdentity).effectDownloaded ? pageName::main : pageName::download);
}

} // namespace app
