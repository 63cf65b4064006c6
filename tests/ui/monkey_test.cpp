// A user who clicks everything: random but valid actions on the real window over the demo save,
// from a fixed seed. Afterwards the saved file reads and writes back to the same bytes, a reload
// works, and the relations the pages keep between the tables still hold.
//
// KALDUR_MONKEY_ACTIONS sets the number of actions (a few hundred by default), KALDUR_MONKEY_SEED
// the seed.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <random>

#include "loaded_page_fixture.h"
#include "model/game_file.h"
#include "model/queries.h"
#include "ui/portraits/pic_window.h"

namespace kaldur {
namespace {

int EnvironmentNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

// Texts a user might type into any box: numbers of every size and sign, words, nothing.
const char* const kTexts[] = {
    "",     "0",     "1",     "-1",   "7",          "12",          "255",
    "256",  "65535", "65536", "999",  "2147483648", "-2147483649", "99999999999999999999",
    " 42 ", "1e3",   "abc",   "张三", "趙雲",       "한",          "王五",
    "x"};

// The faces the picker hands back: none, a drawn one, one past the demo's archive, an extra one.
const int kPickedFaces[] = {-1, 0, 23, 131, 900, 2000, 2012};

class Monkey {
 public:
  Monkey(TForm_Main& window, ScriptedDialogs& dialogs, unsigned seed)
      : window_(window), dialogs_(dialogs), random_(seed) {
    dialogs_.RandomAnswer = [this](int choices) { return Below(choices); };
    dialogs_.WhenPicking = [this](PortraitShelf& shelf) {
      if (Below(4) == 0) {  // the real picker, turned a page and left or picked from
        TfrmPic picker(shelf, dialogs_);
        picker.show();
        picker.Button4Click();
        auto* cell = picker.findChild<QLabel*>(
            QStringLiteral("Image%1").arg(1 + Below(portraits::kPickerCells)));
        if (Below(2) == 0 && cell && cell->isVisible()) QTest::mouseClick(cell, Qt::LeftButton);
        return picker.PickedFace();
      }
      return kPickedFaces[Below(std::size(kPickedFaces))];
    };
  }

  void Act() {
    const int kind = Below(100);
    if (kind < 8) return ShowAnyTab();
    if (kind < 10) return RunMenuCommand();
    auto controls = ControlsOfShownPage();
    if (controls.empty()) return ShowAnyTab();
    Use(controls[Below(static_cast<int>(controls.size()))]);
  }

 private:
  int Below(std::size_t n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(random_); }

  QTabWidget* Tabs() const { return window_.findChild<QTabWidget*>(QStringLiteral("PageControl")); }

  void ShowAnyTab() { Tabs()->setCurrentIndex(Below(Tabs()->count())); }

  void RunMenuCommand() {
    switch (Below(4)) {
      case 0:
        window_.Menu_SaveClick();
        break;
      case 1:
        window_.R1Click();
        break;
      case 2:
        window_.findChild<QAction*>(QStringLiteral("I1"))->trigger();
        break;
      default:
        window_.Menu_HelpClick();
    }
  }

  std::vector<QWidget*> ControlsOfShownPage() const {
    std::vector<QWidget*> controls;
    for (QWidget* widget : Tabs()->currentWidget()->findChildren<QWidget*>()) {
      if (!widget->isVisible() || !widget->isEnabled() || qobject_cast<QHeaderView*>(widget))
        continue;
      const bool picture = widget->objectName().startsWith(QLatin1String("Image_"));
      const bool pickLabel =
          qobject_cast<QLabel*>(widget) && widget->styleSheet().contains(QLatin1String("purple"));
      if (qobject_cast<QPushButton*>(widget) || qobject_cast<QCheckBox*>(widget) ||
          qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
          (qobject_cast<QLineEdit*>(widget) && !widget->parent()->inherits("QComboBox")) ||
          picture || pickLabel)
        controls.push_back(widget);
    }
    return controls;
  }

  void Use(QWidget* control) {
    if (auto* button = qobject_cast<QPushButton*>(control)) return button->click();
    if (auto* box = qobject_cast<QCheckBox*>(control)) return box->click();
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      if (combo->count() == 0) return;
      const int entry = Below(combo->count());
      combo->setCurrentIndex(entry);
      emit combo->activated(entry);
      return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control))
      return edit->setText(QString::fromUtf8(kTexts[Below(std::size(kTexts))]));
    if (auto* list = qobject_cast<QAbstractItemView*>(control)) return UseList(list);
    if (control->objectName().startsWith(QLatin1String("Image_")))
      return QTest::mouseClick(control, Qt::LeftButton);
    QTest::mouseDClick(control, Qt::LeftButton);  // a purple label starts a pick
  }

