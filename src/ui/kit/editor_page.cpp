#include "ui/kit/editor_page.h"

#include <QComboBox>
#include <QLabel>

#include "ui/kit/controls.h"
#include "ui/kit/drop_downs.h"
#include "ui/kit/logic/relation_pick.h"

namespace kaldur {

EditorPage::EditorPage(PageContext& context, kit::PageId id, QWidget* parent)
    : QWidget(parent), context_(context), id_(id) {}

void EditorPage::Plug(LoadPipeline&) {}

void EditorPage::PageShown() { kit::EndPickOnShow(context_.Editor, id_); }

void EditorPage::LoadPage() {}

void EditorPage::ConnectKit() {
  for (const kit::PickTarget& target : kit::PickTargets()) {
    if (target.Page != id_) continue;
    kit::OnDoubleClick(kit::Control<QLabel>(this, target.Label), [this, code = target.Code] {
      kit::StartPick(context_.Editor, code);
      context_.Links.ShowPage(kit::PageId::PersonSearch);
    });
    auto* selector = kit::Control<QComboBox>(this, target.Selector);
    context_.Links.SetPickReceiver(target.Code, [selector, &target](int person) {
      const bool unchanged = selector->currentIndex() == person;
      selector->setCurrentIndex(person);
      // The player page shows the chosen player's portrait from its change handler, which runs
      // after a pick even when the person handed back is the one already shown.
      if (target.RunsChangeHandler && unchanged) emit selector->currentIndexChanged(person);
    });
  }
  kit::GiveDropDownsTheirCaptions(this);
}

}  // namespace kaldur
