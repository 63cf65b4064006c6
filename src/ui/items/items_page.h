#pragma once
// The items page (TabSheet6): the treasures and their owners.
// So far it holds only its person selectors; its lists and load action are still to come.

#include <memory>

#include "ui/kit/editor_page.h"

namespace Ui {
class ItemsPage;
}

namespace kaldur {

class ItemsPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit ItemsPage(PageContext& context, QWidget* parent = nullptr);
  ~ItemsPage() override;

 private:
  std::unique_ptr<Ui::ItemsPage> ui_;
};

}  // namespace kaldur
