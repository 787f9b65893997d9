// What a frame of the card game costs while a finger bends a card, on a whole screen of 1280 x 800.
#include "tolvankBase/games/cards.h"

#include "app/shell.h"
#include "engine/display/rect.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using namespace tolvank;

// Both the shell and the engine outlive the measured loop, and a first frame is painted before the
// finger goes down, so neither the set-up nor the first painting of the whole screen is in the
// figure.
void aCardBending(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quillomar-bench-{}", ::getpid());
    Engine engine{{.folders = {.resources = QUILLOMAR_RESOURCES,
                               .documents = folder / "documents",
                               .temporary = folder / "temporary"},
                   .log = Log([](std::string_view) {})}};
    // Optional, so that the shell can be ended by hand before the folder is deleted, ahead of the
    // end of the scope.
    std::optional<app::Shell> shell;
    shell.emplace(engine, std::move(Library::read(engine.files, engine.log).value()));
    SharedContext& context = shell->context;
    FlashAniAutoTarget motion(context);
    Group& stage = *engine.display.stage();
    stage.add<Rect>(Frame{640, 400, 1280, 800}, Color::hex(0xf6ecd6));

    const auto sheet = ImageSheet::grid(File("imgAdd/sampler/bird_sheet.png"), {120, 120}, 4);
    std::vector<Sequence> faces;
    // Frame numbers start at 1 and go round the four pictures of the sheet: k = 3 gives 4, k = 4
    // gives 1 again, and k = 8 gives 1.
    for (int k = 0; k <= 8; ++k)
        faces.push_back({.name = fmt::format("card_{}", k), .frames = {k % 4 + 1}});
    std::vector<Sequence> digits{{.name = "count_b", .frames = {1}}};
    for (int k = 0; k <= 9; ++k)
        digits.push_back({.name = fmt::format("count_{}", k), .frames = {k % 4 + 1}});
    CardItems items;
    for (std::size_t k = 0; k < 4; ++k) {
        // The centres are at x = 250, 510, 770 and 1030. With cards 220 wide, that leaves 40
        // between neighbours.
        const Point at{250 + 260.f * static_cast<float>(k), 420};
        auto card = named(fmt::format("card_{}", k + 1), stage.add<Sprite>(sheet, faces));
        card->width = 220, card->height = 300;
        card->moveTo(at);
        items.sprites[k] = card;
        for (std::size_t d = 0; d < 4; ++d) {
            auto light = named(fmt::format("light_{}_{}", k, d), stage.add<Rect>(Frame{at.x, at.y + 170, 30, 30}));
            items.lights[k][d] = {light, stage.add<Rect>(Frame{at.x, at.y + 170, 2, 2})};
        }
    }
    for (std::size_t k = 0; k < 3; ++k) {
        items.best[k] = named(fmt::format("best_{}", k), stage.add<Sprite>(sheet, digits));
        items.count[k] = named(fmt::format("count_{}", k), stage.add<Sprite>(sheet, digits));
    }
    for (std::size_t k = 0; k < 8; ++k)
        items.spritesS[k] = named(fmt::format("small_{}", k), stage.add<Sprite>(sheet, faces));
    CardGameState game;
    cards::CardList list{.cards = items.sprites};
    const CardPage page{context, motion, items, game, "bench_best"};
    // Only the first card is given the list at `init`. All four are initialised before any of them
    // is passed to `move` in the second loop.
    for (const auto& card : items.sprites)
        cards::init(page, card, card == items.sprites[0] ? &list : nullptr);
    for (const auto& card : items.sprites)
        cards::move(page, {}, card, list);

    Bitmap screen{{1280, 800}};
    engine.advance(100ms);
    engine.display.paint(screen.surface());
    // The centre of the second card, k = 1, so the finger takes hold of that one.
    engine.touch(TouchPhase::began, {510, 420});
    int frame = 0;
    for (auto _ : state) {
        // Runs from 1/32 to 30/32: frame 1 gives 2/32, frame 29 gives 30/32, frame 30 falls back
        // to 1/32. Two frames in a row differ, so each touch is a real move, between about x = 515
        // and x = 651.
        const float way = static_cast<float>(++frame % 30 + 1) / 32;
        engine.touch(TouchPhase::moved, {510 + 150 * way, 420});
        engine.advance(16ms);
        engine.display.paint(screen.surface());
    }
    state.SetLabel("target: 8000 us");
    shell.reset();
    std::filesystem::remove_all(folder);
}

BENCHMARK(aCardBending)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(9)->DisplayAggregatesOnly();

} // namespace
