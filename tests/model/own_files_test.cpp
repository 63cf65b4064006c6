// The program's own small files against what a hostile or unlucky folder holds under their
// names: links, FIFOs, devices, folders, huge and sparse files. No case may wait, write through
// a link, or remove or change anything but the file's own name.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "image_builder.h"
#include "model/own_files.h"

namespace kaldur {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using Outcome = OwnFileRead::Outcome;

// Writing through a stream follows a link, and an existing file is truncated. The temporary stream
// closes at the end of the statement, so the bytes are in the file before the caller looks at it.
// Binary mode keeps line ends as given.
void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const fs::path& file) {
  const auto bytes = TempFolder::Read(file);
  return {bytes.begin(), bytes.end()};
}

// Looks at the name itself and not at what a link points to, so a link left in place can't pass
// for the regular file that should have replaced it. A name that doesn't exist gives a zeroed
// struct, which the "nothing there" write case relies on.
struct stat LstatOf(const fs::path& file) {
  struct stat st {};
  ::lstat(file.c_str(), &st);
  return st;
}

// A character device like /dev/null, made in the test's folder (the tests run as root).
bool MakeDevice(const fs::path& path) { return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; }

// The limit is inclusive: 16 bytes are read and 17 are refused. Text must be empty for every
// outcome but Read, so a refused file never hands over a partial text.
TEST(OwnFiles, ReadTakesOnlyARegularFileWithinItsLimit) {
  constexpr std::uintmax_t kLimit = 16;
  const struct {
    const char* Case;
    std::function<void(const fs::path&)> Make;
    Outcome Expected;
    std::string Text;
  } cases[] = {
      {"nothing there", [](const fs::path&) {}, Outcome::Missing, ""},
      {"a file", [](const fs::path& p) { WriteText(p, "size=1x2\n"); }, Outcome::Read, "size=1x2\n"},
      {"a file at the limit", [](const fs::path& p) { WriteText(p, std::string(16, 'a')); },
       Outcome::Read, std::string(16, 'a')},
      {"a file one past it", [](const fs::path& p) { WriteText(p, std::string(17, 'a')); },
       Outcome::TooLarge, ""},
      {"a 2 GB sparse file",
       [](const fs::path& p) {
         // The file must exist before it can be resized. Growing it to 2 << 30 bytes adds a hole
         // and no data, so the case costs next to no disk space. The shift is done in uintmax_t
         // because the result doesn't fit a 32-bit int.
         WriteText(p, "");
         fs::resize_file(p, std::uintmax_t{2} << 30);
       },
       Outcome::TooLarge, ""},
      {"a link to a file",
       [](const fs::path& p) {
         // Reading follows a link to a regular file, unlike writing, which replaces the link.
         WriteText(p.string() + ".real", "linked");
         fs::create_symlink(p.string() + ".real", p);
       },
       Outcome::Read, "linked"},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       Outcome::Failed, ""},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, Outcome::Failed, ""},
      {"a device", [](const fs::path& p) { ASSERT_TRUE(MakeDevice(p)); }, Outcome::Failed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TempFolder folder;
    const fs::path file = folder.Path() / "layout.ini";
    c.Make(file);
    const OwnFileRead read = ReadOwnFile(file, kLimit);
    EXPECT_EQ(read.What, c.Expected) << read.Error;
    EXPECT_EQ(read.Text, c.Text);
    // An error text goes with Failed and with nothing else: Missing and TooLarge are ordinary
    // answers and leave Error empty.
    EXPECT_EQ(read.What == Outcome::Failed, !read.Error.empty()) << read.Error;
  }
}

// A regular file or a link gives way to a new regular file; a FIFO, device or folder is refused. A
// replaced regular file passes its mode on (0600 stays 0600), while a new file or one that
// replaces a link gets 0644.
TEST(OwnFiles, WriteReplacesTheNameAndNothingElse) {
  const struct {
    const char* Case;
    std::function<void(const fs::path& file, const fs::path& victim)> Make;
    bool Written;
    mode_t ExpectedMode;  // of the file written
  } cases[] = {
      {"nothing there", [](const fs::path&, const fs::path&) {}, true, 0644},
      {"a file of mode 0600",
       [](const fs::path& p, const fs::path&) {
         WriteText(p, "old");
         ::chmod(p.c_str(), 0600);
       },
       true, 0600},
      {"a link to another file",
       [](const fs::path& p, const fs::path& victim) { fs::create_symlink(victim, p); }, true,
       0644},
      {"a dangling link",
       [](const fs::path& p, const fs::path&) { fs::create_symlink("nowhere", p); }, true, 0644},
      {"a FIFO", [](const fs::path& p, const fs::path&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       false, 0},
      {"a device", [](const fs::path& p, const fs::path&) { ASSERT_TRUE(MakeDevice(p)); }, false, 0},
      {"a folder", [](const fs::path& p, const fs::path&) { fs::create_directory(p); }, false, 0},
  };
  // Fixes the mask so that the expected 0644 doesn't depend on the shell that runs the tests. It
  // is process-wide, so the old value is put back after the loop.
  const mode_t mask = ::umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TempFolder folder;
    const fs::path file = folder.Path() / "kalduredit.ini";
    const fs::path victim = folder.Path() / "victim";
    // The victim's mode 0640 differs from both modes a written file may have, so a mode change
    // that went through the link would show as well as changed text.
    WriteText(victim, "someone else's");
    ::chmod(victim.c_str(), 0640);
    c.Make(file, victim);
    const struct stat before = LstatOf(file);

    std::string error;
    EXPECT_EQ(WriteOwnFile(file, std::string_view("/games/kaldur"), &error), c.Written) << error;
    EXPECT_EQ(ReadText(victim), "someone else's");
    EXPECT_EQ(LstatOf(victim).st_mode & 07777, 0640u);
    if (c.Written) {
      EXPECT_TRUE(S_ISREG(LstatOf(file).st_mode));
      EXPECT_EQ(LstatOf(file).st_mode & 07777, c.ExpectedMode);
      EXPECT_EQ(ReadText(file), "/games/kaldur");
    } else {
      EXPECT_FALSE(error.empty());
      const struct stat after = LstatOf(file);
      // The same inode number shows the entry wasn't swapped for another of the same type.
      EXPECT_EQ(after.st_ino, before.st_ino) << "what stood there is left as it was";
      EXPECT_EQ(after.st_mode, before.st_mode);
    }
    // No temporary file is left beside it.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path())) ++entries;
    // The two are the victim and the file's own name. Writing through the dangling link would
    // create "nowhere" here and make it three.
    EXPECT_EQ(entries, 2);
  }
  ::umask(mask);
}

}  // namespace
}  // namespace kaldur
