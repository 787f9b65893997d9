// A toddler at the screen: random taps, drags, second fingers, long presses and Back, on the story app or on a page of
// the sampler, on the test clock. Each round starts afresh from its own seed, and ends by checking that Back and taps
// still lead to the shelf (in the sampler, to the index) and that a tale plays there (in the sampler, that the page
// opens again). A crash, a leak, a step that does not come back, or a screen that no longer answers prints the command
// that repeats the round.
#include "sampler/index.h"
#include "sampler/pages.h"
#include "tests/support/app/test_app.h"
#include "textData/books.h"
#include "textData/file_names.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ranges>
#include <thread>

#if __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#define QUILLOMAR_TODDLER_SANITIZED 1
#endif

namespace {

using namespace std::chrono_literals;
using engine::Milliseconds;
using engine::Point;
using engine::Ref;
using tests::AppSetup;
using tests::TestShell;

constexpr std::string_view storyApp = "app";
/// A tale that is put into the documents folder before each round, so that one can be played at its end.
constexpr int tale = 64;

/// What repeats the round that is under way, ready for a signal handler to write.
char repeatLine[256] = "";

void tellRepeat() {
    if (const auto length = std::strlen(repeatLine); length != 0)
        (void)!::write(STDERR_FILENO, repeatLine, length);
}

void onFatalSignal(int signal) {
    tellRepeat();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// The sampler's index and pages on the shared services, from one of its pages.
class Sampler : public TestShell {
public:
    Sampler(const AppSetup& setup, int page) : TestShell(setup) {
        app::definePage<tolvank::PageItems, sampler::IndexScreen>(context, sampler::indexPage);
        sampler::defineAll(context);
        shell_->start(page);
        wait(1ms);
    }
};

/// Where the run is, for the watchdog: a step that has not come back within the limit is a hang.
struct Heartbeat {
    std::atomic<std::int64_t> step{0};
    std::atomic<bool> done{false};
};

class Round {
public:
    Round(std::string_view page, std::uint64_t seed, long events)
        : page_(page), seed_(seed), events_(events), chance_(seed) {}

    /// Empty when all went well; otherwise what went wrong.
    std::string play(Heartbeat& heartbeat) {
        heartbeat_ = &heartbeat;
        start();
        for (long event = 0; event < events_; ++event) {
            heartbeat.step.fetch_add(1);
            if (screen_->engine.device.exitRequested)
                start(); // The child opens the app again, on the same documents folder.
            act();
            if (event % paintEvery == 0)
                screen_->paint();
        }
        heartbeat.step.fetch_add(1);
        std::string fault = recover();
        if (!fault.empty())
            for (const auto& line :
                 screen_->lines | std::views::drop(std::max<std::ptrdiff_t>(0, std::ssize(screen_->lines) - logShown)))
                fault += "\n  | " + line;
        screen_.reset();
        return fault;
    }

    static constexpr long paintEvery = 32;
    /// The end of the log, told with a fault.
    static constexpr std::ptrdiff_t logShown = 30;

private:
    bool isApp() const { return page_ == storyApp; }

    int samplerPage() const {
        const auto& pages = sampler::samplerPages();
        const auto found = std::ranges::find(pages, page_, &sampler::SamplerPage::name);
        return sampler::pageNumber(static_cast<std::size_t>(found - pages.begin()));
    }

    void start() {
        screen_.reset();
        const AppSetup setup{.documents = documents_.path(), .seed = seed_};
        if (isApp()) {
            screen_ = std::make_unique<tests::TestApp>(setup);
            if (!std::filesystem::exists(screen_->document(textData::presenceFile(tale))))
                screen_->installBook(tale);
        } else {
            screen_ = std::make_unique<Sampler>(setup, samplerPage());
        }
    }

    int between(int least, int most) { return chance_.between(least, most); }
    void frames(int count) { screen_->wait(count * tests::TestEngine::frameTime); }

    /// Half the time anywhere on the screen, half the time on something that shows, which is where buttons are.
    Point somewhere() {
        const engine::Size content = screen_->display.contentSize();
        if (between(0, 1) == 0) {
            std::vector<engine::Box> showing;
            collect(screen_->display.overlay(), showing);
            collect(screen_->display.stage(), showing);
            if (!showing.empty()) {
                const engine::Box box = showing[static_cast<std::size_t>(between(0, int(showing.size()) - 1))];
                const float left = std::max(box.left, 0.f);
                const float top = std::max(box.top, 0.f);
                const float right = std::min(box.right, content.width);
                const float bottom = std::min(box.bottom, content.height);
                return {left + (right - left) * chance_.fraction(), top + (bottom - top) * chance_.fraction()};
            }
        }
        return {content.width * chance_.fraction(), content.height * chance_.fraction()};
    }

    /// The bounds of the pictures, shapes and texts that show. A group's would only join theirs, and cost much more.
    void collect(const Ref<>& object, std::vector<engine::Box>& showing) const {
        if (!object->isHitTestable && !(object->isVisible && object->alpha > 0))
            return;
        if (const auto group = object.as<engine::Group>()) {
            for (const auto& member : group->members())
                collect(member, showing);
            return;
        }
        const engine::Box box = object->contentBounds();
        const engine::Size content = screen_->display.contentSize();
        if (box.right > std::max(box.left, 0.f) && box.bottom > std::max(box.top, 0.f) && box.left < content.width &&
            box.top < content.height)
            showing.push_back(box);
    }

    /// A point near that one: a finger that wanders a little, or one that sweeps across.
    Point near(Point from, float reach) {
        return {from.x + reach * (2 * chance_.fraction() - 1), from.y + reach * (2 * chance_.fraction() - 1)};
    }

    void act() {
        auto& screen = *screen_;
        const int kind = between(1, 100);
        if (kind <= 35) { // a tap, or a touch that lingers a frame or two
            screen.press(somewhere());
            frames(between(0, 3));
            screen.release();
        } else if (kind <= 55) { // a drag, short or long, slow or quick, sometimes taken away by the system
            const Point from = somewhere();
            const Point to = between(0, 1) == 0 ? near(from, 60) : somewhere();
            const int steps = between(1, 30);
            screen.press(from);
            for (int step = 1; step <= steps; ++step) {
                frames(1);
                screen.moveTo(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
            }
            if (between(1, 20) == 1)
                screen.engine.touch(engine::TouchPhase::cancelled, to, 0);
            else
                screen.release();
        } else if (kind <= 65) { // a second finger, as in a pinch, let go in either order
            const Point first = somewhere();
            const Point second = somewhere();
            screen.press(first, 0);
            frames(between(0, 4));
            screen.press(second, 1);
            for (int step = between(0, 20); step > 0; --step) {
                frames(1);
                screen.moveTo(near(first, 200), 0);
                screen.moveTo(near(second, 200), 1);
            }
            const bool firstUp = between(0, 1) == 0;
            screen.release(firstUp ? 0 : 1);
            frames(between(0, 3));
            screen.release(firstUp ? 1 : 0);
        } else if (kind <= 75) { // a long press
            const Point at = somewhere();
            screen.press(at);
            screen.wait(Milliseconds(between(400, 1500)));
            if (between(0, 1) == 0)
                screen.moveTo(near(at, 8));
            screen.release();
        } else if (kind <= 85) { // Back, now and then twice at once
            screen.back();
            if (between(1, 5) == 1)
                screen.back();
        } else { // a look at the screen, long enough for things to move on
            screen.wait(Milliseconds(between(1, 30) * (between(1, 20) == 1 ? 250 : 16)));
        }
        frames(between(0, 4));
    }

    /// From wherever it ended, Back (or, for a prompt, its Cancel) must lead to the first page within a minute of the
    /// test clock; then a tale must play, or the sampler's page open again from the index.
    std::string recover() {
        bool home = false;
        for (int tries = 0; tries < 40 && !home; ++tries) {
            heartbeat_->step.fetch_add(1);
            if (screen_->engine.device.exitRequested)
                start();
            screen_->wait(1500ms);
            home = screen_->scene() == tolvank::sceneOfPage(1) && !screen_->context.pop.showing();
            if (!home)
                screen_->back();
        }
        if (!home)
            return fmt::format("Back did not lead to the first page: the scene is {}, the dialog {}", screen_->scene(),
                               screen_->context.pop.showing() ? "shows" : "does not show");
        return isApp() ? playTale() : openPageAgain();
    }

    std::string playTale() {
        auto& screen = *screen_;
        const auto [shelf, position] = textData::placeOf(tale);
        if (const auto tab = screen.find(fmt::format("shalve_{}_tab_btn", shelf))) {
            screen.tap(tab);
            screen.wait(1s);
        }
        screen.drag(Point{640, 300}, Point{640, 3000}, 40 * tests::TestEngine::frameTime); // to the top of the shelf
        screen.wait(1s);
        const auto play = screen.find(fmt::format("shalve_{}_card_{}_btnPlay", shelf, position));
        if (!play)
            return fmt::format("the shelf shows no play button on the card of tale {}", tale);
        screen.tap(play);
        if (!screen.waitUntil([&] { return screen.scene() == tolvank::sceneOfPage(tolvank::pageName::video); }, 5s))
            return fmt::format("a tap on the card of tale {} did not open the reader", tale);
        if (!screen.waitUntil([&] { return !screen.playing(tolvank::speak_channel).empty(); }, 5s))
            return fmt::format("the reader opened on tale {}, and no narration played", tale);
        return "";
    }

    std::string openPageAgain() {
        auto& screen = *screen_;
        const auto entry = screen.find(std::string(page_));
        if (!entry)
            return fmt::format("the index shows no entry for {}", page_);
        screen.tap(entry);
        if (!screen.waitUntil([&] { return screen.scene() == tolvank::sceneOfPage(samplerPage()); }, 5s))
            return fmt::format("a tap on the index's entry did not open {} again", page_);
        return "";
    }

    std::string_view page_;
    std::uint64_t seed_;
    long events_;
    engine::Random chance_;
    tests::ScratchFolder documents_;
    std::unique_ptr<TestShell> screen_;
    Heartbeat* heartbeat_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Random taps, drags, second fingers, long presses and Back, round after round, each from a "
                         "seed of its own; prints the command that repeats a round that fails.",
                         "toddler");
    std::uint64_t seed = 1;
    long events = 10'000;
    long round = 10'000;
    std::string page = "all";
    int limit = 120;
    bool verbose = false;
    commandLine.add_option("--seed", seed, "The first round's seed; each round after it takes the next")
        ->capture_default_str();
    commandLine.add_option("--events", events, "How many, on every page together")->capture_default_str();
    commandLine.add_option("--round", round, "Events in one round, each round on a fresh app")->capture_default_str();
    commandLine
        .add_option("--page", page, "app (the story app), a sampler page, or all: the app and every sampler page")
        ->capture_default_str();
    commandLine.add_option("--limit", limit, "Seconds of real time within which a step must come back")
        ->capture_default_str();
    commandLine.add_flag("--verbose", verbose, "Tell each round that ends well");
    CLI11_PARSE(commandLine, argc, argv);

    std::vector<std::string> pages{std::string(storyApp)};
    for (const auto& each : sampler::samplerPages())
        pages.emplace_back(each.name);
    if (page != "all") {
        if (std::ranges::find(pages, page) == pages.end()) {
            fmt::print(stderr, "--page: there is no page {}: app, all or one of the sampler's\n", page);
            return 2;
        }
        pages = {page};
    }

    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onFatalSignal);
#ifdef QUILLOMAR_TODDLER_SANITIZED
    __sanitizer_set_death_callback(tellRepeat);
#endif

    Heartbeat heartbeat;
    std::thread watchdog([&] {
        std::int64_t seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!heartbeat.done) {
            std::this_thread::sleep_for(100ms);
            const auto now = std::chrono::steady_clock::now();
            if (const auto step = heartbeat.step.load(); step != seen) {
                seen = step, since = now;
            } else if (now - since > std::chrono::seconds(limit)) {
                fmt::print(stderr, "toddler: a step has not come back in {} s: a hang\n", limit);
                tellRepeat();
                std::_Exit(3);
            }
        }
    });

