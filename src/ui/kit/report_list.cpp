#include "ui/kit/report_list.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <algorithm>
#include <cstdint>
#include <numeric>

namespace kaldur::kit {

namespace {

// A report list's header never highlights a section. Qt's header sizes every section in bold, in
// case it is highlighted; this one measures a section in the font it is drawn in, so the bold
// face of the CJK font, several megabytes, is never loaded.
class ReportHeader final : public QHeaderView {
 public:
  explicit ReportHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setHighlightSections(false);
    setSectionsClickable(true);
  }

  // The width a section needs for its caption, with or without a sort arrow beside it.
  int CaptionWidth(int logicalIndex, bool arrow) const {
    return SectionSize(logicalIndex,
                       arrow ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None)
        .width();
  }

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    return SectionSize(logicalIndex, isSortIndicatorShown() ? QStyleOptionHeader::SortDown
                                                            : QStyleOptionHeader::None);
  }

 private:
  QSize SectionSize(int logicalIndex, QStyleOptionHeader::SortIndicator arrow) const {
    ensurePolished();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.fontMetrics = fontMetrics();
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    option.sortIndicator = arrow;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
  }
};

int Sum(const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); }

// Adds `extra` to the columns `to`, evenly, the first ones taking what does not divide.
void Spread(std::vector<int>& widths, const std::vector<int>& to, int extra) {
  if (to.empty() || extra <= 0) return;
  const int count = static_cast<int>(to.size());
  for (int i = 0; i < count; ++i) widths[to[i]] += extra / count + (i < extra % count ? 1 : 0);
}

// Shares `room` among `demands`: the smallest demands are met in full while an even share of
// what is left covers them, the others split the rest evenly.
std::vector<int> ShareOut(const std::vector<int>& demands, int room) {
  const int count = static_cast<int>(demands.size());
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return demands[a] < demands[b]; });
  std::vector<int> grants(count, 0);
  for (int k = 0; k < count; ++k) {
    const int remaining = count - k;
    if (demands[order[k]] * remaining <= room) {
      grants[order[k]] = demands[order[k]];
      room -= demands[order[k]];
      continue;
    }
    for (int j = k; j < count; ++j)
      grants[order[j]] = room / remaining + (j - k < room % remaining ? 1 : 0);
    break;
  }
  return grants;
}

// Whether the columns other than text show their cells in `room` beside the text columns'
// captions.
bool KeepsCaptions(ReportColumns columns, const std::vector<int>& need,
                   const std::vector<int>& captions, int room) {
  for (int column = 0; column < static_cast<int>(columns.size()); ++column)
    room -= columns[column].Sort == ColumnSort::Text ? captions[column] : need[column];
  return room >= 0;
}

// The columns' widths for their needs in `room`, beside the widths the columns table gives. A
// column that gives up width keeps at least `minimum`, the narrowest section the header allows.
std::vector<int> FittedWidths(ReportColumns columns, const std::vector<int>& need,
                              const std::vector<int>& captions, const std::vector<int>& designed,
                              int minimum, int room) {
  const int count = static_cast<int>(columns.size());
  // The designed widths where they show the cells, wider where they do not.
  std::vector<int> widths(count);
  for (int column = 0; column < count; ++column)
    widths[column] = std::max(need[column], designed[column]);
  if (Sum(widths) <= room) return widths;
  widths = need;
  std::vector<int> text;
  int rest = room;
  for (int column = 0; column < count; ++column) {
    if (columns[column].Sort == ColumnSort::Text)
      text.push_back(column);
    else
      rest -= need[column];
  }
  const int total = Sum(need);
  if (total <= room) {
    Spread(widths, text, room - total);
    return widths;
  }
  // The other columns show their cells; the text columns share the rest, each keeping its caption
  // where the rest allows, the narrowest ones whole first.
  std::vector<int> floors;
  for (const int column : text) floors.push_back(captions[column]);
  if (rest < Sum(floors)) floors.assign(text.size(), 0);
  if (!text.empty() && rest >= minimum * static_cast<int>(text.size())) {
    std::vector<int> demands;
    for (std::size_t i = 0; i < text.size(); ++i)
      demands.push_back(std::max(0, need[text[i]] - floors[i]));
    const std::vector<int> grants = ShareOut(demands, rest - Sum(floors));
    for (std::size_t i = 0; i < text.size(); ++i)
      widths[text[i]] = std::max(minimum, floors[i] + grants[i]);
    return widths;
  }
  // The other columns alone are too wide: a list that scrolled at its designed widths scrolls
  // with every cell whole, one that did not keeps fitting, every column narrower in proportion.
  if (Sum(designed) > room) return widths;
  for (int& width : widths)
    width = std::max(minimum, static_cast<int>(int64_t{width} * room / total));
  return widths;
}

}  // namespace

