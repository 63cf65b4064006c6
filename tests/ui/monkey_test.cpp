// A user who clicks everything: random but valid actions on the real window over the demo save,
// from a fixed seed. After every action the pages' forms are checked (monkey_forms.h): a form the
// user has left alone shows its record and its 确认修改 changes nothing, its list selects the
// record it shows, and what the user typed stays. Afterwards the saved file reads and writes back
// to the same bytes, a reload works, and the relations the pages keep between the tables still
// hold.
//
// KALDUR_MONKEY_ACTIONS sets the number of actions (5000 by default), KALDUR_MONKEY_SEED
// the seed; a finding names the action it followed, so the same seed and that many actions
// replay it. KALDUR_MONKEY_LOG=1 prints every action.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <iostream>
#include <optional>
#include <random>
#include <utility>

#include "loaded_page_fixture.h"
#include "model/game_file.h"
#include "model/queries.h"
#include "monkey_forms.h"
#include "ui/kit/report_table_model.h"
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
const std::optional<int> kPickedFaces[] = {std::nullopt, 0, 23, 131, 900, 2000, 2012};

class Monkey {
 public:
  Monkey(TForm_Main& window, ScriptedDialogs& dialogs, unsigned seed)
      : window_(window), dialogs_(dialogs), random_(seed) {
    dialogs_.RandomAnswer = [this](int choices) { return Below(choices); };
    dialogs_.WhenPicking = [this](PortraitShelf& shelf) {
      if (Below(4) == 0) {  // the real picker, turned a page and left or picked from
        TfrmPic picker(shelf, dialogs_);
        picker.show();
        picker.ShowNextPage();
        auto* cell = picker.findChild<QLabel*>(
            QStringLiteral("Image%1").arg(1 + Below(portraits::kPickerCells)));
        if (Below(2) == 0 && cell && cell->isVisible()) QTest::mouseClick(cell, Qt::LeftButton);
        return picker.PickedFace();
      }
      return kPickedFaces[Below(std::size(kPickedFaces))];
    };
  }

  // Mostly a control of the page in front: a third of the time any of them, else a list or a
  // button, so that records are chosen and commands run often enough to follow what they do to
  // the forms. Having changed a box, the user confirms it every other time, or changes another
  // box that the same confirm stores every fourth time.
  monkey::Action Act() {
    QWidget* changed = std::exchange(changed_, nullptr);
    QWidget* confirm = changed && changed->isVisible() ? ConfirmOf(changed) : nullptr;
    if (confirm) {
      const int next = Below(4);
      if (next < 2) return Use(confirm);
      if (next == 2) {
        std::vector<QWidget*> boxes;
        for (QWidget* control : ControlsOfShownPage())
          if (IsBox(control) && ConfirmOf(control) == confirm) boxes.push_back(control);
        if (!boxes.empty()) return Changing(boxes[Below(boxes.size())]);
      }
    }
    const int kind = Below(100);
    if (kind < 8) return ShowAnyTab();
    if (kind < 10) return RunMenuCommand();
    auto controls = ControlsOfShownPage();
    if (controls.empty()) return ShowAnyTab();
    const int group = Below(3);
    std::vector<QWidget*> chosen;
    for (QWidget* control : controls)
      if ((group == 1 && qobject_cast<QAbstractItemView*>(control)) ||
          (group == 2 && qobject_cast<QPushButton*>(control)))
        chosen.push_back(control);
    if (group == 0 || chosen.empty()) chosen = std::move(controls);
    return Changing(chosen[Below(static_cast<int>(chosen.size()))]);
  }

 private:
  using Kind = monkey::Action::Kind;

  static bool IsBox(const QWidget* control) {
    return qobject_cast<const QCheckBox*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QLineEdit*>(control);
  }

  // Uses the control, and remembers a box it changed.
  monkey::Action Changing(QWidget* control) {
    monkey::Action action = Use(control);
    if (action.What == Kind::Edit || action.What == Kind::DropDown || action.What == Kind::CheckBox)
      changed_ = action.Control;
    return action;
  }

  int Below(std::size_t n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(random_); }

  QTabWidget* Tabs() const { return window_.findChild<QTabWidget*>(QStringLiteral("PageControl")); }

