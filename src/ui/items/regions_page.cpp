/*
 * Joins the region widgets to the page logic around one shared value, currentRegion_. Selecting a
 * row sets it and loads the boxes; confirming reads the boxes into a form, stores that and redraws
 * the row from the game state. The corps box is run by corps_, apart from ShowForm, because its
 * entries change with the region and the corps rows.
 */
#include "ui/items/regions_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "ui/items/logic/item_entries.h"
#include "ui/kit/controls.h"
#include "ui_page_regions.h"

namespace kaldur {

using namespace items;
using kit::Qt8;
using kit::Utf8;

RegionsPage::RegionsPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Regions, parent),
      ui_(std::make_unique<Ui::RegionsPage>()),
      model_(RegionColumns(), this),
      corps_(nullptr) {
  // The combo box exists only after setupUi, so corps_ starts out empty and is bound here.
  ui_->setupUi(this);
  corps_ = kit::ValueBox(ui_->ComboBox_FortGroup);
  list_ = new kit::ReportList(ui_->ListView_Fort, model_);
  kit::FillEntries(ui_->ComboBox_FortSort, kFacilityEntries);

  // A view has no selection model before it has a model, so this connection comes after the list
  // is set up.
  connect(ui_->ListView_Fort->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            // Clearing the selection also sends this signal, with nothing newly selected; the
            // boxes then keep their region.
            if (!selected.isEmpty()) ListView_FortSelectItem();
          });
  connect(ui_->Btn_MConfirm7, &QPushButton::clicked, this, &RegionsPage::Btn_MConfirm7Click);
  connect(ui_->Btn_MCancel7, &QPushButton::clicked, this, &RegionsPage::LoadPage);
  connect(ui_->Btn_BestFort, &QPushButton::clicked, this, &RegionsPage::Btn_BestFortClick);
  connect(&context_.Lists, &kit::SharedListModels::CorpsRowsChanged, this,
          &RegionsPage::FollowCorpsRows);
}

// Defined here because unique_ptr needs the complete Ui::RegionsPage to delete it, and the header
// only declares that class.
RegionsPage::~RegionsPage() = default;

void RegionsPage::SelectFirstRecords() {
  currentRegion_ = 0;
  list_->SelectRecord(currentRegion_);
}

void RegionsPage::RefreshLists() {
  list_->Refresh(RegionRows(context_.Game, context_.Lists.Texts().CorpsRows));
}

void RegionsPage::BuildRegionList() {
  list_->Rebuild(RegionRows(context_.Game, context_.Lists.Texts().CorpsRows));
}

void RegionsPage::FollowCorpsRows() {
  model_.Refresh(RegionRows(context_.Game, context_.Lists.Texts().CorpsRows));
  corps_.Follow(CorpsChoices(), StoredCorps());
}

void RegionsPage::LoadPage() {
  // ShowForm leaves the corps box out, so it is loaded separately. FormLoaded comes last because
  // it records what the boxes show as the loaded state that Refresh compares with.
  corps_.Load(CorpsChoices(), StoredCorps());
  ShowForm(LoadRegionForm(context_.Game, currentRegion_));
  FormLoaded();
}

kit::ChoiceList RegionsPage::CorpsChoices() const {
  return RegionCorpsChoices(context_.Game, context_.Lists.Texts().CorpsRows, currentRegion_);
}

int RegionsPage::StoredCorps() const { return context_.Game.Region.Corps[currentRegion_]; }

void RegionsPage::ListView_FortSelectItem() {
  const auto region = list_->SelectedRecord();
  if (!region) return;
  currentRegion_ = *region;
  LoadPage();
}

void RegionsPage::Btn_MConfirm7Click() {
  const int region = currentRegion_;
  const kit::ConfirmOutcome outcome = ConfirmRegionPage(context_.Game, ReadForm(), region);
  // Runs even when the confirm stopped early, since earlier fields may have been stored by then.
  // The defence boxes are not reloaded, so a text that was refused stays there to be corrected.
  StateChanged();
  corps_.Load(CorpsChoices(), StoredCorps());  // what was chosen is stored now
  model_.ReplaceRow(region, RegionRow(context_.Game, context_.Lists.Texts().CorpsRows, region));
  kit::ReportOutcome(this, context_.Dialogs, outcome);
}

void RegionsPage::Btn_BestFortClick() {
  // Starting from the boxes keeps a facility the user has chosen but not yet confirmed.
  RegionForm form = ReadForm();
  FillBestFort(form);
  ShowForm(form);
}

RegionForm RegionsPage::ReadForm() const {
  RegionForm form;
  form.Facility = kit::EntryShown(ui_->ComboBox_FortSort);
  form.Corps = corps_.Entry();
  form.Defence = Utf8(ui_->Edit_FortDef->text());
  form.MaxDefence = Utf8(ui_->Edit_FortMaxDef->text());
  return form;
}

void RegionsPage::ShowForm(const RegionForm& form) {
  kit::ShowEntry(ui_->ComboBox_FortSort, form.Facility);
  ui_->Edit_FortDef->setText(Qt8(form.Defence));
  ui_->Edit_FortMaxDef->setText(Qt8(form.MaxDefence));
}

}  // namespace kaldur
