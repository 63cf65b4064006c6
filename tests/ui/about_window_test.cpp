// The about window: its links' looks, hover and clicks; any key or other click closes it.

#include "ui/about/about_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cctype>
#include <functional>
#include <ostream>

#include "scripted_dialogs.h"

namespace kaldur {
namespace {

// Opens the window anew for each test. Addresses the window would open are collected in opened_
// instead of reaching a browser, and its messages go to dialogs_.
class AboutWindowTest : public testing::Test {
 protected:
  AboutWindowTest() : about_(dialogs_, nullptr, [this](const QUrl& url) { opened_ << url; }) {
    about_.open();
    // Mouse events and hover need a window that is really on screen, so the tests start only once
    // it is exposed.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&about_));
  }

  QLabel* Label(const char* name) {
    auto* label = about_.findChild<QLabel*>(QLatin1String(name));
    EXPECT_NE(label, nullptr) << name;
    return label;
  }

  // about_ comes last: it is built from dialogs_ and its callback writes to opened_, so both must
  // be constructed before it and destroyed after it.
  ScriptedDialogs dialogs_;
  QList<QUrl> opened_;
  TForm_Help about_;
};

TEST_F(AboutWindowTest, ShowsItsCaptionAtItsSize) {
  EXPECT_EQ(about_.windowTitle(),
            QStringLiteral("关于--Kaldur 存档 & 剧本 修改器V 0.9.8f3--作者：Tessaly"));
  EXPECT_EQ(about_.size(), QSize(482, 522));
  EXPECT_EQ(Label("Label_Title")->text(), QStringLiteral("--== Kaldur 存档 & 剧本 修改器 ==--"));
  EXPECT_EQ(Label("Label35")->text(), QStringLiteral("。。。单击或安任意键进入修改。。。"));
}

TEST_F(AboutWindowTest, ShowsOnePictureAtItsSizeInBothPlaces) {
  const QPixmap left = Label("Image1")->pixmap();
  EXPECT_EQ(left.size(), QSize(113, 113));
  EXPECT_EQ(Label("Image2")->pixmap().cacheKey(), left.cacheKey());  // shared, not copied
  EXPECT_EQ(Label("Image1")->geometry().size(), QSize(113, 113));
}

TEST_F(AboutWindowTest, TheOtherColouredTextsKeepTheirLooks) {
  const struct {
    const char* Name;
    QRgb Colour;
    bool Bold;
    int PixelSize;  // -1: the window's own size
  } texts[] = {{"Label_Title", 0x800080, true, 24},      {"Label_Version", 0x800080, true, -1},
               {"Label_AuthorName", 0x800080, true, -1}, {"Label_Feature1", 0xFF0000, false, -1},
               {"Label_Feature2", 0xFF0000, false, -1},  {"Label_Helper1", 0x0000FF, false, -1},
               {"Label_Helper2", 0x0000FF, false, -1},   {"Label35", 0x808080, true, -1}};
  for (const auto& text : texts) {
    SCOPED_TRACE(text.Name);
    QLabel* label = Label(text.Name);
    // QColor made from a QRgb ignores the alpha bits, so 0x800080 is compared as an opaque colour.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(text.Colour));
    EXPECT_EQ(label->font().bold(), text.Bold);
    if (text.PixelSize > 0)
      EXPECT_EQ(label->font().pixelSize(), text.PixelSize);
    else
      EXPECT_EQ(label->font().pointSizeF(), about_.font().pointSizeF());
  }
  EXPECT_EQ(Label("Label_Edition")->text(), QStringLiteral("简体&繁体版"));
}

TEST_F(AboutWindowTest, LinksAreBoldInTheirColoursAndUnderlinedWhileHovered) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: under Wine without a window manager, the pointer moved off a label "
                  "by the test never gives the label a leave event";
#endif
  const struct {
    const char* Name;
    QRgb Colour;
    int PixelSize;
  } links[] = {{"Label26", 0x00FF00, 48},
               {"Label27", 0x0000FF, 24},
               {"Label28", 0xFF0000, 35},
               {"Label12", 0xFF0000, 16},
               {"Label13", 0x0000FF, 11}};
  for (const auto& link : links) {
    SCOPED_TRACE(link.Name);
    QLabel* label = Label(link.Name);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(link.Colour));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pixelSize(), link.PixelSize);
    EXPECT_FALSE(label->font().underline());

    // With no position given, the pointer goes to the label's centre. The underline is then waited
    // for, because the hover events may arrive only when the event loop runs.
    QTest::mouseMove(label);
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->font().underline(); }));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(link.Colour));

    // In a window 522 high this is the point (2, 520). Leaving the label here also means that the
    // next link starts without the pointer on it.
    QTest::mouseMove(&about_, QPoint(2, about_.height() - 2));  // the background
    EXPECT_TRUE(QTest::qWaitFor([&] { return !label->font().underline(); }));
  }
}

