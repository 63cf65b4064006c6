/*
 * Builds the texts behind the person selectors and keeps the self-created persons' entries in step
 * with the game state. Each family's list is filled once from the rosters, one entry per person in
 * number order, so an entry's index is the person it stands for. A later refresh overwrites only
 * the self-created range in the three models and leaves their length alone.
 */
#include "ui/core/person_selectors.h"

#include <string>

#include "charset/gbk_text.h"
#include "charset/japanese_names.h"

namespace kaldur {

namespace {

const QString kNoPersonText = QStringLiteral("无");
const QString kNewPersonText = QStringLiteral("新");
const QString kUnnamedText = QStringLiteral("--");

QString Numbered(int person, const QString& name) { return QString::number(person) + u'.' + name; }

}  // namespace

QStringList StartEntries(SelectorFamily family, const PersonRosters& rosters) {
  QStringList entries;
  entries.reserve(kSelectorEntries);
  for (int n = 0; n < kFirstCreatedPerson; ++n) {
    // A roster may be shorter than this range: a missing historical name leaves just the number
    // and dot, while the plain family shows "--", as for person 305 when the roster holds 305
    // names.
    if (family == SelectorFamily::Numbered)
      entries << Numbered(n, rosters.Historical.value(n));
    else
      entries << (n < rosters.Plain.size() ? rosters.Plain[n] : kUnnamedText);
  }
  for (int n = kFirstCreatedPerson; n <= kLastCreatedPerson; ++n) {
    const QString name = kNewPersonText + QString::number(n - kFirstCreatedPerson + 1);
    entries << (family == SelectorFamily::Numbered ? Numbered(n, name) : name);
  }
  // Has to continue exactly where the created persons end, since a gap would shift every later
  // index; person 760 takes special name 0.
  for (int n = kFirstSpecialPerson; n < kPersonCount; ++n) {
    const QString name = rosters.Special.value(n - kFirstSpecialPerson);
    entries << (family == SelectorFamily::Numbered ? Numbered(n, name) : name);
  }
  entries << kNoPersonText;
  return entries;
}

QString CreatedPersonName(const GameState& game, int person) {
  return QString::fromStdString(NameFieldToUtf8(game.Person.Surname[person]) +
                                NameFieldToUtf8(game.Person.GivenName[person]));
}

PersonSelectorModels::PersonSelectorModels(const PersonRosters& rosters)
    : nameSource_(StartEntries(SelectorFamily::NameSource, rosters)),
      plain_(StartEntries(SelectorFamily::Plain, rosters)),
      numbered_(StartEntries(SelectorFamily::Numbered, rosters)) {}

PersonListModel& PersonSelectorModels::Of(SelectorFamily family) {
  // as_const selects the const overload; without it this function would call itself endlessly.
  // Casting the const away is valid because the object here is not const.
  return const_cast<PersonListModel&>(std::as_const(*this).Of(family));
}

const PersonListModel& PersonSelectorModels::Of(SelectorFamily family) const {
  switch (family) {
    case SelectorFamily::NameSource:
      return nameSource_;
    case SelectorFamily::Plain:
      return plain_;
    case SelectorFamily::Numbered:
      break;
  }
  return numbered_;
}

void RefreshNewPersonNames(const GameState& game, PersonSelectorModels& models) {
  QStringList bare;
  QStringList numbered;
  for (int n = kFirstCreatedPerson; n <= kLastCreatedPerson; ++n) {
    QString name = CreatedPersonName(game, n);
    // Happens only when surname and given name are both empty: slot 650 becomes "新0", and "650.新0"
    // in the lists with numbers.
    if (name.isEmpty()) name = kNewPersonText + QString::number(n - kFirstCreatedPerson);
    bare << name;
    numbered << Numbered(n, name);
  }
  models.Of(SelectorFamily::NameSource).SetEntries(kFirstCreatedPerson, bare);
  models.Of(SelectorFamily::Plain).SetEntries(kFirstCreatedPerson, numbered);
  models.Of(SelectorFamily::Numbered).SetEntries(kFirstCreatedPerson, numbered);
}

std::vector<std::string> PlainNameTexts(const PersonSelectorModels& models) {
  const PersonListModel& source = models.Of(SelectorFamily::NameSource);
  std::vector<std::string> names(source.rowCount());
  for (int n = 0; n < source.rowCount(); ++n) names[n] = source.Entry(n).toStdString();
  return names;
}

}  // namespace kaldur
