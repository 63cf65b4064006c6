#include "ui/factions/forces_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "model/queries.h"
#include "ui/core/force_colors.h"
#include "ui/factions/logic/faction_entries.h"
#include "ui/factions/logic/faction_ops.h"
#include "ui/kit/controls.h"
#include "ui/kit/logic/choice_list.h"
#include "ui_page_forces.h"

namespace kaldur {

using namespace factions;
using kit::Qt8;
using kit::Utf8;

namespace {

QIcon Swatch(QColor color, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(color);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

void Fill(QListWidget* list, const std::vector<std::string>& rows) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& row : rows) list->addItem(Qt8(row));
}

// The row a list's selection names; none without a selection.
std::optional<int> SelectedRow(const QListWidget* list) {
  if (list->selectedItems().isEmpty()) return std::nullopt;
  return list->currentRow();
}

void SelectRow(QListWidget* list, int row) {
  const QSignalBlocker quiet(list);
  if (row >= 0 && row < list->count()) list->setCurrentRow(row);
}

}  // namespace

ForcesPage::ForcesPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Forces, parent), ui_(std::make_unique<Ui::ForcesPage>()) {
  ui_->setupUi(this);
  for (const auto& entry : kForceColors)
    swatches_.push_back(Swatch(QColor::fromRgb(entry.Rgb), ui_->ComboBox_ForceColor->iconSize()));
  kit::FillEntries(ui_->ComboBox_ForceDegree, kTitleEntries);
  kit::FillEntries(ui_->ComboBox_ForceName, kStateNameEntries);
  kit::FillEntries(ui_->ComboBox_ForceOutCast, kWanderingEntries);
  kit::FillEntries(ui_->ComboBox_OutCastCity, kOutCastCityEntries);
  kit::FillEntries(ui_->ComboBox_GroupGuide, kPolicyEntries);
  kit::FillEntries(ui_->ComboBox_Zhou, kProvinceEntries);
  kit::FillEntries(ui_->ComboBox_Difang, kRegionGroupEntries);

  connect(ui_->ListBox_Force, &QListWidget::itemSelectionChanged, this,
          &ForcesPage::ListBox_ForceClick);
  connect(ui_->ListBox_ForceRelation, &QListWidget::itemSelectionChanged, this,
          &ForcesPage::ListBox_ForceRelationClick);
  connect(ui_->Button_ForceRelation, &QPushButton::clicked, this,
          &ForcesPage::Button_ForceRelationClick);
  connect(ui_->Button_AllForceFriend, &QPushButton::clicked, this,
          &ForcesPage::Button_AllForceFriendClick);
  connect(ui_->Button_AllForceAlly, &QPushButton::clicked, this,
          &ForcesPage::Button_AllForceAllyClick);
  connect(ui_->Button1, &QPushButton::clicked, this, &ForcesPage::SwapColours);
  connect(ui_->Btn_MConfirm6, &QPushButton::clicked, this, &ForcesPage::Btn_MConfirm6Click);
  connect(ui_->Btn_MCancel6, &QPushButton::clicked, this, &ForcesPage::Btn_MCancel6Click);
  connect(ui_->ListBox_Group, &QListWidget::itemSelectionChanged, this,
          &ForcesPage::ListBox_GroupClick);
  connect(ui_->ComboBox_GroupGuide, &QComboBox::activated, this,
          &ForcesPage::ComboBox_GroupGuideChange);
  connect(ui_->Btn_MConfirm8, &QPushButton::clicked, this, &ForcesPage::Btn_MConfirm8Click);
  connect(ui_->Btn_MCancel8, &QPushButton::clicked, this, &ForcesPage::Btn_MCancel8Click);
}

ForcesPage::~ForcesPage() = default;

void ForcesPage::ResetPage() {
  ResetForceColorBox();
  forceRow_ = relationRow_ = corpsRow_ = 0;
}

void ForcesPage::BuildLists() {
  BuildForceLists();
  BuildCorpsList();
}

void ForcesPage::SelectFirstRecords() {
  forceRow_ = relationRow_ = corpsRow_ = 0;
  SelectRow(ui_->ListBox_Force, forceRow_);
  SelectRow(ui_->ListBox_ForceRelation, relationRow_);
  SelectRow(ui_->ListBox_Group, corpsRow_);
}

void ForcesPage::LoadForms() {
  LoadForcePage();
  LoadCorpsPage();
}

// After another page's command: the lists and each half show the state, except what the user
// changed in a half's boxes since its record was loaded.
void ForcesPage::Refresh() {
  const CorpsHalf corpsHalf = ReadCorpsHalf();
  const ForceForm forceShown = ReadForceForm();
  const RelationShown relationShown = ReadRelationBoxes();
  BuildLists();
  FollowForceHalf(forceShown, relationShown);
  FollowCorpsHalf(corpsHalf);
}

