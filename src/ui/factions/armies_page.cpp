/*
 * Drives the armies page from three lists: picking a city or a field army decides which units are
 * listed, and picking a unit loads its boxes. The choice is kept in chosen_, where kCityCount,
 * kNoFieldArmy and kNoUnit stand for nothing chosen. It has to be set before the unit list is
 * built, because the rows are worked out from it. The commands change the shared game state,
 * announce that with StateChanged, and then redraw the affected rows from the stored values.
 */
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

// The cast keeps the low 32 bits of the millisecond clock, which repeat only after about 49.7 days
// (2^32 ms).
uint32_t ClockSeed() { return static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()); }

// Calls `onSelect` when a row of `view` becomes selected, `onNone` when the last one is left.
template <class OnSelect, class OnNone>
void OnRows(QObject* owner, const QTableView* view, OnSelect onSelect, OnNone onNone) {
  // The connection belongs to the selection model the view has at this moment. Setting another
  // model on the view later would give it a new selection model, and these callbacks would stay on
  // the old one.
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, owner,
                   [view, onSelect, onNone](const QItemSelection& selected) {
                     // The signal passes only what was newly selected, so an empty argument does
                     // not prove that nothing is selected; the model is asked before onNone runs.
                     // Moving from row 2 to row 5 calls onSelect alone.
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
  // The widgets exist only from here on, so everything below that looks one up has to follow.
  ui_->setupUi(this);
  // The city rows come from a model in the shared lists, while the other two lists show models
  // that are members of this page.
  cityList_ = new kit::ReportList(ui_->ListView_ArmyCity, context_.Lists.ArmyCities());
  fieldArmyList_ = new kit::ReportList(ui_->ListView_ArmyOutCast, fieldArmies_);
  unitList_ = new kit::ReportList(ui_->ListView_Army, units_);
  // These vectors are matched by index with the Edits and Weapons arrays of the forms, so their
  // order is what ties a box to its value.
  armyEdits_ = kit::Controls<QLineEdit>(this, kFieldArmyEditControls);
  unitEdits_ = kit::Controls<QLineEdit>(this, kUnitEditControls);
  weapons_ = kit::Controls<QCheckBox>(this, kWeaponControls);
  kit::FillEntries(ui_->ComboBox_ArmyBingzhong, kit::kTroopTypeEntries);
  // Each group holds the boxes that one load fills, and is passed to FormLoaded as a whole.
  // Keeping two groups lets a unit be loaded without touching the field-army form.
  fieldArmyBoxes_.assign(armyEdits_.begin(), armyEdits_.end());
  fieldArmyBoxes_.push_back(ui_->ComboBox_ArmyLeader);
  unitBoxes_.assign(unitEdits_.begin(), unitEdits_.end());
  unitBoxes_.insert(unitBoxes_.end(), weapons_.begin(), weapons_.end());
  unitBoxes_.push_back(ui_->ComboBox_ArmyBingzhong);
  unitBoxes_.push_back(ui_->CB_ABAll);

  // Losing the city selection only disables the two city buttons. The field-army handler sets
  // chosen_.City itself before it clears this list.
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
        chosen_.FieldArmy = kNoFieldArmy;
        ui_->Btn_SuperOutCast->setEnabled(false);
      });
  OnRows(
      this, ui_->ListView_Army, [this](const QItemSelection& s) { ListView_ArmySelectItem(s); },
      [this] {
        chosen_.Unit = kNoUnit;
        ui_->Btn_SuperArmy->setEnabled(false);
      });
  connect(ui_->Btn_MConfirm5, &QPushButton::clicked, this, &ArmiesPage::Btn_MConfirm5Click);
  // Cancelling is a plain load: the boxes are filled from the stored state again, which drops
  // whatever was typed.
  connect(ui_->Btn_MCanel5, &QPushButton::clicked, this, &ArmiesPage::LoadPage);
  // The clicked signal comes from the user alone, unlike toggled, which setChecked also emits.
  // With toggled, clearing this box in LoadUnitPage could wipe the weapon boxes.
  connect(ui_->CB_ABAll, &QCheckBox::clicked, this, &ArmiesPage::CB_ABAllClick);
  connect(ui_->Btn_SuperArmy, &QPushButton::clicked, this, &ArmiesPage::Btn_SuperArmyClick);
  connect(ui_->Btn_CityArmyN, &QPushButton::clicked, this, &ArmiesPage::Btn_CityArmyNClick);
  connect(ui_->Btn_CityArmyS, &QPushButton::clicked, this, &ArmiesPage::Btn_CityArmySClick);
  connect(ui_->Btn_CityArmyAN, &QPushButton::clicked, this, &ArmiesPage::Btn_CityArmyANClick);
  connect(ui_->Btn_CityArmyAS, &QPushButton::clicked, this, &ArmiesPage::Btn_CityArmyASClick);
  connect(ui_->Btn_SuperOutCast, &QPushButton::clicked, this, &ArmiesPage::Btn_SuperOutCastClick);
  // "部队修改-->" on the cities page opens this page on a city's garrison.
  context_.Links.SetOpener(kit::PageId::Armies, [this](int city) {
    // Set here too, because selecting a row that is already selected changes no selection and so
    // runs no handler.
    chosen_.City = city;
    cityList_->SelectRecord(city);
  });
}

