/*
 * Checks where objects in a group end up, how they change order and parent, and what removal
 * leaves behind. Placement is judged by bounds in content coordinates, after the transforms of
 * object and group have been applied together.
 */
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;

MATCHER_P4(HasEdges, left, top, right, bottom, "") {
    *result_listener << fmt::format("{}, {}, {}, {}", arg.left, arg.top, arg.right, arg.bottom);
    return distance({arg.left, arg.top}, Point(left, top)) + distance({arg.right, arg.bottom}, Point(right, bottom)) <
           0.01f;
}

struct Grouping : testing::Test, tests::TestEngine {
    Ref<Group> group = stage.add<Group>();
};

TEST_F(Grouping, AnObjectIsPlacedTurnedAndScaledAboutItsAnchor) {
    group->moveTo({100, 200});
    group->setScale(2);
    const auto rect = group->add<Rect>(Frame{10, 10, 40, 20});
    // The centre lies at 100 + 2 * 10 = 120 and 200 + 2 * 10 = 220, and the size doubles to 80 x
    // 40.
    EXPECT_THAT(rect->contentBounds(), HasEdges(80, 200, 160, 240));

    rect->anchorX = rect->anchorY = 0;
    rect->rotation = 90;
    rect->xScale = 0.5f;
    // The top left corner is now held at 120, 220. The rect is 40 x 40 on screen, and its quarter
    // turn swings it to the left of that point.
    EXPECT_THAT(rect->contentBounds(), HasEdges(80, 220, 120, 260));
    // Local coordinates start at the rect's centre whatever the anchor, so its corner is half the
    // size away.
    EXPECT_LT(distance(rect->contentToLocal({120, 220}), {-20, -10}), 0.01f);
}

TEST_F(Grouping, AnchoredMembersAreCentredAsOneBlockHiddenOnesCounting) {
    const auto shown = group->add<Rect>(Frame{50, 50, 100, 100});
    group->add<Rect>(Frame{350, 50, 100, 100})->isVisible = false;
    group->add<Group>()->moveTo({-900, -900});
    group->anchorChildren = true;
    group->moveTo({640, 400});
    // The two rects span 0 to 400 by 0 to 100, and the centre of that block goes to 640, 400. The
    // empty group far off adds nothing.
    EXPECT_THAT(group->contentBounds(), HasEdges(440, 350, 840, 450));
    EXPECT_THAT(shown->contentBounds(), HasEdges(440, 350, 540, 450));
}

TEST_F(Grouping, MembersChangeTheirOrderAndTheirGroup) {
    const auto a = group->add<Group>();
    const auto b = group->add<Group>();
    const auto c = group->add<Group>();
    a->toFront();
    c->toBack();
    EXPECT_THAT(group->members(), ElementsAre(c, b, a));

    a->insert(b);
    // A group can't go into its own descendant or itself; both calls leave the tree as it was.
    b->insert(group);
    b->insert(b);
    EXPECT_THAT(group->members(), ElementsAre(c, a));
    EXPECT_EQ(b->parent(), a);
}

TEST_F(Grouping, RemovalIsAtOnceButMemoryAndAttachmentsLastTheEvent) {
    const auto member = group->add<Rect>(Frame{});
    int ticks = 0;
    member->attach<Timer>(engine.scheduler.every(10ms, [&] {
        ++ticks;
        // The second removal has no effect. The references test false at once, yet the member and
        // its running timer can still be reached until this callback ends.
        group->removeSelf();
        group->removeSelf();
        EXPECT_FALSE(member);
        EXPECT_FALSE(group->add<Group>());
        EXPECT_TRUE(member->attached<Timer>()->pending());
    }));
    wait(100ms);
    EXPECT_EQ(ticks, 1);
    EXPECT_DEATH(member->toFront(), "after the event that removed it");
}

} // namespace
} // namespace engine
