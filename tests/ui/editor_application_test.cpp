// An error that escapes an event handler is shown, and the program goes on.

#include "ui/editor_application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <stdexcept>

#include "scripted_dialogs.h"

namespace kaldur {
namespace {

class Throwing final : public QObject {
 public:
  bool event(QEvent*) override { throw std::runtime_error("磁盘已满"); }
};

TEST(EditorApplication, ShowsAnErrorEscapingAHandler) {
  auto* app = dynamic_cast<EditorApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  ScriptedDialogs dialogs;
  app->SetDialogs(&dialogs);
  Throwing object;
  QEvent event(QEvent::User);

  EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));

  app->SetDialogs(nullptr);
  EXPECT_EQ(dialogs.Log, QStringList("message:程序出错：磁盘已满"));
}

}  // namespace
}  // namespace kaldur
