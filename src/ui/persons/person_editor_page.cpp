#include "ui/persons/person_editor_page.h"

#include "ui_page_person_editor.h"

namespace kaldur {

PersonEditorPage::PersonEditorPage(PageContext& context, QWidget* parent)
    : EditorPage(context, parent), ui_(std::make_unique<Ui::PersonEditorPage>()) {
  ui_->setupUi(this);
}

PersonEditorPage::~PersonEditorPage() = default;

}  // namespace kaldur
