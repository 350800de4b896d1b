/*
 * Asks for a data base name in a loop and hands back an open data base, or std::nullopt once the
 * name is left empty. The input side opens existing files and reads their header before returning.
 * The output side needs that input data base first, because its name goes to the prompt and its
 * title, corners and units go into the new files. A DeviceError from opening or creating is shown
 * and leads to another round of the loop.
 */
#include "polygon/data_bases.h"

#include <string>

#include "map/console/error_handlers.h"
#include "map/console/prompts.h"
#include "map/console/replace_warning.h"
#include "map/console/text_screen.h"
#include "map/console/units_question.h"
#include "map/console/yes_no.h"
#include "platform/files.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"

namespace orv::polygon {
namespace {

/// Whether the file opens for reading.
bool Opens(const std::string& name) {
  // Only the attempt to open counts: the reader goes out of scope at the return, so no handle is
  // held when the data base itself is opened.
  try {
    platform::TextReader file(name);
    return true;
  } catch (const platform::DeviceError&) {
    return false;
  }
}

/// `ConfirmOverwrite`: true when the operator answers Y.
bool ConfirmOverwrite(const platform::Console& console, std::string_view name,
                      const console::YesNoQuestion& question) {
  console::WarnThatDataBaseExists(console, name);
  console.display.NewLine();
  return console::AskYesNo(console, question);
}

}  // namespace

std::optional<database::MapDataBase> AskInputDataBase(const platform::Console& console) {
  for (;;) {
    const std::string name = console::EnterDataBaseName(console, console::kPolygonInputNamePrompt);
    if (name.empty())
      return std::nullopt;
    // Tested before the opening below, so a mistyped name is refused without reaching the units
    // question.
    if (!Opens(name + ".NDX")) {
      // At the cursor, so that the name is asked again below the message.
      console::ShowKeyRefusal(console, console::kCheckDataBaseName,
                              {std::string(console::kDataBaseOpenFailure) + name});
      continue;
    }
    try {
      database::MapDataBase dataBase = database::MapDataBase::OpenDataBaseFiles(
          name, console::UnitsQuestionOn(console), database::MapDataBase::Access::kReadOnly);
      // Read inside the try, so that an error in the header also asks for the name again instead
      // of reaching the caller.
      dataBase.ReadDataBaseHeader();
      return dataBase;
    } catch (const database::DataBaseError& error) {
      console::PrintMessage(console.display, error.what());
    } catch (const platform::DeviceError& error) {
      console.display.PrintLine(error.what());
    }
    // Reached only after one of the two handlers, since success has already returned.
    console::ShowKeyRefusal(console, console::kCheckDataBaseName, {});
  }
}

std::optional<database::MapDataBase> AskOutputDataBase(const platform::Console& console,
                                                       database::MapDataBase& input,
                                                       const console::YesNoQuestion& question) {
  platform::Console io = console;
  const std::string inputs[] = {input.name()};
  for (;;) {
    const std::string name =
        console::EnterDataBaseName(console, console::kPolygonOutputNamePrompt, inputs);
    if (name.empty())
      return std::nullopt;
    const std::string index = name + ".NDX";
    const console::ProbeResult probe = console::ProbeFileExists(io, index);
    if (probe == console::ProbeResult::kFailed) {
      console.display.NewLine();  // the name is asked again below the message
      continue;
    }
    // The warning and the question come only for an index that exists; a new name goes straight to
    // creation.
    if (probe == console::ProbeResult::kExists && !ConfirmOverwrite(console, name, question))
      continue;
    const database::DataBaseHeader& inputHeader = input.header();
    // Only the title and corners are copied; the other header fields keep their defaults, so
    // nothing else of the input's header is carried over.
    database::DataBaseHeader header;
    header.title = inputHeader.title;
    header.corners = inputHeader.corners;
    try {
      // Deletion waits until the operator has agreed. For the name ROADS, ROADS.NDX is known to
      // exist from the probe, while ROADS.LSF is looked for first.
      if (probe == console::ProbeResult::kExists) {
        platform::DeleteFile(index);
        if (platform::FileExists(name + ".LSF"))
          platform::DeleteFile(name + ".LSF");
      }
      console.display.Clear();
      return database::MapDataBase::Create(name, input.units(), header);
    } catch (const platform::DeviceError& error) {
      console.display.PrintLine(error.what());
      console.display.PrintLine("HIT ANY KEY TO RETRY");
      console.keyboard.ReadKey();
    }
  }
}

}  // namespace orv::polygon
