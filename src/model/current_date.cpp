/*
 * Adds whole elapsed days to the start date, then carries at most one month and one year.
 */
#include "model/current_date.h"

namespace kaldur {

GameDate CurrentDate(const PlayerStateRecord& player, FileKind kind) {
  const int elapsed = kind == FileKind::Scenario ? 0 : player.ElapsedEighths;
  const int days = elapsed / 8;  // towards zero
  GameDate d{player.StartYear + days / 360, player.StartMonth + (days % 360) / 30,
             player.StartDay + days % 30};
  if (d.Day < 1) {
    d.Day += 30;
    d.Month -= 1;
  } else if (d.Day > 30) {
    // Start day 25 plus 10 days gives 35, which becomes day 5 of the next month.
    d.Day -= 30;
    d.Month += 1;
  }
  if (d.Month < 1) {
    d.Month += 12;
    d.Year -= 1;
  } else if (d.Month > 12) {
    d.Month -= 12;
    d.Year += 1;
  }
  return d;
}

}  // namespace kaldur
