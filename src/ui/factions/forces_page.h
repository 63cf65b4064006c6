#pragma once
// The forces and corps page (TabSheet5): forces with their diplomacy, corps with their leaders.
// So far it holds its person selectors and the colour box, which the reset fills.

#include <QIcon>
#include <memory>
#include <vector>

#include "ui/kit/editor_page.h"

namespace Ui {
class ForcesPage;
}

namespace kaldur {

class ForcesPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit ForcesPage(PageContext& context, QWidget* parent = nullptr);
  ~ForcesPage() override;

  void Plug(LoadPipeline& pipeline) override;

  // The colour box starts over: the 51 colours in order, entry 0 ("--") selected, enabled.
  void ResetForceColorBox();

 private:
  std::unique_ptr<Ui::ForcesPage> ui_;
  std::vector<QIcon> swatches_;  // one per colour entry, drawn once
};

}  // namespace kaldur
