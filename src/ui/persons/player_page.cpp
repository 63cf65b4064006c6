#include "ui/persons/player_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/persons/logic/relation_pick.h"
#include "ui/persons/page_widgets.h"
#include "ui_page_player.h"

namespace kaldur {

using namespace persons;

PlayerPage::PlayerPage(PageContext& context, QWidget* parent)
    : EditorPage(context, parent), ui_(std::make_unique<Ui::PlayerPage>()) {
  ui_->setupUi(this);
  const std::array<QLabel*, 5> hints{ui_->Label_Hint1, ui_->Label_Hint2, ui_->Label_Hint3, ui_->Label_Hint4,
                                     ui_->Label_Hint5};
  for (std::size_t i = 0; i < hints.size(); ++i) hints[i]->setText(QString::fromUtf8(kPlayerHints[i]));
  ui_->Image_Player->hide();  // portraits come with the portrait archives; the placeholder shows

  connect(ui_->Btn_Confirm, &QPushButton::clicked, this, &PlayerPage::Btn_ConfirmClick);
  connect(ui_->Btn_Cancel, &QPushButton::clicked, this, &PlayerPage::LoadPage);
  connect(ui_->Btn_TimeBack, &QPushButton::clicked, this, &PlayerPage::Btn_TimeBackClick);
  connect(ui_->Button2, &QPushButton::clicked, this, &PlayerPage::Button2Click);
  connect(ui_->ComboBox_Player, &QComboBox::currentIndexChanged, this, &PlayerPage::ComboBox_PlayerChange);
  OnDoubleClick(ui_->Label_Player, [this] { Label_PlayerDblClick(); });
}

PlayerPage::~PlayerPage() = default;

void PlayerPage::Plug(LoadPipeline& pipeline) { pipeline.LoadPlayerPage = [this] { LoadPage(); }; }

void PlayerPage::LoadPage() {
  const PlayerForm form = LoadPlayerPage(context_.Game, context_.Editor);
  const auto& numbered = context_.Selectors.Of(SelectorFamily::Numbered);
  ui_->GroupBox_Player->setTitle(Qt8(PlayerGroupCaption(Utf8(numbered.Entry(form.PlayerEntry)))));
  ShowForm(form);  // the selector's change handler shows the portrait
}

void PlayerPage::Btn_ConfirmClick() {
  const PlayerConfirmOutcome outcome = ConfirmPlayerPage(ReadForm(), context_.Game, context_.Editor);
  context_.MarkModified();
  for (const std::string& message : outcome.Messages) context_.Dialogs.ShowMessage(Qt8(message));
  if (outcome.StoppedAt) Control<QLineEdit>(this, outcome.StoppedAt->c_str())->setFocus();
}

void PlayerPage::Btn_TimeBackClick() {
  PlayerForm form = ReadForm();
  PutStartDate(context_.Game, form);
  ShowForm(form);
}

void PlayerPage::Button2Click() {
  PlayerForm form = ReadForm();
  FillFullValues(form);
  ShowForm(form);
}

void PlayerPage::ComboBox_PlayerChange(int entry) {
  if (entry < 0) return;
  ShowPortrait(ChangePlayer(context_.Game, context_.Editor, entry));
}

void PlayerPage::Label_PlayerDblClick() {
  StartPick(context_.Editor, PersonPickMode::Player);
  context_.ShowPage(kSearchPage);
}

PlayerForm PlayerPage::ReadForm() const {
  PlayerForm form;
  form.PlayerEntry = ui_->ComboBox_Player->currentIndex();
  for (int i = 0; i < kPlayerEditCount; ++i)
    form.Edits[i] = Utf8(Control<QLineEdit>(this, PlayerEdits()[i].Control)->text());
  for (int i = 0; i < 3; ++i) form.Date[i] = Utf8(Control<QLineEdit>(this, kDateControls[i])->text());
  form.Spies = ui_->CheckBox_Spy->isChecked();
  return form;
}

void PlayerPage::ShowForm(const PlayerForm& form) {
  ui_->ComboBox_Player->setCurrentIndex(form.PlayerEntry);
  for (int i = 0; i < kPlayerEditCount; ++i)
    Control<QLineEdit>(this, PlayerEdits()[i].Control)->setText(Qt8(form.Edits[i]));
  for (int i = 0; i < 3; ++i) Control<QLineEdit>(this, kDateControls[i])->setText(Qt8(form.Date[i]));
  ui_->CheckBox_Spy->setChecked(form.Spies);
}

// The portrait archives are not read yet: every person shows the no-portrait picture.
void PlayerPage::ShowPortrait(std::optional<int>) {
  ui_->Image_Player->hide();
  ui_->Image_NoFace->show();
}

}  // namespace kaldur