ArmiesPage::~ArmiesPage() = default;

void ArmiesPage::ResetPage() {
  // City indexes end at kCityCount - 1, so this value matches no city.
  chosen_.City = kCityCount;
  chosen_.Unit = kNoUnit;
}

// The first city's garrison, then the first field army, when there is one, in its place.
void ArmiesPage::SelectFirstRecords() {
  chosen_.City = 0;
  cityList_->SelectRecord(chosen_.City);
  if (units_.rowCount() > 0) unitList_->SelectRecord(units_.RecordAt(0));
  // This comes last because the two selections exclude each other: choosing a city afterwards
  // would clear the field army again.
  if (fieldArmies_.rowCount() > 0) fieldArmyList_->SelectRecord(fieldArmies_.RecordAt(0));
}

// The unit the load shows is the selected one, so that a confirm cannot write another unit's
// values into it.
void ArmiesPage::LoadForms() {
  chosen_.Unit = unitList_->SelectedRecord().value_or(kNoUnit);
  LoadPage();
}

// The lists show the state on the city or field army and the unit chosen before; a field army
// that no longer exists leaves nothing chosen.
void ArmiesPage::RefreshLists() {
  const ArmyRecords before = chosen_;
  // Changing the rows can change the selection and so run handlers that write chosen_; the copy
  // taken above is put back afterwards.
  const auto leader = fieldArmyList_->Refresh(FieldArmyRows(
      context_.Game, context_.Lists.Texts().CorpsRows, context_.Lists.Texts().PlainNames));
  chosen_ = before;
  if (before.FieldArmy < kNoFieldArmy) chosen_.FieldArmy = leader.value_or(kNoFieldArmy);
  // Without rows to show, the unit list keeps the ones it has.
  if (auto rows = UnitRows(context_.Game, chosen_, context_.Editor.Kind)) {
    chosen_.Unit = before.Unit;
    unitList_->Refresh(std::move(*rows));
  }
  if (unitList_->SelectedRecord() != before.Unit) unitList_->SelectRecord(before.Unit);
}

// A field army's boxes load only while one is chosen, as choosing a city leaves them.
void ArmiesPage::RefreshForms() {
  chosen_.Unit = unitList_->SelectedRecord().value_or(kNoUnit);
  if (chosen_.FieldArmy < kNoFieldArmy) LoadFieldArmyPage();
  LoadUnitPage();
}

std::vector<PageRecord> ArmiesPage::Records() const {
  return {{"army city", chosen_.City}, {"field army", chosen_.FieldArmy}, {"unit", chosen_.Unit}};
}

void ArmiesPage::LoadPage() {
  LoadFieldArmyPage();
  LoadUnitPage();
}

void ArmiesPage::BuildFieldArmyList() {
  const std::vector<std::string>& names = context_.Lists.Texts().PlainNames;
  fieldArmyList_->Rebuild(FieldArmyRows(context_.Game, context_.Lists.Texts().CorpsRows, names));
  // No row counts as selected after a rebuild, so the button waits for
  // ListView_ArmyOutCastSelectItem. The first record is still noted below, which gives
  // LoadFieldArmyPage an army to show.
  ui_->Btn_SuperOutCast->setEnabled(false);
  if (fieldArmies_.rowCount() > 0) chosen_.FieldArmy = fieldArmies_.RecordAt(0);
}

void ArmiesPage::BuildUnitList() {
  auto rows = UnitRows(context_.Game, chosen_, context_.Editor.Kind);
  // An empty optional leaves the list as it is, which differs from an empty set of rows: that one
  // clears it.
  if (!rows) return;
  ui_->ListView_Army->setEnabled(false);
  unitList_->Rebuild(std::move(*rows));
  ui_->ListView_Army->setEnabled(true);
  // Selecting a row leads to ListView_ArmySelectItem, which loads the unit and enables
  // Btn_SuperArmy. With no rows nothing would update the button, so it is turned off here.
  if (units_.rowCount() > 0)
    unitList_->SelectRecord(units_.RecordAt(0));
  else
    ui_->Btn_SuperArmy->setEnabled(false);
}