  void UseList(QAbstractItemView* list) {
    auto* model = list->model();
    const int rows = model->rowCount();
    auto* table = qobject_cast<QTableView*>(list);
    switch (Below(4)) {
      case 0: {  // a header click sorts
        if (!table) return;
        QHeaderView* header = table->horizontalHeader();
        const int column = Below(model->columnCount());
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        return;
      }
      case 1:
        if (rows == 0) return;
        list->selectionModel()->select(
            model->index(Below(rows), 0),
            (Below(2) ? QItemSelectionModel::Toggle : QItemSelectionModel::ClearAndSelect) |
                QItemSelectionModel::Rows);
        return;
      case 2: {  // a double-click on a row
        if (rows == 0) return;
        const QModelIndex index = model->index(Below(rows), 0);
        list->scrollTo(index);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        return;
      }
      default:
        if (rows == 0) return;
        list->setCurrentIndex(model->index(Below(rows), 0));
    }
  }

  TForm_Main& window_;
  ScriptedDialogs& dialogs_;
  std::mt19937 random_;
};

// The relations between the tables that every command keeps (the states some commands leave on
// purpose, such as units kept by a former leader or an overlord naming a moved force, are not
// checked here).
std::vector<std::string> BrokenRelations(const GameState& s) {
  std::vector<std::string> broken;
  const auto liveCorpsOrNone = [&](uint8_t corps) {
    return corps == kNoSlot || (corps < kCorpsCount && CorpsExists(s, corps));
  };
  for (int c = 0; c < kCorpsCount; ++c)
    if (CorpsExists(s, c) && (s.Corps.Force[c] >= kForceCount || !ForceExists(s, s.Corps.Force[c])))
      broken.push_back("corps " + std::to_string(c) + " belongs to no force");
  for (int city = 0; city < kCityCount; ++city)
    if (!liveCorpsOrNone(s.City.Corps[city]))
      broken.push_back("city " + std::to_string(city) + " names a corps that is gone");
  for (int p = 0; p < kPersonCount; ++p)
    if (!liveCorpsOrNone(s.Person.Corps[p]))
      broken.push_back("person " + std::to_string(p) + " names a corps that is gone");
  for (int r = 0; r < kRegionCount; ++r)
    if (!liveCorpsOrNone(s.Region.Corps[r]))
      broken.push_back("region " + std::to_string(r) + " names a corps that is gone");
  return broken;
}

// With every page built at the start, and with the pages built as the monkey first shows them.
class MonkeyTest : public LoadedPageTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    LoadedPageTest::SetUp();
    if (!GetParam()) return;
    const QString memo = folder_.filePath(QStringLiteral("layout.ini"));
    TForm_Main remembering(BuiltInRosters(), std::make_unique<ScriptedDialogs>(), LayoutMemo(memo));
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs_ = dialogs.get();
    window_ = std::make_unique<TForm_Main>(BuiltInRosters(), std::move(dialogs), LayoutMemo(memo));
    ASSERT_FALSE(window_->IsBuilt(kit::PageId::Player));
    window_->SkipGreeting();
    window_->show();
    window_->OpenFile(path_);
    dialogs_->Log.clear();
  }
};

INSTANTIATE_TEST_SUITE_P(Pages, MonkeyTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "BuiltWhenFirstShown" : "AllBuiltAtStart";
                         });

TEST_P(MonkeyTest, RandomActionsLeaveAFileThatReadsAndWritesBack) {
  window_->Portraits().Open(KALDUR_DEMO_DIR);
  ASSERT_EQ(BrokenRelations(Game()), std::vector<std::string>{}) << "the demo save itself";
  const int actions = EnvironmentNumber("KALDUR_MONKEY_ACTIONS", 300);
  const auto seed = static_cast<unsigned>(EnvironmentNumber("KALDUR_MONKEY_SEED", 20261213));
  Monkey monkey(*window_, *dialogs_, seed);
  for (int i = 0; i < actions; ++i) {
    monkey.Act();
    if (i % 50 == 0) QApplication::processEvents();
  }
  EXPECT_EQ(BrokenRelations(Game()), std::vector<std::string>{});

  dialogs_->RandomAnswer = {};
  dialogs_->Log.clear();
  window_->Menu_SaveClick();
  EXPECT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join(u'\n').toStdString();

  // What kaldur-cli check does: the file read and written back gives the same bytes.
  const std::string file = QFile::encodeName(path_).toStdString();
  std::string message;
  const auto image = LoadGameImage(file, FileKind::Save, &message);
  ASSERT_TRUE(image) << message;
  auto state = std::make_unique<GameState>();
  ReadGameImage(*state, *image, FileKind::Save);
  std::vector<uint8_t> rewritten = image->Bytes;
  PatchGameBytes(*state, rewritten, FileKind::Save);
  EXPECT_EQ(rewritten, image->Bytes);

  window_->R1Click();
  EXPECT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join(u'\n').toStdString();
  EXPECT_EQ(BrokenRelations(Game()), std::vector<std::string>{});
}

}  // namespace
}  // namespace kaldur
