// Where the content of the books lies. The press writes by these names and the app reads by them.
#pragma once

#include "textData/books.h"
#include "textData/language.h"

namespace textData {

// Among the resources.

inline constexpr auto catalogueFile = "textData/book/names.json";
inline constexpr auto quizTextFile = "textData/quiz/quizAllText.json";
inline constexpr auto quizContFile = "textData/quiz/quizContAll.json";
inline constexpr auto quizAudioIndexFile = "textData/quiz/quizAudioIndex.json";
inline constexpr auto introClipFile = "effect/books/common/intro.mp3";
inline constexpr auto introPictureFile = "images/intro.png";
// The page-turn engine's own sounds; its click stands in for the buttons' while it lives.
inline constexpr auto slideSoundFile = "effect/slide.mp3";
inline constexpr auto pageTurnSoundFile = "effect/pageTurn.mp3";
inline constexpr auto turnClickSoundFile = "effect/ui_open.mp3";
inline constexpr auto alertShowSoundFile = "effect/alertShow.mp3";

std::string cueListFile(int book);
std::string subtitleFile(int book);
std::string cardFile(ShelfPlace place);

// In a book's archive, and so in the documents folder.

/// The pictures before this one are all the intro picture.
inline constexpr int firstBookPicture = 5;

/// Part k, from 2 on, is spoken by clip k - 1.
std::string narrationFile(int book, Language voice, int clip);
/// Where each line of every narration clip begins to be heard, in ms into the clip, and where each clip ends.
std::string lineTimesFile(int book);
/// The clip by which a book counts as present.
std::string presenceFile(int book);
/// Choice 0 is the question itself.
std::string quizClipFile(std::string_view audioCode, Language voice, int question, int choice);
/// "007 - Image Sequence"
std::string make_book_num(int book);
/// "IMG_0005"
std::string make_img_num(int picture);
std::string pictureFile(int book, int picture);

// On the servers, below their addresses.

inline constexpr auto effectArchivePath = "quillomar/sound/effect.zip";

std::string bookArchivePath(int book);

} // namespace textData
