#pragma once
// The person editor (TabSheet2): every field of the persons selected in the search list, over
// the page logic's person form; the batch buttons, the relation picks of its six relations and
// the Japanese-name commands.

#include <array>
#include <memory>
#include <string>

#include "ui/editor_page.h"
#include "ui/persons/logic/person_form.h"

namespace Ui {
class PersonEditorPage;
}

namespace kaldur {

class PersonSearchPage;

class PersonEditorPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit PersonEditorPage(PageContext& context, QWidget* parent = nullptr);
  ~PersonEditorPage() override;

  void Plug(LoadPipeline& pipeline) override;
  void PageShown() override;  // TabSheet2Show: the load

  void LoadPage();  // LoadPersonPage; also "撤销修改"
  void Btn_MConfirmClick();
  void ComboBox_CurPrsnSelect(int entry);
  void CB_SBAllClick(bool checked);
  void Btn_AllSkillsClick();
  void Btn_BTClick();
  void Button_LongLongLifeClick();
  void Btn_AllFriendClick();
  void Button_JisToBig5Click();
  void Button_AllJisToBig5Click();

 private:
  PersonSearchPage* SearchPage() const;
  void FillRunTimeLists();
  persons::PersonForm ReadForm() const;
  void ShowForm(const persons::PersonForm& form);
  void ShowNames(const std::array<std::string, 3>& gbk);
  void ShowFace(int face);
  void Reset();

  std::unique_ptr<Ui::PersonEditorPage> ui_;
  persons::PersonForm shown_;  // what the last load showed: its person and location entries
};

}  // namespace kaldur
