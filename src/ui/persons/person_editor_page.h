#pragma once
// The person editor (TabSheet2): every field of the persons selected in the search list, over
// the page logic's person form; the batch buttons, the relation picks of its six relations and
// the Japanese-name commands.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/editor_page.h"
#include "ui/persons/logic/person_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class PersonEditorPage;
}

namespace kaldur {

class PersonEditorPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit PersonEditorPage(PageContext& context, QWidget* parent = nullptr);
  ~PersonEditorPage() override;

  void ResetPage() override { Reset(); }
  void PageShown() override;  // TabSheet2Show: the load

  void LoadPage() override;  // LoadPersonPage; also "撤销修改"
  void Btn_MConfirmClick();
  void ComboBox_CurPrsnSelect(int entry);
  void CB_SBAllClick(bool checked);
  void Btn_AllSkillsClick();
  void Btn_BTClick();
  void Button_LongLongLifeClick();
  void Btn_AllFriendClick();
  void Button_JisToBig5Click();
  void Button_AllJisToBig5Click();
  void Image_FaceClick();  // the portrait picker; also run by the player page's placeholder

 private:
  persons::PersonForm ReadForm() const;
  void ShowForm(const persons::PersonForm& form);
  void ShowNames(const std::array<std::string, 3>& names);
  void ShowStoredName();  // what the name boxes will store, as the file will hold it
  void ShowFace(std::optional<int> face);  // the portrait of `face`, the placeholder for none
  void Reset();

  std::unique_ptr<Ui::PersonEditorPage> ui_;
  // The controls of the binding tables, in table order.
  std::vector<QLineEdit*> names_;
  std::vector<QComboBox*> combos_;
  QComboBox* troopType_;
  std::vector<QLineEdit*> edits_;
  std::vector<QLineEdit*> troopEdits_;
  std::vector<QCheckBox*> skills_;
  std::vector<QCheckBox*> weapons_;
  persons::PersonForm shown_;  // what the last load showed: its person and location entries
  // The face the portrait shows, as the last load or pick set it; nothing after a reset.
  std::optional<int> shownFace_;
};

}  // namespace kaldur
