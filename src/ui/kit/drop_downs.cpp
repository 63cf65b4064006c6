#include "ui/kit/drop_downs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QPersistentModelIndex>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <unordered_map>

namespace kaldur::kit {

namespace {

// The widest entry of a model's column, measured once after each change of the model: the
// person selectors share three models of 833 entries among fourteen boxes.
struct WidestEntry {
  bool Stale = true;
  int Column = 0;
  QPersistentModelIndex Root;
  QFont Font;
  int Row = -1;  // none when the column has no entry
};

// Widens a drop-down's list, as it is shown, to the width its widest entry needs. Qt does this
// itself only for styles whose lists pop up over the box, which this program's style turns off.
class PopupWidener final : public QObject {
 public:
  using QObject::QObject;

  // `popup` is the window Qt shows a drop-down's list in.
  void Watch(QWidget* popup) { popup->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) Widen(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  void Widen(QWidget* popup);
  int WidestRow(const QComboBox& box);
  WidestEntry& Follow(const QAbstractItemModel* model);

  std::unordered_map<const QAbstractItemModel*, WidestEntry> widest_;
};

WidestEntry& PopupWidener::Follow(const QAbstractItemModel* model) {
  const auto found = widest_.find(model);
  if (found != widest_.end()) return found->second;
  auto stale = [this, model] { widest_[model].Stale = true; };
  connect(model, &QAbstractItemModel::modelReset, this, stale);
  connect(model, &QAbstractItemModel::layoutChanged, this, stale);
  connect(model, &QAbstractItemModel::rowsInserted, this, stale);
  connect(model, &QAbstractItemModel::rowsRemoved, this, stale);
  connect(model, &QAbstractItemModel::rowsMoved, this, stale);
  connect(model, &QAbstractItemModel::columnsInserted, this, stale);
  connect(model, &QAbstractItemModel::columnsRemoved, this, stale);
  connect(model, &QAbstractItemModel::dataChanged, this, stale);
  connect(model, &QObject::destroyed, this, [this, model] { widest_.erase(model); });
  return widest_[model];
}

int PopupWidener::WidestRow(const QComboBox& box) {
  const QAbstractItemModel* model = box.model();
  WidestEntry& widest = Follow(model);
  const QFont font = box.view()->font();
  if (!widest.Stale && widest.Column == box.modelColumn() && widest.Root == box.rootModelIndex() &&
      widest.Font == font)
    return widest.Row;
  widest = {false, box.modelColumn(), box.rootModelIndex(), font, -1};
  const QFontMetricsF metrics(font);
  qreal widestWidth = -1;
  for (int row = 0, rows = model->rowCount(widest.Root); row < rows; ++row) {
    const qreal width = metrics.horizontalAdvance(
        model->index(row, widest.Column, widest.Root).data(Qt::DisplayRole).toString());
    if (width > widestWidth) {
      widestWidth = width;
      widest.Row = row;
    }
  }
  return widest.Row;
}

void PopupWidener::Widen(QWidget* popup) {
  const auto* box = qobject_cast<const QComboBox*>(popup->parentWidget());
  if (!box) return;
  const int row = WidestRow(*box);
  if (row < 0) return;
  QAbstractItemView* view = box->view();
  // The widest entry as the list's delegate draws it, in the list's frame, beside its scroll bar,
  // in the popup's frame.
  int width =
      view->sizeHintForIndex(box->model()->index(row, box->modelColumn(), box->rootModelIndex()))
          .width() +
      2 * view->frameWidth();
  if (box->count() > box->maxVisibleItems()) {
    width += view->verticalScrollBar()->sizeHint().width();
    if (view->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, view))
      width += view->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, view);
  }
  const QMargins frame = popup->contentsMargins();
  width += frame.left() + frame.right();
  if (const QLayout* layout = popup->layout()) {
    const QMargins margins = layout->contentsMargins();
    width += margins.left() + margins.right();
  }
  if (popup->width() >= width) return;
  QRect geometry = popup->geometry();
  geometry.setWidth(width);
  // A list that would leave the screen on the right moves left, as Qt places its own.
  if (const QScreen* screen = box->screen()) {
    const QRect room = screen->availableGeometry();
    geometry.setWidth(std::min(width, room.width()));
    if (geometry.right() > room.right())
      geometry.moveLeft(std::max(room.left(), room.right() - geometry.width() + 1));
  }
  popup->setGeometry(geometry);
}

class DropDownLengthStyle final : public QProxyStyle {
 public:
  explicit DropDownLengthStyle(const QString& base)
      : QProxyStyle(base), widener_(new PopupWidener(this)) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // A popup placed over the box ignores the list's length; a plain list below keeps it.
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    // A drop-down's list window is polished before it is first shown.
    if (widget->isWindow() && qobject_cast<QComboBox*>(widget->parentWidget()))
      widener_->Watch(widget);
  }
  using QProxyStyle::polish;

 private:
  PopupWidener* widener_;
};

QString WithoutMnemonic(QString text) {
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return text.trimmed();
}

}  // namespace

void GiveDropDownsTheirCaptions(QWidget* page) {
  for (const QLabel* label : page->findChildren<QLabel*>()) {
    auto* box = qobject_cast<QComboBox*>(label->buddy());
    if (!box || !box->accessibleName().isEmpty()) continue;
    box->setAccessibleName(WithoutMnemonic(label->text()));
  }
}

void KeepDropDownLengths() {
  if (dynamic_cast<DropDownLengthStyle*>(QApplication::style())) return;
  QApplication::setStyle(new DropDownLengthStyle(QApplication::style()->name()));
}

}  // namespace kaldur::kit
