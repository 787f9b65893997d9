/*
 * Checks what the program learns from outside before it starts: language and folders from
 * environment variables, and options from the command line. The environment is passed in as a
 * function, so the tests use maps and leave the real variables alone. The command line is parsed
 * as the program would do it, with the printed text caught, and the result shows whether to go on
 * or to exit with a code.
 */
#include "host/environment.h"
#include "host/options.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace host {
namespace {

using testing::HasSubstr;
using Variables = std::map<std::string, std::string>;

// The lambda owns a copy of the map and is mutable because operator[] adds missing names. A
// variable that is not set thus reads as an empty string.
Environment environmentOf(Variables variables) {
    return [=](const char* name) mutable { return variables[name]; };
}

TEST(Environment, TheFirstLocaleThatIsSetGivesTheLanguage) {
    // The cases set the rank: LC_ALL, LC_MESSAGES, LANGUAGE, LANG. An empty value is passed over,
    // but C counts as set and gives English even when LANG names another language.
    const std::pair<Variables, const char*> cases[] = {
        {{}, "en"},
        {{{"LANG", "vi_VN.UTF-8"}}, "vi"},
        {{{"LANG", "en_US"}, {"LANGUAGE", "ko:en"}}, "ko"},
        {{{"LANGUAGE", "ko"}, {"LC_MESSAGES", "zh-Hans"}}, "zh"},
        {{{"LC_MESSAGES", "zh_CN"}, {"LC_ALL", "FR@euro"}}, "fr"},
        {{{"LC_ALL", ""}, {"LANG", "ko"}}, "ko"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "ko"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
    };
    for (const auto& [variables, language] : cases)
        EXPECT_EQ(deviceLanguage(environmentOf(variables)), language) << testing::PrintToString(variables);
}

TEST(Environment, FoldersFollowTheXdgConvention) {
    const auto foldersWith = [](Variables variables) {
        return defaultFolders("sampler", "/opt/tales/bin/sampler", environmentOf(std::move(variables)));
    };
    // A relative XDG path is ignored, so the cache falls back to the one under HOME.
    const auto plain = foldersWith({{"HOME", "/home/mina"}, {"XDG_CACHE_HOME", "not/absolute"}});
    EXPECT_EQ(plain.resources, "/opt/tales/share/quillomar");
    EXPECT_EQ(plain.documents, "/home/mina/.local/share/sampler");
    EXPECT_EQ(plain.temporary, "/home/mina/.cache/sampler");

    const auto homeless = foldersWith({{"XDG_DATA_HOME", "/data"}});
    EXPECT_EQ(homeless.documents, "/data/sampler");
    // With neither HOME nor a cache variable there is no folder to name, and the path stays empty.
    EXPECT_EQ(homeless.temporary, "");
}

struct CommandLine {
    explicit CommandLine(std::vector<const char*> arguments) {
        app.add_option("--page", page);
        // Takes the place of argv[0]. It differs from the app's name, so the version test shows
        // that "sampler" does not come from the path.
        arguments.insert(arguments.begin(), "./elsewhere");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        exitCode = parse(app, static_cast<int>(arguments.size()), arguments.data());
        errors = testing::internal::GetCapturedStderr();
        output = testing::internal::GetCapturedStdout();
    }

    CLI::App app{"Shows the widgets.", "sampler"};
    Options options{app};
    int page = 0;
    std::optional<int> exitCode;
    std::string output;
    std::string errors;
};

TEST(Options, AreReadBesideTheProgramsOwn) {
    const CommandLine line({"--documents", "my books", "--temporary=t", "--resources", "r", "--platform", "ios",
                            "--size", "1x1", "--size", "640x480", "--fullscreen", "--page", "3"});
    // No exit code means that the program goes on. Of the two sizes given, the last one counts.
    EXPECT_EQ(line.exitCode, std::nullopt);
    EXPECT_EQ(line.options.folders.documents, "my books");
    EXPECT_EQ(line.options.folders.temporary, "t");
    EXPECT_EQ(line.options.folders.resources, "r");
    EXPECT_EQ(line.options.platform, engine::Platform::ios);
    EXPECT_EQ(line.options.size, (engine::PixelSize{640, 480}));
    EXPECT_TRUE(line.options.fullscreen);
    EXPECT_EQ(line.page, 3);
}

TEST(Options, HelpAndVersionEndTheProgramWell) {
    for (const auto& [option, answer] : {std::pair{"--help", "--size WxH"}, {"--version", "sampler 2"}}) {
        const CommandLine line({option});
        EXPECT_EQ(line.exitCode, EXIT_SUCCESS);
        EXPECT_THAT(line.output, HasSubstr(answer));
    }
}

TEST(Options, AWrongOneGivesOneLineThatNamesIt) {
    for (const std::string wrong : {"--colour", "--platform=toaster", "--documents", "--size=800", "--size=x600",
                                    "--size=0x600", "--size=800x-1", "--size=8x6x4", "--size=99999999999x1"}) {
        const CommandLine line({wrong.c_str()});
        EXPECT_EQ(line.exitCode, EXIT_FAILURE) << wrong;
        // The message must hold the option without its value: "--size=800" is cut to "--size",
        // while "--colour" has no '=' and is kept whole.
        EXPECT_THAT(line.errors, HasSubstr(wrong.substr(0, wrong.find('='))));
        EXPECT_EQ(std::ranges::count(line.errors, '\n'), 1) << line.errors;
    }
}

} // namespace
} // namespace host
