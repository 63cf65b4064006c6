/*
 * Builds the portrait picker in code and turns its clicks into calls on picker_, which decides
 * what each cell shows. The constructor creates the cells and buttons, sets which buttons are
 * enabled and draws the first page. The paging commands go through Turn, which clears the hover
 * frame and the marker, moves the picker and redraws. Mouse events on the pictures arrive in
 * eventFilter, which moves the frame, shows the marker's message or calls PickCell. The choice
 * stays in picker_, so the caller can read it after the dialog has closed.
 */
#include "ui/portraits/pic_window.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "ui/dialog_service.h"
#include "ui/kit/controls.h"
#include "ui/portraits/portrait_shelf.h"

namespace kaldur {

using portraits::kFaceHeight;
using portraits::kFaceWidth;
using portraits::kPickerCells;
using portraits::PickerCell;

namespace {

constexpr int kClientWidth = 513;
constexpr int kClientHeight = 392;
// Columns are 72 pixels apart. With portraits 64 pixels wide that leaves a gap of 8, enough for
// the 5-pixel frame edge without touching the next portrait.
constexpr std::array<int, 7> kCellColumns{8, 80, 152, 224, 296, 368, 440};
constexpr std::array<int, 3> kCellRows{8, 112, 224};
// Each number starts 85 pixels below the top of its cell row, as in 8 + 85 = 93: 80 for the
// portrait and 5 for the lower edge of the frame.
constexpr std::array<int, 3> kNumberRows{93, 197, 309};
constexpr int kNumberHeight = 16;
constexpr int kFrameWidth = 5;  // the green frame around the portrait under the mouse

constexpr const char* kEggMessage = "不要点了！没看到我没有编号吗？";
constexpr const char* kEggCaption = "抗议";

// One button as data. Name becomes the object name, by which BuildCommands finds two of the
// buttons again, and Click is the member that its clicked signal calls.
struct Command {
  const char* Name;
  const char* Text;
  QRect Place;
  void (TfrmPic::*Click)();
};

// The buttons below the cells: "Go" and "应用" beside their boxes, then the paging row.
const std::array<Command, 9> kCommands{{
    {"Button1", "Go", {96, 331, 44, 24}, &TfrmPic::GoToTypedFace},
    {"Button9", "应用", {318, 331, 52, 24}, &TfrmPic::ApplyTypedLimit},
    {"Button5", "首页", {8, 360, 66, 24}, &TfrmPic::ShowFirstPage},
    {"Button3", "上一页", {80, 360, 66, 24}, &TfrmPic::ShowPreviousPage},
    {"Button4", "下一页", {152, 360, 66, 24}, &TfrmPic::ShowNextPage},
    {"Button6", "尾页", {224, 360, 66, 24}, &TfrmPic::ShowLastPage},
    {"Button7", "新武将", {296, 360, 66, 24}, &TfrmPic::ShowNewPersons},
    {"Button8", "追加武将", {368, 360, 66, 24}, &TfrmPic::ShowAddedPersons},
    {"Button2", "取消", {440, 360, 66, 24}, &TfrmPic::CancelPick},
}};

// A text box with its caption; both object names and places are given, so BuildCommands can create
// the pair and link them as buddies.
struct Box {
  const char* Label;
  const char* LabelText;
  QRect LabelPlace;
  const char* Edit;
  QRect EditPlace;
};

const std::array<Box, 2> kBoxes{{
    {"Label24", "转到", {8, 334, 32, 20}, "Edit1", {42, 332, 50, 22}},
    {"Label25", "头像最大编号", {160, 334, 100, 20}, "Edit2", {262, 332, 52, 22}},
}};

// Mouse tracking makes the label receive moves with no button held, which the hover frame depends
// on. The panel owns the label.
QLabel* MakeImage(QWidget* panel, const QString& name, QPoint at) {
  auto* image = new QLabel(panel);
  image->setObjectName(name);
  image->setGeometry(QRect(at, QSize(kFaceWidth, kFaceHeight)));
  image->setMouseTracking(true);
  image->setCursor(Qt::PointingHandCursor);
  return image;
}

}  // namespace

TfrmPic::TfrmPic(PortraitShelf& shelf, DialogService& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      shelf_(shelf),
      dialogs_(dialogs),
      picker_(shelf.PickerLimits(), shelf.Archives()) {
  setObjectName(QStringLiteral("frmPic"));
  setWindowTitle(QStringLiteral("头像"));
  setFixedSize(kClientWidth, kClientHeight);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel);

  // Both builders must run before the next two calls, which use the button and label pointers they
  // set.
  BuildCells(panel);
  BuildCommands(panel);
  ShowButtons();
  DrawPage();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TfrmPic::BuildCells(QWidget* panel) {
  frame_ = new QLabel(panel);
  frame_->setObjectName(QStringLiteral("Label23"));
  frame_->setStyleSheet(QStringLiteral("background: rgb(0, 128, 0);"));
  // The frame is larger than a portrait by its edge on both sides, so it shows as a border when it
  // lies behind one.
  frame_->resize(kFaceWidth + 2 * kFrameWidth, kFaceHeight + 2 * kFrameWidth);
  frame_->setMouseTracking(true);
  frame_->installEventFilter(this);
  frame_->hide();

  QFont numberFont(QStringLiteral("SimSun"));
  numberFont.setPixelSize(14);
  // Cells fill row by row, seven to a row. Index 9 gives column 9 % 7 = 2 and row 9 / 7 = 1, so
  // Image10 stands at x 152, y 112.
  for (int i = 0; i < kPickerCells; ++i) {
    const int column = kCellColumns[i % kCellColumns.size()];
    const auto row = static_cast<std::size_t>(i) / kCellColumns.size();
    images_[i] = MakeImage(panel, QStringLiteral("Image%1").arg(i + 1), {column, kCellRows[row]});
    images_[i]->installEventFilter(this);
    numbers_[i] = new QLabel(panel);
    numbers_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    numbers_[i]->setGeometry(column, kNumberRows[row], kFaceWidth, kNumberHeight);
    numbers_[i]->setAlignment(Qt::AlignCenter);
    numbers_[i]->setFont(numberFont);
  }
  // The marker is a label of its own outside images_, so a click on it can never count as a cell.
  // It waits hidden at the corner until DrawPage moves it onto a cell.
  egg_ = MakeImage(panel, QStringLiteral("imgEgg"), {0, 0});
  egg_->setPixmap(PortraitShelf::NoFacePicture());
  egg_->setAccessibleName(QStringLiteral("无头像"));
  egg_->installEventFilter(this);
  egg_->hide();
}

void TfrmPic::BuildCommands(QWidget* panel) {
  for (const Box& box : kBoxes) {
    auto* label = new QLabel(QString::fromUtf8(box.LabelText), panel);
    label->setObjectName(QString::fromLatin1(box.Label));
    label->setGeometry(box.LabelPlace);
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QString::fromLatin1(box.Edit));
    edit->setGeometry(box.EditPlace);
    edit->setAccessibleName(label->text());
    label->setBuddy(edit);
  }
  // These names must match the entries in kBoxes, and the two button names below those in
  // kCommands; renaming one in a table alone breaks the lookup.
  goTo_ = kit::Control<QLineEdit>(panel, "Edit1");
  limit_ = kit::Control<QLineEdit>(panel, "Edit2");
  for (const Command& command : kCommands) {
    auto* button = new QPushButton(QString::fromUtf8(command.Text), panel);
    button->setObjectName(QString::fromLatin1(command.Name));
    button->setGeometry(command.Place);
    // Push buttons in a QDialog are auto-default, so without this Enter in a text box would click
    // one of them.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command.Click);
  }
  newPersons_ = kit::Control<QPushButton>(panel, "Button7");
  addedPersons_ = kit::Control<QPushButton>(panel, "Button8");
}

// Redraws all cells from the picker's current page. It shows the marker but never hides it, so a
// caller changing pages must hide it first, as Turn does.
void TfrmPic::DrawPage() {
  const auto cells = picker_.Page();
  for (int i = 0; i < kPickerCells; ++i) {
    const PickerCell& cell = cells[i];
    QLabel* image = images_[i];
    QLabel* number = numbers_[i];
    switch (cell.What) {
      case PickerCell::Show::Portrait:
      case PickerCell::Show::Placeholder: {
        // A placeholder cell still shows its face number and can be picked. A portrait cell falls
        // back to the same picture when its face cannot be loaded.
        image->setPixmap(cell.What == PickerCell::Show::Portrait
                             ? shelf_.FaceOrPlaceholder(cell.Face)
                             : PortraitShelf::NoFacePicture());
        const QString text = QString::number(cell.Face);
        image->setAccessibleName(text);
        number->setText(text);
        image->show();
        number->show();
        break;
      }
      case PickerCell::Show::Marker:
        // The cell's own picture is left as it was, so the marker is raised above it to cover it
        // and take its clicks.
        egg_->move(image->pos());
        egg_->show();
        egg_->raise();
        number->hide();
        break;
      case PickerCell::Show::Hidden:
        image->hide();
        number->hide();
        break;
    }
  }
}

void TfrmPic::ShowButtons() {
  newPersons_->setEnabled(picker_.NewPersonsEnabled());
  addedPersons_->setEnabled(picker_.AddedPersonsEnabled());
}

// The frame and the marker belong to a cell of the old page, so both go before the command changes
// the page; DrawPage brings the marker back if the new page has one.
void TfrmPic::Turn(const std::function<void()>& command) {
  frame_->hide();
  egg_->hide();
  command();
  DrawPage();
}

void TfrmPic::PickCell(int cell) {
  // The pick is recorded before accept ends the dialog, so PickedFace is ready when exec returns.
  picker_.Pick(cell);
  accept();
}

void TfrmPic::ShowMarkerMessage() {
  dialogs_.ShowMessageBox(QString::fromUtf8(kEggMessage), QString::fromUtf8(kEggCaption));
}

void TfrmPic::GoToTypedFace() {
  Turn([this] { picker_.GoTo(kit::Utf8(goTo_->text())); });
}

void TfrmPic::CancelPick() {
  picker_.Cancel();
  reject();
}

void TfrmPic::ShowPreviousPage() {
  Turn([this] { picker_.PreviousPage(); });
}
void TfrmPic::ShowNextPage() {
  Turn([this] { picker_.NextPage(); });
}
void TfrmPic::ShowFirstPage() {
  Turn([this] { picker_.FirstPage(); });
}
void TfrmPic::ShowLastPage() {
  Turn([this] { picker_.LastPage(); });
}
void TfrmPic::ShowNewPersons() {
  Turn([this] { picker_.NewPersonsPage(); });
}
void TfrmPic::ShowAddedPersons() {
  Turn([this] { picker_.AddedPersonsPage(); });
}

void TfrmPic::ApplyTypedLimit() {
  // The new limit shows with the next page turned.
  picker_.ApplyLimit(kit::Utf8(limit_->text()));
  // Apart from the constructor, this is the one place that reads the two enabled states again.
  ShowButtons();
}

void TfrmPic::FrameAround(const QWidget* image) {
  // A portrait at (80, 112) puts the frame at (75, 107). Lowering it keeps it behind the portrait
  // and the numbers, so it covers neither and takes no click meant for them.
  frame_->move(image->pos() - QPoint(kFrameWidth, kFrameWidth));
  frame_->show();
  frame_->lower();
}

bool TfrmPic::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  // The frame is a QLabel too, so it is handled before the cast below. Only its edge sticks out
  // from behind a portrait, so a move over it means the mouse has left the picture, and the frame
  // goes.
  if (watched == frame_) {
    if (type == QEvent::MouseMove) frame_->hide();
    return false;
  }
  auto* image = qobject_cast<QLabel*>(watched);
  if (!image) return false;
  if (type == QEvent::MouseMove || type == QEvent::Enter) {
    FrameAround(image);
  } else if (type == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (image == egg_) {
      ShowMarkerMessage();
    } else {
      // A label that is not in images_ gives the array's size as its index, which the check below
      // turns away.
      const auto cell = std::find(images_.begin(), images_.end(), image) - images_.begin();
      if (cell < kPickerCells) PickCell(static_cast<int>(cell));
    }
    // The release is consumed, because the dialog may already be closing; other events go on to
    // the label.
    return true;
  }
  return false;
}

}  // namespace kaldur
