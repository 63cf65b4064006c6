// Saving while the disk fails: every system call a save makes is made to fail in turn, with the
// errors a full, broken or locked-down disk gives. A save that reports failure leaves the file as
// it was and says which file; a save that reports success has written it whole; either way no
// temporary file stays behind and the next save, on a healthy disk, writes what a save that
// never failed writes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "edited_save.h"
#include "image_builder.h"
#include "model/file_system.h"
#include "model/game_file.h"

namespace kaldur {
namespace {

namespace fs = std::filesystem;
using test::Image;
using test::TempFolder;

// Forwards every call to the system's own, except the `failing`-th (counted from 1 over all
// calls; 0 for none), which fails with `error` as the call itself fails: -1 and errno, nothing
// done. Only a failing close closes the descriptor all the same, as Linux does.
class FaultyFiles final : public FileSystem {
 public:
  FaultyFiles(int failing, int error) : failing_(failing), error_(error) {}

  int Open(const fs::path& path, int flags) override {
    return Pass("open", [&] { return SystemFiles().Open(path, flags); });
  }
  int Close(int fd) override {
    const int closed = SystemFiles().Close(fd);
    return Pass("close", [&] { return closed; });
  }
  ssize_t Read(int fd, void* buffer, std::size_t count) override {
    return Pass("read", [&] { return SystemFiles().Read(fd, buffer, count); });
  }
  ssize_t Write(int fd, const void* buffer, std::size_t count) override {
    return Pass("write", [&] { return SystemFiles().Write(fd, buffer, count); });
  }
  ssize_t ReadAt(int fd, void* buffer, std::size_t count, std::uint64_t offset) override {
    return Pass("pread", [&] { return SystemFiles().ReadAt(fd, buffer, count, offset); });
  }
  int Fstat(int fd, struct stat* st) override {
    return Pass("fstat", [&] { return SystemFiles().Fstat(fd, st); });
  }
  int Stat(const fs::path& path, struct stat* st) override {
    return Pass("stat", [&] { return SystemFiles().Stat(path, st); });
  }
  int Lstat(const fs::path& path, struct stat* st) override {
    return Pass("lstat", [&] { return SystemFiles().Lstat(path, st); });
  }
  int Access(const fs::path& path, int mode) override {
    return Pass("access", [&] { return SystemFiles().Access(path, mode); });
  }
  int Mkostemp(fs::path& pattern, int flags) override {
    return Pass("mkostemp", [&] { return SystemFiles().Mkostemp(pattern, flags); });
  }
  int Fchmod(int fd, mode_t mode) override {
    return Pass("fchmod", [&] { return SystemFiles().Fchmod(fd, mode); });
  }
  int Fchown(int fd, uid_t owner, gid_t group) override {
    return Pass("fchown", [&] { return SystemFiles().Fchown(fd, owner, group); });
  }
  int Fsync(int fd) override {
    return Pass("fsync", [&] { return SystemFiles().Fsync(fd); });
  }
  int Ftruncate(int fd, off_t length) override {
    return Pass("ftruncate", [&] { return SystemFiles().Ftruncate(fd, length); });
  }
  int Rename(const fs::path& from, const fs::path& to) override {
    return Pass("rename", [&] { return SystemFiles().Rename(from, to); });
  }
  int Unlink(const fs::path& path) override {
    return Pass("unlink", [&] { return SystemFiles().Unlink(path); });
  }

  // The calls made so far, in order.
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  template <class Call>
  auto Pass(const char* name, const Call& call) -> decltype(call()) {
    calls_.emplace_back(name);
    if (static_cast<int>(calls_.size()) != failing_) return call();
    errno = error_;
    return -1;
  }

  int failing_;
  int error_;
  std::vector<std::string> calls_;
};

constexpr mode_t kMode = 0640;  // not what a new temporary file gets (0600)
#ifdef _WIN32
// Windows files keep no POSIX mode or inode the C runtime reports: those checks are Linux only.
constexpr bool kPosixFiles = false;
#else
constexpr bool kPosixFiles = true;
#endif

struct stat StatOf(const fs::path& file) {
  struct stat st {};
  SystemFiles().Lstat(file, &st);
  return st;
}

mode_t ModeOf(const fs::path& file) { return kPosixFiles ? StatOf(file).st_mode & 07777 : kMode; }

// The names in the folder other than the ones expected there.
std::vector<std::string> Strays(const fs::path& folder, const std::vector<std::string>& expected) {
  std::vector<std::string> strays;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) strays.push_back(name);
  }
  return strays;
}

// A save as the editor holds it. With `hardLinked`, the file has a second name, so that it is
// written in place.
struct EditedSave : test::EditedSave {
  fs::path otherName;  // the second hard link, when there is one

  explicit EditedSave(bool hardLinked) : test::EditedSave(11) {
    fs::permissions(file, static_cast<fs::perms>(kMode));
    if (hardLinked) {
      otherName = folder.Path() / "Linked.kaldur";
      fs::create_hard_link(file, otherName);
    }
  }
  std::vector<std::string> Expected() const {
    std::vector<std::string> names = {file.filename().string(), Backup().filename().string()};
    if (!otherName.empty()) names.push_back(otherName.filename().string());
    return names;
  }
};

struct CleanSave {
  std::vector<uint8_t> Bytes;
  std::vector<std::string> Calls;
};

