/*
 * Exercises reading, replacing, renaming and removing files in a sandbox folder of real files. The
 * changing calls return an error code, so EXPECT_FALSE on them means success. The tests also count
 * what is left in the folder, since a replace must not leave its working file behind.
 */
#include "engine/io/files.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct AppFiles : testing::Test, tests::Sandbox {
    const File note{"notes/today.txt", Folder::documents};
};

TEST_F(AppFiles, ReplaceMakesFoldersAndLeavesOnlyTheNewContent) {
    // The length is given because the zero byte would end the text after "a".
    const std::string bytes("a\0b", 3);
    EXPECT_FALSE(files.replace(note, "something longer"));
    EXPECT_FALSE(files.replace(note, bytes));
    EXPECT_EQ(files.read(note), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "documents/notes"), {}), 1);
    // The bare name is looked up in another folder than documents.
    EXPECT_FALSE(files.exists(note.name));
}

TEST_F(AppFiles, ReplaceOnAFullDiskKeepsTheOldContent) {
    write(note, "old");
    // replace() writes to this name first, so the link makes its writing fail as on a full disk.
    // The link has to be gone afterwards too.
    fs::create_symlink("/dev/full", folder / "documents/notes/today.txt.new");
    EXPECT_EQ(files.replace(note, "new"), std::errc::no_space_on_device);
    EXPECT_EQ(files.read(note), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "documents/notes"), {}), 1);
}

TEST_F(AppFiles, OnlyPlainFilesExistAndCanBeRead) {
    write("pictures/empty.png", "");
    // Opening a pipe that nobody writes to would block, so read() has to turn it away beforehand.
    ASSERT_EQ(::mkfifo(files.path("pipe").c_str(), 0600), 0);
    EXPECT_TRUE(files.exists("pictures/empty.png"));
    EXPECT_EQ(files.read("pictures/empty.png"), "");
    for (const auto* name : {"pictures", "pipe", "absent", ""}) {
        EXPECT_FALSE(files.exists(name)) << name;
        EXPECT_EQ(files.read(name), std::nullopt) << name;
    }
}

TEST_F(AppFiles, RenameAndRemoveSayWhenThereIsNoFile) {
    const File draft{"draft.txt", Folder::documents};
    write(note, "old");
    write(draft, "new");
    EXPECT_FALSE(files.rename(draft, note));
    // The first rename used up the draft.
    EXPECT_EQ(files.rename(draft, note), std::errc::no_such_file_or_directory);
    EXPECT_EQ(files.read(note), "new");
    EXPECT_FALSE(files.remove(note));
    EXPECT_EQ(files.remove(note), std::errc::no_such_file_or_directory);
}

} // namespace
} // namespace engine
