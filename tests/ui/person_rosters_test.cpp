// The name rosters: the built-in files and the user's replacements.

#include "ui/core/person_rosters.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace kaldur {
namespace {

// The assertion returns from this helper alone, so a file that cannot be opened fails the test
// without ending it. The local QFile closes when the helper returns, so the loader then finds the
// complete text.
void WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

QByteArray Names(const char* stem, int count) {
  QByteArray text = "# my roster\r\n\r\n";
  for (int n = 0; n < count; ++n) text += QByteArray(stem) + QByteArray::number(n) + "\r\n";
  return text;
}

TEST(PersonRosters, ParseSkipsCommentsAndEmptyLines) {
  // Covers CRLF and bare LF endings, blanks around a name, which are trimmed, and a last name with
  // no line break after it.
  EXPECT_EQ(ParseRoster("# 占位\r\n张三\r\n\r\n  李四  \n#注\n王五").Names,
            QStringList({"张三", "李四", "王五"}));
  // A byte-order mark is no part of the first name; sixteen characters still make a name.
  const QString sixteen = QString(16, u'名');
  // Sixteen of these characters take 48 bytes in UTF-8, so the limit has to be counted in
  // characters, not bytes.
  const auto parsed = ParseRoster("\xEF\xBB\xBF张三\n" + sixteen.toUtf8());
  EXPECT_EQ(parsed.Names, QStringList({"张三", sixteen}));
  EXPECT_TRUE(parsed.Error.isEmpty());
}

TEST(PersonRosters, BuiltInRostersHoldEveryName) {
  const auto loaded = LoadPersonRosters({});
  EXPECT_TRUE(loaded.Problems.isEmpty());
  for (const auto& file : kRosterFiles) {
    // List is a pointer to a member, so the table itself says which roster of the result belongs
    // to which file.
    const QStringList& names = loaded.Rosters.*file.List;
    EXPECT_EQ(names.size(), file.Names) << file.FileName;
    EXPECT_FALSE(names.contains(QString())) << file.FileName;
  }
}

TEST(PersonRosters, AUserFileReplacesOnlyItsOwnRoster) {
  QTemporaryDir folder;
  // 305 is the count the plain roster must have; with another count the file would be set aside
  // and the built-in names kept.
  WriteFile(QDir(folder.path()).filePath("plain-names.txt"), Names("名", 305));
  const auto builtIn = LoadPersonRosters({}).Rosters;

  const auto loaded = LoadPersonRosters(folder.path());

  EXPECT_TRUE(loaded.Problems.isEmpty());
  EXPECT_EQ(loaded.Rosters.Plain.first(), "名0");
  EXPECT_EQ(loaded.Rosters.Plain.last(), "名304");
  EXPECT_EQ(loaded.Rosters.Historical, builtIn.Historical);
  EXPECT_EQ(loaded.Rosters.Special, builtIn.Special);
}

TEST(PersonRosters, AUserFileWithTheWrongNumberOfNamesIsSetAside) {
  QTemporaryDir folder;
  WriteFile(QDir(folder.path()).filePath("historical-names.txt"), Names("史", 3));

  const auto loaded = LoadPersonRosters(folder.path());

  // The rejected file leaves the built-in roster in place; its three names are not merged into it.
  EXPECT_EQ(loaded.Rosters.Historical, LoadPersonRosters({}).Rosters.Historical);
  ASSERT_EQ(loaded.Problems.size(), 1);
  const QString& problem = loaded.Problems.first();
  EXPECT_TRUE(problem.contains("historical-names.txt") && problem.contains("650") &&
              problem.contains("3"))
      << problem.toStdString();
}

// What is not a roster: each is set aside with a message, fast (a FIFO is never read from).
TEST(PersonRosters, OnlyPlainFilesOfRosterSizeAreRead) {
  // Make puts something unsuitable at the path it is given, and Says is a piece of the message
  // expected for it.
  const struct {
    const char* Case;
    std::function<void(const QString&)> Make;
    const char* Says;
  } cases[] = {
#ifndef _WIN32  // Windows folders hold no FIFOs, and links need an administrator
      {"a FIFO",
       [](const QString& path) {
         // Opening a FIFO for reading blocks until a writer comes, so the loader has to look at
         // the file type before it opens the path.
         ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
       },
       "不是一个普通文件"},
      {"a link to a device",
       [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
       "不是一个普通文件"},
#endif
      {"a file over 1 MiB",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         // 2 << 20 is 2,097,152 bytes, twice the limit, reached without writing any content.
         ASSERT_TRUE(file.resize(qint64{2} << 20));
       },
       "1 MiB"},
      {"UTF-16 with the right number of names",
       [](const QString& path) {
         const QString text = QString::fromUtf8(Names("名", 305));
         QByteArray utf16("\xFF\xFE");
         // Each UTF-16 unit is two bytes, hence the doubled size. The name count is right, so the
         // encoding alone must cause the rejection.
         utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
         WriteFile(path, utf16);
       },
       "UTF-16"},
      {"GBK text",
       [](const QString& path) { WriteFile(path, Names("\xC3\xFB", 305)); },  // 名 in GBK
       "UTF-8"},
      {"one 100 kB name",
       [](const QString& path) {
         WriteFile(path, "# roster\n张三\n" + QByteArray(100'000, 'a') + "\n" + Names("名", 303));
       },
       "第 3 行"},
      {"a name of 17 characters",
       [](const QString& path) {
         WriteFile(path, Names("名", 304) + QString(17, u'名').toUtf8() + "\n");
       },
       "第 307 行的名字长于 16 个字"},
  };
  const auto builtIn = LoadPersonRosters({}).Rosters;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    QTemporaryDir folder;
    c.Make(QDir(folder.path()).filePath("plain-names.txt"));
    const auto loaded = LoadPersonRosters(folder.path());
    EXPECT_EQ(loaded.Rosters.Plain, builtIn.Plain);
    // One bad file gives exactly one message. The assertion also guards the calls to first()
    // below, which need a list that is not empty.
    ASSERT_EQ(loaded.Problems.size(), 1);
    EXPECT_TRUE(loaded.Problems.first().contains("plain-names.txt") &&
                loaded.Problems.first().contains(QString::fromUtf8(c.Says)))
        << loaded.Problems.first().toStdString();
  }
}

}  // namespace
}  // namespace kaldur
