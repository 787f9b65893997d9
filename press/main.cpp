// quillomar-press: turns tales/ and art/ into the app's resources and the book archives.

#include "press/commands/commands.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) {
    CLI::App app("Turns the tales and the drawings into the app's resources and the book archives.", "quillomar-press");
    // Set before the commands are added, since they inherit fallthrough: "--tales" may then also
    // follow a command's name.
    app.require_subcommand(1)->fallthrough();

    // CLI11 keeps references to `sources` and `cache` and writes to them during parse, so until
    // then they hold the defaults.
    press::Sources sources{.tales = QUILLOMAR_SOURCES "/tales", .art = QUILLOMAR_SOURCES "/art"};
    app.add_option("--tales", sources.tales, "The folder of the tale files")->type_name("DIR")->capture_default_str();
    app.add_option("--art", sources.art, "The folder of the drawings")->type_name("DIR")->capture_default_str();

    auto cache = press::defaultCache();
    app.add_option("--cache", cache, "Where the spoken clips are kept between runs")
        ->type_name("DIR")
        ->capture_default_str();

    press::addResources(app, sources);
    press::addCheck(app, sources, cache);
    press::addCues(app, sources, cache);
    const auto illustrate = press::illustrateFrom(sources);
    press::addPack(app, sources, cache, illustrate);
    press::addServe(app, sources, cache, illustrate);
    press::addSheet(app, sources);

    try {
        // Also runs the callbacks of the chosen command, so what they throw lands in the catches
        // below.
        app.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A ParseError is a std::exception too, so it has to be caught first. A call for help also
        // comes this way, and exit returns 0 for it.
        return app.exit(error);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return EXIT_FAILURE;
    }
}
