/*
 * Answers yes-or-no and picking questions about an entry from the class that ClassOfCode gives its
 * code, so the number ranges stay out of these rules.
 */
#include "map/database/code_rules.h"

#include "map/database/records.h"
#include "map/geometry/spline.h"

namespace orv::database {

bool IsAreaClass(CodeClass codeClass) {
  return codeClass == CodeClass::kArea || codeClass == CodeClass::kArea800;
}

bool IsLineClass(CodeClass codeClass) {
  return codeClass == CodeClass::kLine || codeClass == CodeClass::kSmoothedLine ||
         IsAreaClass(codeClass);
}

geometry::PickRule PickRuleOfCode(float code) {
  switch (ClassOfCode(code)) {
    case CodeClass::kSymbol:
    case CodeClass::kOrientedSymbol:
      return geometry::PickRule::kFirstPoint;
    case CodeClass::kSymbolSet:
    case CodeClass::kText:
      return geometry::PickRule::kAnyPoint;
    // Smoothed text lands here with lines and areas: it is picked by segments, unlike kText.
    default:
      return geometry::PickRule::kSegments;
  }
}

bool IsDrawnSmoothed(float code, std::size_t pointCount) {
  const CodeClass codeClass = ClassOfCode(code);
  // Smoothed text counts here although IsLineClass leaves it out; with too few points either class
  // is drawn unsmoothed.
  return (codeClass == CodeClass::kSmoothedLine || codeClass == CodeClass::kSmoothedText) &&
         pointCount >= geometry::kFewestSmoothedPoints;
}

}  // namespace orv::database
