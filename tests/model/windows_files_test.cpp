// What Windows adds to saving: another program (the game) holding the save open, the read-only
// attribute, names Windows keeps for devices, and Chinese folder and file names. Whatever goes
// wrong, the message names the file and the file keeps its bytes.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "edited_save.h"
#include "image_builder.h"
#include "model/game_file.h"
#include "model/native_path.h"

namespace kaldur {
namespace {

namespace fs = std::filesystem;
using test::EditedSave;
using test::TempFolder;

const std::string kInUse = "文件正被其他程序使用（游戏是否正在运行？）";

// The save held open by another program for as long as this lives, as the game holds it.
class HeldOpen {
 public:
  HeldOpen(const fs::path& file, DWORD access, DWORD share)
      : handle_(::CreateFileW(file.c_str(), access, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << ::GetLastError();
  }
  ~HeldOpen() { ::CloseHandle(handle_); }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;

 private:
  HANDLE handle_;
};

struct HolderCase {
  const char* what;
  DWORD access;
  DWORD share;
};

class SaveWhileHeldOpen : public testing::TestWithParam<HolderCase> {};

// Whatever sharing the other program allows short of replacing the file, the save stops with the
// file's name and why, the file is unchanged, and the save succeeds once the file is let go.
TEST_P(SaveWhileHeldOpen, IsRefusedByNameAndLeavesTheFile) {
  EditedSave save(31);
  WriteResult result;
  {
    HeldOpen holder(save.file, GetParam().access, GetParam().share);
    result = save.Save();
  }
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Message.find(Utf8FromPath(save.file.filename())), std::string::npos)
      << result.Message;
  EXPECT_NE(result.Message.find(kInUse), std::string::npos) << result.Message;
  EXPECT_EQ(TempFolder::Read(save.file), save.original);
  const WriteResult again = save.Save();
  EXPECT_TRUE(again.Ok) << again.Message;
  EXPECT_EQ(TempFolder::Read(save.file), save.Edited());
  EXPECT_EQ(TempFolder::Read(save.Backup()), save.original);
}

INSTANTIATE_TEST_SUITE_P(
    Holders, SaveWhileHeldOpen,
    testing::Values(HolderCase{"ReadingSharingReads", GENERIC_READ, FILE_SHARE_READ},
                    HolderCase{"WritingSharingReads", GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ},
                    HolderCase{"WritingSharingReadsAndWrites", GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE},
                    HolderCase{"SharingNothing", GENERIC_READ | GENERIC_WRITE, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(WindowsSave, ReadOnlyFileIsRefusedAndKept) {
  EditedSave save(32);
  ASSERT_TRUE(::SetFileAttributesW(save.file.c_str(), FILE_ATTRIBUTE_READONLY));
  const WriteResult result = save.Save();
  ::SetFileAttributesW(save.file.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Message.find("文件是只读的"), std::string::npos) << result.Message;
  EXPECT_EQ(TempFolder::Read(save.file), save.original);
}

// A save in a Chinese-named folder under a Chinese name: loaded, edited, saved with its backup
// beside it, and loaded again with the edit.
TEST(WindowsSave, ChineseFolderAndFileNamesWorkThroughout) {
  EditedSave save(33);
  const fs::path folder = save.folder.Path() / PathFromUtf8("游戏") / PathFromUtf8("存档");
  fs::create_directories(folder);
  const fs::path file = folder / PathFromUtf8("三国存档Save001.kaldur");
  fs::copy_file(save.file, file);

  std::string message;
  auto image = LoadGameImage(file, FileKind::Save, &message);
  ASSERT_TRUE(image) << message;
  GameState state;
  ReadGameImage(state, *image, FileKind::Save);
  state.Person.War[0] = 77;
  const WriteResult result = WriteGameFile(state, file, FileKind::Save, {.Loaded = &*image});
  ASSERT_TRUE(result.Ok) << result.Message;

  EXPECT_EQ(TempFolder::Read(file), save.Edited());
  fs::path backup = file;
  backup += L".bak";
  EXPECT_EQ(TempFolder::Read(backup), save.original);
  GameState reread;
  EXPECT_TRUE(ReadGameFile(reread, file, FileKind::Save).Ok);
  EXPECT_EQ(reread.Person.War[0], 77);
  // Nothing else in the folder: no temporary file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// Names Windows gives devices are refused at once, in any case and with any extension; a folder
// named like a save is refused as a folder.
TEST(WindowsSave, DevicesAndFoldersAreRefusedWithoutWaiting) {
  TempFolder scratch;
  const fs::path folderSave = scratch.Path() / "Save002.kaldur";
  fs::create_directory(folderSave);
  const struct {
    fs::path path;
    const char* why;
  } cases[] = {
      {scratch.Path() / "NUL", "这不是一个普通文件"},
      {scratch.Path() / "con.kaldur", "这不是一个普通文件"},
      {scratch.Path() / "COM1", "这不是一个普通文件"},
      {scratch.Path() / "lpt3.Save001.kaldur", "这不是一个普通文件"},
      {folderSave, "这是一个文件夹"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8FromPath(c.path));
    std::string message;
    EXPECT_FALSE(LoadGameImage(c.path, FileKind::Save, &message));
    EXPECT_NE(message.find(c.why), std::string::npos) << message;
    GameState state;
    const WriteResult result = WriteGameFile(state, c.path, FileKind::Save);
    EXPECT_FALSE(result.Ok);
  }
}

}  // namespace
}  // namespace kaldur
