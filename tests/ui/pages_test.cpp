// What the window does to its pages: the colour box reset, the pick mode on showing a page, and
// Ctrl+X, which closes the window but leaves Cut to the edit boxes.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>

#include "editor_window_fixture.h"
#include "model/queries.h"

namespace kaldur {
namespace {

using WindowPagesTest = EditorWindowTest;

// The 51 colours in order, enabled, showing entry `shown`.
void ExpectFreshColourBox(const QComboBox* box, int shown) {
  ASSERT_EQ(box->count(), 51);
  EXPECT_EQ(box->currentIndex(), shown);
  EXPECT_TRUE(box->isEnabled());
  const struct {
    int Entry;
    const char* Label;
    QRgb Colour;
  } entries[] = {{0, "--", 0xFAFAFA},  {1, "00", 0x2929E6},  {2, "01", 0x397800},
                 {26, "25", 0x989060}, {49, "48", 0x7CA100}, {50, "49", 0x36FF96}};
  for (const auto& e : entries) {
    EXPECT_EQ(box->itemText(e.Entry), e.Label) << e.Entry;
    EXPECT_EQ(box->itemData(e.Entry).value<QColor>(), QColor(e.Colour)) << e.Entry;
    EXPECT_FALSE(box->itemIcon(e.Entry).isNull()) << e.Entry;
  }
}

// The reset refills the box with entry 0 ("--") selected; after a read the forces page shows the
// first force's colour.
TEST_F(WindowPagesTest, EveryResetRefillsTheColourBox) {
  auto* box = Find<QComboBox>("ComboBox_ForceColor");
  ExpectFreshColourBox(box, 0);

  box->setCurrentIndex(7);
  box->setEnabled(false);
  box->addItem(QStringLiteral("stray"));
  window_->OpenFile(CopyDemoFile(folder_, "Save001.kaldur"));
  const int firstForce = ForceAtRow(window_->Game(), 0);
  ExpectFreshColourBox(box, firstForce + 1);

  box->setCurrentIndex(7);
  window_->Reload();
  ExpectFreshColourBox(box, firstForce + 1);
}

TEST_F(WindowPagesTest, ShowingAPageOtherThanThePersonPagesEndsAPick) {
  auto* pages = Find<QTabWidget>("PageControl");
  for (const char* tab :
       {"TabSheet7", "TabSheet6", "TabSheet4", "TabSheet5", "TabSheet8", "TabSheet3"}) {
    pages->setCurrentIndex(1);  // the search page, as a pick would
    window_->Editor().PickMode = PersonPickMode::ItemOwner;
    pages->setCurrentWidget(Find<QWidget>(tab));
    EXPECT_EQ(window_->Editor().PickMode, PersonPickMode::Edit) << tab;
  }
}

// Its caption through a label's buddy, its own text, or an accessible name set on it. A
// drop-down needs the name itself: without one, assistive tools read its current entry.
bool HasAccessibleName(const QWidget* control, const QList<QLabel*>& labels) {
  if (!control->accessibleName().isEmpty()) return true;
  if (qobject_cast<const QComboBox*>(control)) return false;
  if (const auto* button = qobject_cast<const QAbstractButton*>(control);
      button && !button->text().isEmpty())
    return true;
  return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
    return label->buddy() == control && !label->text().isEmpty();
  });
}

TEST_F(WindowPagesTest, EveryControlAUserFillsHasAnAccessibleName) {
  const auto labels = window_->findChildren<QLabel*>();
  for (QWidget* control : window_->findChildren<QWidget*>()) {
    if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QLineEdit*>(control) &&
        !qobject_cast<QAbstractButton*>(control) && !qobject_cast<QAbstractItemView*>(control))
      continue;
    // Qt's own parts (a combo box's list, the tab bar's arrows) have no names of ours.
    if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
      continue;
    EXPECT_TRUE(HasAccessibleName(control, labels)) << control->objectName().toStdString();
  }
}

class CtrlXTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    window_->show();
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    dialogs_->Log.clear();
  }

 public:
  // An edit box as a page will hold one, on the cities page.
  template <class Edit>
  Edit* AddToPage() {
    auto* edit = new Edit(Find<QWidget>("CitiesPage"));
    edit->setObjectName(QStringLiteral("Edit_Test"));
    edit->show();
    return edit;
  }
};

TEST_F(CtrlXTest, CutsInEditBoxes) {
  const struct {
    const char* Kind;
    std::function<QWidget*(CtrlXTest&)> Make;
    std::function<QString(QWidget*)> Text;
  } kinds[] = {
      {"line edit",
       [](CtrlXTest& t) {
         auto* e = t.AddToPage<QLineEdit>();
         e->setText(QStringLiteral("张飞"));
         e->selectAll();
         return e;
       },
       [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }},
      {"text edit",
       [](CtrlXTest& t) {
         auto* e = t.AddToPage<QPlainTextEdit>();
         e->setPlainText(QStringLiteral("张飞"));
         e->selectAll();
         return e;
       },
       [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }},
      {"editable combo box",
       [](CtrlXTest& t) {
         auto* e = t.AddToPage<QComboBox>();
         e->setEditable(true);
         e->setEditText(QStringLiteral("张飞"));
         e->lineEdit()->selectAll();
         return e;
       },
       [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.Kind);
    QApplication::clipboard()->clear();
    QWidget* edit = kind.Make(*this);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);

    EXPECT_EQ(kind.Text(edit), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("张飞"));
    EXPECT_TRUE(window_->isVisible());
    delete edit;
  }
}

TEST_F(CtrlXTest, ClosesTheWindowElsewhere) {
  auto* box = Find<QComboBox>("ComboBox_CityMayor");
  box->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));

  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);

  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace kaldur
