/*
 * Draws small portraits from nothing but their face numbers and packs portrait records into the
 * two archive layouts. DrawnFace hashes the number into a set of Looks, loads the palette for them
 * and then paints shapes on a Canvas from back to front, so a later shape covers an earlier one.
 * The canvas works directly in the bytes of a FaceRecord, which the archive writers copy
 * unchanged. No random source is used, so a number gives the same picture on every run.
 */
#include "demo_faces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "portraits/face_numbers.h"

namespace kaldur::demo {

namespace pt = portraits;

namespace {

constexpr int kWidth = pt::kFaceWidth;
constexpr int kHeight = pt::kFaceHeight;
constexpr std::string_view kMark = "KALDUR DEMO FACES";

// The palette entries a drawn face uses; entries from kBackdrop on hold the background's shades
// from top to bottom, the others stay black.
enum Slot : std::uint8_t {
  kInk,
  kPaper,
  kSkin,
  kSkinShade,
  kHair,
  kLips,
  kCloth,
  kClothShade,
  kEyeWhite,
  kIris,
  kBackdrop = 16,
};
constexpr int kBackdropShades = 16;

struct Rgb {
  std::uint8_t R, G, B;
};

constexpr Rgb kBackdrops[] = {{70, 110, 160}, {60, 120, 70},  {130, 50, 50},   {100, 80, 140},
                              {180, 140, 60}, {50, 130, 130}, {120, 120, 120}, {40, 50, 100}};
constexpr Rgb kSkins[] = {{255, 224, 189}, {241, 194, 125}, {224, 172, 105},
                          {198, 134, 66},  {141, 85, 36},   {255, 205, 148}};
constexpr Rgb kHairs[] = {{25, 20, 20},    {70, 40, 20},    {115, 75, 35},
                          {150, 150, 150}, {230, 230, 225}, {140, 50, 20}};
constexpr Rgb kCloths[] = {{170, 30, 30},  {40, 60, 170}, {40, 120, 50},   {110, 40, 130},
                           {200, 160, 40}, {35, 35, 40},  {220, 215, 200}, {30, 120, 120}};
constexpr Rgb kIrises[] = {{40, 30, 20}, {50, 90, 150}, {60, 110, 60}};

// Digits 0-9, five rows of three pixels, the high bit of each row on the left.
constexpr std::uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
constexpr int kDigitScale = 2;

// Spreads the bits of a face number over the whole word, so that neighbouring numbers differ.
std::uint32_t Hash(int face) {
  // Unsigned arithmetic wraps, so a negative number is accepted too. Odd multipliers and
  // xor-shifts can be undone, so two different numbers never share a hash.
  auto x = static_cast<std::uint32_t>(face) * 0x9E3779B1U + 0x7F4A7C15U;
  x ^= x >> 16;
  x *= 0x85EBCA6BU;
  x ^= x >> 13;
  x *= 0xC2B2AE35U;
  x ^= x >> 16;
  return x;
}

// What a face looks like, each choice taken from a few bits of the hash.
struct Looks {
  int Backdrop, Skin, Hair, HairStyle, Beard, Cloth, Iris;
  double FaceRadius;  // horizontal; the vertical one is fixed
  int EyeGap;         // from the middle to each eye
  int MouthHalf;
};

Looks LooksOf(int face) {
  std::uint32_t h = Hash(face);
  // Takes the remainder as the choice and passes the quotient on: h = 100 with 8 choices gives 4
  // and leaves 12. The calls below must keep their order, since a new or moved one changes the
  // choices after it. Together they tell about 2.2 million looks apart, far fewer than the 2^32
  // hashes.
  const auto pick = [&h](std::size_t choices) {
    const auto value = static_cast<int>(h % choices);
    h /= static_cast<std::uint32_t>(choices);
    return value;
  };
  Looks looks{};
  looks.Backdrop = pick(std::size(kBackdrops));
  looks.Skin = pick(std::size(kSkins));
  looks.Hair = pick(std::size(kHairs));
  looks.HairStyle = pick(4);
  looks.Beard = pick(3);
  looks.Cloth = pick(std::size(kCloths));
  looks.Iris = pick(std::size(kIrises));
  looks.FaceRadius = 13 + pick(3);
  looks.EyeGap = 5 + pick(3);
  looks.MouthHalf = 2 + pick(3);
  return looks;
}

Rgb Scaled(Rgb c, double factor) {
  const auto part = [factor](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v * factor), 0L, 255L));
  };
  return {part(c.R), part(c.G), part(c.B)};
}

