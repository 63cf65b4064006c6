#include "ui/factions/forces_page.h"

#include <QPainter>
#include <QPixmap>

#include "ui/core/force_colors.h"
#include "ui_page_forces.h"

namespace kaldur {

namespace {

QIcon Swatch(QColor color, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(color);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

}  // namespace

ForcesPage::ForcesPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Forces, parent), ui_(std::make_unique<Ui::ForcesPage>()) {
  ui_->setupUi(this);
  for (const auto& entry : kForceColors)
    swatches_.push_back(Swatch(QColor::fromRgb(entry.Rgb), ui_->ComboBox_ForceColor->iconSize()));
}

ForcesPage::~ForcesPage() = default;

void ForcesPage::Plug(LoadPipeline& pipeline) {
  pipeline.ResetForceColorBox = [this] { ResetForceColorBox(); };
}

void ForcesPage::ResetForceColorBox() {
  auto* box = ui_->ComboBox_ForceColor;
  box->clear();
  for (std::size_t e = 0; e < kForceColors.size(); ++e)
    box->addItem(swatches_[e], QString::fromUtf8(kForceColors[e].Label),
                 QColor::fromRgb(kForceColors[e].Rgb));
  box->setCurrentIndex(0);
  box->setEnabled(true);
}

}  // namespace kaldur