void ArmiesPage::LoadFieldArmyPage() {
  const FieldArmyForm form = LoadFieldArmyForm(context_.Game, chosen_.FieldArmy);
  kit::ShowEntry(ui_->ComboBox_ArmyLeader, form.Leader);
  for (int i = 0; i < kFieldArmyEditCount; ++i) armyEdits_[i]->setText(Qt8(form.Edits[i]));
  FormLoaded(fieldArmyBoxes_);
}

void ArmiesPage::LoadUnitPage() {
  const UnitForm form = LoadUnitForm(context_.Game, chosen_.Unit);
  kit::ShowEntry(ui_->ComboBox_ArmyBingzhong, form.TroopType);
  for (int i = 0; i < kUnitEditCount; ++i) unitEdits_[i]->setText(Qt8(form.Edits[i]));
  // This box has no counterpart in UnitForm. It is cleared on each load so that a tick made for
  // the previous unit does not stay.
  ui_->CB_ABAll->setChecked(false);
  for (int i = 0; i < kWeaponCount; ++i) kit::SetCheck(weapons_[i], form.Weapons[i]);
  FormLoaded(unitBoxes_);
}

void ArmiesPage::ListView_ArmyCitySelectItem(const QItemSelection&) {
  const auto city = cityList_->SelectedRecord();
  if (!city) return;
  // All three fields are set before BuildUnitList, which would otherwise list the units of the
  // previous choice.
  chosen_.FieldArmy = kNoFieldArmy;
  chosen_.City = *city;
  chosen_.Unit = FirstUnitOfCity(*city);
  BuildUnitList();
  LoadUnitPage();
  ui_->Btn_CityArmyN->setEnabled(true);
  ui_->Btn_CityArmyS->setEnabled(true);
  ui_->ListView_ArmyOutCast->clearSelection();  // a city and a field army are never both chosen
}

void ArmiesPage::ListView_ArmyOutCastSelectItem(const QItemSelection&) {
  const auto leader = fieldArmyList_->SelectedRecord();
  if (!leader) return;
  chosen_.City = kCityCount;
  chosen_.FieldArmy = *leader;
  // Should the army list no units, this value stays and LoadUnitPage loads the form for no unit.
  chosen_.Unit = kNoUnit;
  BuildUnitList();
  LoadFieldArmyPage();
  LoadUnitPage();
  ui_->Btn_SuperOutCast->setEnabled(true);
  ui_->ListView_ArmyCity->clearSelection();
}

void ArmiesPage::ListView_ArmySelectItem(const QItemSelection&) {
  const auto unit = unitList_->SelectedRecord();
  if (!unit) return;
  chosen_.Unit = *unit;
  LoadUnitPage();
  ui_->Btn_SuperArmy->setEnabled(true);
}

// A new row offers a free unit for attaching. It is recognised by the row's content and not by its
// unit number; without a selection the answer is false.
bool ArmiesPage::SelectedUnitIsNewRow() const {
  const auto unit = unitList_->SelectedRecord();
  const kit::ReportRow* row = unit ? units_.Row(*unit) : nullptr;
  return row && IsNewUnitRow(*row);
}

