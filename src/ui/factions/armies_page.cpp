#include "ui/factions/armies_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "model/queries.h"
#include "ui/kit/controls.h"
#include "ui/kit/logic/fixed_lists.h"
#include "ui_page_armies.h"

namespace kaldur {

using namespace factions;
using kit::Qt8;
using kit::Utf8;

namespace {

uint32_t ClockSeed() { return static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()); }

// Calls `onSelect` when a row of `view` becomes selected, `onNone` when the last one is left.
template <class OnSelect, class OnNone>
void OnRows(QObject* owner, const QTableView* view, OnSelect onSelect, OnNone onNone) {
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, owner,
                   [view, onSelect, onNone](const QItemSelection& selected) {
                     if (!selected.isEmpty())
                       onSelect(selected);
                     else if (!view->selectionModel()->hasSelection())
                       onNone();
                   });
}

}  // namespace

ArmiesPage::ArmiesPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Armies, parent),
      ui_(std::make_unique<Ui::ArmiesPage>()),
      fieldArmies_(FieldArmyColumns(), this),
      units_(UnitColumns(), this),
      dice_(ClockSeed()) {
  ui_->setupUi(this);
  EditorState& editor = context_.Editor;
  cityList_ = new kit::ReportList(ui_->ListView_ArmyCity, context_.Lists.ArmyCities(), editor,
                                  SortedList::ArmyCity);
  fieldArmyList_ =
      new kit::ReportList(ui_->ListView_ArmyOutCast, fieldArmies_, editor, SortedList::FieldArmy);
  unitList_ = new kit::ReportList(ui_->ListView_Army, units_, editor, SortedList::Unit);
  armyEdits_ = kit::Controls<QLineEdit>(this, kFieldArmyEditControls);
  unitEdits_ = kit::Controls<QLineEdit>(this, kUnitEditControls);
  weapons_ = kit::Controls<QCheckBox>(this, kWeaponControls);
  kit::FillEntries(ui_->ComboBox_ArmyBingzhong, kit::kTroopTypeEntries);

  OnRows(
      this, ui_->ListView_ArmyCity,
      [this](const QItemSelection& s) { ListView_ArmyCitySelectItem(s); },
      [this] {
        ui_->Btn_CityArmyN->setEnabled(false);
        ui_->Btn_CityArmyS->setEnabled(false);
      });
  OnRows(
      this, ui_->ListView_ArmyOutCast,
      [this](const QItemSelection& s) { ListView_ArmyOutCastSelectItem(s); },
      [this] {
        context_.Editor.CurrentFieldArmy = kNoFieldArmy;
        ui_->Btn_SuperOutCast->setEnabled(false);
      });
  OnRows(
      this, ui_->ListView_Army, [this](const QItemSelection& s) { ListView_ArmySelectItem(s); },
      [this] {
        context_.Editor.CurrentUnit = kNoUnit;
        ui_->Btn_SuperArmy->setEnabled(false);
      });
  connect(ui_->Btn_MConfirm5, &QPushButton::clicked, this, &ArmiesPage::Btn_MConfirm5Click);
  connect(ui_->Btn_MCanel5, &QPushButton::clicked, this, &ArmiesPage::LoadPage);
  connect(ui_->CB_ABAll, &QCheckBox::clicked, this, &ArmiesPage::CB_ABAllClick);
  connect(ui_->Btn_SuperArmy, &QPushButton::clicked, this, &ArmiesPage::Btn_SuperArmyClick);
  connect(ui_->Btn_CityArmyN, &QPushButton::clicked, this, &ArmiesPage::Btn_CityArmyNClick);
  connect(ui_->Btn_CityArmyS, &QPushButton::clicked, this, &ArmiesPage::Btn_CityArmySClick);
  connect(ui_->Btn_CityArmyAN, &QPushButton::clicked, this, &ArmiesPage::Btn_CityArmyANClick);
  connect(ui_->Btn_CityArmyAS, &QPushButton::clicked, this, &ArmiesPage::Btn_CityArmyASClick);
  connect(ui_->Btn_SuperOutCast, &QPushButton::clicked, this, &ArmiesPage::Btn_SuperOutCastClick);
  // "部队修改-->" on the cities page opens this page on a city's garrison.
  context_.Links.SetOpener(kit::PageId::Armies, [this](int city) {
    context_.Editor.CurrentArmyCity = city;
    cityList_->SelectRecord(city);
  });
}

ArmiesPage::~ArmiesPage() = default;

