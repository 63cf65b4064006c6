#pragma once
// The player page (TabSheet7): the person the player leads, money, experience, records, date.
// So far it holds only its person selectors; its lists and load action are still to come.

#include <memory>

#include "ui/editor_page.h"

namespace Ui {
class PlayerPage;
}

namespace kaldur {

class PlayerPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit PlayerPage(PageContext& context, QWidget* parent = nullptr);
  ~PlayerPage() override;

 private:
  std::unique_ptr<Ui::PlayerPage> ui_;
};

}  // namespace kaldur
