/*
 * Holds a colour as three bytes and converts it to and from a packed 0xRRGGBB number: 0x102030
 * gives Red 16, Green 32 and Blue 48, and Value packs them back.
 */
#pragma once
// An RGB colour, as the framework writes it: RGB(255, 214, 152) or Color(0xFFD698).
#include <cstdint>

struct Color {
  uint8_t Red = 0, Green = 0, Blue = 0;

  constexpr Color() = default;
  // Bits above the lowest 24 are dropped.
  constexpr explicit Color(uint32_t rgb) : Red((rgb >> 16) & 0xFF), Green((rgb >> 8) & 0xFF), Blue(rgb & 0xFF) {}
  // Each part is cast to a byte, so a value outside 0 to 255 wraps: 256 becomes 0 and -1 becomes
  // 255.
  constexpr Color(int red, int green, int blue)
      : Red(static_cast<uint8_t>(red)), Green(static_cast<uint8_t>(green)), Blue(static_cast<uint8_t>(blue)) {}
  constexpr uint32_t Value() const { return (uint32_t(Red) << 16) | (uint32_t(Green) << 8) | Blue; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color RGB(int red, int green, int blue) { return Color(red, green, blue); }
