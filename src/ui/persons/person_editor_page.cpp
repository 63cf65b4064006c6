/*
 * Carries a person's fields between the widgets and a PersonForm, and leaves the rules to the page
 * logic. LoadPage builds the form from the game state and keeps it in shown_; ReadForm lays the
 * widgets' present contents over a copy of it, and ConfirmPersonPage takes the result to the
 * state. The batch buttons read the form, change it and show it again, so typed input outside
 * their fields survives them. shownFace_ remembers the portrait apart from the form, to draw it
 * again when the archives reopen.
 */
#include "ui/persons/person_editor_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "charset/japanese_names.h"
#include "ui/kit/controls.h"
#include "ui/kit/logic/gbk_codec.h"
#include "ui/persons/logic/person_batch.h"
#include "ui/persons/logic/person_editor.h"
#include "ui/persons/logic/person_names.h"
#include "ui/portraits/portrait_shelf.h"
#include "ui_page_person_editor.h"

namespace kaldur {

using namespace persons;
using kit::Control;
using kit::Qt8;
using kit::Utf8;

PersonEditorPage::PersonEditorPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::PersonEditor, parent),
      ui_(std::make_unique<Ui::PersonEditorPage>()) {
  // The widgets must exist before the lookups below, which find them by name. Each vector follows
  // its table's order, so index i means the same field in table, widgets and form.
  ui_->setupUi(this);
  names_ = kit::Controls<QLineEdit>(this, kNameBoxes);
  combos_ = kit::Controls<QComboBox>(this, PersonCombos());
  troopType_ = Control<QComboBox>(this, TroopTypeCombo().Control);
  edits_ = kit::Controls<QLineEdit>(this, PersonEdits());
  troopEdits_ = kit::Controls<QLineEdit>(this, TroopEdits());
  skills_ = kit::Controls<QCheckBox>(this, SkillBoxes());
  weapons_ = kit::Controls<QCheckBox>(this, WeaponBoxes());

  // A combo whose table lists no entries is left as it is.
  for (int i = 0; i < kPersonComboCount; ++i)
    if (!PersonCombos()[i].Entries.empty()) kit::FillEntries(combos_[i], PersonCombos()[i].Entries);
  kit::FillEntries(troopType_, TroopTypeCombo().Entries);
  // The corps and location lists are the shared ones, which the window keeps up to date.
  context_.Lists.ShowCorpsChoices(combos_[PersonComboIndex("ComboBox_MGroup")]);
  context_.Lists.ShowLocations(combos_[PersonComboIndex("ComboBox_CurCity")]);

  connect(ui_->Btn_MConfirm, &QPushButton::clicked, this, &PersonEditorPage::Btn_MConfirmClick);
  connect(ui_->Btn_MCancel, &QPushButton::clicked, this, &PersonEditorPage::LoadPage);
  // activated comes only from the user's choice, so the setCurrentIndex call in ShowForm does not
  // start another load.
  connect(ui_->ComboBox_CurPrsn, &QComboBox::activated, this,
          &PersonEditorPage::ComboBox_CurPrsnSelect);
  // clicked is not raised by setChecked, so LoadPage can turn this box off without running the
  // handler that unchecks the weapons.
  connect(ui_->CB_SBAll, &QCheckBox::clicked, this, &PersonEditorPage::CB_SBAllClick);
  connect(ui_->Btn_AllSkills, &QPushButton::clicked, this, &PersonEditorPage::Btn_AllSkillsClick);
  connect(ui_->Btn_BT, &QPushButton::clicked, this, &PersonEditorPage::Btn_BTClick);
  connect(ui_->Button_LongLongLife, &QPushButton::clicked, this,
          &PersonEditorPage::Button_LongLongLifeClick);
  connect(ui_->Btn_AllFriend, &QPushButton::clicked, this, &PersonEditorPage::Btn_AllFriendClick);
  connect(ui_->Button_JisToBig5, &QPushButton::clicked, this,
          &PersonEditorPage::Button_JisToBig5Click);
  connect(ui_->Button_AllJisToBig5, &QPushButton::clicked, this,
          &PersonEditorPage::Button_AllJisToBig5Click);
  // textChanged also follows setText, so the preview keeps up with loads and name conversions as
  // well as typing.
  for (QLineEdit* box : names_)
    connect(box, &QLineEdit::textChanged, this, &PersonEditorPage::ShowStoredName);
  kit::OnClick(ui_->Image_Face, [this] { Image_FaceClick(); });
  context_.Links.SetPortraitPicking([this] { Image_FaceClick(); });
  // Archives opened after a file was read (or chosen again) show the person's portrait.
  connect(&context_.Portraits, &PortraitShelf::Reopened, this, [this] { ShowFace(shownFace_); });
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
PersonEditorPage::~PersonEditorPage() = default;

void PersonEditorPage::PageShown() { LoadPage(); }

void PersonEditorPage::LoadPage() {
  auto form =
      LoadPersonPage(context_.Game, context_.Editor, context_.Links.Persons().SelectedPersons(),
                     context_.Lists.Texts().FieldArmyLeaders);
  if (!form) return;  // a relation pick ended: the page keeps what it holds
  shown_ = std::move(*form);
  const auto& numbered = context_.Selectors.Of(SelectorFamily::Numbered);
  ui_->GroupBox_CurPrsn->setTitle(
      Qt8(PersonGroupCaption(Utf8(numbered.Entry(shown_.CurrentPerson)), shown_.EditSetSize)));
  ui_->CB_SBAll->setChecked(false);  // a load starts with "全选" off; the batch buttons leave it
  ShowForm(shown_);
  // The portrait comes from the state, not from the face box, so a face picked but not confirmed
  // is gone after a load.
  ShowFace(context_.Game.Person.Face[shown_.CurrentPerson]);
  FormLoaded();
}

void PersonEditorPage::Btn_MConfirmClick() {
  const kit::ConfirmOutcome outcome = ConfirmPersonPage(ReadForm(), context_.Game, context_.Editor);
  // Runs whatever the outcome, and before the outcome is reported.
  StateChanged();
  kit::ReportOutcome(this, context_.Dialogs, outcome);
}

// Picking "无" names nobody: the box goes back to the person shown.
void PersonEditorPage::ComboBox_CurPrsnSelect(int entry) {
  if (entry < 0 || entry >= kPersonCount) {
    ui_->ComboBox_CurPrsn->setCurrentIndex(shown_.CurrentPerson);
    return;
  }
  context_.Editor.CurrentPerson = entry;
  // LoadPage takes its persons from the list's selection, so the selection has to move first. A
  // person the list does not show leaves it empty.
  context_.Links.Persons().SelectOnly(entry);
  LoadPage();
}

void PersonEditorPage::CB_SBAllClick(bool checked) {
  for (QCheckBox* box : weapons_) box->setChecked(checked);
}

void PersonEditorPage::Btn_AllSkillsClick() {
  PersonForm form = ReadForm();
  // Only the form changes; the state gets the skills with the next confirm.
  CheckAllSkills(form);
  ShowForm(form);
}

void PersonEditorPage::Btn_BTClick() {
  PersonForm form = ReadForm();
  FillAbilities(form);
  ShowForm(form);
}

void PersonEditorPage::Button_LongLongLifeClick() {
  PersonForm form = ReadForm();
  // Takes the game state as well as the form, so StateChanged follows, unlike after the batch
  // buttons that work on the form alone.
  MakeEveryoneLongLived(context_.Game, form);
  ShowForm(form);
  StateChanged();
}

void PersonEditorPage::Btn_AllFriendClick() {
  PersonForm form = ReadForm();
  MakeEveryoneIntimate(context_.Game, form);
  ShowForm(form);
  StateChanged();
}

void PersonEditorPage::Button_JisToBig5Click() {
  const int rows = context_.Links.Persons().SelectedRowCount();
  // Only the name boxes are refilled, so unsaved input in the other fields stays.
  ShowNames(ConvertSelectedJapaneseNames(context_.Game, context_.Editor, rows));
  StateChanged();
}

void PersonEditorPage::Button_AllJisToBig5Click() {
  const int rows = context_.Links.Persons().SelectedRowCount();
  ShowNames(ConvertAllJapaneseNames(context_.Game, context_.Editor, rows));
  StateChanged();
}

PersonForm PersonEditorPage::ReadForm() const {
  // Starting from the last load keeps what no widget is read for, such as the current person and
  // the size of the edit set.
  PersonForm form = shown_;
  for (int box = 0; box < 3; ++box) form.Names[box] = Utf8(names_[box]->text());
  for (int i = 0; i < kPersonComboCount; ++i) form.Combos[i] = kit::EntryShown(combos_[i]);
  form.TroopType = kit::EntryShown(troopType_);
  for (int i = 0; i < kPersonEditCount; ++i) form.Edits[i] = Utf8(edits_[i]->text());
  for (int i = 0; i < kTroopEditCount; ++i) form.TroopFields[i] = Utf8(troopEdits_[i]->text());
  for (int i = 0; i < kSkillBoxCount; ++i) form.Skills[i] = kit::CheckOf(skills_[i]);
  for (int i = 0; i < kWeaponBoxCount; ++i) form.Weapons[i] = kit::CheckOf(weapons_[i]);
  return form;
}

void PersonEditorPage::ShowForm(const PersonForm& form) {
  ui_->ComboBox_CurPrsn->setCurrentIndex(form.CurrentPerson);
  for (int box = 0; box < 3; ++box) names_[box]->setText(Qt8(form.Names[box]));
  for (int i = 0; i < kPersonComboCount; ++i) kit::ShowEntry(combos_[i], form.Combos[i]);
  kit::ShowEntry(troopType_, form.TroopType);
  for (int i = 0; i < kPersonEditCount; ++i) edits_[i]->setText(Qt8(form.Edits[i]));
  for (int i = 0; i < kTroopEditCount; ++i) troopEdits_[i]->setText(Qt8(form.TroopFields[i]));
  for (int i = 0; i < kSkillBoxCount; ++i) kit::SetCheck(skills_[i], form.Skills[i]);
  for (int i = 0; i < kWeaponBoxCount; ++i) kit::SetCheck(weapons_[i], form.Weapons[i]);
}

void PersonEditorPage::ShowNames(const std::array<std::string, 3>& names) {
  for (int box = 0; box < 3; ++box) names_[box]->setText(Qt8(names[box]));
}

void PersonEditorPage::ShowStoredName() {
  std::array<std::string, 3> typed;
  // One changed box is enough to raise the signal, but the preview needs all three.
  for (int box = 0; box < 3; ++box) typed[box] = Utf8(names_[box]->text());
  ui_->Label_StoredName->setText(Qt8(StoredNamePreview(typed)));
}

void PersonEditorPage::ShowFace(std::optional<int> face) {
  // Kept for the Reopened handler, which draws the portrait again from this value.
  shownFace_ = face;
  ui_->Image_Face->setPixmap(face ? context_.Portraits.FaceOrPlaceholder(*face)
                                  : PortraitShelf::NoFacePicture());
}

// The picked face goes into the face box; the person's record changes with the next confirm.
void PersonEditorPage::Image_FaceClick() {
  if (context_.Editor.CurrentPerson < 0) return;
  const std::optional<int> face = context_.Dialogs.PickFace(context_.Portraits);
  if (!face) return;
  const QString text = QString::number(*face);
  // Picking the face already in the box changes nothing: with "57" in the box, picking 57 returns
  // here.
  if (text == ui_->Edit_MFace->text()) return;
  ui_->Edit_MFace->setText(text);
  ui_->Image_Face->show();
  ShowFace(face);
}

// The reset before every read: no location or home city, the listed boxes empty, no skills. The
// portrait stays until the next load, but has no face to be drawn again from.
void PersonEditorPage::Reset() {
  // Reading first lets the fields that ResetPersonForm leaves alone keep their contents.
  PersonForm form = ReadForm();
  ResetPersonForm(form);
  ShowForm(form);
  shownFace_.reset();
}

}  // namespace kaldur
