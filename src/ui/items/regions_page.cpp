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

namespace {}  // namespace

RegionsPage::RegionsPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Regions, parent),
      ui_(std::make_unique<Ui::RegionsPage>()),
      model_(RegionColumns(), this) {
  ui_->setupUi(this);
  list_ = new kit::ReportList(ui_->ListView_Fort, model_, context_.Editor, SortedList::Region);
  kit::FillEntries(ui_->ComboBox_FortSort, kFacilityEntries);

  connect(ui_->ListView_Fort->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            if (!selected.isEmpty()) ListView_FortSelectItem();
          });
  connect(ui_->Btn_MConfirm7, &QPushButton::clicked, this, &RegionsPage::Btn_MConfirm7Click);
  connect(ui_->Btn_MCancel7, &QPushButton::clicked, this, &RegionsPage::LoadPage);
  connect(ui_->Btn_BestFort, &QPushButton::clicked, this, &RegionsPage::Btn_BestFortClick);
}

RegionsPage::~RegionsPage() = default;

void RegionsPage::Plug(LoadPipeline& pipeline) {
  pipeline.BuildRegionList = [this] { BuildRegionList(); };
  pipeline.SelectFirstRegion = [this] { list_->SelectRecord(context_.Editor.CurrentRegion); };
  pipeline.LoadRegionPage = [this] { LoadPage(); };
}

void RegionsPage::BuildRegionList() {
  list_->Rebuild(RegionRows(context_.Game, context_.Lists.Texts().CorpsRows));
  LoadPage();  // the corps box follows the corps list
}

void RegionsPage::LoadPage() {
  ShowForm(LoadRegionForm(context_.Game, context_.Editor.CurrentRegion));
}

void RegionsPage::ListView_FortSelectItem() {
  const auto region = list_->SelectedRecord();
  if (!region) return;
  context_.Editor.CurrentRegion = *region;
  LoadPage();
}

void RegionsPage::Btn_MConfirm7Click() {
  const int region = context_.Editor.CurrentRegion;
  const kit::ConfirmOutcome outcome = ConfirmRegionPage(context_.Game, ReadForm(), region);
  context_.MarkModified();
  model_.ReplaceRow(region, RegionRow(context_.Game, context_.Lists.Texts().CorpsRows, region));
  kit::ReportOutcome(this, context_.Dialogs, outcome);
}

void RegionsPage::Btn_BestFortClick() {
  RegionForm form = ReadForm();
  FillBestFort(form);
  ShowForm(form);
}

RegionForm RegionsPage::ReadForm() const {
  RegionForm form;
  form.Facility = kit::EntryShown(ui_->ComboBox_FortSort);
  form.Corps = kit::EntryShown(ui_->ComboBox_FortGroup);
  form.Defence = Utf8(ui_->Edit_FortDef->text());
  form.MaxDefence = Utf8(ui_->Edit_FortMaxDef->text());
  return form;
}

void RegionsPage::ShowForm(const RegionForm& form) {
  // The corps box is the shared corps list, with an entry of its own for a reference to a corps
  // slot not in use.
  QComboBox* corps = ui_->ComboBox_FortGroup;
  kit::FillEntries(corps, RegionCorpsEntries(context_.Game, context_.Lists.Texts().CorpsRows,
                                             context_.Editor.CurrentRegion));
  kit::ShowEntry(ui_->ComboBox_FortSort, form.Facility);
  kit::ShowEntry(corps, form.Corps);
  ui_->Edit_FortDef->setText(Qt8(form.Defence));
  ui_->Edit_FortMaxDef->setText(Qt8(form.MaxDefence));
}

}  // namespace kaldur
