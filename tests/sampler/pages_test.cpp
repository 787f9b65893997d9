// The ways out of the sampler's pages.
#include "sampler/index.h"
#include "sampler/pages.h"
#include "tests/support/app/test_app.h"

#include <gmock/gmock.h>

namespace sampler {
namespace {

struct Pages : testing::Test, tests::TestShell {
    Pages() {
        app::definePage<PageItems, IndexScreen>(context, indexPage);
        defineAll(context);
    }
};

// The older quiz is the story app's own screen, entered from the index as the app's quiz is from the shelf.
TEST_F(Pages, BackOnEveryPageLeadsToTheIndexWithoutAskingToExit) {
    const auto& pages = samplerPages();
    for (std::size_t place = 0; place < pages.size(); ++place) {
        context.navigation.cleanGo(indexPage);
        wait(1s);
        tap(std::string(pages[place].name));
        wait(2s);
        ASSERT_EQ(scene(), tolvank::sceneOfPage(pageNumber(place))) << pages[place].name;
        back();
        wait(2s);
        EXPECT_EQ(scene(), tolvank::sceneOfPage(indexPage)) << pages[place].name;
        EXPECT_FALSE(context.pop.showing()) << pages[place].name;
    }
}

// A tap that lands on an entry as the exit prompt begins to show, while it is still wholly transparent.
TEST_F(Pages, AnEntryTappedAsTheExitPromptComesUpOpensItsPageWithoutIt) {
    context.navigation.cleanGo(indexPage);
    wait(1s);
    back();
    tap("hanoi");
    wait(1s);
    EXPECT_EQ(scene(), tolvank::sceneOfPage(pageNumber(14)));
    EXPECT_FALSE(context.pop.showing());
    back();
    wait(1s);
    EXPECT_EQ(scene(), tolvank::sceneOfPage(indexPage));
    EXPECT_FALSE(context.pop.showing());
}

} // namespace
} // namespace sampler
