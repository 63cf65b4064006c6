#include "ui/persons/person_search_page.h"

#include "ui_page_person_search.h"

namespace kaldur {

PersonSearchPage::PersonSearchPage(PageContext& context, QWidget* parent)
    : EditorPage(context, parent), ui_(std::make_unique<Ui::PersonSearchPage>()) {
  ui_->setupUi(this);
}

PersonSearchPage::~PersonSearchPage() = default;

}  // namespace kaldur
