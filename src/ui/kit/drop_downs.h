#pragma once
// Drop-downs as users and assistive tools meet them. A drop-down's accessible name would be its
// current entry, so a screen reader could not find "军团" by name: every drop-down gets its
// caption (the text of the label whose buddy it is). And a drop-down's list drops down as many
// entries as the box says (`maxVisibleItems`), instead of filling the screen as some styles do,
// and is at least as wide as its widest entry, however narrow the box.

class QWidget;

namespace kaldur::kit {

// Every drop-down below `page` that is a label's buddy takes that label's text (without its
// mnemonic "&") as its accessible name, unless the layout gave it one.
void GiveDropDownsTheirCaptions(QWidget* page);

// Makes the application's style keep drop-down lists at their length (the style it had for
// everything else) and widen each list, as it is shown, to its widest entry. The widest entry of
// a list is measured once after each change of its entries, for all boxes that show the list.
// Once per application, before the first window is built: restyling widgets one by one costs
// more than building them.
void KeepDropDownLengths();

}  // namespace kaldur::kit
