// A headless engine on a folder of its own, for the fuzzers that load descriptions and show what they describe.
#pragma once

#include "engine/engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// Made once a process: its folder is removed when the process ends.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    ~Stage();

    /// Puts the bytes into a resource of that name, and forgets the log lines so far.
    void write(const std::string& name, std::string_view bytes);
    /// Writes the bytes into the resource and hands it to `read(files, file, log)`, a description's reader. Requires
    /// that a refusal leaves one log line, which names the file, and an acceptance none.
    template <typename Read>
    auto read(const std::string& name, std::string_view bytes, Read read) {
        write(name, bytes);
        auto data = read(engine.files, engine::File(name), engine.log);
        if (data)
            require(lines.empty(), "An accepted file left a log line");
        else
            require(lines.size() == 1 && lines[0].find(name) != std::string::npos,
                    "A refused file did not leave one line that names it");
        return data;
    }
    /// Paints a frame, and clears away what was removed.
    void paint();

    /// Stops the process when the condition does not hold; the fuzzer keeps the input that did it.
    static void require(bool condition, std::string_view what);

    std::vector<std::string> lines; ///< Logged since the last `write`.

private:
    std::filesystem::path root_;

public:
    engine::Engine engine;
    engine::Group& stage = *engine.display.stage();

private:
    engine::Bitmap screen_{{640, 400}};
};

} // namespace fuzz
