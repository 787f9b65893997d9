/*
 * Reads the table of line start times from JSON and hands out the times of one clip by language
 * and number. The order within a clip is checked while the times are copied, so a kept list never
 * falls.
 */
#include "textData/line_times.h"

#include "textData/data_file.h"

namespace textData {

const std::vector<engine::Milliseconds>& LineTimes::of(Language language, int clip) const {
    // Static because a reference is returned and must outlive the call. Clips count from 1: clip 3
    // reads index 2, and clip 0 or one past the last gets this empty list.
    static const std::vector<engine::Milliseconds> none;
    const auto& ofLanguage = clips[language];
    return clip >= 1 && clip <= static_cast<int>(ofLanguage.size()) ? ofLanguage[clip - 1] : none;
}

std::optional<LineTimes> readLineTimes(const engine::Files& files, const engine::Log& log, const std::string& name) {
    return readDataFile(files, log, name, [](const nlohmann::json& document) {
        LineTimes times;
        for (const auto language : languages) {
            const auto found = document.find(code(language));
            // A language that the file leaves out has no clips, which is no error.
            if (found == document.end())
                continue;
            for (const auto& clip : found->get<std::vector<std::vector<long>>>()) {
                auto& kept = times.clips[language].emplace_back();
                for (const auto time : clip) {
                    // Equal neighbours pass: 0, 1200, 1200 is kept, while 1200, 900 is refused.
                    require(time >= 0 && (kept.empty() || kept.back().count() <= time), "the times of a clip fall");
                    kept.emplace_back(time);
                }
            }
        }
        return times;
    });
}

} // namespace textData
