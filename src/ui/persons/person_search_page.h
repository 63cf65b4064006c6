#pragma once
// The person search page (TabSheet1): the person list, its filter and the relation picks.
// So far it is empty; its controls, lists and load action are still to come.

#include <memory>

#include "ui/editor_page.h"

namespace Ui {
class PersonSearchPage;
}

namespace kaldur {

class PersonSearchPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit PersonSearchPage(PageContext& context, QWidget* parent = nullptr);
  ~PersonSearchPage() override;

 private:
  std::unique_ptr<Ui::PersonSearchPage> ui_;
};

}  // namespace kaldur