std::vector<PageRecord> ForcesPage::Records() const {
  return {{"force row", forceRow_}, {"relation row", relationRow_}, {"corps row", corpsRow_}};
}

void ForcesPage::LoadPage() { Btn_MCancel6Click(); }

void ForcesPage::ResetForceColorBox() {
  auto* box = ui_->ComboBox_ForceColor;
  box->clear();
  for (std::size_t e = 0; e < kForceColors.size(); ++e)
    box->addItem(swatches_[e], QString::fromUtf8(kForceColors[e].Label),
                 QColor::fromRgb(kForceColors[e].Rgb));
  box->setCurrentIndex(0);
  box->setEnabled(true);
}

// ---- Forces ----

// The force rows in every list that shows them. The exchange boxes start with no force chosen;
// the force and corps boxes are filled when their records are loaded.
void ForcesPage::BuildForceLists() {
  forceRows_ = ForceRows(context_.Game, context_.Lists.Texts().PlainNames);
  std::vector<std::string> listRows = forceRows_;
  listRows.emplace_back(kNewRow);
  Fill(ui_->ListBox_Force, listRows);
  SelectRow(ui_->ListBox_Force, forceRow_);
  for (QComboBox* box : {ui_->ComboBox_Force1, ui_->ComboBox_Force2}) {
    kit::FillEntries(box, forceRows_);
    box->setCurrentIndex(-1);
  }
  kit::FillEntries(ui_->ComboBox_ForceHost, forceRows_, kit::kNoneEntry);
}

void ForcesPage::LoadForcePage() {
  loadedForce_ = LoadForceForm(context_.Game, forceRow_);
  ShowForceForm(loadedForce_);
  ShowRelationRows();
}

// After a command of the corps half (which may change a ruler): the force half shows the force
// as stored now, except what the user changed in its boxes since it was loaded.
void ForcesPage::FollowForceHalf(const ForceForm& shown, const RelationShown& relation) {
  const ForceForm fresh = LoadForceForm(context_.Game, forceRow_);
  ShowForceForm(FollowForceForm(shown, loadedForce_, fresh));
  loadedForce_ = fresh;
  const RelationShown typed = relation;
  ShowRelationRows();
  if (typed.Value != loadedRelation_.Value || typed.Allied != loadedRelation_.Allied)
    ShowRelationBoxes(typed);
}

// The relation list, its current row selected, and that relation in the edit and check box: the
// boxes never show another pair of forces than the one "修改" stores into.
void ForcesPage::ShowRelationRows() {
  Fill(ui_->ListBox_ForceRelation, RelationRows(context_.Game, forceRows_, forceRow_));
  SelectRow(ui_->ListBox_ForceRelation, relationRow_);
  const auto shown = ShowRelation(context_.Game, forceRow_, relationRow_);
  loadedRelation_ = shown.value_or(RelationShown{});
  ShowRelationBoxes(loadedRelation_);
}

void ForcesPage::ShowRelationBoxes(const RelationShown& relation) {
  ui_->Edit_ForceRelation->setText(Qt8(relation.Value));
  ui_->CB_Ally->setChecked(relation.Allied);
}

RelationShown ForcesPage::ReadRelationBoxes() const {
  return {Utf8(ui_->Edit_ForceRelation->text()), ui_->CB_Ally->isChecked()};
}

void ForcesPage::ListBox_ForceClick() {
  const auto row = SelectedRow(ui_->ListBox_Force);
  if (!row) return;
  forceRow_ = *row;
  relationRow_ = 0;
  LoadForcePage();
}

void ForcesPage::ListBox_ForceRelationClick() {
  const auto row = SelectedRow(ui_->ListBox_ForceRelation);
  if (!row) return;
  relationRow_ = *row;
  const auto shown = ShowRelation(context_.Game, forceRow_, *row);
  if (!shown) return;
  loadedRelation_ = *shown;
  ShowRelationBoxes(*shown);
}

void ForcesPage::Button_ForceRelationClick() {
  const kit::ConfirmOutcome outcome =
      StoreRelation(context_.Game, forceRow_, relationRow_, Utf8(ui_->Edit_ForceRelation->text()),
                    ui_->CB_Ally->isChecked());
  kit::ReportOutcome(this, context_.Dialogs, outcome);
  if (outcome.Stopped()) return;
  StateChanged();
  loadedRelation_ = ReadRelationBoxes();  // stored now
  const std::vector<std::string> rows = RelationRows(context_.Game, forceRows_, forceRow_);
  const int row = relationRow_;
  if (row >= 0 && row < ui_->ListBox_ForceRelation->count() && row < static_cast<int>(rows.size()))
    ui_->ListBox_ForceRelation->item(row)->setText(Qt8(rows[row]));
}

