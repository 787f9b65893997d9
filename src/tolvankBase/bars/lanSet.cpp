/*
 * Holds a pending text and voice language apart from the saved pair until OK compares the two; a
 * refused tap leaves the pending pair as it was.
 */
#include "tolvankBase/bars/lanSet.h"

namespace tolvank {

void LanSet::choose(Language& pending, Language language) {
    if (language == Language::ch && block_ch_) {
        log_("ch is not avail now");
        return;
    }
    pending = bookLanguage(language);
}

bool LanSet::ok_cont(BookLanguages saved, int page) const {
    if (page < 2)
        return false;
    const auto pending = waitToWrite_textVoice_;
    log_("saved text {} voice {}, chosen text {} voice {}", code(saved.text), code(saved.voice), code(pending.text),
         code(pending.voice));
    // A change in either row is enough.
    return saved.text != pending.text || saved.voice != pending.voice;
}

} // namespace tolvank
