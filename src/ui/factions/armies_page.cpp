#include "ui/factions/armies_page.h"

#include "ui_page_armies.h"

namespace kaldur {

ArmiesPage::ArmiesPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Armies, parent), ui_(std::make_unique<Ui::ArmiesPage>()) {
  ui_->setupUi(this);
}

ArmiesPage::~ArmiesPage() = default;

}  // namespace kaldur
