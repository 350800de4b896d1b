/*
 * Lists the entries of the current data base on the screen or the printer, one code at a time or
 * all together. ListDatabase opens the data base read only, chooses one text sink and writes the
 * heading once, then alternates between asking for a code and a ListCode pass over the entries.
 * Listing lines go through that sink, so both outputs share the same templates, while prompts and
 * failure messages go to the display. A device or data base failure during a pass ends the whole
 * listing after a key.
 */
#include "main/listing.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "main/data_base_dialogue.h"
#include "map/console/pause_key.h"
#include "map/console/text_screen.h"
#include "map/console/yes_no.h"
#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "projection/geodetic_text.h"
#include "text/keyboard_answer.h"
#include "text/numbers.h"
#include "text/plain_write.h"
#include "text/using_template.h"

namespace orv::orvane {
namespace {

using database::Units;

// Each pair of backslashes is a text field as wide as the pair with its blanks: 8 characters for
// the name, 10 for MM-DD-YYYY and 8 for HH:MM:SS.
constexpr std::string_view kPrinterHeader = "\\      \\ (\\        \\ \\      \\)";
constexpr std::string_view kTitleLine = "\\              \\  NO. ENTRIES=#####";
constexpr std::string_view kGeodeticCorners =
    "\\   \\   \\          \\  \\          \\  \\   \\   \\          \\   \\          \\";
constexpr std::string_view kCartesianCorners =
    "\\   \\    #####.###     #####.###   ---- \\   \\    #####.###     #####.###";
constexpr std::string_view kEntryLine = "#####  ### ###### ###### ####";
constexpr std::string_view kDeletedLine = "#####  ### ###### ###### #### DELETED";
constexpr std::string_view kPointLine =
    "                \\          \\ \\          \\            \\          \\ \\          \\";
// A live entry takes two lines, so a full page is at most 20 lines below the two column headings,
// and the key prompt still fits on a 25-row screen.
constexpr int kEntriesPerPage = 10;

void WriteLine(text::TextSink& out, std::string_view line) {
  out.Write(line);
  out.EndLine();
}

// Pads with a zero, so 7 gives "07" and the date and time keep the widths their template fields
// expect.
std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string PrinterHeader(std::string_view name, const platform::DateTime& now) {
  char year[8];
  std::snprintf(year, sizeof year, "%04d", now.year);
  const std::string date = TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + year;
  const std::string time =
      TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
  return text::FormatUsing(kPrinterHeader, name, date, time);
}

// The two coordinates as text, latitude first for a geodetic data base; other units give the
// stored pair as plain numbers, narrowed to float.
std::pair<std::string, std::string> PointTexts(Units units, database::Point p) {
  if (units == Units::kGeodetic) {
    return {projection::FormatGeodeticCoordinate(projection::Axis::kLatitude, p.latitude()),
            projection::FormatGeodeticCoordinate(projection::Axis::kLongitude, p.longitude())};
  }
  return {text::NumberText(static_cast<float>(p.first)),
          text::NumberText(static_cast<float>(p.second))};
}

void WriteHeading(text::TextSink& out, const database::MapDataBase& dataBase,
                  const database::DataBaseHeader& header) {
  WriteLine(out, text::FormatUsing(kTitleLine, header.title,
                                   static_cast<float>(header.index.entryCount)));
  const std::string_view pattern =
      dataBase.units() == Units::kGeodetic ? kGeodeticCorners : kCartesianCorners;
  WriteLine(out, CornerLine(dataBase.units(), header.corners, true, pattern));
  WriteLine(out, CornerLine(dataBase.units(), header.corners, false, pattern));
}

void WriteColumnHeadings(text::TextSink& out, Units units) {
  WriteLine(out, "ENTRY CODE   P1     P2   NO.PTS");
  WriteLine(out, units == Units::kGeodetic
                     ? "                  LAT/LON FIRST PT                    LAT/LON LAST POINT"
                     : "                    X/Y   FIRST PT                      X/Y   LAST POINT");
}

/// Writes the entry's lines.
void WriteEntry(text::TextSink& out, const database::MapDataBase& dataBase,
                const database::IndexEntry& entry) {
  const database::IndexEntryRecord& record = entry.record;
  const auto number = static_cast<float>(entry.number);
  const auto count = static_cast<float>(record.storedCount());
  // Returns before any point is read: RecoverEntries takes a negative firstRecord for a deleted
  // entry, and that is no record number to give to ReadPoint.
  if (record.isDeleted()) {
    WriteLine(out,
              text::FormatUsing(kDeletedLine, number, record.code, record.p1, record.p2, count));
    return;
  }
  WriteLine(out, text::FormatUsing(kEntryLine, number, record.code, record.p1, record.p2, count));
  // An entry that is neither deleted nor live keeps its first line alone, without a point line.
  if (record.isLive()) {
    const auto [firstA, firstB] =
        PointTexts(dataBase.units(), dataBase.ReadPoint(record.firstRecord));
    const auto [lastA, lastB] = PointTexts(dataBase.units(), dataBase.ReadPoint(record.lastRecord));
    WriteLine(out, text::FormatUsing(kPointLine, firstA, firstB, lastA, lastB));
  }
}

/// Names the damaged entries of the code asked for on the listing itself, so that a printed
/// listing says what it lacks, in rows of the screen's width.
void WriteLeftOut(text::TextSink& out, const database::DamageReport& damage) {
  constexpr int kListingWidth = 80;
  for (const std::string& sentence : damage.Messages()) {
    for (const std::string& row : console::MessageRows(sentence, kListingWidth))
      WriteLine(out, row);
  }
}

// kCompleted leads back to the code prompt; kQuit ends the whole listing.
enum class ListingEnd { kCompleted, kQuit };

/// One pass over the entries for `code` (negative: all codes).
ListingEnd ListCode(platform::Console& console, console::PauseKeyHandler& pause,
                    text::TextSink& out, bool onScreen, const database::MapDataBase& dataBase,
                    float code) {
  platform::Display& display = console.display;
  display.Clear();
  WriteColumnHeadings(out, dataBase.units());
  int listed = 0;
  int onPage = 0;
  // Filled while the loop below walks the entries, so it can be written out only after the loop.
  // It is new for each pass, so one code's listing does not carry over the damage met under
  // another.
  database::DamageReport damage;
  const database::EntryWalk walk{.take = database::EntryTake::kEveryButDamaged,
                                 .selected = [code](const database::IndexEntryRecord& record) {
                                   // Zero never gets here, because ListDatabase takes it as the
                                   // end. The comparison is exact: 12.5 selects only entries
                                   // stored with 12.5.
                                   return code < 0 || record.code == code;
                                 }};
  for (const database::IndexEntry& entry : dataBase.Entries(damage, walk)) {
    WriteEntry(out, dataBase, entry);
    ++listed;
    // Printer output is not paged. On the screen 23 entries stop after the 10th and the 20th;
    // exactly 10 also stop once, and the total then stands alone under fresh headings.
    if (onScreen && ++onPage == kEntriesPerPage) {
      onPage = 0;
      display.Print("Hit any key to continue Q to QUIT");
      display.NewLine();
      if (console.keyboard.ReadKey().Upper() == platform::Key::Character('Q'))
        return ListingEnd::kQuit;
      display.Clear();
      WriteColumnHeadings(out, dataBase.units());
    }
    // Asked once for each entry listed, on the printer too; entries the selection passes over do
    // not reach it.
    if (pause.QuitRequested())
      return ListingEnd::kQuit;
  }
  // Reached only when the walk ran to its end, so a listing that was quit shows neither the
  // damaged entries nor a total.
  WriteLeftOut(out, damage);
  text::PrintLine(out, "NO. OF ENTRIES OF THIS TYPE = ", static_cast<float>(listed));
  return ListingEnd::kCompleted;
}

}  // namespace

void ListDatabase(platform::Console& console, platform::Printer& printer,
                  const CurrentDataBase& current) {
  platform::Display& display = console.display;
  display.Clear();
  std::optional<database::MapDataBase> dataBase =
      ReopenDatabase(console, current, database::MapDataBase::Access::kReadOnly);
  if (!dataBase)
    return;
  const database::DataBaseHeader header = dataBase->header();
  // Any answer but P lists on the screen.
  const bool onPrinter = console::AskLetter(console, "PRINT ON SCREEN OR PRINTER (S/p): ") == "P";
  display.Locate(25, 1);
  display.Print("FUNCTION KEY 9 TO PAUSE, THEN Q TO QUIT, RETURN TO CONTINUE");
  display.Locate(1, 1);

  text::DisplaySink screen(display);
  text::PrinterSink paper(printer);
  text::TextSink& out = onPrinter ? static_cast<text::TextSink&>(paper) : screen;
  try {
    if (onPrinter)
      WriteLine(out, PrinterHeader(current.name, console.clock.Now()));
    WriteHeading(out, *dataBase, header);
    // The pause handler lives for one round, so it is gone before a catch block below waits for
    // its key.
    for (;;) {
      // F9 is armed from the code prompt on, so that a press typed ahead of the listing
      // pauses it after its first entry.
      console::PauseKeyHandler pause(console.keyboard);
      const auto code =
          text::Ask<float>(console, {.prompt = "ENTER CODE(-1 FOR ALL, 0 TO QUIT): "});
      if (code == 0)
        return;
      if (ListCode(console, pause, out, !onPrinter, *dataBase, code) == ListingEnd::kQuit)
        return;
    }
  } catch (const platform::DeviceError& failure) {
    display.Clear();
    display.Locate(2, 1);  // the key prompt on the last row scrolls the screen by one row
    if (onPrinter) {
      display.Print("THE LISTING COULD NOT BE PRINTED WHOLE");
      display.NewLine();
    }
    display.Print(failure.what());
    display.NewLine();
    console::WaitAnyKey(console);
  } catch (const database::DataBaseError& failure) {
    // The screen is not cleared here, so the message follows the rows already listed.
    display.NewLine();
    display.Print(failure.what());
    display.NewLine();
    console::WaitAnyKey(console);
  }
}

}  // namespace orv::orvane