CleanSave SaveWithoutFaults(bool hardLinked) {
  EditedSave save(hardLinked);
  FaultyFiles counting(0, 0);
  ScopedFileSystem installed(counting);
  const WriteResult result = save.Save();
  EXPECT_TRUE(result.Ok) << result.Message;
  EXPECT_EQ(TempFolder::Read(save.Backup()), save.original);
  return {TempFolder::Read(save.file), counting.Calls()};
}

// Saves with the `n`-th call failing with `error`, checks what the save left, then saves again
// without the fault and checks that against `clean`.
void SaveFailingAt(bool hardLinked, int n, int error, const CleanSave& clean) {
  EditedSave save(hardLinked);
  const ino_t inode = StatOf(save.file).st_ino;
  WriteResult result;
  {
    FaultyFiles faulty(n, error);
    ScopedFileSystem installed(faulty);
    result = save.Save();
  }
  const std::vector<uint8_t> after = TempFolder::Read(save.file);
  const bool intact = after == save.original;
  EXPECT_EQ(Strays(save.folder.Path(), save.Expected()), std::vector<std::string>{});
  EXPECT_EQ(ModeOf(save.file), kMode);
  if (fs::exists(save.Backup())) {
    EXPECT_EQ(TempFolder::Read(save.Backup()), save.original);
  }
  if (hardLinked) {
    EXPECT_EQ(StatOf(save.file).st_ino, inode);
    EXPECT_EQ(TempFolder::Read(save.otherName), after);
  }
  if (result.Ok) {
    EXPECT_EQ(after, clean.Bytes) << "reported saved";
    EXPECT_EQ(result.Written.Bytes, clean.Bytes);
    save.loaded = result.Written;  // as the editor does after a save
  } else {
    EXPECT_NE(result.Message.find(save.file.string()), std::string::npos) << result.Message;
    if (!hardLinked) {
      EXPECT_TRUE(intact) << result.Message;
    }
    // Written in place, the file may already hold new bytes, but never a mix; the backup holds
    // the old ones and the message says so.
    EXPECT_TRUE(intact || after == clean.Bytes);
    if (!intact) {
      EXPECT_EQ(TempFolder::Read(save.Backup()), save.original);
      EXPECT_NE(result.Message.find(save.Backup().string()), std::string::npos) << result.Message;
    }
  }

  WriteResult again = save.Save();
  if (!result.Ok && !intact) {
    // The file is no longer what was loaded: it is only written when the user says so.
    EXPECT_TRUE(again.Changed) << again.Message;
    EXPECT_EQ(TempFolder::Read(save.file), after);
    again = save.Save(/*overwrite=*/true);
  }
  EXPECT_TRUE(again.Ok) << again.Message;
  EXPECT_EQ(TempFolder::Read(save.file), clean.Bytes);
  EXPECT_EQ(ModeOf(save.file), kMode);
  EXPECT_EQ(TempFolder::Read(save.Backup()), after) << "the file as this save found it";
  EXPECT_EQ(Strays(save.folder.Path(), save.Expected()), std::vector<std::string>{});
  if (hardLinked) {
    EXPECT_EQ(StatOf(save.file).st_ino, inode);
    EXPECT_EQ(TempFolder::Read(save.otherName), clean.Bytes);
  }
}

void SaveFailingAtEveryCall(bool hardLinked) {
  const CleanSave clean = SaveWithoutFaults(hardLinked);
  ASSERT_FALSE(clean.Calls.empty());
  const struct {
    const char* Name;
    int Error;
  } errors[] = {{"ENOSPC", ENOSPC}, {"EIO", EIO}, {"EACCES", EACCES}};
  for (const auto& e : errors) {
    for (int n = 1; n <= static_cast<int>(clean.Calls.size()); ++n) {
      SCOPED_TRACE(std::string(e.Name) + " from call " + std::to_string(n) + ", " +
                   clean.Calls[n - 1]);
      SaveFailingAt(hardLinked, n, e.Error, clean);
    }
  }
}

// Each new file is on the disk before it takes its name, and its name is on the disk before the
// next file is started: a crash at any moment leaves the old file or the new one, and never a
// file without its backup.
TEST(SaveUnderFaults, EachNewFileReachesTheDiskBeforeItTakesTheName) {
  const std::vector<std::string> calls = SaveWithoutFaults(/*hardLinked=*/false).Calls;
  const auto find = [&](auto from, auto to, const char* name) { return std::find(from, to, name); };
  int replaced = 0;
  for (auto created = find(calls.begin(), calls.end(), "mkostemp"); created != calls.end();) {
    const auto renamed = find(created, calls.end(), "rename");
    ASSERT_NE(renamed, calls.end());
    EXPECT_NE(find(created, renamed, "fsync"), renamed) << "the new file flushed";
    const auto next = find(renamed, calls.end(), "mkostemp");
    // Windows writes the rename through to the disk (MOVEFILE_WRITE_THROUGH); Linux flushes the
    // folder.
    if (kPosixFiles) {
      EXPECT_NE(find(renamed, next, "fsync"), next) << "the folder flushed";
    }
    ++replaced;
    created = next;
  }
  EXPECT_EQ(replaced, 2);  // the backup, then the file
}

TEST(SaveUnderFaults, EveryFailingCallLeavesTheFileWholeAndTheNextSaveRight) {
  SaveFailingAtEveryCall(/*hardLinked=*/false);
}

TEST(SaveUnderFaults, AFileWrittenInPlaceIsNeverLeftHalfWritten) {
  if (!kPosixFiles) {
    GTEST_SKIP() << "Linux only: the hard link count that makes a save write in place";
  }
  SaveFailingAtEveryCall(/*hardLinked=*/true);
}

}  // namespace
}  // namespace kaldur
