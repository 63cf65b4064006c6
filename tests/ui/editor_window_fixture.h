#pragma once
// A main window wired to ScriptedDialogs, with the demo game copied into a folder of its own.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "scripted_dialogs.h"
#include "ui/core/person_rosters.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/layout_memo.h"
#include "ui/main_window.h"

namespace kaldur {

// A memo in `file` for a screen with room for the window (the offscreen screen is 800 × 600).
inline LayoutMemo TestMemo(const QString& file) { return LayoutMemo(file, QSize(1920, 1080)); }

// The rosters built into the program (no user files).
const PersonRosters& BuiltInRosters();

// A fresh copy of the demo file `name` (Save001.kaldur, Save002.kaldur, Sce001.kaldur) in
// `folder`, under `as` when given.
QString CopyDemoFile(const QTemporaryDir& folder, const char* name, const char* as = nullptr);

// Each control the tables name is below `tab`, of the class its table says.
void ExpectTablesMatchLayout(const QWidget& tab, const kit::BoundTables& tables);

class EditorWindowTest : public testing::Test {
 protected:
  EditorWindowTest();

  template <class Widget>
  Widget* Find(const char* name) const {
    auto* widget = window_->findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Opens `path` through the open dialog.
  void OpenThroughDialog(const QString& path);

  QTemporaryDir folder_;
  ScriptedDialogs* dialogs_;  // owned by the window
  std::unique_ptr<TForm_Main> window_;
};

}  // namespace kaldur