  // "城市修改: " and so on: the page the user acts on.
  std::string OnPage() const { return TabText(Tabs()->currentIndex()) + ": "; }
  std::string TabText(int tab) const {
    return Tabs()
        ->tabText(tab)
        .trimmed()
        .replace(QLatin1String("&&"), QLatin1String("&"))
        .toStdString();
  }

  static std::string Name(const QWidget* control) { return control->objectName().toStdString(); }

  monkey::Action ShowAnyTab() {
    const int tab = Below(Tabs()->count());
    monkey::Action action;
    action.What = Kind::Tab;
    action.Entry = tab;
    action.Text = "show tab " + TabText(tab);
    Tabs()->setCurrentIndex(tab);
    return action;
  }

  monkey::Action RunMenuCommand() {
    monkey::Action action;
    action.What = Kind::Menu;
    action.Entry = Below(4);
    switch (action.Entry) {
      case 0:
        action.Text = "menu 保存修改";
        window_.Menu_SaveClick();
        break;
      case 1:
        action.Text = "menu 重新载入";
        window_.Reload();
        break;
      case 2:
        action.Text = "menu 设置安装目录";
        window_.findChild<QAction*>(QStringLiteral("I1"))->trigger();
        break;
      default:
        action.Text = "menu 关于";
        window_.Menu_HelpClick();
    }
    return action;
  }

  // The confirm button that stores `box`: of the page's confirms, the one nearest to it.
  QWidget* ConfirmOf(const QWidget* box) const {
    const auto depth = [](const QObject* o) {
      int d = 0;
      for (; o; o = o->parent()) ++d;
      return d;
    };
    QWidget* nearest = nullptr;
    int nearestDepth = -1;
    for (QWidget* control : ControlsOfShownPage()) {
      const QString name = control->objectName();
      if (!qobject_cast<QPushButton*>(control) || !(name.contains(QLatin1String("Confirm")) ||
                                                    name == QLatin1String("Button_ForceRelation")))
        continue;
      const QObject* common = control;
      while (common && !(common == box || static_cast<const QWidget*>(common)->isAncestorOf(box)))
        common = common->parent();
      // Between two as near, a 确认修改 rather than the diplomacy's 修改.
      const int nearness =
          common ? 2 * depth(common) + name.contains(QLatin1String("Confirm")) : -1;
      if (nearness > nearestDepth) {
        nearest = control;
        nearestDepth = nearness;
      }
    }
    return nearest;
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

  monkey::Action Use(QWidget* control) {
    monkey::Action action;
    action.Control = control;
    const std::string page = OnPage();
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      action.What = Kind::Button;
      action.Text = page + "click " + Name(control) + " \"" + button->text().toStdString() + "\"";
      button->click();
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
      action.What = Kind::CheckBox;
      action.Text = page + "click " + Name(control);
      box->click();
      action.Details = box->isChecked() ? "checked" : "unchecked";
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      action.What = Kind::DropDown;
      action.Text = page + "choose in " + Name(control);
      if (combo->count() == 0) return action;
      action.Entry = Below(combo->count());
      action.Details = "entry " + std::to_string(action.Entry) + " \"" +
                       combo->itemText(action.Entry).toStdString() + "\"";
      combo->setCurrentIndex(action.Entry);
      emit combo->activated(action.Entry);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      action.What = Kind::Edit;
      action.Text = page + "type into " + Name(control);
      const char* text = kTexts[Below(std::size(kTexts))];
      action.Details = std::string("\"") + text + "\"";
      edit->setText(QString::fromUtf8(text));
    } else if (auto* list = qobject_cast<QAbstractItemView*>(control)) {
      UseList(list, page, action);
    } else if (control->objectName().startsWith(QLatin1String("Image_"))) {
      action.What = Kind::Picture;
      action.Text = page + "click " + Name(control);
      QTest::mouseClick(control, Qt::LeftButton);
    } else {
      action.What = Kind::PickLabel;  // a purple label starts a pick
      action.Text = page + "double-click " + Name(control);
      QTest::mouseDClick(control, Qt::LeftButton);
    }
    return action;
  }

  // The row's number, and for a report list the record it shows.
  static std::string RowText(const QAbstractItemView* list, int row) {
    std::string text = "row " + std::to_string(row);
    if (const auto* model = qobject_cast<const kit::ReportTableModel*>(list->model()))
      text += " (record " + std::to_string(model->RecordAt(row)) + ")";
    return text;
  }

