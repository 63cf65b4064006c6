/*
 * Gives editor pages two shared services: keeping unconfirmed input across a refresh, and handing
 * a person picked on the search page to the selector that asked. For the first, FormLoaded records
 * what a group of boxes shows after a load, and Refresh puts back the groups that differed from
 * that record. A page therefore has to call FormLoaded after each load, and ConnectKit once its
 * labels and selectors exist.
 */
#include "ui/kit/editor_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "ui/kit/controls.h"
#include "ui/kit/drop_downs.h"
#include "ui/kit/logic/relation_pick.h"

namespace kaldur {

EditorPage::EditorPage(PageContext& context, kit::PageId id, QWidget* parent)
    : QWidget(parent), context_(context), id_(id) {}

void EditorPage::Refresh() {
  const std::vector<PageRecord> records = Records();
  std::vector<std::pair<std::vector<QWidget*>, std::vector<Shown>>> changed;
  // This has to run before the refresh calls, which may overwrite the boxes. A group counts as a
  // whole: one edited box brings back the shown values of all boxes in it.
  for (const auto& [boxes, loaded] : loaded_)
    if (std::vector<Shown> now = ShownBy(boxes); now != loaded)
      changed.emplace_back(boxes, std::move(now));
  RefreshLists();
  RefreshForms();
  if (Records() != records) return;  // other records: nothing the user entered belongs to them
  // loaded_ is not updated here, so restored input still counts as changed at the next refresh.
  for (const auto& [boxes, shown] : changed)
    for (std::size_t i = 0; i < boxes.size(); ++i) Show(boxes[i], shown[i]);
}

void EditorPage::FormLoaded() {
  std::vector<QWidget*> boxes;
  for (QWidget* box : findChildren<QWidget*>())
    if (qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box) ||
        qobject_cast<QCheckBox*>(box))
      boxes.push_back(box);
  FormLoaded(boxes);
}

// The list of boxes is itself the key, order included: loading the same boxes in the same order
// replaces their record, and another list starts a group of its own.
void EditorPage::FormLoaded(const std::vector<QWidget*>& boxes) { loaded_[boxes] = ShownBy(boxes); }

std::vector<EditorPage::Shown> EditorPage::ShownBy(const std::vector<QWidget*>& boxes) {
  std::vector<Shown> shown;
  shown.reserve(boxes.size());
  for (const QWidget* box : boxes) shown.push_back(ShownBy(box));
  return shown;
}

EditorPage::Shown EditorPage::ShownBy(const QWidget* box) {
  // Text and Index serve each kind differently: an edit fills only the text, a drop-down both, and
  // a check box keeps its state in Index.
  if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return {edit->text()};
  if (const auto* combo = qobject_cast<const QComboBox*>(box))
    return {combo->currentText(), combo->currentIndex()};
  if (const auto* check = qobject_cast<const QCheckBox*>(box)) return {{}, check->checkState()};
  return {};
}

// A drop-down whose entries changed shows the entry of that text again; one whose text is gone
// keeps what the load showed rather than going blank.
void EditorPage::Show(QWidget* box, const Shown& shown) {
  if (auto* edit = qobject_cast<QLineEdit*>(box)) {
    edit->setText(shown.Text);
  } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
    // The old index is tried first, so that among equal texts the chosen one is kept. If a new
    // entry pushes the text from index 3 to 4, the test at 3 fails and findText returns 4. An
    // index of -1 restores the empty selection.
    const bool same = shown.Index < combo->count() && combo->itemText(shown.Index) == shown.Text;
    const int entry = same ? shown.Index : combo->findText(shown.Text, Qt::MatchExactly);
    if (entry >= 0 || shown.Index < 0) combo->setCurrentIndex(entry);
  } else if (auto* check = qobject_cast<QCheckBox*>(box)) {
    check->setCheckState(static_cast<Qt::CheckState>(shown.Index));
  }
}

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
    // The receiver keeps a reference to the target, so the list from PickTargets has to outlive
    // it.
    context_.Links.SetPickReceiver(target.Code, [selector, &target](int person) {
      // The person number serves directly as the entry index. The comparison has to come before
      // setCurrentIndex, which makes the two equal; Qt sends no signal when the index stays the
      // same, hence the explicit emit.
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
