/*
 * Formats single HP-GL instructions as strings, without sending them or ending the line.
 */
#include "map/drawing/hpgl.h"

#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::drawing::hpgl {

std::string PositionLine(int x, int y, Positioning positioning) {
  std::string line = positioning == Positioning::kAbsolute ? "PA" : "PR";
  // A negative x puts its minus sign where the blank would stand; 0 counts as non-negative and
  // gives "PA 0,".
  if (x >= 0) {
    line += ' ';
  }
  line += std::to_string(x);
  line += ',';
  line += std::to_string(y);
  line += ';';
  return line;
}

std::string CircleLine(int radius) {
  // The radius is narrowed to 16 bits, so it must not exceed 32767.
  return "CI" + text::PrintedNumber(static_cast<std::int16_t>(radius)) + ",5;";
}

std::string SelectPenLine(int pen) {
  return "SP " + std::to_string(pen) + ";";
}

std::string LineTypeLine(int pattern, float length) {
  // Built on the first call and reused by later ones.
  static const text::UsingTemplate kTemplate("LT ##, ###.###;");
  return kTemplate(static_cast<std::int16_t>(pattern), length);
}

std::string SettingLine(std::string_view mnemonic, float value) {
  return std::string(mnemonic) + " " + text::NumberText(value) + ";";
}

}  // namespace orv::drawing::hpgl
