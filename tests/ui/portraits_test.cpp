// The portraits in the real window: the demo game's archives found and shown, portraits drawn
// pixel for pixel, the picker driven by clicks, the chosen face reaching the file, and the
// install folder chosen at start-up or again from the menu.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "../portraits/portrait_files.h"
#include "loaded_page_fixture.h"
#include "model/native_path.h"
#include "portraits/face_archives.h"
#include "portraits/face_numbers.h"
#include "portraits/install_dir.h"
#include "ui/core/native_path.h"
#include "ui/core/window_texts.h"
#include "ui/portraits/install_dir_window.h"
#include "ui/portraits/pic_window.h"

namespace kaldur {
namespace {

namespace fs = std::filesystem;

// Tests that just read open the archives here directly; those that need a game folder of their own
// copy files out of it.
const fs::path kDemoDir = KALDUR_DEMO_DIR;

// A temporary folder as the system spells it ("C:\Users\..." on Windows), as the settings file
// and the messages name folders.
fs::path SystemPath(const QTemporaryDir& folder) {
  return LocalPath(QDir::toNativeSeparators(folder.path()));
}

QImage Shown(const QLabel* label) { return label->pixmap().toImage(); }

// Images in different formats compare as unequal whatever their pixels, so both sides of a
// comparison are brought to ARGB32. A face without a portrait records a failure here and gives a
// null image, so the caller can go on.
QImage PortraitImage(const PortraitShelf& shelf, int face) {
  const auto image = shelf.Face(face);
  EXPECT_TRUE(image) << "face " << face;
  return image ? image->convertToFormat(QImage::Format_ARGB32) : QImage();
}

bool ShowsFace(const QLabel* label, const PortraitShelf& shelf, int face) {
  return Shown(label).convertToFormat(QImage::Format_ARGB32) == PortraitImage(shelf, face);
}

// Both sides come from pixmaps, so they are compared without converting the format first.
bool ShowsNoFace(const QLabel* label) {
  return Shown(label) == PortraitShelf::NoFacePicture().toImage();
}

// The press and release are delivered before this returns, so the effects of the click can be
// checked on the next line.
void ClickPicture(QWidget* picture) { QTest::mouseClick(picture, Qt::LeftButton); }

// The picker over the demo archives: 647 drawn main portraits (faces 0 to 699), 13 extra ones.
class PickerTest : public LoadedPageTest {
 protected:
  // The base set-up has to run first, since it provides the window and the dialogs used here. The
  // picker is shown because a label counts as visible only while its window is, and Numbers
  // depends on that.
  void SetUp() override {
    LoadedPageTest::SetUp();
    window_->Portraits().Open(kDemoDir);
    picker_ = std::make_unique<TfrmPic>(window_->Portraits(), *dialogs_);
    picker_->show();
  }

