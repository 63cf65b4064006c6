#pragma once
// The colour box of the forces page: entry 0 stands for no force, entry s + 1 for force slot s
// (a force's colour is its slot number).

#include <array>
#include <cstdint>

namespace kaldur {

struct ForceColor {
  const char* Label;
  uint32_t Rgb;  // 0xRRGGBB
};

inline constexpr std::array<ForceColor, 51> kForceColors{{
    {"--", 0xFAFAFA}, {"00", 0x2929E6}, {"01", 0x397800}, {"02", 0xD00128}, {"03", 0xF7F700},
    {"04", 0xE888EF}, {"05", 0x686868}, {"06", 0xB07888}, {"07", 0x58C7EE}, {"08", 0x190148},
    {"09", 0xE04801}, {"10", 0xBFA7E6}, {"11", 0xD0D009}, {"12", 0x976700}, {"13", 0xC0A868},
    {"14", 0x70014F}, {"15", 0xC7DF96}, {"16", 0x3F3FA6}, {"17", 0x511900}, {"18", 0xC0F788},
    {"19", 0xC80998}, {"20", 0xFF0182}, {"21", 0x803901}, {"22", 0xB0E7D7}, {"23", 0x9898E7},
    {"24", 0x7068E6}, {"25", 0x989060}, {"26", 0xE8E8C8}, {"27", 0x7850B0}, {"28", 0xC86901},
    {"29", 0xF0B890}, {"30", 0x697159}, {"31", 0xF87941}, {"32", 0xF9AD00}, {"33", 0x4C4B2D},
    {"34", 0x00A67C}, {"35", 0xFF7C93}, {"36", 0x5070A9}, {"37", 0xEAE97F}, {"38", 0xE1C99B},
    {"39", 0x2A8BEA}, {"40", 0x000091}, {"41", 0x7CF9FB}, {"42", 0x5FBE62}, {"43", 0x000030},
    {"44", 0xD19147}, {"45", 0x004F00}, {"46", 0xFF0000}, {"47", 0x659A9E}, {"48", 0x7CA100},
    {"49", 0x36FF96},
}};

}  // namespace kaldur