ReportList::ReportList(QTableView* view, ReportTableModel& model, int defaultColumnWidth)
    : QObject(view), view_(view), model_(model) {
  view_->setHorizontalHeader(new ReportHeader(view_));
  view_->setModel(&model_);
  const ReportColumns columns = model_.Columns();
  QHeaderView* header = view_->horizontalHeader();
  header->setDefaultSectionSize(defaultColumnWidth);
  for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
    const int width = columns[column].Width ? columns[column].Width : defaultColumnWidth;
    header->resizeSection(column, width);
    designed_.push_back(width);
  }
  header->setSectionsClickable(true);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
  connect(header, &QHeaderView::sectionClicked, this, &ReportList::ColumnClick);
  // A rebuilt list is back in record order, whoever rebuilt it.
  connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
    view_->horizontalHeader()->setSortIndicatorShown(false);
    RowsChanged(0, -1);
  });
  connect(&model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { RowsChanged(first, last); });
  connect(&model_, &QAbstractItemModel::rowsRemoved, this, &ReportList::FitColumns);
  connect(&model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            if (topLeft.row() == 0 && bottomRight.row() == model_.rowCount() - 1)
              RowsChanged(0, -1);
            else
              RowsChanged(topLeft.row(), bottomRight.row());
          });
  view_->installEventFilter(this);
  viewport_ = view_->viewport();
  viewport_->installEventFilter(this);
  MeasureCaptions();
  cells_.assign(model_.columnCount(), 0);
  widestTexts_.assign(model_.columnCount(), -1);
  RowsChanged(0, -1);
}

void ReportList::RowsChanged(int first, int last) {
  // A list out of sight is measured when it comes into sight, once for all changes meanwhile.
  if (!view_->isVisible()) {
    stale_ = true;
    return;
  }
  if (stale_ || last < first)
    MeasureAll();
  else
    MeasureRows(first, last);
  FitColumns();
}

