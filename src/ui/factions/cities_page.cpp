#include "ui/factions/cities_page.h"

#include "ui_page_cities.h"

namespace kaldur {

CitiesPage::CitiesPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Cities, parent), ui_(std::make_unique<Ui::CitiesPage>()) {
  ui_->setupUi(this);
}

CitiesPage::~CitiesPage() = default;

}  // namespace kaldur