void ForcesPage::Button_AllForceFriendClick() {
  FillRelationsAt(context_.Game, forceRow_);
  StateChanged();
  ShowRelationRows();
}

void ForcesPage::Button_AllForceAllyClick() {
  AllyWithEveryoneAt(context_.Game, forceRow_);
  StateChanged();
  ShowRelationRows();
}

void ForcesPage::SwapColours() {
  const CorpsHalf corpsHalf = ReadCorpsHalf();
  const kit::ConfirmOutcome outcome = ExchangeColours(
      context_.Game, kit::EntryShown(ui_->ComboBox_Force1), kit::EntryShown(ui_->ComboBox_Force2));
  kit::ReportOutcome(this, context_.Dialogs, outcome);
  if (outcome.Stopped()) return;
  StateChanged();
  RebuildListsAfterChange();
  LoadForcePage();
  FollowCorpsHalf(corpsHalf);
}

void ForcesPage::Btn_MConfirm6Click() {
  const CorpsHalf corpsHalf = ReadCorpsHalf();
  const ForceForm form = ReadForceForm();
  const kit::ConfirmOutcome outcome = ConfirmForcePage(context_.Game, form, forceRow_);
  kit::ReportOutcome(this, context_.Dialogs, outcome);
  const bool refused = outcome.StoppedAt && outcome.StoppedAt->empty();
  if (refused) return;
  StateChanged();
  if (outcome.Stopped()) {
    // Stopped at a money or food box: the page stays on the force, which may have moved to its
    // new colour, and keeps what the user typed there so that it can be corrected.
    const int slot = form.Colour.value_or(0) - 1;
    if (slot >= 0 && slot < kForceCount && ForceExists(context_.Game, slot))
      forceRow_ = ForceRowOf(context_.Game, slot);
  }
  RebuildListsAfterChange();
  LoadForcePage();
  if (outcome.Stopped()) {
    ui_->Edit_OutCastMoney->setText(Qt8(form.Money));
    ui_->Edit_OutCastFood->setText(Qt8(form.Food));
  }
  FollowCorpsHalf(corpsHalf);
}

void ForcesPage::Btn_MCancel6Click() {
  const CorpsHalf corpsHalf = ReadCorpsHalf();
  BuildForceLists();
  LoadForcePage();
  FollowCorpsHalf(corpsHalf);
}

// The corps list on the corps the corps half showed, wherever its row is now (a deleted corps'
// row shows the next one).
void ForcesPage::SelectShownCorps() {
  const GameState& game = context_.Game;
  if (shownCorps_ < kCorpsCount && CorpsExists(game, shownCorps_))
    corpsRow_ = CorpsRowOf(game, shownCorps_);
  corpsRow_ = std::clamp(corpsRow_, 0, ui_->ListBox_Group->count() - 1);
  SelectRow(ui_->ListBox_Group, corpsRow_);
}

ForcesPage::CorpsHalf ForcesPage::ReadCorpsHalf() const {
  const CorpsForm form = ReadCorpsForm();
  std::optional<int> force;
  if (form.Force) force = ForceAtRow(context_.Game, *form.Force);
  return {shownCorps_, form, force};
}

// After a command of the forces half: the corps half shows its corps as stored now, except what
// the user changed in its boxes since it was loaded (a chosen force follows its force's row).
void ForcesPage::FollowCorpsHalf(const CorpsHalf& before) {
  SelectShownCorps();
  const CorpsForm loaded = loadedCorps_;
  LoadCorpsPage();
  if (shownCorps_ != before.Corps) return;  // another corps: nothing of the user's belongs to it
  const CorpsForm form =
      FollowCorpsForm(context_.Game, before.Shown, loaded, loadedCorps_, before.ChosenForce);
  ShowCorpsForm(form);
}

ForceForm ForcesPage::ReadForceForm() const {
  ForceForm form;
  form.Ruler = kit::EntryShown(ui_->ComboBox_ForceKing);
  form.Title = kit::EntryShown(ui_->ComboBox_ForceDegree);
  form.StateName = kit::EntryShown(ui_->ComboBox_ForceName);
  form.Host = kit::EntryShown(ui_->ComboBox_ForceHost);
  form.Wandering = kit::EntryShown(ui_->ComboBox_ForceOutCast);
  form.City = kit::EntryShown(ui_->ComboBox_OutCastCity);
  form.Colour = kit::EntryShown(ui_->ComboBox_ForceColor);
  form.Money = Utf8(ui_->Edit_OutCastMoney->text());
  form.Food = Utf8(ui_->Edit_OutCastFood->text());
  return form;
}