// Builds its own windows instead of using the fixture, because each case passes a different list
// of places to look for the README.
TEST(AboutWindowLinks, ALinkOpensTheReadmeOrSaysThereIsNoneAndTheWindowStays) {
  QTemporaryDir folder;
  const QString present = folder.filePath("README.md");
  {
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // The folder "nowhere" is never created, so this path can't exist even though its parent does.
  const QString missing = folder.filePath("nowhere/README.md");
  // Opened and Told are what one click must give: a README found is opened without a message, and
  // none found gives a message and opens nothing. The first case lists the missing place before
  // the present one, so the search has to go past a miss.
  const struct {
    const char* Case;
    QStringList Places;
    QList<QUrl> Opened;
    QStringList Told;
  } cases[] = {
      {"a README",
       {missing, present},
       {QUrl::fromLocalFile(QFileInfo(present).canonicalFilePath())},
       {}},
      {"no README", {missing}, {}, {QStringLiteral("message:找不到本程序的说明文件 README.md。")}},
  };
  for (const auto& c : cases) {
    ScriptedDialogs dialogs;
    QList<QUrl> opened;
    TForm_Help about(
        dialogs, nullptr, [&](const QUrl& url) { opened << url; }, c.Places);
    about.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (const auto& link : kAboutLinks) {
      SCOPED_TRACE(std::string(c.Case) + " " + link.Label);
      // One window serves all the links of a case. Without clearing, the second click would be
      // compared against the results of two clicks.
      opened.clear();
      dialogs.Log.clear();
      QTest::mouseClick(about.findChild<QLabel*>(QLatin1String(link.Label)), Qt::LeftButton);
      EXPECT_TRUE(about.isVisible());
      EXPECT_EQ(opened, c.Opened);
      EXPECT_EQ(dialogs.Log, c.Told);
    }
  }
}

TEST(AboutLinks, TheReadmeIsTheFirstPlaceThatHasIt) {
  QTemporaryDir folder;
  const QString missing = folder.filePath("nowhere/README.md");
  const QString present = folder.filePath("README.md");
  QFile file(present);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  EXPECT_EQ(ResolveAboutAddress(kReadmeAddress, {missing, present}), QUrl::fromLocalFile(present));
  EXPECT_TRUE(ResolveAboutAddress(kReadmeAddress, {missing}).isEmpty());
  // An address other than the README's comes back unchanged and needs no places to search.
  EXPECT_EQ(ResolveAboutAddress("https://example.org/x", {}), QUrl("https://example.org/x"));
}

// One action on the open window, and whether the window must be gone after it.
struct CloseCase {
  const char* What;
  std::function<void(TForm_Help&)> Do;
  bool Closes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's text in failures
// instead of the raw bytes of the struct.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.What; }

class AboutWindowClosing : public AboutWindowTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(AboutWindowClosing, ClosesOnAnyKeyOrClickOutsideTheLinks) {
  GetParam().Do(about_);
  // Checked at once, without waiting: closing has to happen while the key or click is being
  // handled.
  EXPECT_EQ(!about_.isVisible(), GetParam().Closes);
  EXPECT_TRUE(opened_.isEmpty());
}

// The actions below are lambdas outside the fixture, so they can't call its Label and look the
// control up through the window they are given.
QLabel* Child(TForm_Help& about, const char* name) {
  return about.findChild<QLabel*>(QLatin1String(name));
}

// Shift alone is the one action that must leave the window open. The labels and the picture are
// clicked as well as the background, since a click on a child widget reaches that child first.
INSTANTIATE_TEST_SUITE_P(
    Actions, AboutWindowClosing,
    testing::Values(
        CloseCase{"a letter key", [](TForm_Help& a) { QTest::keyClick(&a, Qt::Key_A); }, true},
        CloseCase{"Enter", [](TForm_Help& a) { QTest::keyClick(&a, Qt::Key_Return); }, true},
        CloseCase{"Shift alone", [](TForm_Help& a) { QTest::keyClick(&a, Qt::Key_Shift); }, false},
        CloseCase{"the background",
                  [](TForm_Help& a) { QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(2, 2)); },
                  true},
        CloseCase{"the last line",
                  [](TForm_Help& a) { QTest::mouseClick(Child(a, "Label35"), Qt::LeftButton); },
                  true},
        CloseCase{
            "a plain label",
            [](TForm_Help& a) { QTest::mouseClick(Child(a, "Label_Thanks"), Qt::LeftButton); },
            true},
        CloseCase{"a picture",
                  [](TForm_Help& a) { QTest::mouseClick(Child(a, "Image1"), Qt::LeftButton); },
                  true}),
    [](const testing::TestParamInfo<CloseCase>& info) {
      // Test names may hold only letters, digits and underscores, and must differ within the
      // suite: "a letter key" becomes "a_letter_key". The cast is needed because isalnum is
      // undefined for negative char values.
      std::string name = info.param.What;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace kaldur
