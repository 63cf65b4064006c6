/*
 * Translates a check box's three Qt states to the page logic's Check and back, and lets a label
 * run a call on double-click through an event filter.
 */
#include "ui/persons/page_widgets.h"

#include <QEvent>

namespace kaldur::persons {

namespace {

class DoubleClickFilter final : public QObject {
 public:
  DoubleClickFilter(QObject* parent, std::function<void()> call) : QObject(parent), call_(std::move(call)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      // The true below ends the event here, so neither the label nor its parents handle the
      // double-click.
      call_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> call_;
};

}  // namespace

Check CheckOf(const QCheckBox* box) {
  switch (box->checkState()) {
    case Qt::Checked: return Check::Checked;
    case Qt::PartiallyChecked: return Check::Grayed;
    case Qt::Unchecked: break;
  }
  return Check::Unchecked;
}

void SetCheck(QCheckBox* box, Check check) {
  box->setCheckState(check == Check::Checked  ? Qt::Checked
                     : check == Check::Grayed ? Qt::PartiallyChecked
                                              : Qt::Unchecked);
}

void OnDoubleClick(QWidget* label, std::function<void()> onDoubleClick) {
  // The label owns the filter as its parent, so the filter goes when the label does.
  label->installEventFilter(new DoubleClickFilter(label, std::move(onDoubleClick)));
}

}  // namespace kaldur::persons