bool ReportList::eventFilter(QObject* watched, QEvent* event) {
  // Only pointers are compared before the event's type says the view is alive: a view being
  // destroyed still sends its children's events here, and is no longer a table view then.
  if (watched == viewport_ && event->type() == QEvent::Resize) {
    FitColumns();
  } else if (watched == view_ && event->type() == QEvent::Show && stale_) {
    RowsChanged(0, -1);
  } else if (watched == view_ &&
             (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
    advances_.clear();
    needs_.clear();
    MeasureCaptions();
    RowsChanged(0, -1);
  }
  return false;
}

void ReportList::MeasureCaptions() {
  const auto* header = static_cast<const ReportHeader*>(view_->horizontalHeader());
  captions_.clear();
  arrowCaptions_.clear();
  for (int column = 0; column < model_.columnCount(); ++column) {
    captions_.push_back(header->CaptionWidth(column, false));
    arrowCaptions_.push_back(header->CaptionWidth(column, true));
  }
}

void ReportList::MeasureAll() {
  stale_ = false;
  cells_.assign(model_.columnCount(), 0);
  widestTexts_.assign(model_.columnCount(), -1);
  MeasureRows(0, model_.rowCount() - 1);
}

qreal ReportList::Advance(const QFontMetricsF& metrics, const QString& text) {
  // Most cells repeat (numbers, corps, cities): each text is shaped once while the font stays.
  if (advances_.size() > kRememberedTexts) advances_.clear();
  const auto known = advances_.constFind(text);
  if (known != advances_.cend()) return *known;
  return *advances_.insert(text, metrics.horizontalAdvance(text));
}

int ReportList::CellNeeds(const QModelIndex& cell) {
  const QString text = cell.data().toString();
  if (needs_.size() > kRememberedTexts) needs_.clear();
  const auto known = needs_.constFind(text);
  if (known != needs_.cend()) return *known;
  const int grid = view_->showGrid() ? 1 : 0;
  return *needs_.insert(text, view_->sizeHintForIndex(cell).width() + grid);
}

void ReportList::MeasureRows(int first, int last) {
  if (first > last) return;
  const QFontMetricsF metrics(view_->font());
  for (int column = 0; column < model_.columnCount(); ++column) {
    // The text measured alone finds the widest cell; the delegate says what showing it takes.
    qreal& widest = widestTexts_[column];
    int widestRow = -1;
    for (int row = first; row <= last; ++row) {
      const qreal width = Advance(metrics, model_.index(row, column).data().toString());
      if (width > widest) {
        widest = width;
        widestRow = row;
      }
    }
    if (widestRow >= 0) cells_[column] = CellNeeds(model_.index(widestRow, column));
  }
}

int ReportList::Room() const {
  // The viewport sits inside the frame, right of the row header and below the column header.
  const QHeaderView* rowHeader = view_->verticalHeader();
  const QHeaderView* columnHeader = view_->horizontalHeader();
  const int frame = 2 * view_->frameWidth();
  int room = view_->width() - frame - (rowHeader->isHidden() ? 0 : rowHeader->sizeHint().width());
  const QScrollBar* bar = view_->verticalScrollBar();
  const QStyle* style = view_->style();
  bool scrolls = view_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
  if (view_->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded) {
    const int rowsHeight = model_.rowCount() * rowHeader->defaultSectionSize();
    const int header = columnHeader->isHidden() ? 0 : columnHeader->height();
    scrolls = rowsHeight > view_->height() - frame - header;
  }
  if (scrolls && !style->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar)) {
    room -= bar->sizeHint().width();
    if (style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, view_))
      room -= style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, view_);
  }
  return room;
}

void ReportList::FitColumns() {
  QHeaderView* sections = view_->horizontalHeader();
  const int sorted = sections->isSortIndicatorShown() ? sections->sortIndicatorSection() : -1;
  const int room = Room();
  std::vector<int> captions = captions_;
  std::vector<int> need(model_.columnCount());
  // The sort arrow gets room beside its caption unless that would cost the text columns theirs.
  for (const bool arrow : {true, false}) {
    if (sorted >= 0) captions[sorted] = (arrow ? arrowCaptions_ : captions_)[sorted];
    for (int column = 0; column < model_.columnCount(); ++column)
      need[column] = std::max(cells_[column], captions[column]);
    if (sorted < 0 || !arrow || KeepsCaptions(model_.Columns(), need, captions, room)) break;
  }
  const std::vector<int> widths = FittedWidths(model_.Columns(), need, captions, designed_,
                                               sections->minimumSectionSize(), room);
  for (int column = 0; column < static_cast<int>(widths.size()); ++column)
    if (sections->sectionSize(column) != widths[column])
      sections->resizeSection(column, widths[column]);
}

void ReportList::Rebuild(std::vector<ReportRow> rows) { model_.Rebuild(std::move(rows)); }

std::optional<int> ReportList::Refresh(std::vector<ReportRow> rows) {
  const std::optional<int> selected = SelectedRecord();
  model_.Refresh(std::move(rows));
  if (selected && !SelectedRecord()) SelectRecord(*selected);
  return SelectedRecord();
}

std::optional<int> ReportList::SelectedRecord() const {
  const QModelIndexList rows = view_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return model_.RecordAt(rows.front().row());
}

bool ReportList::SelectRecord(int record) {
  const int row = model_.RowOf(record);
  if (row < 0) return false;
  const QModelIndex index = model_.index(row, 0);
  view_->selectionModel()->select(index,
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  view_->scrollTo(index);
  return true;
}

void ReportList::ColumnClick(int column) {
  sort_ = ClickedSort(model_.Columns(), sort_, column);
  model_.Sort(sort_);
  QHeaderView* header = view_->horizontalHeader();
  header->setSortIndicatorShown(true);
  header->setSortIndicator(
      column, ShowsAscending(model_.Columns(), sort_) ? Qt::AscendingOrder : Qt::DescendingOrder);
  FitColumns();  // the arrow takes room beside the caption
}

}  // namespace kaldur::kit
