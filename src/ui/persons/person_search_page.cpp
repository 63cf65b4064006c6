/*
 * Lists persons in a sortable table and serves its selection to the other pages. A search or a
 * rebuild goes through Rows, which turns the state into report rows for list_; the selection is
 * read back as persons through the model, since sorting moves the rows. Selecting rows also
 * informs the editor state, and Btn_GoClick then either opens the person editor or finishes a
 * pending pick. The event filter keeps a multiple selection alive across a double-click.
 */
#include "ui/persons/person_search_page.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "ui/kit/controls.h"
#include "ui/kit/logic/relation_pick.h"
#include "ui/persons/logic/person_list.h"
#include "ui_page_person_search.h"

namespace kaldur {

using namespace persons;
using kit::Qt8;
using kit::Utf8;

PersonSearchPage::PersonSearchPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::PersonSearch, parent),
      ui_(std::make_unique<Ui::PersonSearchPage>()),
      model_(PersonColumns(), this) {
  ui_->setupUi(this);
  list_ = new kit::ReportList(ui_->ListView_Prsn, model_);
  // Registers this page as the selection that other pages reach through the links.
  context_.Links.SetPersonSelection(this);
  abilityBoxes_ = kit::Controls<QLineEdit>(this, kSearchAbilityControls);

  // An item view receives its mouse events on the viewport, so the filter has to sit there.
  ui_->ListView_Prsn->viewport()->installEventFilter(this);
  connect(ui_->ListView_Prsn, &QAbstractItemView::doubleClicked, this,
          &PersonSearchPage::Btn_GoClick);
  connect(ui_->ListView_Prsn->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            // The signal also comes when rows are only deselected; then `selected` is empty and
            // the editor state is not told.
            if (!selected.isEmpty())
              kit::OnPersonRowsSelected(context_.Editor, FirstSelectedPerson());
          });
  connect(ui_->Btn_ReSearch, &QPushButton::clicked, this, &PersonSearchPage::Btn_ReSearchClick);
  connect(ui_->Btn_SelectAll, &QPushButton::clicked, this, &PersonSearchPage::Btn_SelectAllClick);
  connect(ui_->Btn_UpdateList, &QPushButton::clicked, this, &PersonSearchPage::BuildList);
  connect(ui_->Btn_Go, &QPushButton::clicked, this, &PersonSearchPage::Btn_GoClick);
}

PersonSearchPage::~PersonSearchPage() = default;

// The rows show the state; the list keeps its order and selection.
void PersonSearchPage::RefreshLists() { list_->Refresh(Rows()); }

void PersonSearchPage::PageShown() {
  EditorPage::PageShown();
  const kit::SearchButtons buttons = kit::SearchButtonsFor(context_.Editor);
  ui_->Btn_Go->setText(QString::fromUtf8(buttons.GoCaption));
  ui_->Btn_SelectAll->setEnabled(buttons.SelectAllEnabled);
}

std::vector<int> PersonSearchPage::SelectedPersons() const {
  std::vector<int> persons;
  // selectedRows promises no row order, and it counts only rows selected in full.
  for (const QModelIndex& index : ui_->ListView_Prsn->selectionModel()->selectedRows())
    persons.push_back(Model().RecordAt(index.row()));
  return persons;
}

