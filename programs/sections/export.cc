/*
 * Turns a section into data base entries measured in plot inches and stores them.
 * SaveSectionAsDataBase asks the questions and passes the answers to WriteSectionDataBase, which
 * takes the corners from SectionCorners and the entries from SectionEntries and appends them in
 * order. InchFrame converts distances and elevations for both, so entries and corners share one
 * origin. The name question comes before the write, because AskDataBaseName also clears away a
 * pair that is to be replaced.
 */
#include "sections/export.h"

#include <string>

#include "map/console/replace_warning.h"
#include "map/console/yes_no.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "sections/dialogue.h"
#include "sections/orvprofile.h"
#include "sections/section_layout.h"
#include "text/keyboard_answer.h"

namespace orv::sections {
namespace {

using database::Point;

constexpr float kTick = 0.1F;
constexpr float kMark = 0.1F;
constexpr float kLabelGap = 0.1F;
constexpr std::size_t kTitleLength = 8;

// Maps section values to inches: distances are multiplied by the horizontal scale, elevations
// above the base divided by the vertical one. With base 1000, vertical scale 500 and offset 1,
// elevation 2000 lies at (2000 - 1000) / 500 + 1 = 3 inches. It holds a reference, so the layout
// must outlive it.
struct InchFrame {
  const SectionLayout& layout;
  float X(float distance) const { return distance * layout.horizontalScale + layout.xOffset; }
  float Y(float elevation) const {
    return (elevation - layout.base) / layout.verticalScale + layout.yOffset;
  }
};

Point P(float x, float y) {
  return {x, y};
}

/// Asks for the name until it is free or the user lets it be replaced.
std::string AskDataBaseName(platform::Console& console) {
  for (;;) {
    std::string name = text::Ask<std::string>(console, {.prompt = "ENTER DATA BASE NAME: "});
    // Either file of the pair is enough to make the name taken.
    if (!platform::FileExists(name + ".NDX") && !platform::FileExists(name + ".LSF"))
      return name;
    console::WarnThatDataBaseExists(console, name);
    if (console::AskYesNo(console, console::kContinueQuestion)) {
      // One of the two may be missing, so each is tested before it is deleted.
      for (const char* extension : {".NDX", ".LSF"}) {
        if (platform::FileExists(name + extension))
          platform::DeleteFile(name + extension);
      }
      return name;
    }
  }
}

}  // namespace

std::vector<SectionEntry> SectionEntries(const Section& section, const SectionLayout& layout) {
  const InchFrame f{layout};
  const float left = layout.xOffset;
  const float bottom = layout.yOffset;
  const float right = f.X(LastDistance(section));
  const float top = f.Y(layout.top);
  const std::vector<float> ticks = TickElevations(layout);
  std::vector<SectionEntry> entries;
  // Runs down the left side, along the bottom and up the right side; the top edge stays open.
  entries.push_back({{91, 0, 0}, {P(left, top), P(left, bottom), P(right, bottom), P(right, top)}});
  for (const float e : ticks)
    entries.push_back({{92, 0, 0}, {P(left - kTick, f.Y(e)), P(left, f.Y(e))}});
  for (const float e : ticks)
    entries.push_back({{92, 0, 0}, {P(right, f.Y(e)), P(right + kTick, f.Y(e))}});
  entries.push_back({{192, layout.base, 0}, {P(right + kLabelGap, bottom)}});
  entries.push_back({{192, layout.top, 0}, {P(right + kLabelGap, top)}});
  for (const SectionPoint& c : section.contacts) {
    const float x = f.X(c.distance);
    const float y = f.Y(c.elevation);
    entries.push_back({{93, layout.top, 0}, {P(x, y), P(x, y + kMark)}});
  }
  SectionEntry profile{{94, layout.top, 0}, {}};
  for (const SectionPoint& p : section.profile)
    profile.points.push_back(P(f.X(p.distance), f.Y(p.elevation)));
  entries.push_back(std::move(profile));
  if (layout.gradients) {
    // Starts at 1 because each gradient looks back at the point before.
    for (std::size_t i = 1; i < section.profile.size(); ++i) {
      const Gradient gradient = PercentGradient(section, i);
      if (!gradient.defined)
        continue;
      const SectionPoint& p = section.profile[i];
      entries.push_back(
          {{194, RoundHalfEven(gradient.percent), 90}, {P(f.X(p.distance), f.Y(p.elevation))}});
    }
  }
  return entries;
}

database::Corners SectionCorners(const Section& section, const SectionLayout& layout) {
  const InchFrame f{layout};
  // One inch beyond the frame: last distance 6 at scale 1 with offset 1 gives 6 + 1 + 1 = 8.
  const float right = f.X(LastDistance(section)) + 1;
  const float top = f.Y(layout.top) + 1;
  return {P(0, top), P(0, 0), P(right, 0), P(right, top)};
}

void WriteSectionDataBase(const std::string& name, const std::string& title, const Section& section,
                          const SectionLayout& layout) {
  database::DataBaseHeader header;
  header.title = title;
  header.title.resize(kTitleLength, ' ');
  header.corners = SectionCorners(section, layout);
  database::MapDataBase dataBase =
      database::MapDataBase::Create(name, database::Units::kCartesian, header);
  database::DataBaseWriter writer(dataBase);
  float lastFirst = writer.counts().reservedValue;
  for (const SectionEntry& entry : SectionEntries(section, layout)) {
    // Read before Append moves the count on: with 40 as the last point record, the entry starts at
    // 41. After the loop the value left is that of the last entry.
    lastFirst = static_cast<float>(writer.counts().lastPointRecord + 1);
    writer.Append(entry.values, entry.points);
  }
  writer.SetReservedValue(lastFirst);
  writer.Finish(database::HeaderScope::kIndexOnly);
}

void SaveSectionAsDataBase(platform::Console& console, const SectionState& state) {
  console.display.Clear();
  if (state.section.profile.empty()) {
    Refuse(console, kNoProfile);
    return;
  }
  SectionLayout layout = AskSectionLayout(console);
  layout.gradients = AskGradients(console);
  const std::string name = AskDataBaseName(console);
  const std::string title = text::Ask<std::string>(console, {.prompt = "ENTER TITLE: "});
  try {
    WriteSectionDataBase(name, title, state.section, layout);
  } catch (const std::runtime_error& error) {
    Refuse(console,
           std::string("AN ERROR HAS OCCURRED WRITING DATA BASE ") + name + ": " + error.what());
  }
}

}  // namespace orv::sections
