/*
 * Opens a copy of the demo save in a shown window before each test, then drives the real widgets,
 * which it finds by object name. Report lists are addressed by row or by record number, and the
 * list's model translates between the two. Dump reads the file from disk again, so changes held
 * only in the window do not appear in it.
 */
#include "loaded_page_fixture.h"

#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

#include "cli/state_json.h"
#include "model/game_file.h"

namespace kaldur {

void LoadedPageTest::SetUp() {
  window_->SkipGreeting();
  window_->show();
  path_ = CopyDemoFile(folder_, "Save001.kaldur");
  window_->OpenFile(path_);
  dialogs_->Log.clear();
}

void LoadedPageTest::ShowTab(const char* tab) {
  Find<QTabWidget>("PageControl")->setCurrentWidget(Find<QWidget>(tab));
}

void LoadedPageTest::Click(const char* button) {
  QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
}

const kit::ReportTableModel& LoadedPageTest::Model(const char* list) const {
  // The cast is unchecked: `list` must name a view whose model is directly a ReportTableModel.
  return *static_cast<const kit::ReportTableModel*>(Find<QTableView>(list)->model());
}

std::vector<int> LoadedPageTest::Records(const char* list) const {
  std::vector<int> records;
  for (int row = 0; row < Model(list).rowCount(); ++row)
    records.push_back(Model(list).RecordAt(row));
  return records;
}

std::vector<int> LoadedPageTest::SelectedRecords(const char* list) const {
  std::vector<int> records;
  for (const QModelIndex& index : Find<QTableView>(list)->selectionModel()->selectedRows())
    records.push_back(Model(list).RecordAt(index.row()));
  return records;
}

void LoadedPageTest::SelectRow(const char* list, int row) {
  // Stops a negative row before it reaches the model. Only this function returns, so the caller
  // carries on.
  ASSERT_GE(row, 0) << list;
  Find<QTableView>(list)->selectionModel()->select(
      Model(list).index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void LoadedPageTest::Select(const char* list, int record) {
  SelectRow(list, Model(list).RowOf(record));
}

void LoadedPageTest::ClickHeader(const char* list, int column) {
  QHeaderView* header = Find<QTableView>(list)->horizontalHeader();
  // The middle of the header section, away from the edges where a drag would resize it.
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

nlohmann::ordered_json LoadedPageTest::Dump() const {
  auto state = std::make_unique<GameState>();
  EXPECT_TRUE(ReadGameFile(*state, QFile::encodeName(path_).toStdString(), FileKind::Save).Ok);
  return StateToJson(*state, FileKind::Save, SaveVariant::A);
}

}  // namespace kaldur
