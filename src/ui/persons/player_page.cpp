/*
 * Carries the player's data between the boxes and the page logic by way of one PlayerForm:
 * ShowForm writes a form into the boxes and ReadForm collects one from them. LoadPage fills the
 * form from the game, and Btn_ConfirmClick hands it back to ConfirmPlayerPage. Btn_TimeBackClick
 * and ShowFullValues change a form and show it again without confirming. The portrait follows the
 * selector instead: ComboBox_PlayerChange asks ChangePlayer for a face and passes it to
 * ShowPortrait.
 */
#include "ui/persons/player_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/kit/controls.h"
#include "ui/portraits/portrait_shelf.h"
#include "ui_page_player.h"

namespace kaldur {

using namespace persons;
using kit::Qt8;
using kit::Utf8;

PlayerPage::PlayerPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Player, parent), ui_(std::make_unique<Ui::PlayerPage>()) {
  ui_->setupUi(this);
  // The lookups need the widgets that setupUi creates, so they come after it. ReadForm and
  // ShowForm index both lists without a check, so edits_ must hold kPlayerEditCount boxes and
  // dateBoxes_ three.
  edits_ = kit::Controls<QLineEdit>(this, PlayerEdits());
  dateBoxes_ = kit::Controls<QLineEdit>(this, kDateControls);
  const std::array<QLabel*, 5> hints{ui_->Label_Hint1, ui_->Label_Hint2, ui_->Label_Hint3,
                                     ui_->Label_Hint4, ui_->Label_Hint5};
  for (std::size_t i = 0; i < hints.size(); ++i)
    hints[i]->setText(QString::fromUtf8(kPlayerHints[i]));
  ui_->Image_NoFace->setPixmap(PortraitShelf::NoFacePicture());
  ui_->Image_Player->hide();
  kit::OnClick(ui_->Image_NoFace, [this] { context_.Links.PickPortrait(); });
  // A portrait drawn from the old archives would otherwise stay, since reopening them changes no
  // selection.
  connect(&context_.Portraits, &PortraitShelf::Reopened, this,
          [this] { ComboBox_PlayerChange(ui_->ComboBox_Player->currentIndex()); });

  connect(ui_->Btn_Confirm, &QPushButton::clicked, this, &PlayerPage::Btn_ConfirmClick);
  connect(ui_->Btn_Cancel, &QPushButton::clicked, this, &PlayerPage::LoadPage);
  connect(ui_->Btn_TimeBack, &QPushButton::clicked, this, &PlayerPage::Btn_TimeBackClick);
  connect(ui_->Button2, &QPushButton::clicked, this, &PlayerPage::ShowFullValues);
  connect(ui_->ComboBox_Player, &QComboBox::currentIndexChanged, this,
          &PlayerPage::ComboBox_PlayerChange);
}

PlayerPage::~PlayerPage() = default;

void PlayerPage::LoadPage() {
  const PlayerForm form = LoadPlayerPage(context_.Game, context_.Editor);
  const auto& numbered = context_.Selectors.Of(SelectorFamily::Numbered);
  ui_->GroupBox_Player->setTitle(Qt8(PlayerGroupCaption(Utf8(numbered.Entry(form.PlayerEntry)))));
  ShowForm(form);
  // The selector signals no change when it already shows the player.
  ComboBox_PlayerChange(form.PlayerEntry);
  FormLoaded();
}

void PlayerPage::Btn_ConfirmClick() {
  const kit::ConfirmOutcome outcome = ConfirmPlayerPage(ReadForm(), context_.Game, context_.Editor);
  StateChanged();
  kit::ReportOutcome(this, context_.Dialogs, outcome);
}

void PlayerPage::Btn_TimeBackClick() {
  // Starting from the boxes rather than the game carries typed but unconfirmed input into the new
  // form.
  PlayerForm form = ReadForm();
  PutStartDate(context_.Game, form);
  ShowForm(form);
}

void PlayerPage::ShowFullValues() {
  PlayerForm form = ReadForm();
  FillFullValues(form);
  ShowForm(form);
}

void PlayerPage::ComboBox_PlayerChange(int entry) {
  // QComboBox reports -1 when nothing is selected, for instance after it is cleared; that is no
  // entry to change to.
  if (entry < 0) return;
  ShowPortrait(ChangePlayer(context_.Game, context_.Editor, entry));
}

PlayerForm PlayerPage::ReadForm() const {
  PlayerForm form;
  form.PlayerEntry = ui_->ComboBox_Player->currentIndex();
  for (int i = 0; i < kPlayerEditCount; ++i) form.Edits[i] = Utf8(edits_[i]->text());
  for (int i = 0; i < 3; ++i) form.Date[i] = Utf8(dateBoxes_[i]->text());
  form.Spies = ui_->CheckBox_Spy->isChecked();
  return form;
}

void PlayerPage::ShowForm(const PlayerForm& form) {
  // Selecting a different entry signals at once, so ComboBox_PlayerChange runs before the boxes
  // below are filled. A form that came from ReadForm keeps its entry and causes no signal.
  ui_->ComboBox_Player->setCurrentIndex(form.PlayerEntry);
  for (int i = 0; i < kPlayerEditCount; ++i) edits_[i]->setText(Qt8(form.Edits[i]));
  for (int i = 0; i < 3; ++i) dateBoxes_[i]->setText(Qt8(form.Date[i]));
  ui_->CheckBox_Spy->setChecked(form.Spies);
}

// The placeholder lies under the portrait and shows, clickable, where a portrait is missing.
void PlayerPage::ShowPortrait(std::optional<int> face) {
  // No face number and a face that cannot be loaded both end as an empty image, so exactly one of
  // the two pictures is made visible.
  const auto image = face ? context_.Portraits.Face(*face) : std::nullopt;
  if (image) ui_->Image_Player->setPixmap(QPixmap::fromImage(*image));
  ui_->Image_Player->setVisible(image.has_value());
  ui_->Image_NoFace->setVisible(!image);
}

}  // namespace kaldur
