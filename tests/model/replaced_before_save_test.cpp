// A save whose file was replaced between loading and saving: by a folder, a FIFO, a link to
// another file, or deleted or made read-only. The save is refused naming the file, and every
// entry in the folder comes out as it was, down to its bytes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "edited_save.h"
#include "image_builder.h"
#include "model/game_file.h"

namespace kaldur {
namespace {

namespace fs = std::filesystem;
using test::Image;
using test::TempFolder;

// One entry of a folder as it is on disk; a FIFO is never opened.
struct Entry {
  std::string Name;  // relative to the folder
  mode_t Mode = 0;   // type and permission bits
  std::vector<uint8_t> Bytes;
  std::string Target;  // of a link
  bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* out) {
  *out << e.Name << " mode " << std::oct << e.Mode << std::dec << ", " << e.Bytes.size() << " bytes"
       << (e.Target.empty() ? "" : ", to " + e.Target);
}

std::vector<Entry> Snapshot(const fs::path& folder) {
  std::vector<Entry> entries;
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    Entry e;
    e.Name = fs::relative(item.path(), folder).string();
    struct stat st {};
    ::lstat(item.path().c_str(), &st);
    e.Mode = st.st_mode;
    if (S_ISREG(st.st_mode)) e.Bytes = TempFolder::Read(item.path());
    if (S_ISLNK(st.st_mode)) e.Target = fs::read_symlink(item.path()).string();
    entries.push_back(std::move(e));
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.Name < b.Name; });
  return entries;
}

// A save as the editor holds it, and another save of the same size beside it.
struct EditedSave : test::EditedSave {
  fs::path other = folder.Write("Save002.kaldur", Image::Random(kSaveSizeA, 22));

  EditedSave() : test::EditedSave(21) {}
};

TEST(SafeSaveOfAReplacedFile, IsRefusedAndLeavesEveryEntryAsItWas) {
  const std::string gone = std::strerror(ENOENT);
  const struct {
    const char* Case;
    std::function<void(EditedSave&)> Replace;
    std::string Says;
    bool Changed;  // refused as changed on disk
  } cases[] = {
      {"a folder",
       [](EditedSave& s) {
         fs::remove(s.file);
         fs::create_directories(s.file / "keep");
         std::ofstream(s.file / "keep" / "notes.txt") << "mine";
       },
       "这是一个文件夹", false},
      {"read-only", [](EditedSave& s) { ::chmod(s.file.c_str(), 0444); }, "文件是只读的", false},
      {"deleted", [](EditedSave& s) { fs::remove(s.file); }, gone, false},
      {"a FIFO",
       [](EditedSave& s) {
         fs::remove(s.file);
         ::mkfifo(s.file.c_str(), 0644);
       },
       "不是一个普通文件", false},
      {"a link to another save",
       [](EditedSave& s) {
         fs::remove(s.file);
         fs::create_symlink(s.other.filename(), s.file);
       },
       kChangedOnDiskMessage, true},
      {"a link to a text file",
       [](EditedSave& s) {
         fs::remove(s.file);
         std::ofstream(s.folder.Path() / "notes.txt") << "mine";
         fs::create_symlink("notes.txt", s.file);
       },
       "不予保存", false},
      {"a dangling link",
       [](EditedSave& s) {
         fs::remove(s.file);
         fs::create_symlink("nowhere.kaldur", s.file);
       },
       gone, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    EditedSave save;
    c.Replace(save);
    const std::vector<Entry> before = Snapshot(save.folder.Path());

    const WriteResult result = save.Save();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Changed, c.Changed);
    EXPECT_NE(result.Message.find(save.file.string()), std::string::npos) << result.Message;
    EXPECT_NE(result.Message.find(c.Says), std::string::npos) << result.Message;
    EXPECT_EQ(Snapshot(save.folder.Path()), before) << "no backup, no temporary file, no change";
  }
}

// A link followed by design: the file it names is what the save compares and writes.
TEST(SafeSaveOfAReplacedFile, ALinkIsFollowedToTheFileItNames) {
  {  // to a copy of what was loaded: nothing changed that the save would lose
    EditedSave save;
    const fs::path copy = save.folder.Path() / "Copy.kaldur";
    fs::rename(save.file, copy);
    fs::create_symlink(copy.filename(), save.file);
    const std::vector<uint8_t> other = TempFolder::Read(save.other);

    const WriteResult result = save.Save();
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(fs::read_symlink(save.file), copy.filename());
    EXPECT_EQ(TempFolder::Read(copy), save.Edited());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save.Backup())));
    EXPECT_EQ(TempFolder::Read(save.Backup()), save.original);
    EXPECT_EQ(TempFolder::Read(save.other), other);
  }
  {  // to another save, which the user then chooses to overwrite: the other save's bytes go to
     // the backup, and the loaded ones, edited, into the other save
    EditedSave save;
    fs::remove(save.file);
    fs::create_symlink(save.other.filename(), save.file);
    const std::vector<uint8_t> other = TempFolder::Read(save.other);
    ASSERT_TRUE(save.Save().Changed);

    const WriteResult result = save.Save(/*overwrite=*/true);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(fs::read_symlink(save.file), save.other.filename());
    EXPECT_EQ(TempFolder::Read(save.other), save.Edited());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save.Backup())));
    EXPECT_EQ(TempFolder::Read(save.Backup()), other);
  }
}

}  // namespace
}  // namespace kaldur
