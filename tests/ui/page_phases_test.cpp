// The window runs every read as phases over the pages it has built (reset; lists; first records;
// forms), each phase over every built page in tab order before the next; a page built later runs
// them alone on the state as it is then; a command's change reaches every built page but the one
// that ran it.

#include <QTabWidget>
#include <memory>
#include <string>
#include <vector>

#include "editor_window_fixture.h"

namespace kaldur {
namespace {

using kit::PageId;

std::vector<std::string>* gLog = nullptr;  // where the recording pages write

// A page that writes each phase it runs into the log, under its tab's name.
class RecordingPage final : public EditorPage {
 public:
  RecordingPage(PageContext& context, PageId id, std::string name)
      : EditorPage(context, id), name_(std::move(name)) {}

  void ResetPage() override { Log("reset"); }
  void BuildLists() override { Log("lists"); }
  void SelectFirstRecords() override { Log("first records"); }
  void LoadForms() override { Log("forms"); }
  void Refresh() override { Log("refresh"); }

  // A command of this page that changed the state.
  void RunCommand() { StateChanged(); }

 private:
  void Log(const char* phase) { gLog->push_back(name_ + " " + phase); }
  std::string name_;
};

constexpr PageId kFirst{100}, kSecond{101}, kThird{102};

template <PageId Id>
EditorPage* MakeRecording(PageContext& context) {
  return new RecordingPage(context, Id, "p" + std::to_string(static_cast<int>(Id) - 99));
}

constexpr PageEntry kRecordingPages[] = {
    {.Id = kFirst, .Tab = "TabFirst", .Caption = "一", .Create = MakeRecording<kFirst>},
    {.Id = kSecond, .Tab = "TabSecond", .Caption = "二", .Create = MakeRecording<kSecond>},
    {.Id = kThird, .Tab = "TabThird", .Caption = "三", .Create = MakeRecording<kThird>},
};

class PagePhasesTest : public testing::Test {
 protected:
  PagePhasesTest() { gLog = &log_; }
  ~PagePhasesTest() override { gLog = nullptr; }

  // A window of the three recording pages; with a memo it builds only the first shown.
  void MakeWindow(bool lazy) {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    window_ = std::make_unique<TForm_Main>(
        BuiltInRosters(), std::move(dialogs),
        lazy ? TestMemo(memoFolder_.filePath(QStringLiteral("layout.ini"))) : LayoutMemo(),
        kRecordingPages, kSecond);
    if (lazy) {  // a second window finds the size remembered by the first
      window_.reset();
      window_ = std::make_unique<TForm_Main>(
          BuiltInRosters(), std::make_unique<ScriptedDialogs>(),
          TestMemo(memoFolder_.filePath(QStringLiteral("layout.ini"))), kRecordingPages, kSecond);
    }
    log_.clear();
  }

  RecordingPage& Page(PageId id) { return window_->PageAs<RecordingPage>(id); }

  QTemporaryDir folder_;
  QTemporaryDir memoFolder_;
  std::vector<std::string> log_;
  std::unique_ptr<TForm_Main> window_;
};

TEST_F(PagePhasesTest, AReadRunsEachPhaseOverEveryBuiltPageBeforeTheNext) {
  MakeWindow(false);
  window_->OpenFile(CopyDemoFile(folder_, "Save001.kaldur"));
  const std::vector<std::string> expected{
      "p1 reset",         "p2 reset", "p3 reset",         "p1 lists",
      "p2 lists",         "p3 lists", "p1 first records", "p2 first records",
      "p3 first records", "p1 forms", "p2 forms",         "p3 forms"};
  EXPECT_EQ(log_, expected);

  log_.clear();
  window_->Reload();
  EXPECT_EQ(log_, expected) << "a reload reads again";
}

TEST_F(PagePhasesTest, APageBuiltLaterRunsThePhasesAloneOnTheStateAsItIsThen) {
  MakeWindow(true);
  ASSERT_TRUE(window_->IsBuilt(kSecond));
  ASSERT_FALSE(window_->IsBuilt(kFirst));
  window_->OpenFile(CopyDemoFile(folder_, "Save001.kaldur"));
  EXPECT_EQ(log_,
            (std::vector<std::string>{"p2 reset", "p2 lists", "p2 first records", "p2 forms"}));

  log_.clear();
  window_->findChild<QTabWidget*>(QStringLiteral("PageControl"))->setCurrentIndex(2);
  EXPECT_EQ(log_,
            (std::vector<std::string>{"p3 reset", "p3 lists", "p3 first records", "p3 forms"}));
  EXPECT_FALSE(window_->IsBuilt(kFirst));
}

TEST_F(PagePhasesTest, APageBuiltBeforeAnyReadOnlyResets) {
  MakeWindow(true);
  window_->findChild<QTabWidget*>(QStringLiteral("PageControl"))->setCurrentIndex(0);
  EXPECT_EQ(log_, std::vector<std::string>{"p1 reset"});
}

TEST_F(PagePhasesTest, AChangeReachesEveryBuiltPageButTheOneThatMadeIt) {
  MakeWindow(false);
  window_->OpenFile(CopyDemoFile(folder_, "Save001.kaldur"));
  log_.clear();
  Page(kSecond).RunCommand();
  EXPECT_EQ(log_, (std::vector<std::string>{"p1 refresh", "p3 refresh"}));
  EXPECT_TRUE(window_->IsModified());

  log_.clear();
  window_->StateChanged();  // a change of the window's own (a batch run, a restore)
  EXPECT_EQ(log_, (std::vector<std::string>{"p1 refresh", "p2 refresh", "p3 refresh"}));
}

}  // namespace
}  // namespace kaldur
