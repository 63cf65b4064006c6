/*
 * Turns table rows of user actions into calls on the widgets of a loaded page, so that a test can
 * be written as data; the steps run in order, each on the state the one before left.
 */
#include "user_steps.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace kaldur {

void Take(LoadedPageTest& test, const UserStep& step) {
  switch (step.Do) {
    case UserStep::Tab:
      return test.ShowTab(step.Control);
    case UserStep::Text:
      return test.Find<QLineEdit>(step.Control)->setText(QString::fromUtf8(step.Typed));
    case UserStep::Entry: {
      auto* box = test.Find<QComboBox>(step.Control);
      box->setCurrentIndex(step.Chosen);
      // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is sent
      // by hand.
      emit box->activated(step.Chosen);
      return;
    }
    case UserStep::Row: {
      auto* list = test.Find<QListWidget>(step.Control);
      // With 5 rows, -1 becomes row 4.
      list->setCurrentRow(step.Chosen < 0 ? list->count() - 1 : step.Chosen);
      return;
    }
    case UserStep::Record:
      return test.Select(step.Control, step.Chosen);
    case UserStep::Click:
      return test.Click(step.Control);
    case UserStep::Pick:
      return QTest::mouseDClick(test.Find<QWidget>(step.Control), Qt::LeftButton);
    case UserStep::Reload:
      return test.Window().Reload();
  }
}

void Take(LoadedPageTest& test, const std::vector<UserStep>& steps) {
  for (const UserStep& step : steps) Take(test, step);
}

}  // namespace kaldur
