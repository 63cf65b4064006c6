#pragma once
// The armies page (TabSheet8): the cities and field armies, the units of the chosen one, one
// unit and one field army at a time, attaching free units, changing or dissolving a field
// army's leadership, and the six reinforcement presets.

#include <memory>
#include <vector>

#include "ui/factions/logic/army_page.h"
#include "ui/kit/editor_page.h"
#include "ui/kit/report_list.h"

class QCheckBox;
class QItemSelection;
class QLineEdit;

namespace Ui {
class ArmiesPage;
}

namespace kaldur {

class ArmiesPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit ArmiesPage(PageContext& context, QWidget* parent = nullptr);
  ~ArmiesPage() override;

  void ResetPage() override;
  void BuildLists() override { BuildFieldArmyList(); }
  void SelectFirstRecords() override;
  void LoadForms() override;
  void RefreshLists() override;
  void RefreshForms() override;
  void LoadPage() override;  // "撤销修改": LoadFieldArmyPage, LoadUnitPage
  std::vector<PageRecord> Records() const override;
  const factions::ArmyRecords& Chosen() const { return chosen_; }

  void BuildFieldArmyList();
  void BuildUnitList();
  void LoadFieldArmyPage();
  void LoadUnitPage();
  void Btn_MConfirm5Click();
  void CB_ABAllClick(bool checked);
  void Btn_SuperArmyClick();
  void Btn_CityArmyNClick();
  void Btn_CityArmySClick();
  void Btn_CityArmyANClick();
  void Btn_CityArmyASClick();
  void Btn_SuperOutCastClick();

 private:
  void ListView_ArmyCitySelectItem(const QItemSelection& selected);
  void ListView_ArmyOutCastSelectItem(const QItemSelection& selected);
  void ListView_ArmySelectItem(const QItemSelection& selected);
  void Garrison(factions::GarrisonPreset preset, int city);
  bool SelectedUnitIsNewRow() const;
  factions::UnitForm ReadUnitForm() const;
  factions::FieldArmyForm ReadFieldArmyForm() const;

  std::unique_ptr<Ui::ArmiesPage> ui_;
  kit::ReportTableModel fieldArmies_;
  kit::ReportTableModel units_;
  kit::ReportList* cityList_;
  kit::ReportList* fieldArmyList_;
  kit::ReportList* unitList_;
  std::vector<QLineEdit*> armyEdits_;
  std::vector<QLineEdit*> unitEdits_;
  std::vector<QCheckBox*> weapons_;
  std::vector<QWidget*> fieldArmyBoxes_;  // the field-army form
  std::vector<QWidget*> unitBoxes_;       // the unit form
  factions::TroopDice dice_;
  factions::ArmyRecords chosen_;
};

}  // namespace kaldur
