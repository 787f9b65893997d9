/*
 * Builds the names of the data files, so a change of folder or numbering is made here. Names under
 * textData take the plain book number, those under effect the padded one.
 */
#include "textData/file_names.h"

#include <fmt/core.h>

namespace textData {

std::string cueListFile(int book) {
    return fmt::format("textData/video/book_{}.json", book);
}

std::string subtitleFile(int book) {
    return fmt::format("textData/video/naration/book_{}.json", book);
}

std::string cardFile(ShelfPlace place) {
    return fmt::format("imgAdd/shalve_{}/book_{}.png", place.shelf, place.position);
}

std::string narrationFile(int book, Language voice, int clip) {
    return fmt::format("effect/books/{}/{}_{}.mp3", code(voice), paddedBookNumber(book), clip);
}

std::string lineTimesFile(int book) {
    return fmt::format("effect/books/{}_lines.json", paddedBookNumber(book));
}

// One narration clip stands for the whole book, so its presence says nothing about the other
// clips.
std::string presenceFile(int book) {
    return narrationFile(book, Language::ch, 1);
}

// Question and choice are joined without a separator: 2 and 3 end the name in "_23".
std::string quizClipFile(std::string_view audioCode, Language voice, int question, int choice) {
    return fmt::format("effect/quizes/{}_{}_{}{}.mp3", audioCode, code(voice), question, choice);
}

std::string make_book_num(int book) {
    return paddedBookNumber(book) + " - Image Sequence";
}

std::string make_img_num(int picture) {
    return fmt::format("IMG_{:04}", picture);
}

// Book 7, picture 12 gives "effect/movies/007 - Image Sequence/IMG_0012.png".
std::string pictureFile(int book, int picture) {
    return fmt::format("effect/movies/{}/{}.png", make_book_num(book), make_img_num(picture));
}

std::string bookArchivePath(int book) {
    return fmt::format("venmoravq/VQ/split/quillomar/{}.zip", paddedBookNumber(book));
}

} // namespace textData
