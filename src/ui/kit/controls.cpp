/*
 * Carries values between Qt widgets and the plain types the page logic uses, turns mouse events
 * into callbacks, and presents the outcome of a confirm. An optional entry stands for a
 * drop-down's index, with no value where Qt uses -1. Clicks and double-clicks share one event
 * filter that differs only in the event type it waits for.
 */
#include "ui/kit/controls.h"

#include <QEvent>
#include <QMouseEvent>

namespace kaldur::kit {

namespace {

// Calls a function on one kind of left-button mouse event of the widget it watches.
class MouseFilter final : public QObject {
 public:
  MouseFilter(QObject* parent, QEvent::Type type, std::function<void()> call)
      : QObject(parent), type_(type), call_(std::move(call)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type is compared before the cast, so type_ must be a mouse event type; any other event
    // goes on to the widget.
    if (event->type() == type_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      call_();
      // Returning true consumes the event, so the widget's own handler does not see it.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type_;
  std::function<void()> call_;
};

}  // namespace

void MissingControl(const QWidget* root, const char* name, const char* widgetClass) {
  qFatal("The layout of %s lacks the %s %s", qPrintable(root->objectName()), widgetClass, name);
}

Check CheckOf(const QCheckBox* box) {
  switch (box->checkState()) {
    case Qt::Checked:
      return Check::Checked;
    case Qt::PartiallyChecked:
      return Check::Grayed;
    case Qt::Unchecked:
      break;
  }
  return Check::Unchecked;
}

void SetCheck(QCheckBox* box, Check check) {
  box->setCheckState(check == Check::Checked  ? Qt::Checked
                     : check == Check::Grayed ? Qt::PartiallyChecked
                                              : Qt::Unchecked);
}

// Qt selects the first item added to an empty box, so a filled box shows entry 0 until the caller
// picks another.
void FillEntries(QComboBox* box, EntryList entries) {
  box->clear();
  for (const char* entry : entries) box->addItem(QString::fromUtf8(entry));
}

void FillEntries(QComboBox* box, const std::vector<std::string>& entries, const char* first) {
  box->clear();
  // With a first entry, text i sits at index i + 1; without one, at index i.
  if (first) box->addItem(QString::fromUtf8(first));
  for (const std::string& entry : entries) box->addItem(Qt8(entry));
}

std::optional<int> EntryShown(const QComboBox* box) {
  const int index = box->currentIndex();
  return index < 0 ? std::nullopt : std::optional<int>(index);
}

void ShowEntry(QComboBox* box, const std::optional<int>& entry) {
  box->setCurrentIndex(entry.value_or(-1));
}

void OnDoubleClick(QWidget* label, std::function<void()> onDoubleClick) {
  // The widget is the filter's parent and deletes it along with itself.
  label->installEventFilter(
      new MouseFilter(label, QEvent::MouseButtonDblClick, std::move(onDoubleClick)));
}

void OnClick(QWidget* picture, std::function<void()> onClick) {
  picture->setCursor(Qt::PointingHandCursor);
  picture->installEventFilter(
      new MouseFilter(picture, QEvent::MouseButtonRelease, std::move(onClick)));
}

void ReportOutcome(const QWidget* page, DialogService& dialogs, const ConfirmOutcome& outcome) {
  for (const std::string& message : outcome.Messages) {
    if (outcome.BoxCaption.empty())
      dialogs.ShowMessage(Qt8(message));
    else
      dialogs.ShowMessageBox(Qt8(message), Qt8(outcome.BoxCaption));
  }
  // Focus moves after the messages have been shown. A name that is not found below the page ends
  // the program through MissingControl.
  if (outcome.StoppedAt && !outcome.StoppedAt->empty())
    Control<QWidget>(page, outcome.StoppedAt->c_str())->setFocus();
}

}  // namespace kaldur::kit
