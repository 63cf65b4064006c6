#include "ui/persons/person_search_page.h"

#include <algorithm>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "ui/persons/logic/corps_rows.h"
#include "ui/persons/logic/relation_pick.h"
#include "ui/persons/page_widgets.h"
#include "ui/persons/person_editor_page.h"
#include "ui_page_person_search.h"

namespace kaldur {

using namespace persons;

namespace {

constexpr int kDefaultColumnWidth = 50;  // the list's own width for the columns without one

SortKey& PersonSort(EditorState& editor) { return editor.SortState[static_cast<int>(SortedList::Person)]; }

// The hidden plain-name list `ComboBox_Name`, as the list logic takes it.
std::vector<std::string> PlainNames(const PageContext& context) {
  const PersonListModel& source = context.Selectors.Of(SelectorFamily::NameSource);
  std::vector<std::string> names(source.rowCount());
  for (int n = 0; n < source.rowCount(); ++n) names[n] = Utf8(source.Entry(n));
  return names;
}

}  // namespace

PersonSearchPage::PersonSearchPage(PageContext& context, QWidget* parent)
    : EditorPage(context, parent), ui_(std::make_unique<Ui::PersonSearchPage>()), model_(this) {
  ui_->setupUi(this);
  ui_->ListView_Prsn->setModel(&model_);
  QHeaderView* header = ui_->ListView_Prsn->horizontalHeader();
  header->setDefaultSectionSize(kDefaultColumnWidth);
  for (int column = 0; column < kPersonColumnCount; ++column)
    if (const int width = PersonColumns()[column].Width) header->resizeSection(column, width);
  header->setSectionsClickable(true);
  ui_->ListView_Prsn->verticalHeader()->setDefaultSectionSize(ui_->ListView_Prsn->fontMetrics().height() + 4);

  ui_->ListView_Prsn->viewport()->installEventFilter(this);
  connect(header, &QHeaderView::sectionClicked, this, &PersonSearchPage::ListView_PrsnColumnClick);
  connect(ui_->ListView_Prsn, &QAbstractItemView::doubleClicked, this, &PersonSearchPage::Btn_GoClick);
  connect(ui_->ListView_Prsn->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            if (!selected.isEmpty()) OnPersonRowsSelected(context_.Editor, FirstSelectedPerson());
          });
  connect(ui_->Btn_ReSearch, &QPushButton::clicked, this, &PersonSearchPage::Btn_ReSearchClick);
  connect(ui_->Btn_SelectAll, &QPushButton::clicked, this, &PersonSearchPage::Btn_SelectAllClick);
  connect(ui_->Btn_UpdateList, &QPushButton::clicked, this, &PersonSearchPage::BuildList);
  connect(ui_->Btn_Go, &QPushButton::clicked, this, &PersonSearchPage::Btn_GoClick);
}

PersonSearchPage::~PersonSearchPage() = default;

void PersonSearchPage::Plug(LoadPipeline& pipeline) {
  pipeline.ResetPersonSearch = [this] { ResetSearchBoxes(); };
  pipeline.BuildPersonList = [this] { BuildList(); };
  pipeline.SelectPlayerInPersonList = [this] { SelectOnly(context_.Editor.CurrentPerson); };
}

void PersonSearchPage::PageShown() {
  const SearchButtons buttons = SearchButtonsFor(context_.Editor);
  ui_->Btn_Go->setText(QString::fromUtf8(buttons.GoCaption));
  ui_->Btn_SelectAll->setEnabled(buttons.SelectAllEnabled);
}

std::vector<int> PersonSearchPage::SelectedPersons() const {
  std::vector<int> persons;
  for (const QModelIndex& index : ui_->ListView_Prsn->selectionModel()->selectedRows())
    persons.push_back(model_.PersonAt(index.row()));
  return persons;
}

