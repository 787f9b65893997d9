// The older bar's language panel: a text row and a voice row, with OK and Cancel.
#pragma once

#include "tolvankBase/text/book_language.h"

namespace tolvank {

class LanSet {
public:
    /// `block_ch`: the book offers no Chinese, and its two buttons refuse taps.
    LanSet(const Log& log, bool block_ch) : log_(log), block_ch_(block_ch) {}

    /// The panel opens on the saved pair, which becomes the pending one.
    void open(BookLanguages saved) { waitToWrite_textVoice_ = saved; }
    void text_on(Language language) { choose(waitToWrite_textVoice_.text, language); }
    void voice_on(Language language) { choose(waitToWrite_textVoice_.voice, language); }

    /// OK on page `page`: true when the page is to be built again in the pending pair. Page 1 never is.
    bool ok_cont(BookLanguages saved, int page) const;

    BookLanguages waitToWrite_textVoice() const { return waitToWrite_textVoice_; }

private:
    void choose(Language& pending, Language language);

    const Log& log_;
    bool block_ch_;
    BookLanguages waitToWrite_textVoice_{Language::en, Language::en};
};

} // namespace tolvank
