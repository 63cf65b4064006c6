#pragma once
// Small helpers every page's widget layer shares: finding a control that a binding table names,
// moving texts between the controls (QString) and the page logic (UTF-8), tri-state check
// boxes, a label's double-click or a picture's click, and showing what a confirm told the user.

#include <QCheckBox>
#include <QComboBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/dialog_service.h"
#include "ui/kit/logic/check.h"
#include "ui/kit/logic/confirm_outcome.h"
#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::kit {

inline QString Qt8(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string Utf8(const QString& text) { return text.toStdString(); }

// Stops the program, naming the control, when a page's layout lacks a control its tables name.
[[noreturn]] void MissingControl(const QWidget* root, const char* name, const char* widgetClass);

// The control named `name` below `root`, of the class the table expects.
template <class Widget>
Widget* Control(const QWidget* root, const char* name) {
  auto* widget = root->findChild<Widget*>(QString::fromLatin1(name));
  if (!widget) MissingControl(root, name, Widget::staticMetaObject.className());
  return widget;
}

// The controls of a binding table (or a list of control names) in table order, found once when
// the page is built.
template <class Widget, class Table>
std::vector<Widget*> Controls(const QWidget* root, const Table& table) {
  std::vector<Widget*> widgets;
  widgets.reserve(std::size(table));
  for (const auto& entry : table) {
    if constexpr (std::is_convertible_v<decltype(entry), const char*>)
      widgets.push_back(Control<Widget>(root, entry));
    else
      widgets.push_back(Control<Widget>(root, entry.Control));
  }
  return widgets;
}

Check CheckOf(const QCheckBox* box);
void SetCheck(QCheckBox* box, Check check);

// A drop-down's entries from a fixed list, or from texts after an optional first entry.
void FillEntries(QComboBox* box, EntryList entries);
void FillEntries(QComboBox* box, const std::vector<std::string>& entries,
                 const char* first = nullptr);

// A drop-down's entry as a form holds it: none when nothing is selected.
std::optional<int> EntryShown(const QComboBox* box);
void ShowEntry(QComboBox* box, const std::optional<int>& entry);

// Calls `onDoubleClick` when `label` is double-clicked.
void OnDoubleClick(QWidget* label, std::function<void()> onDoubleClick);
// Calls `onClick` when `picture` is clicked with the left button.
void OnClick(QWidget* picture, std::function<void()> onClick);

// Shows the confirm's messages in order and puts the focus on the control it stopped at.
void ReportOutcome(const QWidget* page, DialogService& dialogs, const ConfirmOutcome& outcome);

}  // namespace kaldur::kit
