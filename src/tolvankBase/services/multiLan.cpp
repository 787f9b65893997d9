/*
 * Finds the text of a message in the language of the device. The constructor settles that language
 * once, as one of four, and `move` then looks up the message's texts and picks the matching one,
 * or the English one where it is missing. The two free functions work on a bare language code and
 * need no `MultiLan`.
 */
#include "tolvankBase/services/multiLan.h"

namespace tolvank {

namespace {

/// A message that lacks a language shows in English.
struct Texts {
    const char* ko = nullptr;
    const char* ch = nullptr;
    // The only text without a default, because it is the fallback: `move` builds a string from it,
    // so it must not be null.
    const char* en;
    const char* vn = nullptr;
};

constexpr Texts multiTexts(Message key) {
    switch (key) {
    case Message::exit:
        return {.ko = "'퀼로마르'을\n종료할까요?",
                .ch = "确定要关闭“Quillomar”吗？",
                .en = "'Do you want to exit 'Quillomar'?",
                .vn = "Bạn có muốn kết thúc “Quillomar” không?"};
    case Message::noWifi:
        return {.ko = "Wi-Fi에 연결되어\n있지 않습니다.",
                .ch = "未连接wifi。",
                .en = "Not founded Wi-Fi connection.",
                .vn = "Không có kết nối Wifi"};
    case Message::quillomar_name: return {.ko = "퀼로마르", .ch = "Quillomar", .en = "Quillomar", .vn = "Quillomar"};
    // Followed by " (42%)".
    case Message::download_1:
        return {
            .ko = "책을 내려받고 있어요", .ch = "正在下载图书", .en = "Fetching your book", .vn = "Đang tải sách về"};
    case Message::download_2:
        return {.ko = "책을 펼치고 있어요", .ch = "正在打开图书", .en = "Opening your book", .vn = "Đang mở sách"};
    case Message::alert_exit:
        return {.ko = "책을 덮고\n나갈까요?",
                .ch = "要合上这本书吗？",
                .en = "Do you want to close this book?",
                .vn = "Bạn có muốn gấp sách lại không?"};
    case Message::alert_lastPage:
        return {.ko = "이야기가 끝났어요.\n다시 읽을까요?",
                .ch = "故事讲完了，要再读一遍吗？",
                .en = "That is the end of the story.\nShall we read it again?",
                .vn = "Hết truyện rồi.\nBạn có muốn đọc lại không?"};
    case Message::alert_record:
        return {.ko = "이 녹음을\n지울까요?",
                .ch = "要删除这段录音吗？",
                .en = "Do you want to delete this recording?",
                .vn = "Bạn có muốn xóa bản ghi âm này không?"};
    }
    // Reached only by a value outside the enumeration; it yields an empty message and not a null
    // pointer.
    return {.en = ""};
}

} // namespace

// "zh", the standard code for Chinese, is matched by hand; a code that `languageOf` does not know
// ends up as English.
Language languageOfDevice(std::string_view deviceLanguage) {
    return deviceLanguage == "zh" ? Language::ch : textData::languageOf(deviceLanguage).value_or(Language::en);
}

// Only logs. The choice of the replacement is made elsewhere, so the list given here does not
// influence it.
void noteUnlistedLanguage(std::string_view deviceLanguage, std::initializer_list<std::string_view> listed,
                          const Log& log) {
    if (std::ranges::find(listed, deviceLanguage) == listed.end())
        log("no avail lan so set default lan");
}

// The simulator check comes first and overrides whatever code the device reports; "vn" is caught
// before the general lookup.
MultiLan::MultiLan(const Device& device, const Log& log)
    : deviceLan_(device.isSimulator()      ? Language::ko
                 : device.language == "vn" ? Language::vi
                                           : languageOfDevice(device.language)) {
    noteUnlistedLanguage(device.language, {"ko", "ch", "en", "vn"}, log);
}

std::string MultiLan::move(Message key) const {
    const auto [ko, ch, en, vn] = multiTexts(key);
    // The two orders differ: `Texts` runs ko, ch, en, vn, but this table is filled as ko, en, vn,
    // ch. All four are plain `const char*`, so a mix-up would compile and show the wrong language.
    const char* text = textData::PerLanguage<const char*>{{ko, en, vn, ch}}[deviceLan_];
    return text ? text : en;
}

} // namespace tolvank
