/*
 * Shows one city at a time and writes its boxes back to the game state. A selected row sets
 * currentCity_, and loading then fills the boxes in two parts: the corps and governor go through
 * value boxes, the rest through ShowForm. Some commands change only the boxes and wait for a
 * confirm, while others change the game at once and call StateChanged. After a change the list
 * rows are made again from the stored state.
 */
#include "ui/factions/cities_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "ui/factions/logic/faction_entries.h"
#include "ui/kit/controls.h"
#include "ui_page_cities.h"

namespace kaldur {

using namespace factions;
using kit::Qt8;
using kit::Utf8;

CitiesPage::CitiesPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kit::PageId::Cities, parent),
      ui_(std::make_unique<Ui::CitiesPage>()),
      model_(CityColumns(), this),
      corps_(nullptr),
      governor_(nullptr) {
  ui_->setupUi(this);
  // The value boxes start on null and get their combo boxes here, because those exist only after
  // setupUi.
  corps_ = kit::ValueBox(ui_->ComboBox_CityGroup);
  governor_ = kit::ValueBox(ui_->ComboBox_CityMayor);
  list_ = new kit::ReportList(ui_->ListView_City, model_);
  edits_ = kit::Controls<QLineEdit>(this, CityEdits());
  kit::FillEntries(ui_->ComboBox_CityGui, kDirectiveEntries);
  kit::FillEntries(ui_->ComboBox_CityAim, kTargetCityEntries);

  connect(ui_->ListView_City->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            // A mere loss of the selection is ignored, so currentCity_ and the boxes stay on the
            // last city.
            if (!selected.isEmpty()) ListView_CitySelectItem();
          });
  connect(ui_->Btn_MConfirm4, &QPushButton::clicked, this, &CitiesPage::Btn_MConfirm4Click);
  connect(ui_->Btn_MCancel4, &QPushButton::clicked, this, &CitiesPage::LoadPage);
  connect(ui_->Button_BestCity, &QPushButton::clicked, this, &CitiesPage::Button_BestCityClick);
  connect(ui_->Btn_AllBestCity, &QPushButton::clicked, this, &CitiesPage::Btn_AllBestCityClick);
  connect(ui_->Btn_SelMayor, &QPushButton::clicked, this, &CitiesPage::Btn_SelMayorClick);
  connect(ui_->Button3, &QPushButton::clicked, this, &CitiesPage::OpenGarrison);
  connect(&context_.Lists, &kit::SharedListModels::CorpsRowsChanged, this,
          &CitiesPage::FollowCorpsRows);
}

CitiesPage::~CitiesPage() = default;

void CitiesPage::SelectFirstRecords() {
  // Set directly as well, since no handler runs if the row is already selected.
  currentCity_ = 0;
  list_->SelectRecord(currentCity_);
}

void CitiesPage::RefreshLists() { list_->Refresh(CityRows(context_.Game, Sources())); }

factions::CityListSources CitiesPage::Sources() const {
  return {context_.Lists.Texts().CorpsRows, context_.Lists.Texts().PlainNames};
}

void CitiesPage::BuildCityLists() { list_->Rebuild(CityRows(context_.Game, Sources())); }

void CitiesPage::FollowCorpsRows() {
  model_.Refresh(CityRows(context_.Game, Sources()));
  const int city = currentCity_;
  corps_.Follow(
      kit::CorpsChoices(context_.Game, Sources().CorpsRows, context_.Game.City.Corps[city]),
      context_.Game.City.Corps[city]);
}

void CitiesPage::LoadPage() {
  // The value boxes need their own step because ShowForm leaves them out; FormLoaded follows once
  // both parts are filled.
  LoadValueBoxes();
  ShowForm(LoadCityForm(context_.Game, currentCity_));
  FormLoaded();
}

// The corps and governor boxes show what the city stores, and remember it.
void CitiesPage::LoadValueBoxes() {
  const int city = currentCity_;
  const CityForm form = LoadCityForm(context_.Game, city);
  corps_.Load(kit::CorpsChoices(context_.Game, Sources().CorpsRows, context_.Game.City.Corps[city]),
              context_.Game.City.Corps[city]);
  governor_.Load(form.Governor);
}

void CitiesPage::ListView_CitySelectItem() {
  const auto city = list_->SelectedRecord();
  if (!city) return;
  currentCity_ = *city;
  LoadPage();
}

void CitiesPage::Btn_MConfirm4Click() {
  const int city = currentCity_;
  // The outcome does not decide what follows: the state is announced and the row redrawn even
  // after a stop. The edit boxes are not reloaded, so the text typed there stays.
  const kit::ConfirmOutcome outcome = ConfirmCityPage(context_.Game, ReadForm(), city);
  StateChanged();
  LoadValueBoxes();  // what was chosen is stored now
  // The row shows what is stored now, whatever was typed.
  model_.ReplaceRow(city, CityRow(context_.Game, Sources(), city));
  kit::ReportOutcome(this, context_.Dialogs, outcome);
}

void CitiesPage::Button_BestCityClick() {
  // This works on a copy of the boxes alone. The game keeps its values until Btn_MConfirm4 is
  // clicked, and cancelling brings them back.
  CityForm form = ReadForm();
  FillBestCity(form);
  ShowForm(form);
}

void CitiesPage::Btn_AllBestCityClick() {
  if (context_.Editor.Kind == FileKind::None) return;
  CityForm form = ReadForm();
  // Unlike Button_BestCityClick, this changes the stored cities at once. The form goes along so
  // that the boxes can show the result.
  MakeEveryCityBest(context_.Game, form);
  ShowForm(form);
  StateChanged();
}

void CitiesPage::Btn_SelMayorClick() {
  if (context_.Editor.Kind == FileKind::None) return;
  PickGovernors(context_.Game, context_.Editor.Kind);
  StateChanged();
  // The picking may have given the shown city another governor, so the box is brought up to date
  // along with the list.
  governor_.Follow(LoadCityForm(context_.Game, currentCity_).Governor);
  BuildCityLists();
}

// The call reaches the opener that the armies page registered under its id, so this page needs no
// pointer to the other.
void CitiesPage::OpenGarrison() { context_.Links.Open(kit::PageId::Armies, currentCity_); }

CityForm CitiesPage::ReadForm() const {
  CityForm form;
  // These two are read through their value boxes, which remember what the city stores; the rest is
  // simply the entry or text on show.
  form.Corps = corps_.Entry();
  form.Governor = governor_.Entry();
  form.Size = kit::EntryShown(ui_->ComboBox_CitySize);
  for (int i = 0; i < kCityEditCount; ++i) form.Edits[i] = Utf8(edits_[i]->text());
  form.Directive = kit::EntryShown(ui_->ComboBox_CityGui);
  form.Target = kit::EntryShown(ui_->ComboBox_CityAim);
  return form;
}

// The size entries depend on currentCity_, so it has to be set before this call. They are filled
// anew each time and before the size is shown, since an entry added for one city need not suit the
// next.
void CitiesPage::ShowForm(const CityForm& form) {
  // The size box lists a stored size past the four names as an entry of its own.
  kit::FillEntries(ui_->ComboBox_CitySize, SizeEntries(context_.Game, currentCity_));
  kit::ShowEntry(ui_->ComboBox_CitySize, form.Size);
  for (int i = 0; i < kCityEditCount; ++i) edits_[i]->setText(Qt8(form.Edits[i]));
  kit::ShowEntry(ui_->ComboBox_CityGui, form.Directive);
  kit::ShowEntry(ui_->ComboBox_CityAim, form.Target);
}

}  // namespace kaldur