std::optional<int> PersonSearchPage::FirstSelectedPerson() const {
  const QModelIndexList rows = ui_->ListView_Prsn->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  // Takes the topmost row, whichever was clicked first: with rows 7 and 2 selected the answer is
  // the person in row 2.
  const auto first = std::min_element(
      rows.begin(), rows.end(),
      [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  return Model().RecordAt(first->row());
}

int PersonSearchPage::SelectedRowCount() const {
  return static_cast<int>(ui_->ListView_Prsn->selectionModel()->selectedRows().size());
}

void PersonSearchPage::SelectOnly(int person) {
  QItemSelectionModel* selection = ui_->ListView_Prsn->selectionModel();
  const int row = Model().RowOf(person);
  // A person the list does not hold clears the selection, so that the former persons do not stay
  // selected in its place.
  if (row < 0) {
    selection->clearSelection();
    return;
  }
  const QModelIndex index = Model().index(row, 0);
  // Selects every column, because selectedRows skips a partly selected row. NoUpdate then moves
  // the current row without touching that selection.
  selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  ui_->ListView_Prsn->scrollTo(index);
}

std::vector<kit::ReportRow> PersonSearchPage::Rows() const {
  const std::vector<std::string>& names = context_.Lists.Texts().PlainNames;
  return BuildPersonRows(context_.Game, context_.Editor, {names, context_.Lists.Texts().CorpsRows});
}

void PersonSearchPage::BuildList() { list_->Rebuild(Rows()); }

void PersonSearchPage::Btn_ReSearchClick() {
  PersonSearch search;
  search.NamePart = Utf8(ui_->Edit_SName->text());
  for (int i = 0; i < 5; ++i) search.Abilities[i] = Utf8(abilityBoxes_[i]->text());
  if (const auto message = RunPersonSearch(context_.Game, context_.Lists.Texts().PlainNames, search,
                                           context_.Editor)) {
    // When there is a message, the list keeps its present rows.
    context_.Dialogs.ShowMessage(Qt8(*message));
    return;
  }
  BuildList();
}

void PersonSearchPage::Btn_SelectAllClick() { ui_->ListView_Prsn->selectAll(); }

void PersonSearchPage::Btn_GoClick() {
  if (context_.Editor.PickMode == PersonPickMode::Edit) {
    context_.Links.ShowPage(kit::PageId::PersonEditor);  // its show event loads it
    context_.Links.LoadPage(kit::PageId::PersonEditor);
    return;
  }
  const auto finished = kit::FinishPick(context_.Editor, FirstSelectedPerson());
  if (!finished) return;  // no row selected: the pick goes on
  context_.Links.DeliverPick(*finished);
}

void PersonSearchPage::ListView_PrsnColumnClick(int column) { list_->ColumnClick(column); }

bool PersonSearchPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ui_->ListView_Prsn->viewport()) return EditorPage::eventFilter(watched, event);
  const auto rowAt = [&](const QMouseEvent* mouse) {
    return ui_->ListView_Prsn->indexAt(mouse->position().toPoint()).row();
  };
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      QItemSelectionModel* selection = ui_->ListView_Prsn->selectionModel();
      const int row = rowAt(mouse);
      // Only a plain left click narrows a multiple selection unasked; with Ctrl or Shift the user
      // is changing it on purpose.
      const bool onOneOfSeveral = mouse->button() == Qt::LeftButton &&
                                  mouse->modifiers() == Qt::NoModifier && row >= 0 &&
                                  selection->isRowSelected(row) && SelectedRowCount() > 1;
      clickedSelectedRow_ = onOneOfSeveral ? row : -1;
      selectionBeforeClick_ = onOneOfSeveral ? selection->selection() : QItemSelection();
      break;
    }
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      // The filter runs before the view raises doubleClicked. With rows 3, 5 and 8 selected, the
      // first press on row 5 leaves just row 5; the second restores all three, so Btn_GoClick acts
      // on them.
      if (clickedSelectedRow_ >= 0 && rowAt(mouse) == clickedSelectedRow_)
        ui_->ListView_Prsn->selectionModel()->select(selectionBeforeClick_,
                                                     QItemSelectionModel::ClearAndSelect);
      clickedSelectedRow_ = -1;
      selectionBeforeClick_.clear();
      break;
    }
    default:
      break;
  }
  // False lets the view handle the event as well; true would stop its selecting and its
  // doubleClicked signal.
  return false;
}

void PersonSearchPage::ResetSearchBoxes() {
  // Only the ability boxes are emptied; the name part and the listed rows stay.
  for (QLineEdit* box : abilityBoxes_) box->clear();
}

}  // namespace kaldur
