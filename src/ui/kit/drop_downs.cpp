#include "ui/kit/drop_downs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProxyStyle>
#include <QRegularExpression>

namespace kaldur::kit {

namespace {

class DropDownLengthStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // A popup placed over the box ignores the list's length; a plain list below keeps it.
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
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
