#pragma once
// The forces and corps page (TabSheet5): the forces with their rulers, titles, wandering state,
// colours and diplomacy, and the corps with their leaders, forces and policies. It builds the
// corps list that every corps chooser of the other pages shows.

#include <QIcon>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/factions/logic/corps_page.h"
#include "ui/factions/logic/force_page.h"
#include "ui/kit/editor_page.h"

class QComboBox;
class QListWidget;

namespace Ui {
class ForcesPage;
}

namespace kaldur {

class ForcesPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit ForcesPage(PageContext& context, QWidget* parent = nullptr);
  ~ForcesPage() override;

  void ResetPage() override;
  void BuildLists() override;
  void SelectFirstRecords() override;
  void LoadForms() override;
  void Refresh() override;
  void LoadPage() override;  // the forces' "撤销修改"
  std::vector<PageRecord> Records() const override;

  // The colour box starts over: the 51 colours in order, entry 0 ("--") selected, enabled.
  void ResetForceColorBox();

  // Forces.
  void BuildForceLists();
  void LoadForcePage();
  void ListBox_ForceClick();  // also its keys
  void ListBox_ForceRelationClick();
  void Button_ForceRelationClick();
  void Button_AllForceFriendClick();
  void Button_AllForceAllyClick();
  void SwapColours();  // "交换": the two chosen forces' colours
  void Btn_MConfirm6Click();
  void Btn_MCancel6Click();

  // Corps.
  void BuildCorpsList();  // the page's list from the shared corps rows
  void LoadCorpsPage();
  void ListBox_GroupClick();  // also its keys
  void ComboBox_GroupGuideChange();
  void Btn_MConfirm8Click();
  void Btn_MCancel8Click();

 private:
  factions::ForceForm ReadForceForm() const;
  void ShowForceForm(const factions::ForceForm& form);
  void ShowRelationRows();
  factions::CorpsForm ReadCorpsForm() const;
  void FillTargetList();
  // After a change of forces or corps: the lists that show them, on this page and others.
  void RebuildListsAfterChange();

  // One half shown again after a command of the other half: see kit::Follow.
  struct CorpsHalf {
    int Corps;                       // the corps shown
    factions::CorpsForm Shown;       // its boxes
    std::optional<int> ChosenForce;  // the force slot its force box names
  };
  CorpsHalf ReadCorpsHalf() const;
  void FollowCorpsHalf(const CorpsHalf& before);
  void FollowForceHalf(const factions::ForceForm& shown, const factions::RelationShown& relation);
  void SelectShownCorps();
  void ShowCorpsForm(const factions::CorpsForm& form);
  void ShowRelationBoxes(const factions::RelationShown& relation);
  factions::RelationShown ReadRelationBoxes() const;

  std::unique_ptr<Ui::ForcesPage> ui_;
  std::vector<QIcon> swatches_;         // one per colour entry, drawn once
  std::vector<std::string> forceRows_;  // the force list's rows without "新建"
  int shownCorps_ = kCorpsCount;        // the corps the corps half shows (none: "新建")
  // What each half showed when its record was last loaded.
  factions::ForceForm loadedForce_;
  factions::RelationShown loadedRelation_;
  factions::CorpsForm loadedCorps_;
  int forceRow_ = 0;     // the force the force half shows
  int relationRow_ = 0;  // the relation its relation boxes show
  int corpsRow_ = 0;     // the corps row the corps half shows
};

}  // namespace kaldur
