#pragma once
// Small helpers the person pages share: finding their controls by name, moving texts between
// the controls (QString) and the page logic (UTF-8), and turning a label's double-click into a
// call.

#include <functional>
#include <string>

#include <QCheckBox>
#include <QObject>
#include <QString>
#include <QWidget>

#include "ui/persons/logic/person_form.h"

namespace kaldur::persons {

inline QString Qt8(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string Utf8(const QString& text) { return text.toStdString(); }

// The control named `name` below `root`; the layouts hold every name the tables use.
template <class Widget>
Widget* Control(const QWidget* root, const char* name) {
  auto* widget = root->findChild<Widget*>(QString::fromLatin1(name));
  Q_ASSERT_X(widget, "Control", name);
  return widget;
}

Check CheckOf(const QCheckBox* box);
void SetCheck(QCheckBox* box, Check check);

// Calls `onDoubleClick` when `label` is double-clicked.
void OnDoubleClick(QWidget* label, std::function<void()> onDoubleClick);

}  // namespace kaldur::persons
