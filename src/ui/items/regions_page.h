#pragma once
// The regions page (TabSheet3): the regions and their fortifications.
// So far it is empty; its controls, lists and load action are still to come.

#include <memory>

#include "ui/kit/editor_page.h"

namespace Ui {
class RegionsPage;
}

namespace kaldur {

class RegionsPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit RegionsPage(PageContext& context, QWidget* parent = nullptr);
  ~RegionsPage() override;

 private:
  std::unique_ptr<Ui::RegionsPage> ui_;
};

}  // namespace kaldur
