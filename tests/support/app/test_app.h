// The whole app without a window: the real resources, folders of its own, and a clock that the test moves.
#pragma once

#include "app/story_app.h"
#include "tests/support/engine/test_engine.h"

namespace tests {

using namespace tolvank;

struct AppSetup {
    Platform platform = Platform::android;
    std::string language = "en";
    /// What the settings file of an earlier run holds. None for a first run.
    std::optional<std::string> settings;
    /// Another run's documents folder, to start again on it.
    std::filesystem::path documents;
    /// Nothing listens on port 1.
    app::Servers servers{"http://127.0.0.1:1", "http://127.0.0.1:1"};
    Http::Timeouts timeouts;
    PixelSize window{1280, 800};
    std::uint64_t seed = 0;
};

/// The services without any page, for a test that brings its own.
class TestShell : public TestEngine {
public:
    explicit TestShell(const AppSetup& setup = {});

    /// What plays on the channel: the file's name, or "" for nothing.
    std::string playing(int channel) const;
    /// How far into that sound it is.
    Milliseconds position(int channel) const { return engine.mixer.playing(channel).value().position; }

    /// The name of the scene that shows, or "" for none.
    std::string scene() const { return engine.scenes.current().value_or(""); }
    /// The words of the text object of that name that shows. Throws if there is none.
    std::string text(std::string_view name) const;

    std::filesystem::path document(const std::string& name) const {
        return engine.files.path({name, Folder::documents});
    }
    /// The settings file as it is on disk.
    Json savedSettings() const;

    /// Puts a stand-in for the book's archive into the documents folder: every clip a tone of that length, and the
    /// pictures up to `lastPicture` plain, each in its `pictureColor`.
    void installBook(int book, Milliseconds clipLength = 1500ms, int lastPicture = 0) const;
    static Rgb pictureColor(int picture);

    /// Ends the app as closing the window does. Only the files and the log may be looked at afterwards.
    void quit() { shell_.reset(); }

protected:
    std::unique_ptr<app::Shell> shell_;

public:
    SharedContext& context = shell_->context;
};

/// The story app, with its first page just shown.
class TestApp : public TestShell {
public:
    explicit TestApp(const AppSetup& setup = {});

    /// Opens the page on that book as the shelf would, without waiting for anything.
    void open(int page, int book);
};

} // namespace tests
