/*
 * Starts the app's services, or the whole story app, over a test engine and gives tests ways to
 * look at what plays, shows and is saved. The engine comes up first, then any saved settings are
 * written, and only then is the shell made. Books are installed as small made-up clips and
 * pictures under the names the app looks for.
 */
#include "tests/support/app/test_app.h"

#include "textData/book_text.h"
#include "textData/file_names.h"

#include <nlohmann/json.hpp>

namespace tests {

namespace {

Engine::Setup engineSetup(const AppSetup& setup) {
    return {.folders = {.resources = QUILLOMAR_RESOURCES, .documents = setup.documents},
            .window = setup.window,
            .device = {.platform = setup.platform, .language = setup.language},
            .seed = setup.seed,
            .timeouts = setup.timeouts};
}

std::unique_ptr<app::Shell> startUp(Engine& engine, const AppSetup& setup) {
    // Both files must be in place before the shell is made, so that it starts with them. Without
    // settings neither is written.
    if (setup.settings) {
        writeFile(engine.files.path({settingsFileName, Folder::documents}), *setup.settings);
        writeFile(engine.files.path({markerFileName, Folder::documents}), "1");
    }
    return std::make_unique<app::Shell>(engine, Library::read(engine.files, Log()).value());
}

} // namespace

// The base class is built before `shell_`, so `startUp` can already use `engine`.
TestShell::TestShell(const AppSetup& setup) : TestEngine(engineSetup(setup)), shell_(startUp(engine, setup)) {}

std::string TestShell::playing(int channel) const {
    const auto playing = engine.mixer.playing(channel);
    return playing ? playing->sound.file().name : "";
}

std::string TestShell::text(std::string_view name) const {
    const auto found = find(name).as<Text>();
    if (!found)
        throw std::runtime_error(fmt::format("no text named {} shows", name));
    return found->text;
}

Json TestShell::savedSettings() const {
    return Json::parse(readFile(document(settingsFileName)).value());
}

// The clips are hard links to one tone, so they share its content, and removing the first name at
// the end leaves them whole. A link cannot be made over an existing file, so installing the same
// book twice in one folder throws.
void TestShell::installBook(int book, Milliseconds clipLength, int lastPicture) const {
    // One file under many names.
    const auto tone = document(fmt::format("tone_{}.wav", book));
    writeFile(tone, wavOf(clipLength));
    const auto addClip = [&](const std::string& name) {
        std::filesystem::create_directories(document(name).parent_path());
        std::filesystem::create_hard_link(tone, document(name));
    };

    const int parts = textData::readBookText(engine.files, log, book).value().partCount();
    const auto& quiz = context.library.quiz;
    for (const Language voice : textData::languages) {
        // There is one narration clip fewer than parts: five parts take clips 1 to 4.
        for (int clip = 1; clip < parts; ++clip)
            addClip(textData::narrationFile(book, voice, clip));
        for (int question = 1; question <= textData::questionsPerBook; ++question)
            for (int choice = 0; choice <= std::ssize(quiz.question(book, question, voice).choices); ++choice)
                addClip(textData::quizClipFile(quiz.audioCode(book), voice, question, choice));
    }
    std::filesystem::remove(tone);

    for (int picture = textData::firstBookPicture; picture <= lastPicture; ++picture) {
        const auto color = Color::hex(static_cast<int>(pictureColor(picture)));
        writeFile(document(textData::pictureFile(book, picture)),
                  pngOf(pictureOf({6, 4}, [&](int, int) { return color; })));
    }
}

Rgb TestShell::pictureColor(int picture) {
    // Neighbouring pictures differ in red, and each 25 pictures move green on by 10. Picture 27
    // has red 20, green 10 and blue 128. Up to picture 649 no colour comes twice; after that green
    // spills into red.
    return static_cast<Rgb>(picture % 25 * 10 << 16 | picture / 25 * 10 << 8 | 0x80);
}

TestApp::TestApp(const AppSetup& setup) : TestShell(setup) {
    app::startStoryApp(*shell_, setup.servers);
    wait(1ms);
}

void TestApp::open(int page, int book) {
    const auto [shelf, position] = textData::placeOf(book);
    // The book is made current before `cleanGo`, so that the page is opened for this book and not
    // the one before.
    context.library.current = {shelf, position};
    context.SB.rewind();
    context.navigation.backLeadsToMain();
    context.navigation.cleanGo(page);
}

} // namespace tests
