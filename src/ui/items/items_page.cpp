/*
 * Connects the item list and the boxes of one item to the game state. Selecting a row sets
 * currentItem_ and loads its form; the confirm button reads the boxes back, stores them and
 * redraws that row. The three hand-over buttons take the person from the owner box and act on the
 * items in the list, then redraw the listed rows. Commands that change the state report it through
 * StateChanged before they redraw.
 */
#include "ui/items/items_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "ui/kit/controls.h"
#include "ui_page_items.h"

namespace kaldur {

using namespace items;
using kit::Qt8;
using kit::Utf8;

ItemsPage::ItemsPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Items, parent),
      ui_(std::make_unique<Ui::ItemsPage>()),
      model_(ItemColumns(), this) {
  ui_->setupUi(this);
  list_ = new kit::ReportList(ui_->ListView_Item, model_);
  for (const QString& name : context_.Rosters.Items) itemNames_.push_back(Utf8(name));

  // A Qt view gets its selection model together with its model, so the list has to be set up
  // before this connection is made.
  connect(ui_->ListView_Item->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            // A signal that only removes a selection is ignored, so the boxes keep showing the
            // last item.
            if (!selected.isEmpty()) ListView_ItemSelectItem();
          });
  connect(ui_->Btn_MConfirm3, &QPushButton::clicked, this, &ItemsPage::Btn_MConfirm3Click);
  connect(ui_->Btn_MCanel3, &QPushButton::clicked, this, &ItemsPage::LoadPage);
  connect(ui_->Btn_AllThisItem, &QPushButton::clicked, this, &ItemsPage::Btn_AllThisItemClick);
  connect(ui_->Btn_AllItem, &QPushButton::clicked, this, &ItemsPage::Btn_AllItemClick);
  connect(ui_->Btn_OtherItem, &QPushButton::clicked, this, &ItemsPage::Btn_OtherItemClick);
}

// Defined here because the header only declares Ui::ItemsPage, and unique_ptr needs the complete
// type to delete it.
ItemsPage::~ItemsPage() = default;

void ItemsPage::SelectFirstRecords() {
  currentItem_ = 0;
  list_->SelectRecord(currentItem_);
}

void ItemsPage::RefreshLists() { list_->Refresh(ItemRows(context_.Game, Sources())); }

items::ItemListSources ItemsPage::Sources() const {
  return {itemNames_, context_.Lists.Texts().PlainNames};
}

void ItemsPage::BuildItemList() { list_->Rebuild(ItemRows(context_.Game, Sources())); }

// Also serves as the undo button: the boxes are filled again from the stored item, which drops
// edits not yet confirmed.
void ItemsPage::LoadPage() {
  ShowForm(LoadItemForm(context_.Game, currentItem_));
  FormLoaded();
}

void ItemsPage::ListView_ItemSelectItem() {
  // The list answers the item number rather than the row position, so the order of the rows does
  // not matter here.
  const auto item = list_->SelectedRecord();
  if (!item) return;
  currentItem_ = *item;
  LoadPage();
}

void ItemsPage::Btn_MConfirm3Click() {
  const int item = currentItem_;
  const kit::ConfirmOutcome outcome = ConfirmItemPage(context_.Game, ReadForm(), item);
  // Called even when the outcome is a stop, because fields ahead of the failing one have been
  // stored by then.
  StateChanged();
  // The row of the item shows what is stored, wherever it stands in the list.
  model_.ReplaceRow(item, ItemRow(context_.Game, Sources(), item));
  kit::ReportOutcome(this, context_.Dialogs, outcome);
}

void ItemsPage::Btn_AllThisItemClick() {
  const int entry = ui_->ComboBox_ItemSort->currentIndex();
  if (entry < 0) return;
  // The box may stand on the extra entry for an unnamed kind, whose index is not the kind itself,
  // so the entry is translated through the current item.
  const int kind = KindOfEntry(context_.Game, currentItem_, entry);
  GiveItemsOfKind(context_.Game, ui_->ComboBox_ItemOwner->currentIndex(), kind, ListedItems());
  StateChanged();
  RefreshRows();
}

void ItemsPage::Btn_AllItemClick() {
  // A blank box gives -1 and does nothing. The entry past the last person goes through and leaves
  // the items without owner.
  if (ui_->ComboBox_ItemOwner->currentIndex() < 0) return;
  GiveAllItems(context_.Game, ui_->ComboBox_ItemOwner->currentIndex(), ListedItems());
  StateChanged();
  RefreshRows();
}

void ItemsPage::Btn_OtherItemClick() {
  const kit::ConfirmOutcome outcome =
      GiveOwnerlessItems(context_.Game, ui_->ComboBox_ItemOwner->currentIndex(), ListedItems());
  kit::ReportOutcome(this, context_.Dialogs, outcome);
  // A refusal has changed no item, so there is nothing to announce or redraw.
  if (outcome.Stopped()) return;
  StateChanged();
  RefreshRows();
}

std::vector<int> ItemsPage::ListedItems() const {
  std::vector<int> items;
  items.reserve(model_.rowCount());
  for (int row = 0; row < model_.rowCount(); ++row) items.push_back(model_.RecordAt(row));
  return items;
}

void ItemsPage::RefreshRows() {
  // The item numbers are collected once before the first row is replaced, so replacing rows cannot
  // disturb the walk.
  for (const int item : ListedItems())
    model_.ReplaceRow(item, ItemRow(context_.Game, Sources(), item));
}

ItemForm ItemsPage::ReadForm() const {
  ItemForm form;
  form.Image = Utf8(ui_->Edit_ItemImage->text());
  form.Kind = kit::EntryShown(ui_->ComboBox_ItemSort);
  form.Bonus = Utf8(ui_->Edit_ItemAdd->text());
  form.Value = Utf8(ui_->Edit_ItemValue->text());
  form.Owner = kit::EntryShown(ui_->ComboBox_ItemOwner);
  return form;
}

void ItemsPage::ShowForm(const ItemForm& form) {
  ui_->Edit_ItemImage->setText(Qt8(form.Image));
  // The kind box lists a stored kind past the 26 names as an entry of its own.
  QComboBox* kinds = ui_->ComboBox_ItemSort;
  // The entries depend on the current item, so they are filled before the form's entry is shown;
  // entry 26 does not exist for an item with a named kind. currentItem_ must already be the item
  // the form was loaded from.
  kit::FillEntries(kinds, KindEntries(context_.Game, currentItem_));
  kit::ShowEntry(kinds, form.Kind);
  ui_->Edit_ItemAdd->setText(Qt8(form.Bonus));
  ui_->Edit_ItemValue->setText(Qt8(form.Value));
  kit::ShowEntry(ui_->ComboBox_ItemOwner, form.Owner);
}

}  // namespace kaldur
