/*
 * Turns a page recipe into a scene that the engine builds when it needs it. Building the scene
 * lays out the items and runs the shared hook; once it is shown, the previous scene is removed and
 * the screen is made from those items. Hiding stops timers and sounds, then runs the page's
 * registered clean-up.
 */
#include "app/page_frame.h"

#include "befores/before.h"
#include "tolvankBase/services/commonBottom.h"

#include <utility>

namespace app {

namespace {

class PageScene : public Scene {
public:
    // The layout gets page_, not the parameter, which has been moved from by then; this relies on
    // page_ being declared first.
    PageScene(Page page, const PageRecipe& recipe)
        : page_(std::move(page)), init_(recipe.init), pageItems_(recipe.layOut(page_)) {
        before(*pageItems_);
    }

    void show(Phase phase) override {
        if (phase != Phase::did)
            return;
        if (const auto previous = context_.engine.scenes.previous())
            context_.engine.scenes.removeScene(*previous);
        context_.log("code _ {} is loaded", page_.number);
        visits_.push_back(init_(page_, *pageItems_));
        commonBottom(page_, *pageItems_);
    }

    void hide(Phase phase) override {
        if (phase != Phase::will)
            return;
        context_.timerStash.cancelAllTimers();
        context_.audioStash.soundsAway(context_.engine.mixer, context_.log);
        // The box is emptied before its functions run, so a second hide does not run them again.
        for (const auto& [name, run] : std::exchange(page_.removeBox, {})) {
            run();
            context_.log("{}\tremoved funcs is activated", name);
        }
    }

private:
    Page page_;
    SharedContext& context_ = page_.context;
    decltype(PageRecipe::init) init_;
    std::unique_ptr<PageItems> pageItems_;
    // One, unless the page is shown again without `cleanGo`. What a screen built stays in the view, and refers to it.
    std::vector<std::unique_ptr<Screen>> visits_;
};

} // namespace

void definePage(SharedContext& context, int number, PageRecipe recipe) {
    context.engine.scenes.define(sceneOfPage(number),
                                 [&context, number, recipe = std::move(recipe)](const Ref<Group>& view) {
                                     view->name = fmt::format("sceneGroup_{}", number);
                                     return std::make_unique<PageScene>(Page{context, number, view}, recipe);
                                 });
}

} // namespace app