class Canvas {
 public:
  void Set(int x, int y, std::uint8_t slot) {
    // Pixels outside the picture are dropped; without this an x of 64 would land at the start of
    // the next row.
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) record_[y * kWidth + x] = slot;
  }

  // Every pixel whose centre lies inside the ellipse and for which `where(x, y)` holds.
  template <typename Where>
  void Ellipse(double cx, double cy, double rx, double ry, std::uint8_t slot, Where where) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // The half moves to the pixel's centre. With cx 32 and rx 13, pixel 19 is at -12.5 / 13
        // and inside near the middle row, pixel 18 at -13.5 / 13 and outside.
        const double dx = (x + 0.5 - cx) / rx;
        const double dy = (y + 0.5 - cy) / ry;
        if (dx * dx + dy * dy <= 1 && where(x, y)) Set(x, y, slot);
      }
  }
  void Ellipse(double cx, double cy, double rx, double ry, std::uint8_t slot) {
    Ellipse(cx, cy, rx, ry, slot, [](int, int) { return true; });
  }

  void Rect(int x0, int y0, int x1, int y1, std::uint8_t slot) {  // x1, y1 excluded
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Set(x, y, slot);
  }

  void Number(int x, int y, int value) {
    const std::string digits = std::to_string(value);
    const int advance = 4 * kDigitScale;
    // The white plate comes first, so that the digits stand out on the backdrop. Each digit takes
    // 8 pixels, 6 of glyph and 2 of gap, so 2000 needs a plate 34 wide and 14 high.
    Rect(x, y, x + 2 + advance * static_cast<int>(digits.size()), y + 7 * kDigitScale, kPaper);
    for (std::size_t i = 0; i < digits.size(); ++i) {
      if (digits[i] < '0' || digits[i] > '9') continue;  // a minus sign stays blank
      const auto& glyph = kDigits[digits[i] - '0'];
      const int left = x + 2 + advance * static_cast<int>(i);
      // Bit 2 is the left column: a row value of 6, binary 110, inks the left and middle ones.
      for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
          if ((glyph[row] >> (2 - column) & 1) != 0)
            Rect(left + column * kDigitScale, y + kDigitScale + row * kDigitScale,
                 left + (column + 1) * kDigitScale, y + kDigitScale + (row + 1) * kDigitScale,
                 kInk);
    }
  }

  void SetColour(int slot, Rgb c) {
    std::uint8_t* entry = record_.data() + pt::kFacePixelBytes + std::ptrdiff_t{4} * slot;
    // The palette follows the pixels with four bytes an entry, so slot 16 starts 64 bytes into it.
    // Slots that are not set stay black because record_ starts as zeros.
    entry[0] = c.B;
    entry[1] = c.G;
    entry[2] = c.R;
    entry[3] = 0;
  }

  const FaceRecord& Record() const { return record_; }

 private:
  FaceRecord record_{};
};

void PutLE32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  // Overwrites four existing bytes, the lowest first: 2000 becomes D0 07 00 00.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> MainArchiveBytes(std::span<const FaceRecord> records) {
  std::vector<std::uint8_t> bytes(pt::kMainRecordsStart, 0);
  std::copy(kMark.begin(), kMark.end(), bytes.begin());
  for (const FaceRecord& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
  return bytes;
}

std::vector<std::uint8_t> ExtraArchiveBytes(std::span<const FaceRecord> records, int entryCount) {
  // The index is sized for all records up front, so that they can be appended behind it. With two
  // records it ends at 316 + 240 = 556, which is the offset of the first one.
  const std::size_t indexEnd = pt::kExtraIndexStart + pt::kExtraIndexStride * records.size();
  std::vector<std::uint8_t> bytes(indexEnd, 0);
  std::copy(kMark.begin(), kMark.end(), bytes.begin() + 16);  // behind the entry count
  PutLE32(bytes, pt::kExtraCountAt, static_cast<std::uint32_t>(entryCount));
  for (std::size_t k = 0; k < records.size(); ++k) {
    // The current size is where the next record will start, so it must be read before the insert.
    PutLE32(bytes, pt::kExtraIndexStart + pt::kExtraIndexStride * k,
            static_cast<std::uint32_t>(bytes.size()));
    bytes.insert(bytes.end(), records[k].begin(), records[k].end());
  }
  return bytes;
}

