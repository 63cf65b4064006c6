#pragma once
// The person editor (TabSheet2): one person or the selected persons, field by field.
// So far it holds only its person selectors; its lists and load action are still to come.

#include <memory>

#include "ui/editor_page.h"

namespace Ui {
class PersonEditorPage;
}

namespace kaldur {

class PersonEditorPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit PersonEditorPage(PageContext& context, QWidget* parent = nullptr);
  ~PersonEditorPage() override;

 private:
  std::unique_ptr<Ui::PersonEditorPage> ui_;
};

}  // namespace kaldur
