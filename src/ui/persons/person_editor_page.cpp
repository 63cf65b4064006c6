#include "ui/persons/person_editor_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "charset/japanese_names.h"
#include "ui/persons/logic/corps_rows.h"
#include "ui/persons/logic/gbk_codec.h"
#include "ui/persons/logic/person_batch.h"
#include "ui/persons/logic/person_editor.h"
#include "ui/persons/logic/person_names.h"
#include "ui/persons/logic/relation_pick.h"
#include "ui/persons/page_widgets.h"
#include "ui/persons/person_search_page.h"
#include "ui_page_person_editor.h"

namespace kaldur {

using namespace persons;

namespace {

// The combo boxes of the form in table order, the troop kind last.
template <class Fn>
void ForEachCombo(Fn fn) {
  for (int i = 0; i < kPersonComboCount; ++i) fn(PersonCombos()[i]);
  fn(TroopTypeCombo());
}

void Fill(QComboBox* box, EntryList entries) {
  box->clear();
  for (const char* entry : entries) box->addItem(QString::fromUtf8(entry));
}

}  // namespace

PersonEditorPage::PersonEditorPage(PageContext& context, QWidget* parent)
    : EditorPage(context, parent), ui_(std::make_unique<Ui::PersonEditorPage>()) {
  ui_->setupUi(this);
  ForEachCombo([this](const ComboField& combo) {
    if (!combo.Entries.empty()) Fill(Control<QComboBox>(this, combo.Control), combo.Entries);
  });

  connect(ui_->Btn_MConfirm, &QPushButton::clicked, this, &PersonEditorPage::Btn_MConfirmClick);
  connect(ui_->Btn_MCancel, &QPushButton::clicked, this, &PersonEditorPage::LoadPage);
  connect(ui_->ComboBox_CurPrsn, &QComboBox::activated, this, &PersonEditorPage::ComboBox_CurPrsnSelect);
  connect(ui_->CB_SBAll, &QCheckBox::clicked, this, &PersonEditorPage::CB_SBAllClick);
  connect(ui_->Btn_AllSkills, &QPushButton::clicked, this, &PersonEditorPage::Btn_AllSkillsClick);
  connect(ui_->Btn_BT, &QPushButton::clicked, this, &PersonEditorPage::Btn_BTClick);
  connect(ui_->Button_LongLongLife, &QPushButton::clicked, this, &PersonEditorPage::Button_LongLongLifeClick);
  connect(ui_->Btn_AllFriend, &QPushButton::clicked, this, &PersonEditorPage::Btn_AllFriendClick);
  connect(ui_->Button_JisToBig5, &QPushButton::clicked, this, &PersonEditorPage::Button_JisToBig5Click);
  connect(ui_->Button_AllJisToBig5, &QPushButton::clicked, this, &PersonEditorPage::Button_AllJisToBig5Click);
  for (const PickTarget& target : PickTargets()) {
    if (std::string_view(target.Page) != kEditorPage) continue;
    OnDoubleClick(Control<QLabel>(this, target.Label), [this, code = target.Code] {
      StartPick(context_.Editor, code);
      context_.ShowPage(kSearchPage);
    });
  }
}

PersonEditorPage::~PersonEditorPage() = default;

void PersonEditorPage::Plug(LoadPipeline& pipeline) {
  pipeline.ResetPersonEditor = [this] { Reset(); };
  pipeline.LoadPersonPage = [this] { LoadPage(); };
}

void PersonEditorPage::PageShown() { LoadPage(); }

PersonSearchPage* PersonEditorPage::SearchPage() const { return window()->findChild<PersonSearchPage*>(); }

void PersonEditorPage::LoadPage() {
  const std::vector<int> selected = SearchPage() ? SearchPage()->SelectedPersons() : std::vector<int>{};
  auto form = LoadPersonPage(context_.Game, context_.Editor, selected);
  if (!form) return;  // a relation pick ended: the page keeps what it holds
  shown_ = std::move(*form);
  FillRunTimeLists();
  const auto& numbered = context_.Selectors.Of(SelectorFamily::Numbered);
  ui_->GroupBox_CurPrsn->setTitle(
      Qt8(PersonGroupCaption(Utf8(numbered.Entry(shown_.CurrentPerson)), shown_.EditSetSize)));
  ui_->CB_SBAll->setChecked(false);  // a load starts with "全选" off; the batch buttons leave it
  ShowForm(shown_);
  ShowFace(context_.Game.Person.Face[shown_.CurrentPerson]);
}

void PersonEditorPage::Btn_MConfirmClick() {
  const auto stop = ConfirmPersonPage(ReadForm(), context_.Game, context_.Editor);
  context_.MarkModified();
  if (!stop) return;
  context_.Dialogs.ShowMessage(Qt8(stop->Message));
  Control<QWidget>(this, stop->Control.c_str())->setFocus();
}

// Picking "无" names nobody: the box goes back to the person shown.
void PersonEditorPage::ComboBox_CurPrsnSelect(int entry) {
  if (entry < 0 || entry >= kPersonCount) {
    ui_->ComboBox_CurPrsn->setCurrentIndex(shown_.CurrentPerson);
    return;
  }
  context_.Editor.CurrentPerson = entry;
  if (SearchPage()) SearchPage()->SelectOnly(entry);
  LoadPage();
}

void PersonEditorPage::CB_SBAllClick(bool checked) {
  for (const BitBox& box : WeaponBoxes()) Control<QCheckBox>(this, box.Control)->setChecked(checked);
}

void PersonEditorPage::Btn_AllSkillsClick() {
  PersonForm form = ReadForm();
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
  MakeEveryoneLongLived(context_.Game, form);
  ShowForm(form);
  context_.MarkModified();
}

void PersonEditorPage::Btn_AllFriendClick() {
  PersonForm form = ReadForm();
  MakeEveryoneIntimate(context_.Game, form);
  ShowForm(form);
  context_.MarkModified();
}

void PersonEditorPage::Button_JisToBig5Click() {
  const int rows = SearchPage() ? SearchPage()->SelectedRowCount() : 0;
  ShowNames(ConvertSelectedJapaneseNames(context_.Game, context_.Editor, rows));
  context_.MarkModified();
}

void PersonEditorPage::Button_AllJisToBig5Click() {
  const int rows = SearchPage() ? SearchPage()->SelectedRowCount() : 0;
  ShowNames(ConvertAllJapaneseNames(context_.Game, context_.Editor, rows));
  context_.MarkModified();
}

// The location list (cities, the field armies, "未知") and the corps list ("无", the corps) as
// the state has them now.
void PersonEditorPage::FillRunTimeLists() {
  const auto& plain = context_.Selectors.Of(SelectorFamily::NameSource);
  QComboBox* location = ui_->ComboBox_CurCity;
  location->clear();
  for (const char* city : kCityNames) location->addItem(QString::fromUtf8(city));
  for (const int leader : shown_.FieldArmyLeaders)
    location->addItem(QString::number(leader) + QStringLiteral(".") + plain.Entry(leader) + QStringLiteral("队"));
  location->addItem(QString::fromUtf8(kUnknownEntry));

  std::vector<std::string> names(plain.rowCount());
  for (int n = 0; n < plain.rowCount(); ++n) names[n] = Utf8(plain.Entry(n));
  QComboBox* corps = ui_->ComboBox_MGroup;
  corps->clear();
  corps->addItem(QString::fromUtf8(kNoneEntry));
  for (const std::string& row : CorpsRowTexts(context_.Game, names)) corps->addItem(Qt8(row));
}

PersonForm PersonEditorPage::ReadForm() const {
  PersonForm form = shown_;
  for (int box = 0; box < 3; ++box) form.Names[box] = Utf8(Control<QLineEdit>(this, kNameBoxes[box].Control)->text());
  ForEachCombo([&](const ComboField& combo) {
    const int index = Control<QComboBox>(this, combo.Control)->currentIndex();
    form.Combo(combo.Control) = index < 0 ? std::nullopt : std::optional<int>(index);
  });
  for (const EditField& edit : PersonEdits()) form.Edit(edit.Control) = Utf8(Control<QLineEdit>(this, edit.Control)->text());
  for (const EditField& edit : TroopEdits()) form.Edit(edit.Control) = Utf8(Control<QLineEdit>(this, edit.Control)->text());
  for (const BitBox& box : SkillBoxes()) form.Box(box.Control) = CheckOf(Control<QCheckBox>(this, box.Control));
  for (const BitBox& box : WeaponBoxes()) form.Box(box.Control) = CheckOf(Control<QCheckBox>(this, box.Control));
  return form;
}

void PersonEditorPage::ShowForm(const PersonForm& form) {
  ui_->ComboBox_CurPrsn->setCurrentIndex(form.CurrentPerson);
  for (int box = 0; box < 3; ++box) Control<QLineEdit>(this, kNameBoxes[box].Control)->setText(Qt8(form.Names[box]));
  ForEachCombo([&](const ComboField& combo) {
    Control<QComboBox>(this, combo.Control)->setCurrentIndex(form.Combo(combo.Control).value_or(-1));
  });
  for (const EditField& edit : PersonEdits()) Control<QLineEdit>(this, edit.Control)->setText(Qt8(form.Edit(edit.Control)));
  for (const EditField& edit : TroopEdits()) Control<QLineEdit>(this, edit.Control)->setText(Qt8(form.Edit(edit.Control)));
  for (const BitBox& box : SkillBoxes()) SetCheck(Control<QCheckBox>(this, box.Control), form.Box(box.Control));
  for (const BitBox& box : WeaponBoxes()) SetCheck(Control<QCheckBox>(this, box.Control), form.Box(box.Control));
}

void PersonEditorPage::ShowNames(const std::array<std::string, 3>& gbk) {
  for (int box = 0; box < 3; ++box)
    Control<QLineEdit>(this, kNameBoxes[box].Control)->setText(Qt8(GbkToUtf8(gbk[box])));
}

// The portrait archives are not read yet: every person shows the no-portrait picture.
void PersonEditorPage::ShowFace(int) { ui_->Image_Face->setText(QString::fromUtf8("无头像")); }

// The reset before every read: no location or home city, the listed boxes empty, no skills.
void PersonEditorPage::Reset() {
  PersonForm form = ReadForm();
  ResetPersonForm(form);
  ShowForm(form);
}

}  // namespace kaldur