    const auto began = std::chrono::steady_clock::now();
    // Round by round over the pages, so that a run cut short has still been everywhere.
    const long share = std::max(1L, events / static_cast<long>(pages.size()));
    long played = 0;
    int rounds = 0;
    std::uint64_t roundSeed = seed;
    std::string fault;
    for (long done = 0; done < share && fault.empty(); done += round) {
        const long count = std::min(share - done, round);
        for (const auto& each : pages) {
            std::snprintf(repeatLine, sizeof repeatLine,
                          "toddler: repeat with: toddler --page %s --seed %llu --events %ld\n", each.c_str(),
                          static_cast<unsigned long long>(roundSeed), count);
            fault = Round(each, roundSeed, count).play(heartbeat);
#ifdef QUILLOMAR_TODDLER_SANITIZED
            if (fault.empty() && __lsan_do_recoverable_leak_check() != 0)
                fault = "memory was leaked";
#endif
            if (!fault.empty())
                break;
            played += count;
            ++rounds;
            ++roundSeed;
            if (verbose)
                fmt::print("toddler: {} events so far; {} with seed {} ended well\n", played, each, roundSeed - 1),
                    std::fflush(stdout);
        }
    }
    heartbeat.done = true;
    watchdog.join();

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (!fault.empty()) {
        fmt::print(stderr, "toddler: {}\n", fault);
        tellRepeat();
        return 1;
    }
    repeatLine[0] = '\0';
    fmt::print("toddler: {} events in {} rounds on {} pages, seeds {} to {}, in {:.0f} s: every round ended well\n",
               played, rounds, pages.size(), seed, roundSeed - 1, seconds);
    return 0;
}
