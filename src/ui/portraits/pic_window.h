#pragma once
// The portrait picker: the archives' portraits 21 at a time with their face numbers, paging, a
// jump to a face number and a limit set by hand. A click on a portrait picks it and closes the
// window; "取消" or Esc picks nothing.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "portraits/face_picker.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kaldur {

class DialogService;
class PortraitShelf;

class TfrmPic final : public QDialog {
  Q_OBJECT

 public:
  TfrmPic(PortraitShelf& shelf, DialogService& dialogs, QWidget* parent = nullptr);

  // The face number of the portrait picked; nothing when none was.
  std::optional<int> PickedFace() const { return picker_.Picked(); }

  // The cells' clicks (cell 0 to 20), the marker's, and the buttons.
  void PickCell(int cell);
  void ShowMarkerMessage();
  void GoToTypedFace();     // "Go"
  void CancelPick();        // "取消"
  void ShowPreviousPage();  // "上一页"
  void ShowNextPage();      // "下一页"
  void ShowFirstPage();     // "首页"
  void ShowLastPage();      // "尾页"
  void ShowNewPersons();    // "新武将"
  void ShowAddedPersons();  // "追加武将"
  void ApplyTypedLimit();   // "应用"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildCells(QWidget* panel);
  void BuildCommands(QWidget* panel);
  void Turn(const std::function<void()>& command);  // hides frame and marker, then draws
  void DrawPage();
  void ShowButtons();
  void FrameAround(const QWidget* image);

  PortraitShelf& shelf_;
  DialogService& dialogs_;
  portraits::FacePicker picker_;
  std::array<QLabel*, portraits::kPickerCells> images_{};
  std::array<QLabel*, portraits::kPickerCells> numbers_{};
  QLabel* frame_ = nullptr;  // Label23, the hover frame behind the cells
  QLabel* egg_ = nullptr;    // imgEgg, the marker after the last face
  QLineEdit* goTo_ = nullptr;
  QLineEdit* limit_ = nullptr;
  QPushButton* newPersons_ = nullptr;
  QPushButton* addedPersons_ = nullptr;
};

}  // namespace kaldur
