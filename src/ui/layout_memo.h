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
  explicit LayoutMemo(QString file) : file_(std::move(file)) {}

  // In the user's cache folder.
  static LayoutMemo ForUser();

  // Whether the memo has a file to keep the size in.
  bool Keeps() const { return !file_.isEmpty(); }

  // The size remembered for the setting the program runs in now.
  std::optional<QSize> Recall() const;
  // Keeps `size` for that setting; the file is left alone when it already holds it.
  void Remember(QSize size) const;

 private:
  QString file_;
};

}  // namespace kaldur
