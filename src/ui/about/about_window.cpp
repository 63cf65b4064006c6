/*
 * An about dialog whose labels act as links. The constructor installs the window as event filter
 * on each label in kAboutLinks; the filter underlines a label under the mouse and opens its
 * address on release. Events it consumes stay away from the window's own mouse handlers, which
 * clear the underlines and close the dialog.
 */
#include "ui/about/about_window.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QStyle>

#include "ui/dialog_service.h"
#include "ui/window_icon.h"
#include "ui_about_window.h"

namespace kaldur {

namespace {

const char* const kUnderlinedProperty = "hovered";  // the style sheet underlines these

// Labels are matched by object name, so the names in the form and in kAboutLinks must agree. The
// result points into that table; null means the object is no link.
const AboutLink* LinkOf(const QObject* label) {
  for (const auto& link : kAboutLinks)
    if (label->objectName() == QLatin1String(link.Label)) return &link;
  return nullptr;
}

}  // namespace

TForm_Help::TForm_Help(DialogService& dialogs, QWidget* parent, LinkOpener open,
                       QStringList readmePlaces)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TForm_Help>()),
      dialogs_(dialogs),
      open_(open ? std::move(open) : [](const QUrl& url) { QDesktopServices::openUrl(url); }),
      readmePlaces_(std::move(readmePlaces)) {
  // Creates the labels, so it has to come before they are filled or looked up by name.
  ui_->setupUi(this);
  setFixedSize(482, 522);
  // One picture, read and scaled once to the size the two places show it at.
  const QPixmap picture = EditorIcon().pixmap(ui_->Image1->maximumSize());
  for (QLabel* place : {ui_->Image1, ui_->Image2}) place->setPixmap(picture);
  for (const auto& link : kAboutLinks) {
    auto* label = findChild<QLabel*>(QLatin1String(link.Label));
    // Without tracking, a label gets move events only while a button is held.
    label->setMouseTracking(true);
    label->installEventFilter(this);
    label->setAccessibleDescription(ResolveAboutAddress(link.Address, readmePlaces_).toString());
  }
}

TForm_Help::~TForm_Help() = default;

// A modifier pressed alone leaves the window open. Escape takes the default branch, so it ends the
// dialog as accepted, not rejected.
void TForm_Help::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
      QDialog::keyPressEvent(event);
      return;
    default:
      accept();
  }
}

void TForm_Help::mousePressEvent(QMouseEvent*) { accept(); }

void TForm_Help::mouseMoveEvent(QMouseEvent*) {
  for (const auto& link : kAboutLinks)
    SetUnderlined(findChild<QLabel*>(QLatin1String(link.Label)), false);
}

bool TForm_Help::eventFilter(QObject* watched, QEvent* event) {
  const AboutLink* link = LinkOf(watched);
  if (!link) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
      // The cast holds because the filter is installed on QLabels only.
      SetUnderlined(static_cast<QLabel*>(watched), true);
      return true;
    case QEvent::MouseButtonPress:
      return true;  // not a click on the background
    case QEvent::MouseButtonRelease:
      OpenLink(*link);
      return true;
    default:
      return QDialog::eventFilter(watched, event);
  }
}

// Returning early spares a restyle on every mouse move; a property not yet set reads as false. A
// style sheet does not follow property changes by itself, hence the unpolish and polish.
void TForm_Help::SetUnderlined(QLabel* label, bool underlined) {
  if (label->property(kUnderlinedProperty).toBool() == underlined) return;
  label->setProperty(kUnderlinedProperty, underlined);
  label->style()->unpolish(label);
  label->style()->polish(label);
}

// Resolved anew on each click, so a README added or removed since the window opened is noticed.
void TForm_Help::OpenLink(const AboutLink& link) {
  const QUrl address = ResolveAboutAddress(link.Address, readmePlaces_);
  if (address.isEmpty())
    dialogs_.ShowMessage(QStringLiteral("找不到本程序的说明文件 README.md。"));
  else
    open_(address);
}

}  // namespace kaldur
