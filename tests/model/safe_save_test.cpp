// Saving in a folder that is hostile or unlucky: the backup never follows a link, a file changed
// since it was loaded is not overwritten unasked, a file keeps its owner and its hard links, odd
// names and stale temporary files. Each case checks every file involved afterwards.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "edited_save.h"
#include "image_builder.h"
#include "model/game_file.h"

namespace kaldur {
namespace {

namespace fs = std::filesystem;
using test::Image;
using test::kWarOfPerson0;
using test::TempFolder;

std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the caller goes on to set its mode or time. Opening it this way empties a file that
// already exists.
void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Uses lstat, so a link is reported as a link and not as the file it names; the check that the
// backup is a regular file depends on this. If the call fails, the zeroed struct comes back, and
// S_ISREG is false for it.
struct stat StatOf(const fs::path& file) {
  struct stat st {};
  ::lstat(file.c_str(), &st);
  return st;
}

// The save every case here starts from.
struct EditedSave : test::EditedSave {
  // The default name matters to the stale-file case below, whose temporary names are built around
  // Save001.kaldur.
  explicit EditedSave(const std::string& name = "Save001.kaldur") : test::EditedSave(7, name) {}
};

TEST(SafeSave, TheBackupNeverFollowsWhatItsNameHolds) {
  const struct {
    const char* Case;
    // Runs after the save is loaded and the victim written, and puts something under the backup's
    // name before the save starts.
    std::function<void(EditedSave&, const fs::path& victim)> Prepare;
    bool Saved;
  } cases[] = {
      {"an old backup", [](EditedSave& s, const fs::path&) { WriteText(s.Backup(), "old"); }, true},
      {"a link to another file",
       [](EditedSave& s, const fs::path& victim) { fs::create_symlink(victim, s.Backup()); }, true},
      {"a link to the save itself",
       [](EditedSave& s, const fs::path&) { fs::create_symlink(s.file, s.Backup()); }, true},
      {"a dangling link",
       [](EditedSave& s, const fs::path&) { fs::create_symlink("nowhere", s.Backup()); }, true},
      {"a folder",
       [](EditedSave& s, const fs::path&) { fs::create_directories(s.Backup() / "keep"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    EditedSave save;
    const fs::path victim = save.folder.Path() / "victim.txt";
    // The text and the 0600 mode set next are both compared after the save: writing through the
    // link would change the first, and setting the mode through it the second.
    WriteText(victim, "someone else's");
    ::chmod(victim.c_str(), 0600);
    c.Prepare(save, victim);

    const WriteResult result = save.Save();
    EXPECT_EQ(result.Ok, c.Saved) << result.Message;
    EXPECT_EQ(TempFolder::Read(victim), Text("someone else's"));
    EXPECT_EQ(StatOf(victim).st_mode & 07777, 0600u);
    if (c.Saved) {
      EXPECT_EQ(TempFolder::Read(save.file), save.Edited());
      // Reading the backup alone would not settle this, because a read goes through a link. StatOf
      // looks at the name itself.
      EXPECT_TRUE(S_ISREG(StatOf(save.Backup()).st_mode)) << "the backup is a file of its own";
      EXPECT_EQ(TempFolder::Read(save.Backup()), save.original);
    } else {
      // When the backup cannot take its name, the save stops before it touches the file, so the
      // loaded bytes are still there and the folder keeps its contents.
      EXPECT_NE(result.Message.find(".bak"), std::string::npos) << result.Message;
      EXPECT_EQ(TempFolder::Read(save.file), save.original);
      EXPECT_TRUE(fs::is_directory(save.Backup() / "keep"));
    }
  }
}

TEST(SafeSave, AFileChangedSinceLoadingIsOnlyOverwrittenWhenAsked) {
  const auto otherVersion = [](const EditedSave& s) {
    auto bytes = s.original;
    bytes[kWarOfPerson0 + 87] = 5;  // person 1's War, changed by the game
    // Flipping all the bits makes the byte differ whatever it held, for example 0x12 becomes 0xED,
    // so this version can never equal the loaded one.
    bytes[kSaveSizeA - 1] ^= 0xFF;  // and a byte the editor does not know
    return bytes;
  };
  const struct {
    const char* Case;
    std::function<std::vector<uint8_t>(const EditedSave&)> OnDisk;
  } cases[] = {
      {"same size, other bytes", otherVersion},
      {"the other save layout", [](const EditedSave&) { return Image::SaveB().Bytes; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    EditedSave save;
    const std::vector<uint8_t> other = c.OnDisk(save);
    // Opening the stream truncates the file, so no tail of the loaded save is left behind when the
    // other layout is shorter.
    std::ofstream(save.file, std::ios::binary)
        .write(reinterpret_cast<const char*>(other.data()),
               static_cast<std::streamsize>(other.size()));

    const WriteResult refused = save.Save();
    EXPECT_FALSE(refused.Ok);
    EXPECT_TRUE(refused.Changed);
    EXPECT_NE(refused.Message.find("文件已被其他程序修改"), std::string::npos) << refused.Message;
    EXPECT_EQ(TempFolder::Read(save.file), other);
    // The comparison comes before the backup: a refused save leaves no new file.
    EXPECT_FALSE(fs::exists(save.Backup()));

    // Overwriting: the other version goes to the backup; the file is what the save would have
    // been, the unknown bytes as they were at load.
    const WriteResult overwritten = save.Save(/*overwrite=*/true);
    ASSERT_TRUE(overwritten.Ok) << overwritten.Message;
    EXPECT_EQ(TempFolder::Read(save.Backup()), other);
    EXPECT_EQ(TempFolder::Read(save.file), save.Edited());
  }

  // Overwriting permits replacing different contents, not bringing back a file that is gone: the
  // save fails, names the file and does not create it.
  EditedSave deleted;
  fs::remove(deleted.file);
  const WriteResult gone = deleted.Save(/*overwrite=*/true);
  EXPECT_FALSE(gone.Ok);
  EXPECT_NE(gone.Message.find(deleted.file.string()), std::string::npos) << gone.Message;
  EXPECT_FALSE(fs::exists(deleted.file));

  EditedSave unchanged;  // and a save after a save compares with what was written
  const WriteResult first = unchanged.Save();
  ASSERT_TRUE(first.Ok) << first.Message;
  // Makes the bytes just written the ones the next save compares with. Without this the second
  // save would find the first one's edits on disk and be refused as changed.
  unchanged.loaded = first.Written;
  unchanged.state->Person.War[0] = 78;
  EXPECT_TRUE(unchanged.Save().Ok);
  EXPECT_EQ(TempFolder::Read(unchanged.file)[kWarOfPerson0], 78);
}

TEST(SafeSave, HardLinksStayOneFile) {
  EditedSave save;
  const fs::path other = save.folder.Path() / "Other name.kaldur";
  fs::create_hard_link(save.file, other);
  // Taken before the save. The same inode afterwards means the file was written in place; a new
  // file renamed over this name would leave the other name with the old bytes.
  const ino_t inode = StatOf(save.file).st_ino;
  ASSERT_TRUE(save.Save().Ok);
  EXPECT_EQ(StatOf(save.file).st_ino, inode);
  EXPECT_EQ(TempFolder::Read(other), save.Edited());
  EXPECT_EQ(TempFolder::Read(save.Backup()), save.original);
}

// A member of the save's group saves a file another user owns: the file keeps its owner.
TEST(SafeSave, AGroupMembersSaveKeepsTheOwner) {
  // Giving the file to a chosen owner and group, and then switching to another user, both need
  // root, so the case is skipped for anyone else.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  EditedSave save;
  constexpr uid_t kOwner = 0;
  constexpr uid_t kMember = 65534;  // nobody
  constexpr gid_t kGroup = 4242;
  ASSERT_EQ(::chown(save.file.c_str(), kOwner, kGroup), 0);
  // Group write access lets the member write the file itself, and the open folder mode lets the
  // member create the backup beside it. Without root, the member could not give a newly created
  // file back to its owner.
  ASSERT_EQ(::chmod(save.file.c_str(), 0664), 0);
  ASSERT_EQ(::chmod(save.folder.Path().c_str(), 0777), 0);
  const ino_t inode = StatOf(save.file).st_ino;

  // The switch of user cannot be undone, so it happens in a child process. The child saves from
  // its own copy of the memory, and the parent then checks the files on disk.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The order matters: groups first and the user last, since after setuid the process no longer
    // has the right to change its groups.
    const gid_t groups[] = {kGroup};
    const bool asMember =
        ::setgroups(1, groups) == 0 && ::setgid(kGroup) == 0 && ::setuid(kMember) == 0;
    // _exit ends the child at once, without running the destructor of the save or the rest of the
    // tests, which belong to the parent. The status is 0 for saved, 1 for a failed save and 2 when
    // the switch of user failed.
    _exit(asMember ? (save.Save().Ok ? 0 : 1) : 2);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The exit status means something only if the child exited by itself and was not killed by a
  // signal.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(StatOf(save.file).st_uid, kOwner);
  EXPECT_EQ(StatOf(save.file).st_gid, kGroup);
  EXPECT_EQ(StatOf(save.file).st_ino, inode) << "written in place";
  EXPECT_EQ(TempFolder::Read(save.file), save.Edited());
  EXPECT_EQ(TempFolder::Read(save.Backup()), save.original);
}

TEST(SafeSave, OnlyGameFilesAreWritten) {
  // The start of the name decides the kind and so whether the file can be read; writing also needs
  // the .kaldur extension, in either case of letters. Scenery.jpg therefore loads as a scenario
  // but is refused on saving.
  const struct {
    const char* Name;
    FileKind Kind;
    bool Written;
  } cases[] = {
      {"Scenery.jpg", FileKind::Scenario, false},
      {"Saved.txt", FileKind::Save, false},
      {"Save001.KALDUR", FileKind::Save, true},
      {"Sce001.Kaldur", FileKind::Scenario, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TempFolder folder;
    const Image image = c.Kind == FileKind::Save ? Image::SaveA() : Image::Scenario();
    const fs::path file = folder.Write(c.Name, image);
    ASSERT_EQ(FileKindOf(file.string()), c.Kind);
    auto state = std::make_unique<GameState>();
    ASSERT_TRUE(ReadGameFile(*state, file, c.Kind).Ok);  // reading follows the name rule
    state->Person.War[0] = 77;
    const WriteResult result = WriteGameFile(*state, file, c.Kind);
    EXPECT_EQ(result.Ok, c.Written) << result.Message;
    if (!c.Written) {
      EXPECT_NE(result.Message.find(".kaldur"), std::string::npos) << result.Message;
      EXPECT_EQ(TempFolder::Read(file), image.Bytes);
      EXPECT_FALSE(fs::exists(file.string() + ".bak"));
    }
  }
}

TEST(SafeSave, StaleTemporaryFilesOfTheSaveAreRemoved) {
  EditedSave save;
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(11);
  // A file goes only if it is old and its name is the save's or its backup's followed by a
  // six-character suffix: Ab12Cd fits, Mn78 with four does not.
  const struct {
    const char* Name;
    bool Old;
    bool Stays;
  } files[] = {
      {".Save001.kaldur.Ab12Cd", true, false},      // left by a killed save
      {".Save001.kaldur.bak.Ef34Gh", true, false},  // by a killed backup
      {".Save001.kaldur.Ij56Kl", false, true},      // another save in progress
      {".Save001.kaldur.Mn78", true, true},         // not named like ours
      {".Save002.kaldur.Op90Qr", true, true},       // another file's
  };
  for (const auto& f : files) {
    const fs::path path = save.folder.Path() / f.Name;
    WriteText(path, "partial");
    // Set after the text is written, because writing would bring the time back to now.
    if (f.Old) fs::last_write_time(path, old);
  }
  ASSERT_TRUE(save.Save().Ok);
  for (const auto& f : files) EXPECT_EQ(fs::exists(save.folder.Path() / f.Name), f.Stays) << f.Name;
}

// Opening a FIFO for reading normally blocks until a writer appears. None ever does here, so code
// that waited would hang the test instead of failing it.
TEST(SafeSave, AFifoIsRefusedWithoutWaiting) {
  TempFolder folder;
  const fs::path fifo = folder.Path() / "Save001.kaldur";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto state = std::make_unique<GameState>();
  const ReadResult read = ReadGameFile(*state, fifo, FileKind::Save);
  EXPECT_FALSE(read.Ok);
  EXPECT_NE(read.Message.find("不是一个普通文件"), std::string::npos) << read.Message;
  const WriteResult written = WriteGameFile(*state, fifo, FileKind::Save);
  EXPECT_FALSE(written.Ok);
  EXPECT_NE(written.Message.find(fifo.string()), std::string::npos) << written.Message;
  EXPECT_FALSE(fs::exists(fifo.string() + ".bak"));
}

}  // namespace
}  // namespace kaldur
