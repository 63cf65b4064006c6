#include "ui/items/regions_page.h"

#include "ui_page_regions.h"

namespace kaldur {

RegionsPage::RegionsPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Regions, parent), ui_(std::make_unique<Ui::RegionsPage>()) {
  ui_->setupUi(this);
}

RegionsPage::~RegionsPage() = default;

}  // namespace kaldur
