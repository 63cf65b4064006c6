#include "ui/persons/player_page.h"

#include "ui_page_player.h"

namespace kaldur {

PlayerPage::PlayerPage(PageContext& context, QWidget* parent)
    : EditorPage(context, parent), ui_(std::make_unique<Ui::PlayerPage>()) {
  ui_->setupUi(this);
}

PlayerPage::~PlayerPage() = default;

}  // namespace kaldur