  // A missing widget fails the test but still returns null, and the helpers below use the result
  // at once, so the names passed in must exist.
  template <class Widget>
  Widget* InPicker(const QString& name) const {
    auto* widget = picker_->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  // Cells are numbered from 1, so position p in the picker's order is found in cell p % 21 + 1.
  QLabel* Cell(int i) const { return InPicker<QLabel>(QStringLiteral("Image%1").arg(i)); }
  QLabel* Number(int i) const { return InPicker<QLabel>(QStringLiteral("Label%1").arg(i)); }
  void Press(const char* button) const {
    QTest::mouseClick(InPicker<QPushButton>(QLatin1String(button)), Qt::LeftButton);
  }
  // Replaces the whole text of the box, so what an earlier step left there does not matter.
  void Type(const char* edit, const char* text) const {
    InPicker<QLineEdit>(QLatin1String(edit))->setText(QString::fromUtf8(text));
  }
  // Joins the page's numbers into one string, with "-" for a cell whose number is hidden. A single
  // comparison then covers the order, the gaps and the length of the page.
  QString Numbers() const {
    QStringList shown;
    for (int i = 1; i <= portraits::kPickerCells; ++i)
      shown << (Number(i)->isVisible() ? Number(i)->text() : QStringLiteral("-"));
    return shown.join(QLatin1Char(' '));
  }

  std::unique_ptr<TfrmPic> picker_;
};

TEST_F(PickerTest, PagesShowTheirPortraitsAndNumbers) {
  const PortraitShelf& shelf = window_->Portraits();
  EXPECT_EQ(Numbers(), QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"));
  EXPECT_TRUE(ShowsFace(Cell(1), shelf, 0));
  EXPECT_TRUE(ShowsFace(Cell(21), shelf, 20));
  EXPECT_EQ(Cell(5)->accessibleName(), QStringLiteral("4"));

  // Faces without a portrait take no place. Face 130 has none, so face 131 is at position 130:
  // page 130 / 21 = 6, which begins at position 126, and cell 130 % 21 + 1 = 5. Going back from
  // the first page, or asking for a number past 2012, changes nothing.
  const struct {
    std::vector<const char*> Steps;  // buttons, or "Edit1=text" / "Edit2=text"
    const char* Numbers;
  } cases[] = {
      {{"Edit1=131", "Button1"},
       "126 127 128 129 131 132 134 135 136 137 138 139 140 141 142 143 144 145 147 149 150"},
      {{"Button7"},
       "767 768 769 770 771 772 773 774 775 776 777 778 779 780 781 782 783 784 785 "
       "786 787"},
      {{"Button8"},
       "1586 1587 1588 1589 1590 1591 1592 1593 2000 2001 2002 2003 2004 2005 2006 "
       "2007 2008 2009 2010 2011 2012"},
      {{"Button6", "Button4"},
       "1586 1587 1588 1589 1590 1591 1592 1593 2000 2001 2002 2003 2004 "
       "2005 2006 2007 2008 2009 2010 2011 2012"},  // no page after it
      {{"Button4", "Button3", "Button3"}, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"},
      {{"Edit1=2013", "Button1"}, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"},
      // The limit set by hand shows with the next page turned; the marker takes face 31's place.
      {{"Edit2=30", "Button9", "Button4"}, "21 22 23 24 25 26 27 28 29 30 - - - - - - - - - - -"},
  };
  for (const auto& c : cases) {
    // Returns to the first page, so a case does not depend on the page where the one before it
    // ended.
    Press("Button5");
    for (const char* step : c.Steps) {
      const QString text = QString::fromUtf8(step);
      // "Edit1=131" is split at the sign into the box's name and its text. The temporary byte
      // arrays live until the end of the full expression, so the pointers taken from them stay
      // valid during the call.
      if (text.startsWith(QLatin1String("Edit")))
        Type(text.section(QLatin1Char('='), 0, 0).toLatin1().constData(),
             text.section(QLatin1Char('='), 1).toUtf8().constData());
      else
        Press(step);
    }
    EXPECT_EQ(Numbers(), QString::fromUtf8(c.Numbers)) << c.Steps.front();
  }
}

TEST_F(PickerTest, FacesPastTheArchivesShowThePlaceholder) {
  // The demo's main archive ends after face 699; the faces up to 1593 still have numbers.
  Type("Edit1", "700");
  Press("Button1");
  // The position counts from 0 and the cells from 1. It is computed, not written down, because the
  // faces without portraits shift it away from the face number.
  const int cell = portraits::FaceToPosition(700) % portraits::kPickerCells + 1;
  EXPECT_EQ(Number(cell)->text(), QStringLiteral("700"));
  EXPECT_TRUE(ShowsNoFace(Cell(cell)));
}

TEST_F(PickerTest, TheMarkerAfterTheLastFaceProtestsAndStays) {
  // With the limit at 30, the second page holds faces 21 to 30 in ten cells and leaves the
  // eleventh to the marker.
  Type("Edit2", "30");
  Press("Button9");
  Press("Button4");
  auto* egg = InPicker<QLabel>(QStringLiteral("imgEgg"));
  ASSERT_TRUE(egg->isVisible());
  EXPECT_EQ(egg->pos(), Cell(11)->pos());  // face 31, the limit, would be the eleventh cell
  ClickPicture(egg);
  // The click is answered with a message box and picks nothing, so the picker has to stay open,
  // unlike after a click on a portrait.
  EXPECT_EQ(dialogs_->Log, QStringList{QStringLiteral("box:抗议:不要点了！没看到我没有编号吗？")});
  EXPECT_TRUE(picker_->isVisible());
  // Turning back to the full first page has to take the marker away again; left visible, it would
  // cover a portrait there.
  Press("Button3");
  EXPECT_FALSE(egg->isVisible());
}

TEST_F(PickerTest, AFrameFollowsTheMouseOverThePortraits) {
  auto* frame = InPicker<QLabel>(QStringLiteral("Label23"));
  EXPECT_FALSE(frame->isVisible());
  QTest::mouseMove(Cell(3), QPoint(10, 10));  // on a real display, the pointer arrives later
  // Waits for the frame, since the move may arrive only after mouseMove has returned.
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isVisible(); }));
  // The frame reaches five pixels beyond the portrait on each side.
  EXPECT_EQ(frame->geometry(), Cell(3)->geometry().adjusted(-5, -5, 5, 5));
  // The frame lies over the cell and takes the mouse itself. Point (1, 1) is in its five-pixel
  // margin, outside the portrait, and a move there has to hide it.
  QMouseEvent onFrame(QEvent::MouseMove, QPointF(1, 1), frame->mapToGlobal(QPointF(1, 1)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // Delivered at once and without the real pointer, so no wait is needed before the check.
  QApplication::sendEvent(frame, &onFrame);
  EXPECT_FALSE(frame->isVisible());
}

TEST_F(PickerTest, ClickingAPortraitPicksItsFaceAndCancelPicksNone) {
  // The second page starts at face 21, which makes its third cell face 23.
  Press("Button4");
  ClickPicture(Cell(3));
  EXPECT_EQ(picker_->PickedFace(), 23);
  EXPECT_FALSE(picker_->isVisible());

  TfrmPic again(window_->Portraits(), *dialogs_);
  EXPECT_EQ(again.PickedFace(), std::nullopt) << "a new picker starts with nothing picked";
  again.show();
  // Button2 closes the picker without a choice, and the result stays empty instead of becoming
  // some face number.
  QTest::mouseClick(again.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
  EXPECT_EQ(again.PickedFace(), std::nullopt);
  EXPECT_FALSE(again.isVisible());
}

// The person editor and the player page over the demo archives.
class PortraitPagesTest : public LoadedPageTest {
 protected:
  void SetUp() override {
    LoadedPageTest::SetUp();
    window_->Portraits().Open(kDemoDir);
  }

  // The picker plays: next page, the third portrait (face 23).
  void PickThirdOfSecondPage() {
    // Runs when the window asks its dialogs for a face. The picker lives inside the call, so its
    // result is read before it is destroyed; face 23 is 21, the first of the second page, plus 2.
    dialogs_->WhenPicking = [this](PortraitShelf& shelf) {
      TfrmPic picker(shelf, *dialogs_);
      picker.show();
      QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
      ClickPicture(picker.findChild<QLabel*>(QStringLiteral("Image3")));
      return picker.PickedFace();
    };
  }
};

TEST_F(PortraitPagesTest, APickedFaceReachesTheBoxAndAfterConfirmAndSaveTheFile) {
  ShowTab("TabSheet2");
  auto* face = Find<QLabel>("Image_Face");
  const int person = window_->Editor().CurrentPerson;
  // A precondition of the checks below, which use the person's number as the face expected on
  // screen.
  ASSERT_EQ(Game().Person.Face[person], person);  // the demo's persons wear their own number
  EXPECT_TRUE(ShowsFace(face, window_->Portraits(), person));

  PickThirdOfSecondPage();
  ClickPicture(face);
  // The picked number goes to the edit box and the picture first; the game state keeps the old
  // face until the confirm.
  EXPECT_EQ(Find<QLineEdit>("Edit_MFace")->text(), QStringLiteral("23"));
  EXPECT_TRUE(ShowsFace(face, window_->Portraits(), 23));
  EXPECT_EQ(Game().Person.Face[person], person) << "only a confirm changes the person";

  // The order matters: confirming takes the number from the box into the person, and the save then
  // writes it out. Saving first would still write the old face.
  Click("Btn_MConfirm");
  window_->Menu_SaveClick();
  EXPECT_EQ(Dump()["Person"][person]["Face"], 23);
}

TEST_F(PortraitPagesTest, NothingPickedLeavesTheBox) {
  ShowTab("TabSheet2");
  auto* box = Find<QLineEdit>("Edit_MFace");
  box->setText(QStringLiteral("5"));
  // An empty result stands for a cancelled picker. The log shows that the picker was really asked
  // for, so the unchanged box is not just the result of a click that did nothing.
  dialogs_->WhenPicking = [](PortraitShelf&) { return std::optional<int>(); };
  ClickPicture(Find<QLabel>("Image_Face"));
  EXPECT_EQ(box->text(), QStringLiteral("5"));
  EXPECT_EQ(dialogs_->Log, QStringList{QStringLiteral("pick")});
}

// Archives opened again draw the face the person editor shows, the loaded one or a picked one.
TEST_F(PortraitPagesTest, ReopenedArchivesDrawTheFaceShownAgain) {
  ShowTab("TabSheet2");
  auto* face = Find<QLabel>("Image_Face");
  const int person = window_->Editor().CurrentPerson;
  ASSERT_EQ(Game().Person.Face[person], person);
  // Face is what must be drawn after reopening. In the second case that is the picked 23, although
  // the person still holds the old number because nothing was confirmed.
  const struct {
    const char* Case;
    std::function<void()> Step;
    int Face;
  } cases[] = {
      {"the person loaded", [] {}, person},
      {"a face picked",
       [&] {
         PickThirdOfSecondPage();
         ClickPicture(face);
       },
       23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    c.Step();
    // The tab is not shown again between the two calls, so the label has to follow the opening of
    // the archives by itself, first to the placeholder and then back to the face.
    window_->Portraits().Open(folder_.path().toStdString());  // no grp folder
    EXPECT_TRUE(ShowsNoFace(face));
    window_->Portraits().Open(kDemoDir);
    EXPECT_TRUE(ShowsFace(face, window_->Portraits(), c.Face));
  }
}

TEST_F(PortraitPagesTest, ThePlayerShowsAPortraitOrTheClickablePlaceholder) {
  ShowTab("TabSheet7");
  auto* portrait = Find<QLabel>("Image_Player");
  auto* placeholder = Find<QLabel>("Image_NoFace");
  EXPECT_TRUE(portrait->isVisible());
  EXPECT_FALSE(placeholder->isVisible());
  EXPECT_TRUE(ShowsFace(portrait, window_->Portraits(), Game().Person.Face[0]));

  // Written straight into the game state, which the page does not notice; the Btn_Cancel click
  // after it makes the page read the person again.
  Game().Person.Face[0] = 130;  // a number without a portrait
  Click("Btn_Cancel");
  // Portrait and placeholder are separate labels here, and exactly one of them is visible at a
  // time, unlike in the person editor, where one label shows both.
  EXPECT_FALSE(portrait->isVisible());
  ASSERT_TRUE(placeholder->isVisible());
  EXPECT_TRUE(ShowsNoFace(placeholder));

  // The placeholder starts the person editor's picking; its face box receives the face.
  PickThirdOfSecondPage();
  ClickPicture(placeholder);
  EXPECT_EQ(Find<QLineEdit>("Edit_MFace")->text(), QStringLiteral("23"));
}

TEST_F(PortraitPagesTest, ArchivesThatCannotBeReadShowThePlaceholder) {
  // Done before the tabs are shown, so both pages meet the closed archives when they first draw.
  window_->Portraits().Open(folder_.path().toStdString());  // no grp folder
  ShowTab("TabSheet2");
  EXPECT_TRUE(ShowsNoFace(Find<QLabel>("Image_Face")));
  ShowTab("TabSheet7");
  EXPECT_TRUE(Find<QLabel>("Image_NoFace")->isVisible());
}

// A game folder whose main archive (full length, sparse) holds portraits made to be compared
// pixel by pixel: each pixel's colour differs from its neighbours' and from the same pixel of
// any other face, so a scaled, shifted or wrong portrait cannot pass for the right one.
class PatternGame {
 public:
  // Makes the file long enough for the records of all main portraits, filled with zeros. Add then
  // puts a portrait into its place without changing the length.
  PatternGame()
      : archive_(dir_.Zeros("grp/grpfaces.kaldur", portraits::kMainRecordsStart +
                                                       std::uint64_t{portraits::kFaceRecordBytes} *
                                                           portraits::kMainPortraitCount)) {}

  const fs::path& Path() const { return dir_.Path(); }

  // Builds one record, the pixels' palette indices row by row and then the 256 colours, and writes
  // it at the face's position. That position can differ from the face number: face 131 is at 130.
  void Add(int face) const {
    std::vector<std::uint8_t> record(portraits::kFaceRecordBytes);
    for (int y = 0; y < portraits::kFaceHeight; ++y)
      for (int x = 0; x < portraits::kFaceWidth; ++x)
        record[static_cast<std::size_t>(y * portraits::kFaceWidth + x)] = Index(x, y, face);
    for (int i = 0; i < 256; ++i) {  // stored blue, green, red, unused
      const QRgb colour = Colour(i);
      // Colour i starts four bytes after the one before it: behind 64 × 80 = 5120 one-byte pixels,
      // colour 1 is at 5124. The fourth byte of a colour keeps the zero it was created with.
      const auto at = static_cast<std::size_t>(portraits::kFacePixelBytes + 4 * i);
      record[at] = static_cast<std::uint8_t>(qBlue(colour));
      record[at + 1] = static_cast<std::uint8_t>(qGreen(colour));
      record[at + 2] = static_cast<std::uint8_t>(qRed(colour));
    }
    portraits::testing_files::Poke(
        archive_,
        portraits::kMainRecordsStart +
            std::uint64_t{portraits::kFaceRecordBytes} *
                static_cast<std::uint64_t>(portraits::FaceToPosition(face)),
        record);
  }

  // Portrait `face` as the archive holds it.
  static QImage Expected(int face) {
    // Computed from the same two formulas but not through the record, so a mistake in reading
    // pixels or palette shows up as a difference.
    QImage image(portraits::kFaceWidth, portraits::kFaceHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, Colour(Index(x, y, face)));
    return image;
  }

 private:
  // The cast keeps the sum modulo 256: x = 63, y = 79, face 23 gives 315 + 237 + 391 = 943, stored
  // as 175. Since 17 is odd, two faces less than 256 apart get different indices at the same
  // pixel.
  static std::uint8_t Index(int x, int y, int face) {
    return static_cast<std::uint8_t>(x * 5 + y * 3 + face * 17);
  }
  // Red equals the index, so no two indices share a colour. Index 175 gives red 175, green 80 and
  // blue 79, three values that show when channels are swapped.
  static QRgb Colour(int index) { return qRgb(index, 255 - index, (index * 97) & 0xFF); }

  // Must stay above archive_, whose initialiser creates the file through it; members are
  // initialised in the order they are declared.
  portraits::testing_files::TempDir dir_;
  fs::path archive_;
};

// What `label` draws inside its frame.
QImage OnScreen(QLabel* label) {
  // The contents rectangle leaves the frame out, so a portrait that is not shifted has its first
  // pixel at (0, 0). RGB32 matches the format of the expected image.
  return label->grab(label->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of `expected` the screen does not show as they are: drawn otherwise, or not
// drawn at all (outside what was drawn).
int DifferingPixels(const QImage& shown, const QImage& expected) {
  // The bounds are tested first, because a pixel outside the image has no valid value. Only the
  // expected area is visited, so the caller has to compare the sizes as well to notice a picture
  // that is too large.
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (!shown.rect().contains(x, y) || shown.pixel(x, y) != expected.pixel(x, y)) ++differing;
  return differing;
}

// The person editor's and the player page's portraits, from archives chosen with the menu
// command, drawn as the archive holds them: 64 × 80 inside the frame, neither scaled nor shifted.
TEST_F(LoadedPageTest, PortraitsAreDrawnPixelForPixel) {
  PatternGame game;
  const int person = window_->Editor().CurrentPerson;
  const auto faceOf = [this](int someone) { return static_cast<int>(Game().Person.Face[someone]); };
  // Only these records are filled; the others are still zeros. A face that occurs twice in the
  // list is simply written again with the same bytes.
  for (const int face : {faceOf(person), faceOf(person + 1), faceOf(0), 23}) game.Add(face);
  // Queued before the command is triggered, since the chooser takes its answer while the command
  // runs.
  dialogs_->InstallDirAnswers.push_back(QString::fromStdString(game.Path().string()));
  window_->findChild<QAction*>(QStringLiteral("I1"))->trigger();
  // The same play as PickThirdOfSecondPage, which belongs to another fixture.
  dialogs_->WhenPicking = [this](PortraitShelf& shelf) {  // next page, the third portrait
    TfrmPic picker(shelf, *dialogs_);
    picker.show();
    QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
    ClickPicture(picker.findChild<QLabel*>(QStringLiteral("Image3")));
    return picker.PickedFace();
  };

  // The cases run in this order on one window: the key press moves on from the person shown first,
  // and the pick then replaces the face of the person it reached. Expected faces are read as the
  // table is built, before the steps run.
  const struct {
    const char* Case;
    const char* Tab;
    const char* Label;
    std::function<void()> Step;
    int Face;
  } cases[] = {
      {"the person shown", "TabSheet2", "Image_Face", [] {}, faceOf(person)},
      {"the next person chosen", "TabSheet2", "Image_Face",
       [this] { QTest::keyClick(Find<QComboBox>("ComboBox_CurPrsn"), Qt::Key_Down); },
       faceOf(person + 1)},
      {"a face picked", "TabSheet2", "Image_Face",
       [this] { ClickPicture(Find<QLabel>("Image_Face")); }, 23},
      {"the player", "TabSheet7", "Image_Player", [] {}, faceOf(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    ShowTab(c.Tab);
    c.Step();
    const QImage shown = OnScreen(Find<QLabel>(c.Label));
    // Catches a label whose drawing area is larger than the portrait, which the pixel count would
    // let through.
    EXPECT_EQ(shown.size(), QSize(portraits::kFaceWidth, portraits::kFaceHeight));
    EXPECT_EQ(DifferingPixels(shown, PatternGame::Expected(c.Face)), 0)
        << "of " << portraits::kFacePixelBytes << " pixels, face " << c.Face;
  }
}

// Finding the install folder, with sources made up in the test's folder.
class FindGameTest : public EditorWindowTest {
 protected:
  // Creates the parents too and accepts a folder that already exists, so nested names such as
  // "game/Save" work before or after the game folder is made.
  fs::path Folder(const char* name) const {
    fs::path path = SystemPath(folder_) / PathFromUtf8(name);
    fs::create_directories(path);
    return path;
  }
  // Gives the folder the two archives it needs to count as a game. The copy throws if the target
  // is already there, so a name can be used once per test.
  fs::path GameFolder(const char* name) const {
    fs::path game = Folder(name);
    fs::create_directories(game / "grp");
    fs::copy_file(kDemoDir / "grp" / "grpfaces.kaldur", game / "grp" / "grpfaces.kaldur");
    fs::copy_file(kDemoDir / "grp" / "GrpAFace.kaldur", game / "grp" / "GrpAFace.kaldur");
    return game;
  }
  // Looks at the main archive alone; the tests take it as the sign that an install folder was
  // found.
  bool PortraitsOpen() const { return window_->Portraits().Archives().Main.IsOpen(); }
};

TEST_F(FindGameTest, EachSourceInItsOrder) {
  const fs::path game = GameFolder("game");
  // The stream that writes the path is a temporary, closed at the end of its statement, so the
  // file is complete when FindGame reads it.
  const fs::path settings = Folder("config") / "kalduredit.ini";
  { std::ofstream(settings) << game.string() << "\n"; }
  // The start file lies one level below the game folder, so looking beside it has to include the
  // folder above.
  const fs::path saves = Folder("game/Save");
  const QString save = QString::fromStdString((saves / "Save001.kaldur").string());
  const fs::path empty = Folder("empty");
  const fs::path emptySettings = Folder("other config") / "kalduredit.ini";
  { std::ofstream(emptySettings) << empty.string(); }
  const QString noArchives =
      QStringLiteral("message:安装目录中找不到头像文件：") + QString::fromStdString(empty.string());

  // Sources are given in the order registry, settings file, start file. Asked is the exact log
  // expected, so an empty list also proves that the user was not disturbed. The "none" folders
  // exist but hold no settings file.
  const struct {
    const char* Case;
    portraits::InstallSources Sources;
    QStringList Asked;
    bool Open;
  } cases[] = {
      {"registry", {game, Folder("none") / "kalduredit.ini", {}}, {}, true},
      {"settings file", {std::nullopt, settings, {}}, {}, true},
      {"beside the start file",
       {std::nullopt, Folder("none") / "x.ini", saves / "Save001.kaldur"},
       {},
       true},
      {"nothing, a start file: the chooser, cancelled",
       {std::nullopt, Folder("none") / "x.ini", Folder("elsewhere") / "Save001.kaldur"},
       {QStringLiteral("installdir")},
       false},
      {"nothing and no start file: no chooser yet",
       {std::nullopt, Folder("none") / "x.ini", {}},
       {},
       false},
      {"a settings file without archives: told, then beside the start file",
       {std::nullopt, emptySettings, saves / "Save001.kaldur"},
       {noArchives},
       true},
      {"a settings file without archives and nothing beside: told, then the chooser",
       {std::nullopt, emptySettings, Folder("elsewhere") / "Save001.kaldur"},
       {noArchives, QStringLiteral("installdir")},
       false},
  };
  for (const auto& c : cases) {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The plain pointer has to be taken before the window receives the dialogs and with them the
    // ownership. A new window per case also starts a new search, which an earlier result would
    // otherwise end.
    dialogs_ = dialogs.get();
    window_ = std::make_unique<TForm_Main>(BuiltInRosters(), std::move(dialogs));
    // A cancel is ready in every case, and the log tells whether the chooser used it.
    dialogs_->InstallDirAnswers.push_back(std::nullopt);
    window_->FindGame(c.Sources);
    EXPECT_EQ(dialogs_->Log, c.Asked) << c.Case;
    EXPECT_EQ(PortraitsOpen(), c.Open) << c.Case;
  }
}

TEST_F(FindGameTest, WithoutAStartFileTheFirstOpenedFileLooksBesideItselfBeforeAsking) {
  window_->SkipGreeting();
  // With no source and no start file nothing is asked yet; the search is left for the first file
  // opened.
  window_->FindGame({std::nullopt, Folder("none") / "x.ini", {}});
  const fs::path game = GameFolder("game");
  // A folder apart from folder_, so that nothing near the file leads to the game made above.
  QTemporaryDir elsewhere;
  // A file far from any game: the chooser, once.
  const QString lone = CopyDemoFile(elsewhere, "Save001.kaldur");
  dialogs_->InstallDirAnswers.push_back(QString::fromStdString(game.string()));
  window_->OpenFile(lone);
  EXPECT_EQ(dialogs_->Log, QStringList{QStringLiteral("installdir")});
  EXPECT_TRUE(PortraitsOpen());
  // The second opening must add no entry to the log, because the question belongs to the run and
  // not to the file.
  window_->OpenFile(lone);
  EXPECT_EQ(dialogs_->Log.size(), 1) << "asked once per run";

  auto dialogs = std::make_unique<ScriptedDialogs>();
  dialogs_ = dialogs.get();
  // A new window stands for a new run. This time no answer is queued, so the folder must be found
  // without the chooser.
  window_ = std::make_unique<TForm_Main>(BuiltInRosters(), std::move(dialogs));
  window_->FindGame({std::nullopt, Folder("none") / "x.ini", {}});
  // The save is put directly into the game folder, while the case below uses a subfolder; both
  // places must lead to the archives.
  fs::copy_file(kDemoDir / "Save001.kaldur", game / "Save001.kaldur");
  window_->OpenFile(QtPath(game / "Save001.kaldur"));
  EXPECT_TRUE(dialogs_->Log.isEmpty());
  EXPECT_TRUE(PortraitsOpen());

  // The same below Chinese folder names (on Windows a narrow path would mangle them).
  dialogs = std::make_unique<ScriptedDialogs>();
  dialogs_ = dialogs.get();
  window_ = std::make_unique<TForm_Main>(BuiltInRosters(), std::move(dialogs));
  window_->FindGame({std::nullopt, Folder("none") / "x.ini", {}});
  // Creates both levels, and GameFolder then adds the archives to the upper one.
  const fs::path saves = Folder("游戏/存档");
  GameFolder("游戏");
  fs::copy_file(kDemoDir / "Save001.kaldur", saves / "Save001.kaldur");
  window_->OpenFile(QtPath(saves / "Save001.kaldur"));
  EXPECT_TRUE(dialogs_->Log.isEmpty());
  EXPECT_TRUE(PortraitsOpen());
}

TEST_F(FindGameTest, AFolderChosenFromTheMenuBeforeAnyFileEndsTheSearch) {
  window_->SkipGreeting();
  window_->FindGame({std::nullopt, Folder("none") / "x.ini", {}});
  const fs::path game = GameFolder("game");
  // This one answer serves the menu command. The file opened later finds the search ended and must
  // not ask for another.
  dialogs_->InstallDirAnswers.push_back(QString::fromStdString(game.string()));
  window_->findChild<QAction*>(QStringLiteral("I1"))->trigger();
  ASSERT_TRUE(PortraitsOpen());
  QTemporaryDir elsewhere;
  window_->OpenFile(CopyDemoFile(elsewhere, "Save001.kaldur"));
  EXPECT_EQ(dialogs_->Log, QStringList{QStringLiteral("installdir")}) << "not asked again";
  EXPECT_TRUE(PortraitsOpen());
}

TEST_F(FindGameTest, TheMenuCommandReopensOrKeepsTheArchives) {
  const fs::path game = GameFolder("game");
  window_->FindGame({game, {}, {}});
  ASSERT_TRUE(PortraitsOpen());
  QAction* command = window_->findChild<QAction*>(QStringLiteral("I1"));
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->isEnabled());

  // An empty answer is a cancelled chooser: the log then holds the chooser followed by the message
  // that no folder was chosen.
  dialogs_->InstallDirAnswers.push_back(std::nullopt);
  command->trigger();
  EXPECT_EQ(dialogs_->Log, (QStringList{QStringLiteral("installdir"),
                                        QStringLiteral("message:") + kNoInstallDir}));
  EXPECT_TRUE(PortraitsOpen()) << "a cancelled chooser keeps the archives";

  // Unlike a cancel, choosing a folder without archives is a real choice, so the portraits that
  // were open have to go.
  dialogs_->InstallDirAnswers.push_back(QString::fromStdString(Folder("empty").string()));
  command->trigger();
  EXPECT_FALSE(PortraitsOpen()) << "a folder without the game closes them";

  // Starts from closed archives, which shows that a bad choice can be undone through the same
  // command.
  dialogs_->InstallDirAnswers.push_back(QString::fromStdString(game.string()));
  command->trigger();
  EXPECT_TRUE(PortraitsOpen());
}

// The window with the dialogs the user sees, not a script; the test plays the user at each
// install folder chooser and message box it shows, once the dialog runs.
class DialogPlayer final : public QObject {
 public:
  // Must be set before a chooser appears, since calling an empty std::function throws. Each case
  // of the test puts its own answer here.
  std::function<void(TForm_InstallDir&)> AtChooser;
  // "installdir:<the folder selected as it opens>", "message:<text>", in order.
  QStringList Log;

  // Watches the events of the whole application and acts on dialogs being shown. It returns false
  // on each path, so the dialogs still receive their events.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* chooser = qobject_cast<TForm_InstallDir*>(watched)) {
      Log << QStringLiteral("installdir:") + chooser->CurrentFolder();
      // Queued, because the Show event arrives before the dialog's own event loop runs, and a
      // click at this point would come too early. With the dialog as context, the call is dropped
      // if the dialog is gone by then.
      QMetaObject::invokeMethod(
          chooser, [this, chooser] { AtChooser(*chooser); }, Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
      Log << QStringLiteral("message:") + box->text();
      // Message boxes are closed with their first button, so the command that opened them can
      // return.
      QMetaObject::invokeMethod(
          box, [box] { box->buttons().constFirst()->click(); }, Qt::QueuedConnection);
    }
    return false;
  }
};

TEST_F(FindGameTest, TheMenuCommandAlwaysShowsTheChooserStartingOnTheCurrentFolder) {
  const fs::path game = GameFolder("game");
  const fs::path empty = Folder("empty");
  const fs::path settings = Folder("config") / "kalduredit.ini";
  { std::ofstream(settings) << game.string(); }
  // Without scripted dialogs the window shows the real ones. The fixture's pointer is cleared
  // because the object it pointed to went away with the old window.
  window_ = std::make_unique<TForm_Main>(BuiltInRosters(), nullptr);
  dialogs_ = nullptr;
  DialogPlayer user;
  QApplication::instance()->installEventFilter(&user);
  window_->FindGame({std::nullopt, settings, {}});
  ASSERT_TRUE(PortraitsOpen());
  ASSERT_TRUE(user.Log.isEmpty()) << "the settings file answers at start";

  // Returns the answer as a function; the button name is captured by value because the answer runs
  // after this call has ended.
  const auto press = [](const char* button) {
    return [button](TForm_InstallDir& chooser) {
      QTest::mouseClick(chooser.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    };
  };
  const auto choose = [](const fs::path& folder) {
    return [folder](TForm_InstallDir& chooser) {
      chooser.SelectFolder(QString::fromStdString(folder.string()));
      QTest::mouseClick(chooser.findChild<QPushButton*>(QStringLiteral("Btn_Ok")), Qt::LeftButton);
    };
  };
  // The chooser opens on a folder in Qt's spelling ("C:/Games" on Windows).
  const QString gameName = QDir::fromNativeSeparators(QtPath(game));
  const QString emptyName = QDir::fromNativeSeparators(QtPath(empty));
  // The rows depend on their order: each chooser opens on the folder the row before left behind,
  // first game, then empty, then game twice. The cancelled row must leave both the archives and
  // the settings file as they were.
  const struct {
    const char* Case;
    std::function<void(TForm_InstallDir&)> Answer;
    QStringList Shown;
    bool Open;
    // Refers to one of the two paths above, which outlive the table.
    const fs::path& Settings;
  } cases[] = {
      {"another folder chosen", choose(empty), {"installdir:" + gameName}, false, empty},
      {"asked again, on that folder", choose(game), {"installdir:" + emptyName}, true, game},
      {"the same folder kept", press("Btn_Ok"), {"installdir:" + gameName}, true, game},
      {"cancelled",
       press("Btn_Cancel"),
       {"installdir:" + gameName, QStringLiteral("message:") + kNoInstallDir},
       true,
       game},
  };
  QAction* command = window_->findChild<QAction*>(QStringLiteral("I1"));
  ASSERT_NE(command, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // Cleared per case, so that the comparison covers just the dialogs of this command.
    user.Log.clear();
    user.AtChooser = c.Answer;
    command->trigger();
    EXPECT_EQ(user.Log, c.Shown);
    EXPECT_EQ(PortraitsOpen(), c.Open);
    // Read back from disk: a choice has to be stored for the next start, even when the folder
    // chosen holds no archives.
    EXPECT_EQ(portraits::ReadSettingsFile(settings), c.Settings.string());
  }
}

// The chooser window itself.
class InstallDirWindowTest : public testing::Test {
 protected:
  fs::path Root() const { return SystemPath(folder_); }
  QTemporaryDir folder_;
  // Must follow folder_, since its initialiser calls Root(), which reads that folder.
  fs::path settings_ = Root() / "kalduredit.ini";
};

TEST_F(InstallDirWindowTest, OkWritesTheFolderCancelAndEscChooseNothingClosingKeeps) {
  // The folder has to exist, because a settings file naming a missing one makes the chooser start
  // elsewhere.
  fs::create_directories(Root() / "Games" / "Kaldur");
  const QString game = QString::fromStdString((Root() / "Games" / "Kaldur").string());
  { std::ofstream(settings_, std::ios::binary) << game.toStdString() << "\r\n"; }
  TForm_InstallDir chooser(settings_);
  EXPECT_EQ(chooser.windowTitle(), QStringLiteral("选择Kaldur的安装目录"));
  EXPECT_EQ(chooser.size(), QSize(265, 302));
  // The folder from the settings file is the selection before the user does anything, and the line
  // break after it is not part of the name.
  EXPECT_EQ(chooser.SelectedDir(), game) << chooser.SelectedDir().toStdString();
  EXPECT_FALSE(
      chooser.findChild<QTreeView*>(QStringLiteral("ShellTreeView_InstallDir"))->rootIsDecorated());
  chooser.show();
  // Closing through the title bar counts as keeping the folder, while Esc and the cancel button
  // below clear it.
  chooser.close();  // the title bar's button
  EXPECT_EQ(chooser.SelectedDir(), game);

  TForm_InstallDir escaped(settings_);
  escaped.show();
  QTest::keyClick(&escaped, Qt::Key_Escape);
  EXPECT_TRUE(escaped.SelectedDir().isEmpty());

  TForm_InstallDir cancelled(settings_);
  cancelled.show();
  QTest::mouseClick(cancelled.findChild<QPushButton*>(QStringLiteral("Btn_Cancel")),
                    Qt::LeftButton);
  EXPECT_TRUE(cancelled.SelectedDir().isEmpty());

  fs::create_directories(Root() / "Other");
  const QString other = QString::fromStdString((Root() / "Other").string());
  TForm_InstallDir chosen(settings_);
  chosen.show();
  chosen.SelectFolder(other);
  QTest::mouseClick(chosen.findChild<QPushButton*>(QStringLiteral("Btn_Ok")), Qt::LeftButton);
  EXPECT_EQ(chosen.SelectedDir(), other);
  EXPECT_FALSE(chosen.SettingsWriteFailed());
  EXPECT_EQ(portraits::ReadSettingsFile(settings_), other.toStdString());
  // Opened in binary, so that line endings are not translated and the content is compared byte for
  // byte.
  std::ifstream written(settings_, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), other.toStdString())
      << "no line break";
}

TEST_F(InstallDirWindowTest, ASettingsFileThatCannotBeWrittenStillChoosesTheFolder) {
  // A directory at this path makes opening it as a file fail without relying on permissions, which
  // would not stop a privileged user.
  fs::create_directories(settings_);  // a folder where the file should be
  TForm_InstallDir chooser(settings_);
  chooser.show();
  chooser.SelectFolder(folder_.path());
  QTest::mouseClick(chooser.findChild<QPushButton*>(QStringLiteral("Btn_Ok")), Qt::LeftButton);
  // The failed write is only reported through the flag; the folder stays chosen for this run.
  EXPECT_TRUE(chooser.SettingsWriteFailed());
  EXPECT_EQ(chooser.SelectedDir(), QDir::toNativeSeparators(folder_.path()));
}

// Where the chooser opens, with made-up home folders and Wine prefixes: the folder the settings
// file names, else the prefix's drive_c, else home; selected, and in view once the tree is filled.
TEST_F(InstallDirWindowTest, OpensOnTheCurrentFolderElseThePrefixDriveCElseHome) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: a Wine prefix and $HOME as Linux has them";
#else
  const fs::path home = Root() / "home";
  const fs::path prefix = Root() / "prefix";
  // The home folder gets a .wine prefix and bare-home gets none, which is what separates the
  // second case from the third.
  for (const fs::path& folder : {home / ".wine" / "drive_c", home / "Games" / "Kaldur",
                                 prefix / "drive_c", Root() / "bare-home"})
    fs::create_directories(folder);
  // Settings is relative to the test's root and is joined to it when the file is written. The
  // pointer for the prefix lets a case say that the variable is not set at all, which is different
  // from an empty one.
  const struct {
    const char* Case;
    const char* Settings;        // the settings file's line; nullptr: no file
    const fs::path* WinePrefix;  // nullptr: not set
    fs::path Home;
    fs::path Start;
  } cases[] = {
      {"$WINEPREFIX with drive_c", nullptr, &prefix, home, prefix / "drive_c"},
      {"~/.wine with drive_c", nullptr, nullptr, home, home / ".wine" / "drive_c"},
      {"neither: home", nullptr, nullptr, Root() / "bare-home", Root() / "bare-home"},
      {"the settings file's folder", "home/Games/Kaldur", &prefix, home, home / "Games" / "Kaldur"},
      {"the settings file's folder is gone", "home/Gone", nullptr, home,
       home / ".wine" / "drive_c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // Removes the file of the case before, so that a case with no settings starts without one; a
    // file that is not there is no error.
    fs::remove(settings_);
    if (c.Settings) std::ofstream(settings_) << (Root() / c.Settings).string();
    // Both variables are in place before the chooser is constructed, because it works out its
    // start folder from them.
    const portraits::testing_files::ScopedEnv winePrefix(
        "WINEPREFIX", c.WinePrefix ? c.WinePrefix->c_str() : nullptr);
    const portraits::testing_files::ScopedEnv homeFolder("HOME", c.Home.c_str());
    TForm_InstallDir chooser(settings_);
    chooser.show();
    auto* tree = chooser.findChild<QTreeView*>(QStringLiteral("ShellTreeView_InstallDir"));
    const QString start = QString::fromStdString(c.Start.string());
    EXPECT_EQ(chooser.CurrentFolder(), start);
    // The current row of a tree need not be the selected one, so both are checked.
    EXPECT_TRUE(tree->selectionModel()->isSelected(tree->currentIndex()));
    // The start folder's own folder listed in full, the rows above it too.
    const QModelIndex parent = tree->currentIndex().parent();
    const auto folders = fs::directory_iterator(c.Start.parent_path());
    // Counts the folders on disk that the tree has to list at that level. For bare-home these are
    // home, prefix and bare-home itself, so three rows.
    const int siblings = static_cast<int>(
        std::count_if(begin(folders), end(folders),
                      [](const fs::directory_entry& e) { return e.is_directory(); }));
    // The model fills its rows in the background, and rows that arrive late can push the start
    // folder out of view. The position is therefore checked once the level is complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->model()->rowCount(parent) == siblings; }));
    // Lets layout and scrolling still waiting in the event queue happen before the row's place is
    // measured.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())))
        << tree->visualRect(tree->currentIndex()).y();
  }
#endif
}

TEST_F(InstallDirWindowTest, ListsHiddenFoldersAndNoFiles) {
  for (const char* folder : {".wine/drive_c", ".local/share/wineprefixes", "Games"})
    fs::create_directories(Root() / folder);
  std::ofstream(Root() / "notes.txt") << "x";
  std::ofstream(Root() / ".hidden-file") << "x";
  // Names the root itself, so the chooser opens on the folder whose children are checked. The
  // settings file is a third file there that must not be listed.
  std::ofstream(settings_) << Root().string();
  TForm_InstallDir chooser(settings_);
  chooser.show();
  auto* tree = chooser.findChild<QTreeView*>(QStringLiteral("ShellTreeView_InstallDir"));
  const QModelIndex top = tree->currentIndex();
  ASSERT_EQ(chooser.CurrentFolder(), folder_.path());
  tree->expand(top);
  const auto listed = [&] {
    QStringList names;
    for (int row = 0; row < tree->model()->rowCount(top); ++row)
      names << tree->model()->index(row, 0, top).data().toString();
    // Sorted, so that the comparison does not depend on the order the model gives its rows.
    names.sort();
    return names;
  };
  const QStringList folders{QStringLiteral(".local"), QStringLiteral(".wine"),
                            QStringLiteral("Games")};
  // Expanding starts a listing that completes later, so the names are read again until they match;
  // a list that is only partly filled is passed over.
  EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == folders; }))
      << listed().join(u' ').toStdString();
  // A dot-folder's own folders can be chosen.
  const QString driveC = QString::fromStdString((Root() / ".wine" / "drive_c").string());
  // Selecting by path has to reach a folder below a hidden one, although that branch was not
  // expanded in the tree.
  ASSERT_TRUE(chooser.SelectFolder(driveC));
  QTest::mouseClick(chooser.findChild<QPushButton*>(QStringLiteral("Btn_Ok")), Qt::LeftButton);
  EXPECT_EQ(chooser.SelectedDir(), driveC);
}

}  // namespace
}  // namespace kaldur
