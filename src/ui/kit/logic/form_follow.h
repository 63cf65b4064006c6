#pragma once
// A form shown again after a command changed its record, or the lists behind it, from elsewhere
// on the page: each box the user changed since the record was loaded keeps what the user
// entered, and every other box shows what loading the record shows now.

namespace kaldur::kit {

template <class Box>
Box Follow(const Box& shown, const Box& loaded, const Box& fresh) {
  return shown == loaded ? fresh : shown;
}

}  // namespace kaldur::kit