  void UseList(QAbstractItemView* list, const std::string& page, monkey::Action& action) {
    auto* model = list->model();
    const int rows = model->rowCount();
    auto* table = qobject_cast<QTableView*>(list);
    const std::string name = Name(list);
    switch (Below(4)) {
      case 0: {  // a header click sorts
        action.What = Kind::SortList;
        action.Text = page + "sort " + name;
        if (!table) return;
        QHeaderView* header = table->horizontalHeader();
        const int column = Below(model->columnCount());
        action.Details = "column " + std::to_string(column);
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        return;
      }
      case 1: {  // a click, or a Ctrl-click, on a row
        action.What = Kind::SelectRow;
        if (rows == 0) {
          action.Text = page + "click a row of " + name;
          return;
        }
        action.Entry = Below(rows);
        const bool withCtrl = Below(2);
        action.Text = page + (withCtrl ? "Ctrl-click" : "click") + " a row of " + name;
        action.Details = RowText(list, action.Entry);
        QItemSelectionModel* selection = list->selectionModel();
        const QModelIndex index = model->index(action.Entry, 0);
        // Ctrl toggles the row; in a list of one selection it selects another row alone.
        const bool alone = list->selectionMode() == QAbstractItemView::SingleSelection &&
                           !selection->isRowSelected(action.Entry, {});
        selection->setCurrentIndex(index,
                                   (withCtrl && !alone ? QItemSelectionModel::Toggle
                                                       : QItemSelectionModel::ClearAndSelect) |
                                       QItemSelectionModel::Rows);
        return;
      }
      case 2: {  // a double-click on a row
        action.What = Kind::DoubleClickRow;
        action.Text = page + "double-click a row of " + name;
        if (rows == 0) return;
        action.Entry = Below(rows);
        action.Details = RowText(list, action.Entry);
        const QModelIndex index = model->index(action.Entry, 0);
        list->scrollTo(index);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        return;
      }
      default:
        action.What = Kind::CurrentRow;
        action.Text = page + "move to a row of " + name;
        if (rows == 0) return;
        action.Entry = Below(rows);
        action.Details = RowText(list, action.Entry);
        list->setCurrentIndex(model->index(action.Entry, 0));
    }
  }

  TForm_Main& window_;
  ScriptedDialogs& dialogs_;
  std::mt19937 random_;
  QWidget* changed_ = nullptr;  // the box the last action changed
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
    TForm_Main remembering(BuiltInRosters(), std::make_unique<ScriptedDialogs>(), TestMemo(memo));
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs_ = dialogs.get();
    window_ = std::make_unique<TForm_Main>(BuiltInRosters(), std::move(dialogs), TestMemo(memo));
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

TEST_P(MonkeyTest, RandomActionsKeepTheFormsTrueAndLeaveAFileThatReadsAndWritesBack) {
  window_->Portraits().Open(KALDUR_DEMO_DIR);
  ASSERT_EQ(BrokenRelations(Game()), std::vector<std::string>{}) << "the demo save itself";
  const int actions = EnvironmentNumber("KALDUR_MONKEY_ACTIONS", 5000);
  const auto seed = static_cast<unsigned>(EnvironmentNumber("KALDUR_MONKEY_SEED", 20261213));
  SCOPED_TRACE("seed " + std::to_string(seed) + ", " +
               (GetParam() ? "pages built when first shown" : "every page built at the start"));
  const bool logActions = EnvironmentNumber("KALDUR_MONKEY_LOG", 0) != 0;
  Monkey user(*window_, *dialogs_, seed);
  monkey::FormWatch forms(*window_);
  forms.Start();
  for (int i = 1; i <= actions; ++i) {
    forms.Before();
    const qsizetype logged = dialogs_->Log.size();
    monkey::Action action = user.Act();
    for (qsizetype k = logged; k < dialogs_->Log.size(); ++k)
      action.Details += (action.Details.empty() ? "" : ", ") + dialogs_->Log[k].toStdString();
    if (logActions) std::cout << "#" << i << " " << action.Text << " -> " << action.Details << "\n";
    forms.After(i, action);
    if (i % 50 == 1) QApplication::processEvents();
  }
  if (forms.FindingKinds() > 0) std::cout << "The forms' findings:\n" << forms.Summary();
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

  window_->Reload();
  EXPECT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join(u'\n').toStdString();
  EXPECT_EQ(BrokenRelations(Game()), std::vector<std::string>{});
}

}  // namespace
}  // namespace kaldur
