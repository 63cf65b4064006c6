#include "ui/items/items_page.h"

#include "ui_page_items.h"

namespace kaldur {

ItemsPage::ItemsPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Items, parent), ui_(std::make_unique<Ui::ItemsPage>()) {
  ui_->setupUi(this);
}

ItemsPage::~ItemsPage() = default;

}  // namespace kaldur
