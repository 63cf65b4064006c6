#pragma once
// The about window: title, version, author and thanks, with five links. Any key, or a click
// anywhere but on a link, closes it.

#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>

#include "ui/core/about_links.h"

class QLabel;

namespace Ui {
class TForm_Help;
}

namespace kaldur {

class DialogService;

class TForm_Help final : public QDialog {
  Q_OBJECT

 public:
  using LinkOpener = std::function<void(const QUrl&)>;

  // `dialogs` tells the user when a link has nowhere to go; `open` opens an address (the
  // desktop's default handler unless given); the README is looked for in `readmePlaces`.
  explicit TForm_Help(DialogService& dialogs, QWidget* parent = nullptr, LinkOpener open = {},
                      QStringList readmePlaces = ReadmePlaces());
  ~TForm_Help() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;      // FormKeyPress
  void mousePressEvent(QMouseEvent* event) override;  // FormClick, and clicks on plain labels
  void mouseMoveEvent(QMouseEvent* event) override;   // FormMouseMove
  bool eventFilter(QObject* watched, QEvent* event) override;  // the link labels

 private:
  void SetUnderlined(QLabel* label, bool underlined);
  void OpenLink(const AboutLink& link);

  std::unique_ptr<Ui::TForm_Help> ui_;
  DialogService& dialogs_;
  LinkOpener open_;
  QStringList readmePlaces_;
};

}  // namespace kaldur