std::optional<int> PersonSearchPage::FirstSelectedPerson() const {
  const QModelIndexList rows = ui_->ListView_Prsn->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  const auto first = std::min_element(rows.begin(), rows.end(),
                                      [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  return model_.PersonAt(first->row());
}

int PersonSearchPage::SelectedRowCount() const {
  return static_cast<int>(ui_->ListView_Prsn->selectionModel()->selectedRows().size());
}

void PersonSearchPage::SelectOnly(int person) {
  QItemSelectionModel* selection = ui_->ListView_Prsn->selectionModel();
  const int row = model_.RowOf(person);
  if (row < 0) {
    selection->clearSelection();
    return;
  }
  const QModelIndex index = model_.index(row, 0);
  selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  ui_->ListView_Prsn->scrollTo(index);
}

void PersonSearchPage::BuildList() {
  const std::vector<std::string> names = PlainNames(context_);
  const std::vector<std::string> corps = CorpsRowTexts(context_.Game, names);
  model_.Rebuild(BuildPersonRows(context_.Game, context_.Editor, {names, corps}));
  ui_->ListView_Prsn->horizontalHeader()->setSortIndicatorShown(false);  // back in person order
}

void PersonSearchPage::Btn_ReSearchClick() {
  PersonSearch search;
  search.NamePart = Utf8(ui_->Edit_SName->text());
  for (int i = 0; i < 5; ++i) search.Abilities[i] = Utf8(Control<QLineEdit>(this, kSearchAbilityControls[i])->text());
  if (const auto message = RunPersonSearch(context_.Game, PlainNames(context_), search, context_.Editor)) {
    context_.Dialogs.ShowMessage(Qt8(*message));
    return;
  }
  BuildList();
}

void PersonSearchPage::Btn_SelectAllClick() { ui_->ListView_Prsn->selectAll(); }

void PersonSearchPage::Btn_GoClick() {
  if (context_.Editor.PickMode == PersonPickMode::Edit) {
    context_.ShowPage(kEditorPage);  // its show event loads it
    if (auto* editor = window()->findChild<PersonEditorPage*>()) editor->LoadPage();
    return;
  }
  const auto finished = FinishPick(context_.Editor, FirstSelectedPerson());
  if (!finished) return;  // no row selected: the pick goes on
  context_.ShowPage(finished->Target->Page);
  auto* selector = Control<QComboBox>(window(), finished->Target->Selector);
  const bool unchanged = selector->currentIndex() == finished->Person;
  selector->setCurrentIndex(finished->Person);
  // The player page shows the chosen player's portrait from its change handler, which runs
  // after a pick even when the person handed back is the one already shown.
  if (finished->Target->RunsChangeHandler && unchanged) emit selector->currentIndexChanged(finished->Person);
}

void PersonSearchPage::ListView_PrsnColumnClick(int column) {
  SortKey& key = PersonSort(context_.Editor);
  key = ClickedSort(key, column);
  model_.Sort(key);
  // The arrow shows the order the rows now have; the reverse-sense columns list their smallest
  // stored value first when the flag is off.
  const bool reverse = PersonColumns()[column].Sort == ColumnSort::StoredReverse;
  QHeaderView* header = ui_->ListView_Prsn->horizontalHeader();
  header->setSortIndicatorShown(true);
  header->setSortIndicator(column, key.Ascending != reverse ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool PersonSearchPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ui_->ListView_Prsn->viewport()) return EditorPage::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      QItemSelectionModel* selection = ui_->ListView_Prsn->selectionModel();
      const int row = ui_->ListView_Prsn->indexAt(mouse->position().toPoint()).row();
      const bool onOneOfSeveral = mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier &&
                                  row >= 0 && selection->isRowSelected(row) && SelectedRowCount() > 1;
      clickedSelectedRow_ = onOneOfSeveral ? row : -1;
      selectionBeforeClick_ = onOneOfSeveral ? selection->selection() : QItemSelection();
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (clickedSelectedRow_ >= 0 &&
          ui_->ListView_Prsn->indexAt(mouse->position().toPoint()).row() == clickedSelectedRow_)
        ui_->ListView_Prsn->selectionModel()->select(selectionBeforeClick_, QItemSelectionModel::ClearAndSelect);
      clickedSelectedRow_ = -1;
      selectionBeforeClick_.clear();
      break;
    default: break;
  }
  return false;
}

void PersonSearchPage::ResetSearchBoxes() {
  for (const char* box : kSearchAbilityControls) Control<QLineEdit>(this, box)->clear();
}

}  // namespace kaldur
