/*
 * Translates between a drop-down's entries and stored values, and detects a user's choice by
 * comparing the value shown now with loaded_. Load sets that baseline; Follow moves it unless the
 * user's choice is kept.
 */
#include "ui/kit/value_box.h"

#include <QSignalBlocker>

namespace kaldur::kit {

void ValueBox::Load(const ChoiceList& choices, std::optional<int> stored) {
  Fill(choices);
  Load(stored);
}

void ValueBox::Load(std::optional<int> stored) {
  Show(stored);
  loaded_ = ShownValue();
}

void ValueBox::Follow(const ChoiceList& choices, std::optional<int> stored) {
  // Read before Fill, which clears the box and replaces the choices that give the entry its
  // meaning.
  const std::optional<int> shown = ShownValue();
  const bool userChose = shown != loaded_;
  Fill(choices);
  const bool stillOffered = shown && choices.EntryOf(*shown);
  const bool keep = userChose && stillOffered;
  Show(keep ? shown : stored);
  // A kept choice leaves the baseline alone, so the next Follow still sees it as the user's.
  if (!keep) loaded_ = ShownValue();
}

void ValueBox::Follow(std::optional<int> stored) {
  const std::optional<int> shown = ShownValue();
  if (shown != loaded_) return;  // the user's choice stands
  Show(stored);
  loaded_ = ShownValue();
}

std::optional<int> ValueBox::Entry() const {
  const int index = box_->currentIndex();
  return index < 0 ? std::nullopt : std::optional<int>(index);
}

std::optional<int> ValueBox::ShownValue() const {
  return choices_ ? choices_->ValueAt(Entry()) : Entry();
}

void ValueBox::Fill(const ChoiceList& choices) {
  const QSignalBlocker quiet(box_);
  box_->clear();
  for (const std::string& entry : choices.Entries) box_->addItem(QString::fromStdString(entry));
  choices_ = choices;
}

void ValueBox::Show(std::optional<int> value) {
  std::optional<int> entry = value;
  if (choices_ && value) entry = choices_->EntryOf(*value);
  // A value without an entry clears the selection, as does entry 5 in a box of 5.
  box_->setCurrentIndex(entry && *entry < box_->count() ? *entry : -1);
}

}  // namespace kaldur::kit
