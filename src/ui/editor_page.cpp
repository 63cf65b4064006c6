/*
 * Supplies the default page hooks: Plug adds no pipeline step, and PageShown restores Edit
 * picking.
 */
#include "ui/editor_page.h"

namespace kaldur {

EditorPage::EditorPage(PageContext& context, QWidget* parent) : QWidget(parent), context_(context) {}

void EditorPage::Plug(LoadPipeline&) {}

void EditorPage::PageShown() { context_.Editor.PickMode = PersonPickMode::Edit; }

}  // namespace kaldur
