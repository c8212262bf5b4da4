#pragma once
// The coins pop-up's medal converter, as arithmetic on a screen's selection and
// the game manager's medal total. Selected medals leave the total at once, so
// while the converter is used selection + total equals the cap (the total when
// the pop-up opened). Converting pays 500 coins a medal.

namespace hover::game::converter {

inline constexpr int kCoinsPerMedal = 500;

// One more medal selected, while some are left and the cap is not reached.
inline void plus(int& selected, int cap, int& total) {
  if (selected != cap && total != 0) ++selected;
  if (total != 0) --total;
}

// One medal back from the selection to the total.
inline void minus(int& selected, int& total) {
  if (selected <= 0) return;
  --selected;
  ++total;
}

// The coins the selection is worth; the selection is spent.
inline int convert(int& selected) {
  const int coins = selected * kCoinsPerMedal;
  selected = 0;
  return coins;
}

// Medals selected and not converted; the selection is cleared. The caller adds
// them back to the total (and its stored key).
inline int unconverted(int& selected) {
  const int medals = selected;
  selected = 0;
  return medals;
}

}  // namespace hover::game::converter