void ArmiesPage::Plug(LoadPipeline& pipeline) {
  pipeline.BuildFieldArmyList = [this] { BuildFieldArmyList(); };
  pipeline.SelectFirstArmyCity = [this] {
    cityList_->SelectRecord(context_.Editor.CurrentArmyCity);
  };
  pipeline.SelectFirstUnit = [this] {
    if (units_.rowCount() > 0) unitList_->SelectRecord(units_.RecordAt(0));
  };
  pipeline.SelectFirstFieldArmy = [this] {
    if (fieldArmies_.rowCount() > 0) fieldArmyList_->SelectRecord(fieldArmies_.RecordAt(0));
  };
  // The unit the load shows is the selected one, so that a confirm cannot write another unit's
  // values into it.
  pipeline.LoadArmyPage = [this] {
    context_.Editor.CurrentUnit = unitList_->SelectedRecord().value_or(kNoUnit);
    LoadPage();
  };
}

void ArmiesPage::LoadPage() {
  LoadFieldArmyPage();
  LoadUnitPage();
}

void ArmiesPage::BuildFieldArmyList() {
  const std::vector<std::string>& names = context_.Lists.Texts().PlainNames;
  fieldArmyList_->Rebuild(FieldArmyRows(context_.Game, context_.Lists.Texts().CorpsRows, names));
  ui_->Btn_SuperOutCast->setEnabled(false);
  if (fieldArmies_.rowCount() > 0) context_.Editor.CurrentFieldArmy = fieldArmies_.RecordAt(0);
}

void ArmiesPage::BuildUnitList() {
  auto rows = UnitRows(context_.Game, context_.Editor);
  if (!rows) return;
  ui_->ListView_Army->setEnabled(false);
  unitList_->Rebuild(std::move(*rows));
  ui_->ListView_Army->setEnabled(true);
  if (units_.rowCount() > 0)
    unitList_->SelectRecord(units_.RecordAt(0));
  else
    ui_->Btn_SuperArmy->setEnabled(false);
}

void ArmiesPage::LoadFieldArmyPage() {
  const FieldArmyForm form = LoadFieldArmyForm(context_.Game, context_.Editor.CurrentFieldArmy);
  kit::ShowEntry(ui_->ComboBox_ArmyLeader, form.Leader);
  for (int i = 0; i < kFieldArmyEditCount; ++i) armyEdits_[i]->setText(Qt8(form.Edits[i]));
}

void ArmiesPage::LoadUnitPage() {
  const UnitForm form = LoadUnitForm(context_.Game, context_.Editor.CurrentUnit);
  kit::ShowEntry(ui_->ComboBox_ArmyBingzhong, form.TroopType);
  for (int i = 0; i < kUnitEditCount; ++i) unitEdits_[i]->setText(Qt8(form.Edits[i]));
  ui_->CB_ABAll->setChecked(false);
  for (int i = 0; i < kWeaponCount; ++i) kit::SetCheck(weapons_[i], form.Weapons[i]);
}

void ArmiesPage::ListView_ArmyCitySelectItem(const QItemSelection&) {
  const auto city = cityList_->SelectedRecord();
  if (!city) return;
  EditorState& editor = context_.Editor;
  editor.CurrentFieldArmy = kNoFieldArmy;
  editor.CurrentArmyCity = *city;
  editor.CurrentUnit = FirstUnitOfCity(*city);
  BuildUnitList();
  LoadUnitPage();
  ui_->Btn_CityArmyN->setEnabled(true);
  ui_->Btn_CityArmyS->setEnabled(true);
  ui_->ListView_ArmyOutCast->clearSelection();  // a city and a field army are never both chosen
}

void ArmiesPage::ListView_ArmyOutCastSelectItem(const QItemSelection&) {
  const auto leader = fieldArmyList_->SelectedRecord();
  if (!leader) return;
  EditorState& editor = context_.Editor;
  editor.CurrentArmyCity = kCityCount;
  editor.CurrentFieldArmy = *leader;
  editor.CurrentUnit = kNoUnit;
  BuildUnitList();
  LoadFieldArmyPage();
  LoadUnitPage();
  ui_->Btn_SuperOutCast->setEnabled(true);
  ui_->ListView_ArmyCity->clearSelection();
}

void ArmiesPage::ListView_ArmySelectItem(const QItemSelection&) {
  const auto unit = unitList_->SelectedRecord();
  if (!unit) return;
  context_.Editor.CurrentUnit = *unit;
  LoadUnitPage();
  ui_->Btn_SuperArmy->setEnabled(true);
}

bool ArmiesPage::SelectedUnitIsNewRow() const {
  const auto unit = unitList_->SelectedRecord();
  const kit::ReportRow* row = unit ? units_.Row(*unit) : nullptr;
  return row && IsNewUnitRow(*row);
}