void ForcesPage::ShowForceForm(const ForceForm& form) {
  kit::ShowEntry(ui_->ComboBox_ForceKing, form.Ruler);
  kit::ShowEntry(ui_->ComboBox_ForceDegree, form.Title);
  kit::ShowEntry(ui_->ComboBox_ForceName, form.StateName);
  kit::ShowEntry(ui_->ComboBox_ForceHost, form.Host);
  kit::ShowEntry(ui_->ComboBox_ForceOutCast, form.Wandering);
  kit::ShowEntry(ui_->ComboBox_OutCastCity, form.City);
  kit::ShowEntry(ui_->ComboBox_ForceColor, form.Colour);
  ui_->Edit_OutCastMoney->setText(Qt8(form.Money));
  ui_->Edit_OutCastFood->setText(Qt8(form.Food));
}

// The shared lists and the other pages follow the change by themselves.
void ForcesPage::RebuildListsAfterChange() {
  BuildForceLists();
  BuildCorpsList();
}

// ---- Corps ----

void ForcesPage::BuildCorpsList() {
  std::vector<std::string> rows = context_.Lists.Texts().CorpsRows;
  if (rows.size() < static_cast<std::size_t>(kCorpsCount)) rows.emplace_back(kNewRow);
  Fill(ui_->ListBox_Group, rows);
  SelectRow(ui_->ListBox_Group, corpsRow_);
}

void ForcesPage::LoadCorpsPage() {
  const GameState& game = context_.Game;
  const int row = corpsRow_;
  loadedCorps_ = LoadCorpsForm(game, row);
  shownCorps_ = CorpsAtRow(game, row);
  std::optional<int> force;
  if (shownCorps_ < kCorpsCount) force = game.Corps.Force[shownCorps_];
  // The force box lists the forces, and a force not in use as an entry of its own.
  const kit::ChoiceList forces = kit::ForceChoices(game, forceRows_, force);
  kit::FillEntries(ui_->ComboBox_GroupForce, forces.Entries);
  ShowCorpsForm(loadedCorps_);
  // What the target box could show is what loading shows.
  loadedCorps_.Target = kit::EntryShown(ui_->ComboBox_GroupAim);
}

// The boxes of a corps form; a target the form leaves open is the one the corps stores.
void ForcesPage::ShowCorpsForm(const CorpsForm& form) {
  kit::ShowEntry(ui_->ComboBox_GroupForce, form.Force);
  kit::ShowEntry(ui_->ComboBox_GroupLeader, form.Leader);
  kit::ShowEntry(ui_->ComboBox_GroupGuide, form.Policy);
  FillTargetList();
  if (form.Target) kit::ShowEntry(ui_->ComboBox_GroupAim, form.Target);
}

void ForcesPage::FillTargetList() {
  const int policy = ui_->ComboBox_GroupGuide->currentIndex();
  const TargetList targets = factions::FillTargetList(context_.Game, corpsRow_, policy, forceRows_);
  kit::FillEntries(ui_->ComboBox_GroupAim, targets.Entries);
  kit::ShowEntry(ui_->ComboBox_GroupAim, targets.Selected);
}

void ForcesPage::ListBox_GroupClick() {
  const auto row = SelectedRow(ui_->ListBox_Group);
  if (!row) return;
  corpsRow_ = *row;
  LoadCorpsPage();
}

void ForcesPage::ComboBox_GroupGuideChange() { FillTargetList(); }

void ForcesPage::Btn_MConfirm8Click() {
  GameState& game = context_.Game;
  const ForceForm forceShown = ReadForceForm();
  const RelationShown relationShown = ReadRelationBoxes();
  const std::optional<int> row = SelectedRow(ui_->ListBox_Group);
  // The corps the confirm stores into: the selected one, or the slot a new corps takes.
  const int corps = row ? CorpsAtRow(game, *row) : kCorpsCount;
  const int confirmed = corps < kCorpsCount ? corps : FreeCorpsSlot(game);
  const kit::ConfirmOutcome outcome = ConfirmCorpsPage(game, ReadCorpsForm(), row);
  kit::ReportOutcome(this, context_.Dialogs, outcome);
  if (outcome.Stopped()) return;
  StateChanged();
  // The list stays on the corps just confirmed (a deleted one's row shows the next corps).
  if (confirmed >= 0) shownCorps_ = confirmed;
  if (row) corpsRow_ = *row;
  RebuildListsAfterChange();  // a first corps' new leader is the force's new ruler
  FollowForceHalf(forceShown, relationShown);
  SelectShownCorps();
  LoadCorpsPage();
}

void ForcesPage::Btn_MCancel8Click() {
  BuildCorpsList();
  LoadCorpsPage();
}

CorpsForm ForcesPage::ReadCorpsForm() const {
  return {kit::EntryShown(ui_->ComboBox_GroupLeader), kit::EntryShown(ui_->ComboBox_GroupForce),
          kit::EntryShown(ui_->ComboBox_GroupGuide), kit::EntryShown(ui_->ComboBox_GroupAim)};
}

}  // namespace kaldur
