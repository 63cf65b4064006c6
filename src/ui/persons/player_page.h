#pragma once
// The player page (TabSheet7): the person the player leads, money, experience, records, the
// date and the spies order, over the page logic's player form.

#include <memory>
#include <optional>
#include <vector>

#include "ui/kit/editor_page.h"
#include "ui/persons/logic/player_page.h"

class QLineEdit;

namespace Ui {
class PlayerPage;
}

namespace kaldur {

class PlayerPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit PlayerPage(PageContext& context, QWidget* parent = nullptr);
  ~PlayerPage() override;

  void LoadPage() override;  // "撤销修改", and last after every file load
  void Btn_ConfirmClick();
  void Btn_TimeBackClick();
  void ShowFullValues();  // "全满": the boxes at their largest values, stored by the next confirm
  void ComboBox_PlayerChange(int entry);

 private:
  persons::PlayerForm ReadForm() const;
  void ShowForm(const persons::PlayerForm& form);
  void ShowPortrait(std::optional<int> face);

  std::unique_ptr<Ui::PlayerPage> ui_;
  std::vector<QLineEdit*> edits_;      // in the order of PlayerEdits()
  std::vector<QLineEdit*> dateBoxes_;  // year, month, day
};

}  // namespace kaldur