void ArmiesPage::Btn_MConfirm5Click() {
  // The selection is recorded before the confirm, since the confirm changes the state the rows
  // were built from.
  ArmySelection selection;
  selection.Unit = unitList_->SelectedRecord();
  selection.UnitIsNewRow = SelectedUnitIsNewRow();
  selection.FieldArmy = fieldArmyList_->SelectedRecord();
  // False only for a selected leader who has no row in the model, where RowOf is negative; having
  // no field army selected counts as listed.
  selection.FieldArmyListed = !selection.FieldArmy || fieldArmies_.RowOf(*selection.FieldArmy) >= 0;
  for (int row = 0; row < units_.rowCount(); ++row)
    selection.ListedUnits.push_back(units_.RecordAt(row));

  GameState& game = context_.Game;
  const kit::ConfirmOutcome outcome =
      ConfirmArmyPage(game, chosen_, ReadUnitForm(), ReadFieldArmyForm(), selection);
  // Called whatever the outcome, and the rows below are read from the game and not from the boxes,
  // so values stored before a stop show as well.
  StateChanged();

  // The rows show what is stored now.
  if (const auto unit = selection.Unit) {
    // Attached means that the row was a new one, that the unit has an owner now, and that its
    // number lies in the field-unit range.
    const bool attached =
        selection.UnitIsNewRow && game.Unit.Owner[*unit] >= 0 && *unit >= kFirstFieldUnit;
    units_.ReplaceRow(*unit, UnitRow(game, *unit));
    // The new row has just turned into an ordinary unit, so another is appended for the next free
    // unit. A negative number means that none is left.
    if (attached)
      if (const int free = LowestFreeUnit(game, context_.Editor.Kind); free >= 0)
        units_.AppendRow(NewUnitRow(free));
  }
  if (const auto leader = selection.FieldArmy; leader && selection.FieldArmyListed) {
    // The confirm may have changed the leader, so this can differ from the selected record. If 12
    // gave way to 40, the row found under 12 is rewritten for 40; if the army was dissolved, the
    // row goes.
    const int now = chosen_.FieldArmy;
    const std::vector<std::string>& names = context_.Lists.Texts().PlainNames;
    if (now < kNoFieldArmy)
      fieldArmies_.ReplaceRow(*leader,
                              FieldArmyRow(game, context_.Lists.Texts().CorpsRows, names, now));
    else
      fieldArmies_.RemoveRecord(*leader);
  }
  kit::ReportOutcome(this, context_.Dialogs, outcome);
  // After a stop the boxes keep what was typed, so that the user can correct it.
  if (!outcome.Stopped()) LoadPage();
}

void ArmiesPage::CB_ABAllClick(bool checked) {
  for (QCheckBox* box : weapons_) box->setChecked(checked);
}

void ArmiesPage::Btn_SuperArmyClick() {
  const int unit = chosen_.Unit;
  // A new row's unit is not attached yet, so there is nothing to strengthen.
  if (unit == kNoUnit || SelectedUnitIsNewRow()) return;
  StrengthenUnit(context_.Game, unit);
  StateChanged();
  // The boxes are filled directly and not through LoadUnitPage, so a troop type chosen but not
  // confirmed stays. The first box gets 10000 and the others 200, which has to agree with what
  // StrengthenUnit stores.
  for (QLineEdit* edit : unitEdits_) edit->setText(edit == unitEdits_.front() ? "10000" : "200");
  units_.ReplaceRow(unit, UnitRow(context_.Game, unit));
  ui_->CB_ABAll->setChecked(true);
  // Checking the box from code emits no clicked signal, so its handler is called by hand to tick
  // the weapons.
  CB_ABAllClick(true);
}

// The shared path of the four garrison buttons. The dice are a member, so each call carries on
// their sequence and does not start it again.
void ArmiesPage::Garrison(GarrisonPreset preset, int city) {
  StrengthenGarrison(context_.Game, preset, city, dice_);
  StateChanged();
  BuildUnitList();
  LoadUnitPage();
}

void ArmiesPage::Btn_CityArmyNClick() { Garrison(GarrisonPreset::Medium, chosen_.City); }
void ArmiesPage::Btn_CityArmySClick() { Garrison(GarrisonPreset::Strong, chosen_.City); }
// The presets for every garrison use no chosen city: they pass 0, and losing the city selection
// does not disable their buttons.
void ArmiesPage::Btn_CityArmyANClick() { Garrison(GarrisonPreset::BasicEverywhere, 0); }
void ArmiesPage::Btn_CityArmyASClick() { Garrison(GarrisonPreset::StrongEverywhere, 0); }

void ArmiesPage::Btn_SuperOutCastClick() {
  const int leader = chosen_.FieldArmy;
  const auto last = StrengthenFieldArmy(context_.Game, leader, dice_);
  if (leader < 0 || leader >= kNoFieldArmy) return;
  StateChanged();
  // Only these two boxes are set, so an unconfirmed choice of leader stays in the form.
  ui_->Edit_ArmyMoney->setText(QStringLiteral("999999"));
  ui_->Edit_ArmyFood->setText(QStringLiteral("999999"));
  fieldArmies_.ReplaceRow(leader, FieldArmyRow(context_.Game, context_.Lists.Texts().CorpsRows,
                                               context_.Lists.Texts().PlainNames, leader));
  if (last) chosen_.Unit = *last;
  BuildUnitList();
  LoadUnitPage();
}

// The reverse of LoadUnitPage. The texts are passed on as typed, without any check of the numbers
// here.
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
