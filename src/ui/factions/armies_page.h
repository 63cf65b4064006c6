#pragma once
// The armies page (TabSheet8): city garrisons, field armies and their units.
// So far it holds only its person selectors; its lists and load action are still to come.

#include <memory>

#include "ui/kit/editor_page.h"

namespace Ui {
class ArmiesPage;
}

namespace kaldur {

class ArmiesPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit ArmiesPage(PageContext& context, QWidget* parent = nullptr);
  ~ArmiesPage() override;

 private:
  std::unique_ptr<Ui::ArmiesPage> ui_;
};

}  // namespace kaldur