FaceRecord DrawnFace(int face) {
  const Looks looks = LooksOf(face);
  Canvas c;
  c.SetColour(kInk, {0, 0, 0});
  c.SetColour(kPaper, {255, 255, 255});
  c.SetColour(kSkin, kSkins[looks.Skin]);
  c.SetColour(kSkinShade, Scaled(kSkins[looks.Skin], 0.8));
  c.SetColour(kHair, kHairs[looks.Hair]);
  c.SetColour(kLips, Scaled(kSkins[looks.Skin], 0.6));
  c.SetColour(kCloth, kCloths[looks.Cloth]);
  c.SetColour(kClothShade, Scaled(kCloths[looks.Cloth], 0.6));
  c.SetColour(kEyeWhite, {245, 245, 240});
  c.SetColour(kIris, kIrises[looks.Iris]);
  for (int i = 0; i < kBackdropShades; ++i)
    c.SetColour(kBackdrop + i, Scaled(kBackdrops[looks.Backdrop], 1.2 - 0.04 * i));

  // With 80 rows and 16 shades, row y gets shade y / 5: rows 0 to 4 use slot 16, rows 75 to 79
  // slot 31.
  for (int y = 0; y < kHeight; ++y)
    c.Rect(0, y, kWidth, y + 1,
           static_cast<std::uint8_t>(kBackdrop + y * kBackdropShades / kHeight));

  constexpr double cx = kWidth / 2.0;
  constexpr double cy = 38;
  constexpr double ry = 20;
  const double rx = looks.FaceRadius;
  const bool longHair = looks.HairStyle == 2;
  if (longHair) c.Ellipse(cx, cy, rx + 4, 26, kHair, [](int, int y) { return y < 60; });

  // Shoulders with a V-shaped neckline, and the neck.
  c.Ellipse(cx, 94, 31, 28, kClothShade);
  // A slightly smaller ellipse leaves the darker one as an outline; the face below is rimmed the
  // same way.
  c.Ellipse(cx, 94, 29, 26, kCloth);
  c.Rect(27, 50, 37, 70, kSkinShade);
  c.Ellipse(cx, 64, 6, 12, kSkin, [](int, int y) { return y >= 66; });

  // Ears, then the face with a shaded rim.
  c.Ellipse(cx - rx, cy + 1, 2.5, 4.5, kSkinShade);
  c.Ellipse(cx + rx, cy + 1, 2.5, 4.5, kSkinShade);
  c.Ellipse(cx, cy, rx, ry, kSkinShade);
  c.Ellipse(cx, cy, rx - 1, ry - 1, kSkin);

  // Hair: short, with a topknot, long (its back drawn above) or a high, receding line.
  const int hairline = looks.HairStyle == 3 ? 22 : 28;
  // Above the hairline the whole cap is hair; from there down to row 34 only the outer strips are
  // kept, beside the face.
  c.Ellipse(cx, cy - 2, rx + 2, ry + 2, kHair, [&](int x, int y) {
    return y < hairline || (y < 35 && std::abs(x + 0.5 - cx) > rx - 2.5);
  });
  if (looks.HairStyle == 1) c.Ellipse(cx, 14, 5, 5, kHair);

  // Brows, eyes and nose.
  for (const int side : {-1, 1}) {
    // The extra 1 on the left makes the pair symmetric about x = 32: with a gap of 5 the irises
    // are in columns 26 and 37, both 5.5 from the middle.
    const int eye = static_cast<int>(cx) + side * looks.EyeGap - (side < 0 ? 1 : 0);
    c.Rect(eye - 2, 31, eye + 3, 32, kHair);
    c.Rect(eye - 1, 34, eye + 2, 36, kEyeWhite);
    c.Rect(eye, 34, eye + 1, 36, kIris);
  }
  c.Rect(31, 37, 33, 42, kSkinShade);
  c.Rect(30, 42, 34, 43, kSkinShade);

  // A moustache or a full beard, then the mouth on top.
  const int mouth = 47;
  if (looks.Beard == 1)
    c.Rect(31 - looks.MouthHalf - 1, mouth - 2, 33 + looks.MouthHalf + 1, mouth - 1, kHair);
  if (looks.Beard == 2) {
    // The first part follows the inner outline of the face; the second reaches row 63, past the
    // chin at 58.
    c.Ellipse(cx, cy, rx - 1, ry - 1, kHair, [](int, int y) { return y >= 44; });
    c.Ellipse(cx, 56, rx - 5, 8, kHair);
  }
  c.Rect(31 - looks.MouthHalf, mouth, 33 + looks.MouthHalf, mouth + 1, kLips);
  c.Set(30 - looks.MouthHalf, mouth - 1, kLips);
  c.Set(33 + looks.MouthHalf, mouth - 1, kLips);

  c.Number(1, 1, face);
  return c.Record();
}

std::vector<FaceRecord> DrawnFaces(int first, int end) {
  std::vector<FaceRecord> records;
  // Numbers without a portrait leave no gap, so an index in the result is a position and not a
  // face number.
  for (int face = first; face < end; ++face)
    if (pt::HasPortraitNumber(face)) records.push_back(DrawnFace(face));
  return records;
}

}  // namespace kaldur::demo