void ArmiesPage::Btn_MConfirm5Click() {
  ArmySelection selection;
  selection.Unit = unitList_->SelectedRecord();
  selection.UnitIsNewRow = SelectedUnitIsNewRow();
  selection.FieldArmy = fieldArmyList_->SelectedRecord();
  selection.FieldArmyListed = !selection.FieldArmy || fieldArmies_.RowOf(*selection.FieldArmy) >= 0;
  for (int row = 0; row < units_.rowCount(); ++row)
    selection.ListedUnits.push_back(units_.RecordAt(row));

  GameState& game = context_.Game;
  const kit::ConfirmOutcome outcome =
      ConfirmArmyPage(game, context_.Editor, ReadUnitForm(), ReadFieldArmyForm(), selection);
  context_.MarkModified();

  // The rows show what is stored now.
  if (const auto unit = selection.Unit) {
    const bool attached =
        selection.UnitIsNewRow && game.Unit.Owner[*unit] >= 0 && *unit >= kFirstFieldUnit;
    units_.ReplaceRow(*unit, UnitRow(game, *unit));
    if (attached)
      if (const int free = LowestFreeUnit(game, context_.Editor.Kind); free >= 0)
        units_.AppendRow(NewUnitRow(free));
  }
  if (const auto leader = selection.FieldArmy; leader && selection.FieldArmyListed) {
    const int now = context_.Editor.CurrentFieldArmy;
    const std::vector<std::string>& names = context_.Lists.Texts().PlainNames;
    if (now < kNoFieldArmy)
      fieldArmies_.ReplaceRow(*leader,
                              FieldArmyRow(game, context_.Lists.Texts().CorpsRows, names, now));
    else
      fieldArmies_.RemoveRecord(*leader);
    context_.Lists.SetFieldArmies(kit::FieldArmyLeadersOf(game), names);
  }
  kit::ReportOutcome(this, context_.Dialogs, outcome);
  if (!outcome.Stopped()) LoadPage();
}

void ArmiesPage::CB_ABAllClick(bool checked) {
  for (QCheckBox* box : weapons_) box->setChecked(checked);
}

void ArmiesPage::Btn_SuperArmyClick() {
  const int unit = context_.Editor.CurrentUnit;
  if (unit == kNoUnit || SelectedUnitIsNewRow()) return;
  StrengthenUnit(context_.Game, unit);
  context_.MarkModified();
  for (QLineEdit* edit : unitEdits_) edit->setText(edit == unitEdits_.front() ? "10000" : "200");
  units_.ReplaceRow(unit, UnitRow(context_.Game, unit));
  ui_->CB_ABAll->setChecked(true);
  CB_ABAllClick(true);
}

void ArmiesPage::Garrison(GarrisonPreset preset, int city) {
  StrengthenGarrison(context_.Game, preset, city, dice_);
  context_.MarkModified();
  BuildUnitList();
  LoadUnitPage();
}

void ArmiesPage::Btn_CityArmyNClick() {
  Garrison(GarrisonPreset::Medium, context_.Editor.CurrentArmyCity);
}
void ArmiesPage::Btn_CityArmySClick() {
  Garrison(GarrisonPreset::Strong, context_.Editor.CurrentArmyCity);
}
void ArmiesPage::Btn_CityArmyANClick() { Garrison(GarrisonPreset::BasicEverywhere, 0); }
void ArmiesPage::Btn_CityArmyASClick() { Garrison(GarrisonPreset::StrongEverywhere, 0); }

void ArmiesPage::Btn_SuperOutCastClick() {
  const int leader = context_.Editor.CurrentFieldArmy;
  const auto last = StrengthenFieldArmy(context_.Game, leader, dice_);
  if (leader < 0 || leader >= kNoFieldArmy) return;
  context_.MarkModified();
  ui_->Edit_ArmyMoney->setText(QStringLiteral("999999"));
  ui_->Edit_ArmyFood->setText(QStringLiteral("999999"));
  fieldArmies_.ReplaceRow(leader, FieldArmyRow(context_.Game, context_.Lists.Texts().CorpsRows,
                                               context_.Lists.Texts().PlainNames, leader));
  if (last) context_.Editor.CurrentUnit = *last;
  BuildUnitList();
  LoadUnitPage();
}

UnitForm ArmiesPage::ReadUnitForm() const {
  UnitForm form;
  form.TroopType = kit::EntryShown(ui_->ComboBox_ArmyBingzhong);
  for (int i = 0; i < kUnitEditCount; ++i) form.Edits[i] = Utf8(unitEdits_[i]->text());
  for (int i = 0; i < kWeaponCount; ++i) form.Weapons[i] = kit::CheckOf(weapons_[i]);
  return form;
}

FieldArmyForm ArmiesPage::ReadFieldArmyForm() const {
  FieldArmyForm form;
  form.Leader = kit::EntryShown(ui_->ComboBox_ArmyLeader);
  for (int i = 0; i < kFieldArmyEditCount; ++i) form.Edits[i] = Utf8(armyEdits_[i]->text());
  return form;
}

}  // namespace kaldur
