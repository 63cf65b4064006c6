#pragma once
// The size the tab pages need, remembered from an earlier run, so that the window can take its
// fixed size at once and build each page only when it is first needed. What the size depends on
// (the editor's version and page layouts, Qt's version, the style, the application font and the
// screen's resolution) is part of the memo: a memo from another setting is not used.

#include <QSize>
#include <QString>
#include <optional>

namespace kaldur {

class LayoutMemo {
 public:
  LayoutMemo() = default;  // remembers nothing
  // `screen` is the room the window has; by default the primary screen's available area.
  explicit LayoutMemo(QString file, std::optional<QSize> screen = std::nullopt)
      : file_(std::move(file)), screen_(screen) {}

  // In the user's cache folder.
  static LayoutMemo ForUser();

  // Whether the memo has a file to keep the size in.
  bool Keeps() const { return !file_.isEmpty(); }

  // The size remembered for the setting the program runs in now, when the screen can show it.
  std::optional<QSize> Recall() const;
  // Keeps `size` for that setting; the file is left alone when it already holds it.
  void Remember(QSize size) const;

 private:
  // Whether a page of `size` fits the screen the window opens on.
  bool FitsTheScreen(QSize size) const;

  QString file_;
  std::optional<QSize> screen_;
};

}  // namespace kaldur
