#pragma once
// The cities page (TabSheet4): the cities, their governors and development.
// So far it holds only its person selectors; its lists and load action are still to come.

#include <memory>

#include "ui/kit/editor_page.h"

namespace Ui {
class CitiesPage;
}

namespace kaldur {

class CitiesPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit CitiesPage(PageContext& context, QWidget* parent = nullptr);
  ~CitiesPage() override;

 private:
  std::unique_ptr<Ui::CitiesPage> ui_;
};

}  // namespace kaldur
